// Where the invocations of one stub go: the targets built from its IIOP profiles and,
// after a LOCATION_FORWARD, the forwarded ones. Lists are immutable and shared, so a
// call copies a pointer (no allocation) and keeps its list even when another thread
// forwards the stub meanwhile.
#ifndef TAO_SRC_INVOCATION_STUB_ROUTING_H
#define TAO_SRC_INVOCATION_STUB_ROUTING_H

#include "giop/GIOP_Client.h"
#include "tao/IIOP_Profile.h"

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

  class Stub_Routing
  {
  public:
    explicit Stub_Routing (Target_List_ptr base) : base_ (std::move (base)) {}

    struct Route
    {
      Target_List_ptr targets;
      /// The targets come from a temporary forward (the base ones may be tried again).
      bool forwarded;
    };

    Route current () const
    {
      std::lock_guard<std::mutex> guard (this->lock_);
      if (this->forward_)
        return Route {this->forward_, true};
      return Route {this->base_, false};
    }

    Target_List_ptr base () const
    {
      std::lock_guard<std::mutex> guard (this->lock_);
      return this->base_;
    }

    /// A temporary forward holds for later calls until its targets fail; a permanent one
    /// replaces the base targets.
    void forward (Target_List_ptr to, bool permanent)
    {
      std::lock_guard<std::mutex> guard (this->lock_);
      if (permanent)
        {
          this->base_ = std::move (to);
          this->forward_.reset ();
        }
      else
        this->forward_ = std::move (to);
    }

    /// Drops the temporary forward if it still is @a failed.
    void forget_forward (const Target_List_ptr &failed)
    {
      std::lock_guard<std::mutex> guard (this->lock_);
      if (this->forward_ == failed)
        this->forward_.reset ();
    }

  private:
    mutable std::mutex lock_;
    Target_List_ptr base_;
    Target_List_ptr forward_;
  };
}

#endif /* TAO_SRC_INVOCATION_STUB_ROUTING_H */
