// Where the invocations of one stub go: the targets built from its IIOP profiles and,
// after a LOCATION_FORWARD, the forwarded ones. Lists are immutable, so a call reads a
// pointer (no allocation, no lock) and keeps its list even when another thread forwards
// the stub meanwhile.
#ifndef TAO_SRC_INVOCATION_STUB_ROUTING_H
#define TAO_SRC_INVOCATION_STUB_ROUTING_H

#include "giop/GIOP_Client.h"
#include "tao/IIOP_Profile.h"

#include <atomic>
#include <memory>
#include <mutex>
#include <vector>

namespace TAO
{
  typedef std::vector<giop::Target> Target_List;
  typedef std::shared_ptr<const Target_List> Target_List_ptr;

  /// One target per run of IIOP profiles that share object key, GIOP version and code
  /// sets, with the addresses of the run (alternate addresses included) in order.
  /// Profiles without a usable address are skipped.
  Target_List_ptr make_targets (const std::vector<IIOP_Profile> &profiles);

  /// Read by every call without a lock or a count: each list it installs stays alive as
  /// long as the routing (kept_), so a call may go on using the list it read while
  /// another thread forwards the stub. Forwards are rare; should a stub see more than
  /// max_kept of them, the routing stops keeping lists and calls read it under its lock,
  /// holding a count of their list.
  class Stub_Routing
  {
  public:
    static const size_t max_kept = 32;

    explicit Stub_Routing (Target_List_ptr base)
    {
      std::lock_guard<std::mutex> guard (this->lock_);
      this->base_shared_ = std::move (base);
      this->base_.store (this->keep (this->base_shared_), std::memory_order_release);
    }

    struct Route
    {
      const Target_List *targets;
      /// The targets come from a temporary forward (the base ones may be tried again).
      bool forwarded;
      /// A count of targets, once the routing no longer keeps every list.
      Target_List_ptr hold;
    };

    Route current () const
    {
      if (!this->counted_.load (std::memory_order_acquire))
        {
          const Target_List *const f = this->forward_.load (std::memory_order_acquire);
          const Target_List *const b =
            f != nullptr ? nullptr : this->base_.load (std::memory_order_acquire);
          // A list installed once lists are no longer kept is published after counted_
          // is set: if the pointer read is of such a list, counted_ now reads true, and
          // the list is read again under the lock, with a count.
          if (!this->counted_.load (std::memory_order_acquire))
            return f != nullptr ? Route{ f, true, nullptr } : Route{ b, false, nullptr };
        }
      std::lock_guard<std::mutex> guard (this->lock_);
      if (this->forward_shared_)
        return Route{ this->forward_shared_.get (), true, this->forward_shared_ };
      return Route{ this->base_shared_.get (), false, this->base_shared_ };
    }

    /// The reference's own targets, as a route.
    Route base_route () const
    {
      std::lock_guard<std::mutex> guard (this->lock_);
      return Route{ this->base_shared_.get (), false, this->base_shared_ };
    }

    Target_List_ptr base () const
    {
      std::lock_guard<std::mutex> guard (this->lock_);
      return this->base_shared_;
    }

    /// A temporary forward holds for later calls until its targets fail; a permanent one
    /// replaces the base targets.
    void forward (Target_List_ptr to, bool permanent)
    {
      std::lock_guard<std::mutex> guard (this->lock_);
      const Target_List *const raw = this->keep (to);
      if (permanent)
        {
          this->base_shared_ = std::move (to);
          this->forward_shared_.reset ();
          this->base_.store (raw, std::memory_order_release);
          this->forward_.store (nullptr, std::memory_order_release);
        }
      else
        {
          this->forward_shared_ = std::move (to);
          this->forward_.store (raw, std::memory_order_release);
        }
    }

    /// Drops the temporary forward if it still is @a failed.
    void forget_forward (const Target_List *failed)
    {
      std::lock_guard<std::mutex> guard (this->lock_);
      if (this->forward_shared_.get () == failed)
        {
          this->forward_shared_.reset ();
          this->forward_.store (nullptr, std::memory_order_release);
        }
    }

  private:
    /// Keeps @a list alive for the routing's life, while fewer than max_kept are kept;
    /// past that, calls count what they use.
    const Target_List *keep (const Target_List_ptr &list)
    {
      if (this->kept_.size () < max_kept)
        this->kept_.push_back (list);
      else
        this->counted_.store (true, std::memory_order_release);
      return list.get ();
    }

    mutable std::mutex lock_;
    std::vector<Target_List_ptr> kept_;
    Target_List_ptr base_shared_;
    Target_List_ptr forward_shared_;
    std::atomic<const Target_List *> base_{ nullptr };
    std::atomic<const Target_List *> forward_{ nullptr };
    std::atomic<bool> counted_{ false };
  };
}

#endif /* TAO_SRC_INVOCATION_STUB_ROUTING_H */
