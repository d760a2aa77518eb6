// One entry of the event log: what the sinks deliver, in the order of seq.
#ifndef TOVUFM_COLLECTOR_EVENT_H
#define TOVUFM_COLLECTOR_EVENT_H

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace collector
{

  struct Event
  {
    std::int64_t seq = 0;
    std::int64_t time = 0; // Unix time in milliseconds, when it was recorded
    std::string server;
    std::string kind; // "push", "new", "changed", "absent"
    std::int32_t csn = 0;
    bool has_event_id = false; // pushes only
    std::int32_t event_id = 0;
    std::string hash;
    std::string record; // compact JSON

    /// The id under which a message bus drops a second copy: "<server>:<eventId>" for a
    /// push, "<server>:<Csn>:<hash>" for what a resynchronisation found, with ":absent"
    /// after it for an alarm it no longer found. Any collector gives the same event the
    /// same id.
    std::string message_id () const;

    /// About the memory the event holds, for budgets.
    std::size_t footprint () const
    {
      return sizeof (Event) + server.capacity () + kind.capacity () + hash.capacity ()
             + record.capacity ();
    }
  };

  /// The events of one committed transaction, in seq order, shared by the sinks fed from it.
  using EventBatch = std::vector<Event>;
  using SharedBatch = std::shared_ptr<const EventBatch>;

  /// The text of an absent event in lines and logs.
  inline const char *absent_text ()
  {
    return "absent after resync";
  }

} // namespace collector

#endif
