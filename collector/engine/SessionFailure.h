// A session of the engine that ends for a reason other than a system exception: a
// target that cannot be read or is no fault manager, a result that reports failure, a
// server that forgot the session, disconnectConsumer.
#ifndef TOVUFM_COLLECTOR_ENGINE_SESSION_FAILURE_H
#define TOVUFM_COLLECTOR_ENGINE_SESSION_FAILURE_H

#include <stdexcept>
#include <string>

#include "Recipient.h"

namespace collector
{

  class SessionFailure : public std::runtime_error
  {
  public:
    /// @a result: what the server returned, for a refusal by a result.
    SessionFailure (SessionEvent::Failure kind, const std::string &what, long result = 0)
      : std::runtime_error (what), kind_ (kind), result_ (result)
    {
    }
    SessionEvent::Failure kind () const { return kind_; }
    long result () const { return result_; }

  private:
    SessionEvent::Failure kind_;
    long result_;
  };

} // namespace collector

#endif
