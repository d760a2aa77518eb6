// The overrides of one ORB: its own (the "ORBPolicyManager" object) and, per thread, the
// calling thread's (the "PolicyCurrent" object). Shared by the ORB core and those objects.
#ifndef TAO_SRC_POLICY_ORB_POLICIES_H
#define TAO_SRC_POLICY_ORB_POLICIES_H

#include "policy/Policy_Set.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>

namespace TAO
{
  class TAO_Export ORB_Policies
  {
  public:
    ORB_Policies ();
    ORB_Policies (const ORB_Policies &) = delete;
    ORB_Policies &operator= (const ORB_Policies &) = delete;

    // The ORB's level.
    void set (const CORBA::PolicyList &policies, CORBA::SetOverrideType how);
    CORBA::Policy_ptr get (CORBA::PolicyType type) const;
    CORBA::PolicyList *list (const CORBA::PolicyTypeSeq &types) const;
    /// Read without a lock: every call reads them.
    Timeout_Overrides timeouts () const;

    /// The calling thread's level for this ORB, made on first use (to set policies in).
    Policy_Set &thread_set ();
    /// The same, or null when this thread has set nothing for this ORB.
    const Policy_Set *thread_set_if_any () const;

    /// False while no ORB and no thread of the process has ever set a policy: a call
    /// then has only its reference's to look at. One relaxed load; it turns true before
    /// the first policy is stored, so a thread sees its own settings at once.
    static bool any_ever_set () { return ever_set_.load (std::memory_order_relaxed); }

  private:
    static void note_set () { ever_set_.store (true, std::memory_order_seq_cst); }

    static std::atomic<bool> ever_set_;
    /// Tells ORBs apart in the threads' tables without keeping an address that a later
    /// ORB may reuse.
    const std::uint64_t serial_;
    mutable std::mutex lock_;
    Policy_Set set_;
    std::atomic<long long> connect_ms_;
    std::atomic<long long> roundtrip_ms_;
  };

  /// The local objects resolve_initial_references gives for "ORBPolicyManager" and
  /// "PolicyCurrent" (a new count each).
  CORBA::Object_ptr make_policy_manager (const std::shared_ptr<ORB_Policies> &policies);
  CORBA::Object_ptr make_policy_current (const std::shared_ptr<ORB_Policies> &policies);
}

#endif /* TAO_SRC_POLICY_ORB_POLICIES_H */
