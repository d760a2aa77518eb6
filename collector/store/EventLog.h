// The sinks' side of the event log: events after a position, in order, and the position
// each sink has delivered up to. A connection of its own, so that reading never waits for
// the lock that recording pushes takes.
#ifndef TOVUFM_COLLECTOR_EVENT_LOG_H
#define TOVUFM_COLLECTOR_EVENT_LOG_H

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Event.h"
#include "Sqlite.h"

namespace collector
{

  class EventLog
  {
  public:
    /// Opens the state that a Store has prepared at @a path.
    explicit EventLog (const std::string &path);
    ~EventLog ();

    /// Up to @a limit events with seq > @a after, in seq order.
    std::vector<Event> after (std::int64_t after, std::size_t limit);

    /// The last seq @a sink delivered; a sink never seen starts at @a start.
    std::int64_t position (const std::string &sink, std::int64_t start);
    void set_position (const std::string &sink, std::int64_t seq);
    /// The lowest position of @a sinks (what all of them delivered).
    std::int64_t delivered_by_all (const std::vector<std::string> &sinks);

  private:
    Database db_;
    std::unique_ptr<Statement> after_, position_, set_position_;
  };

} // namespace collector

#endif
