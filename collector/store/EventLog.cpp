/*
 * Prepares three statements once and binds them anew for each call. A reader asks for its
 * position, pages through the events by passing the last seq it got to after, and stores how far
 * its sink has confirmed. The statements keep state between calls, so threads should not share one
 * object.
 */
#include "EventLog.h"

#include <algorithm>
#include <limits>

#include "Schema.h"

namespace collector
{

  EventLog::EventLog (const std::string &path) : db_ (path, false)
  {
    check_schema (db_);
    // A position lost in a power cut means events delivered again, which sinks allow for.
    db_.exec ("PRAGMA synchronous = NORMAL");
    after_ = std::make_unique<Statement> (
      db_, "SELECT seq, time, server, kind, csn, event_id, hash, record FROM events "
           "WHERE seq > ? ORDER BY seq LIMIT ?");
    position_ = std::make_unique<Statement> (db_, "SELECT seq FROM sinks WHERE name = ?");
    set_position_ = std::make_unique<Statement> (
      db_, "INSERT INTO sinks (name, seq) VALUES (?1, ?2) ON CONFLICT (name) DO UPDATE SET "
           "seq = ?2");
  }

  EventLog::~EventLog () = default;

  std::vector<Event> EventLog::after (std::int64_t after, std::size_t limit)
  {
    std::vector<Event> out;
    after_->bind (1, after).bind (2, static_cast<std::int64_t> (limit));
    while (after_->step ())
      {
        Event e;
        e.seq = after_->integer (0);
        e.time = after_->integer (1);
        e.server = after_->text (2);
        e.kind = after_->text (3);
        e.csn = static_cast<std::int32_t> (after_->integer (4));
        // The null test keeps a push whose id is 0 apart from an event that has none.
        e.has_event_id = !after_->is_null (5);
        e.event_id = static_cast<std::int32_t> (after_->integer (5));
        e.hash = after_->text (6);
        e.record = after_->text (7);
        out.push_back (std::move (e));
      }
    return out;
  }

  std::int64_t EventLog::position (const std::string &sink, std::int64_t start)
  {
    position_->bind (1, sink);
    const std::int64_t seq = position_->step () ? position_->integer (0) : start;
    // At most one row is stepped to, so the SELECT has not run to its end; the reset closes it and
    // the read it holds open.
    position_->reset ();
    return seq;
  }

  void EventLog::set_position (const std::string &sink, std::int64_t seq)
  {
    set_position_->bind (1, sink).bind (2, seq).run ();
  }

  std::int64_t EventLog::delivered_by_all (const std::vector<std::string> &sinks)
  {
    // Positions 120 and 80 give 80; a sink never seen counts as 0 and pulls the result down to 0.
    std::int64_t low = std::numeric_limits<std::int64_t>::max ();
    for (const auto &s : sinks)
      low = std::min (low, position (s, 0));
    return sinks.empty () ? 0 : low;
  }

} // namespace collector
