// An output the event log is fed into. A sink delivers events in the order given; a failure
// raises SinkError, and the feeder offers again what was not confirmed (an event may then
// reach the sink twice; a message bus drops the second by its id). A synchronous sink has
// delivered what it was given when deliver returns; an asynchronous one confirms later
// (confirmed, settle), and its feeder hands it the next events meanwhile.
#ifndef TOVUFM_COLLECTOR_SINK_H
#define TOVUFM_COLLECTOR_SINK_H

#include <cstdint>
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
    /// Delivers all of @a events (after those given before), or raises SinkError.
    virtual void deliver (const std::vector<Event> &events) = 0;
    /// The highest seq up to which every event given is delivered, @a given the last seq
    /// given; raises SinkError for an event that was refused. Once deliver or settle has
    /// raised, nothing given before counts, and the feeder gives it again from its position.
    virtual std::int64_t confirmed (std::int64_t given) { return given; }
    /// Waits until everything given is confirmed, or raises SinkError.
    virtual void settle () {}
    /// For logrotate: a file sink opens its path anew before its next write. Any thread.
    virtual void reopen () {}
  };

  /// The JSON text of an event on one line (no line break): "seq", "time" (ISO 8601 UTC),
  /// "server", "kind", for a push "eventId", for an absent alarm "event": "absent after
  /// resync", then the members of the record as the client's JSON writes them.
  std::string event_json (const Event &event);
  /// event_json (@a event) appended to @a out.
  void append_event_json (std::string &out, const Event &event);

} // namespace collector

#endif
