/*
 * Holds policy overrides at two levels: one set per ORB, shared by its threads under a lock, and
 * one per thread and ORB, which needs no lock. The policy manager object writes the first and the
 * policy current object the second. The ORB level's time-outs are also kept in atomics, so
 * timeouts () can read them without locking.
 */
#include "policy/ORB_Policies.h"
#include "tao/Policy_ManagerC.h"

#include <map>

namespace
{
  // Serials are handed out in sequence instead of using the ORB's address, so a set a thread still
  // keeps for a destroyed ORB is not taken for that of a new one.
  std::atomic<std::uint64_t> next_serial{ 1 };

  /// Each thread's overrides, per ORB; released when the thread ends.
  thread_local std::map<std::uint64_t, TAO::Policy_Set> thread_sets;

  class ORB_Policy_Manager : public virtual CORBA::PolicyManager
  {
  public:
    explicit ORB_Policy_Manager (const std::shared_ptr<TAO::ORB_Policies> &p) : policies_ (p) {}

    CORBA::PolicyList *get_policy_overrides (const CORBA::PolicyTypeSeq &ts) override
    {
      return this->policies_->list (ts);
    }
    void set_policy_overrides (const CORBA::PolicyList &policies,
                               CORBA::SetOverrideType set_add) override
    {
      this->policies_->set (policies, set_add);
    }

  private:
    // Shared ownership: a manager still referenced keeps the overrides alive after the ORB core is
    // gone.
    std::shared_ptr<TAO::ORB_Policies> policies_;
  };

  class Thread_Policy_Current : public virtual CORBA::PolicyCurrent
  {
  public:
    explicit Thread_Policy_Current (const std::shared_ptr<TAO::ORB_Policies> &p) : policies_ (p) {}

    CORBA::PolicyList *get_policy_overrides (const CORBA::PolicyTypeSeq &ts) override
    {
      const TAO::Policy_Set *set = this->policies_->thread_set_if_any ();
      // Reading creates no set for the thread; with none there, the caller gets a new empty list.
      return set == nullptr ? new CORBA::PolicyList : set->list (ts);
    }
    void set_policy_overrides (const CORBA::PolicyList &policies,
                               CORBA::SetOverrideType set_add) override
    {
      this->policies_->thread_set ().set (policies, set_add);
    }

  private:
    std::shared_ptr<TAO::ORB_Policies> policies_;
  };
}

std::atomic<bool> TAO::ORB_Policies::ever_set_{ false };

TAO::ORB_Policies::ORB_Policies ()
  : serial_ (next_serial.fetch_add (1)), connect_ms_ (-1), roundtrip_ms_ (-1)
{
}

void
TAO::ORB_Policies::set (const CORBA::PolicyList &policies, CORBA::SetOverrideType how)
{
  note_set ();
  std::lock_guard<std::mutex> guard (this->lock_);
  this->set_.set (policies, how);
  // Copied under the same lock as the change, so two concurrent calls cannot leave the atomics
  // with one call's values and the set with the other's. If the set throws, the copies keep their
  // old values.
  this->connect_ms_.store (this->set_.timeouts ().connect_ms, std::memory_order_relaxed);
  this->roundtrip_ms_.store (this->set_.timeouts ().roundtrip_ms, std::memory_order_relaxed);
}

CORBA::Policy_ptr
TAO::ORB_Policies::get (CORBA::PolicyType type) const
{
  std::lock_guard<std::mutex> guard (this->lock_);
  return this->set_.get (type);
}

CORBA::PolicyList *
TAO::ORB_Policies::list (const CORBA::PolicyTypeSeq &types) const
{
  std::lock_guard<std::mutex> guard (this->lock_);
  return this->set_.list (types);
}

TAO::Timeout_Overrides
TAO::ORB_Policies::timeouts () const
{
  // The two loads are separate: during a concurrent set () a caller may get the new connect
  // time-out with the old round-trip one.
  Timeout_Overrides t;
  t.connect_ms = this->connect_ms_.load (std::memory_order_relaxed);
  t.roundtrip_ms = this->roundtrip_ms_.load (std::memory_order_relaxed);
  return t;
}

TAO::Policy_Set &
TAO::ORB_Policies::thread_set ()
{
  note_set ();
  // Creates an empty set on the thread's first use. The reference belongs to the calling thread
  // and ends with it, but stays valid when sets for other ORBs are added.
  return thread_sets[this->serial_];
}

const TAO::Policy_Set *
TAO::ORB_Policies::thread_set_if_any () const
{
  if (thread_sets.empty ())
    return nullptr;
  const auto it = thread_sets.find (this->serial_);
  return it == thread_sets.end () ? nullptr : &it->second;
}

CORBA::Object_ptr
TAO::make_policy_manager (const std::shared_ptr<ORB_Policies> &policies)
{
  return new ORB_Policy_Manager (policies);
}

CORBA::Object_ptr
TAO::make_policy_current (const std::shared_ptr<ORB_Policies> &policies)
{
  return new Thread_Policy_Current (policies);
}
