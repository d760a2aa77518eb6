// An output the event log is fed into. A sink delivers events in the order given; a failure
// raises SinkError, and the feeder offers the same events again later (an event may then
// reach the sink twice; a message bus drops the second by its id).
#ifndef TOVUFM_COLLECTOR_SINK_H
#define TOVUFM_COLLECTOR_SINK_H

#include <stdexcept>
#include <string>
#include <vector>

#include "Event.h"

namespace collector
{

  class SinkError : public std::runtime_error
  {
  public:
    using std::runtime_error::runtime_error;
  };

  class Sink
  {
  public:
    virtual ~Sink () = default;
    /// Names the sink's position in the state ("jsonl", "nats").
    virtual std::string name () const = 0;
    /// Delivers all of @a events, or raises SinkError.
    virtual void deliver (const std::vector<Event> &events) = 0;
    /// For logrotate: a file sink opens its path anew before its next write. Any thread.
    virtual void reopen () {}
  };

  /// The JSON text of an event on one line (no line break): "seq", "time" (ISO 8601 UTC),
  /// "server", "kind", for a push "eventId", for an absent alarm "event": "absent after
  /// resync", then the members of the record as the client's JSON writes them.
  std::string event_json (const Event &event);

} // namespace collector

#endif
