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
    SessionFailure (SessionEvent::Failure kind, const std::string &what)
      : std::runtime_error (what), kind_ (kind)
    {
    }
    SessionEvent::Failure kind () const { return kind_; }

  private:
    SessionEvent::Failure kind_;
  };

} // namespace collector

#endif
