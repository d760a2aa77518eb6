/*
 * Gives each kind of session event a fixed word, spelled like its enumerator, through one switch
 * that keeps no state.
 */
#include "Recipient.h"

namespace collector
{

  const char *kind_name (SessionEvent::Kind kind)
  {
    using Kind = SessionEvent::Kind;
    // Without a default label, a compiler that checks switches over enums can warn about a kind
    // that has no word here.
    switch (kind)
      {
      case Kind::logged_in:
        return "logged_in";
      case Kind::subscribed:
        return "subscribed";
      case Kind::resync_done:
        return "resync_done";
      case Kind::heartbeat:
        return "heartbeat";
      case Kind::lost:
        return "lost";
      case Kind::retrying:
        return "retrying";
      case Kind::withdrawn:
        return "withdrawn";
      case Kind::resumed:
        return "resumed";
      case Kind::renewed:
        return "renewed";
      case Kind::given_up:
        return "given_up";
      case Kind::logged_out:
        return "logged_out";
      case Kind::stopped:
        return "stopped";
      }
    // Reached by a value that matches no case, so the caller still gets a printable string.
    return "unknown";
  }

} // namespace collector
