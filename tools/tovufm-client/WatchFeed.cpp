/*
 * Merges alarms read by the resynchronisation with alarms pushed by the supplier into one output
 * stream. Both ways end in print, which drops unchanged records and writes the rest; pushed events
 * pass through take first, which counts them against the limit. One mutex guards the held events,
 * the digests, the counters and the stream, so lines from different threads do not mix. take and
 * print expect the caller to hold it.
 */
#include "WatchFeed.h"

#include <sstream>

#include "Records.h"

namespace client
{
  namespace
  {

    // FNV-1a: equal records give equal digests; a changed field almost surely another.
    std::uint64_t digest (const std::string &text)
    {
      std::uint64_t h = 1469598103934665603ull;
      for (const char c : text)
        {
          h ^= static_cast<unsigned char> (c);
          h *= 1099511628211ull;
        }
      return h;
    }

    const char *source_name (bool push)
    {
      return push ? "push" : "resync";
    }

  } // namespace

  WatchFeed::WatchFeed (std::ostream &out, bool json, bool headers,
                        std::vector<std::string> columns, long event_limit,
                        std::function<void (const char *reason)> on_stop)
    : out_ (out), json_ (json), headers_ (headers), columns_ (std::move (columns)),
      event_limit_ (event_limit), on_stop_ (std::move (on_stop))
  {
  }

  WatchFeed::~WatchFeed () = default;

  void WatchFeed::begin_resync ()
  {
    std::lock_guard<std::mutex> lock (mutex_);
    holding_ = true;
  }

  void WatchFeed::resynced (const Tovufm::AlmRecord &alarm)
  {
    std::lock_guard<std::mutex> lock (mutex_);
    print (alarm, Source::resync, 0);
  }

  // The waiting events are written under the same lock that clears holding_, so a push arriving
  // now is printed after them. They are written even when the resynchronisation failed.
  void WatchFeed::end_resync (bool complete)
  {
    std::lock_guard<std::mutex> lock (mutex_);
    holding_ = false;
    if (complete)
      ++counts_.resyncs;
    std::vector<Tovufm::AlarmEvent> waited;
    waited.swap (held_);
    for (const auto &event : waited)
      take (event);
  }

  void WatchFeed::pushed (const Tovufm::AlarmEventSeq &events)
  {
    std::lock_guard<std::mutex> lock (mutex_);
    for (CORBA::ULong i = 0; i < events.length (); ++i)
      {
        // Held events are not counted yet; they meet the --count limit when end_resync hands them
        // to take.
        if (holding_)
          held_.push_back (events[i]);
        else
          take (events[i]);
      }
  }

  WatchFeed::Counts WatchFeed::counts () const
  {
    std::lock_guard<std::mutex> lock (mutex_);
    return counts_;
  }

  // Counts the event before print can drop it as unchanged, so with a limit of 3 the run may stop
  // after fewer than three pushed lines. on_stop_ runs with mutex_ held and must not call back
  // into the feed, since the mutex is not recursive.
  void WatchFeed::take (const Tovufm::AlarmEvent &event)
  {
    // Past the limit, events are dropped: the run is ending.
    if (event_limit_ > 0 && counts_.events >= event_limit_)
      return;
    ++counts_.events;
    print (event.alarm, Source::push, event.eventId);
    if (event_limit_ > 0 && counts_.events == event_limit_)
      on_stop_ ("--count");
  }

  void WatchFeed::print (const Tovufm::AlmRecord &alarm, Source source, CORBA::Long event_id)
  {
    if (counts_.output_failed)
      return;
    const Value record = to_value (alarm);
    std::ostringstream compact;
    write_json_compact (compact, record);
    const std::uint64_t d = digest (compact.str ());
    // emplace inserts only when the Csn is new, otherwise it yields the existing entry. If alarm 7
    // was printed and is pushed unchanged, the digests match and it is skipped; with one field
    // changed it is printed and its digest replaced. The eventId is not part of the digest.
    auto [last, fresh] = last_printed_.emplace (alarm.Csn, d);
    if (!fresh && last->second == d)
      return;
    last->second = d;

    const bool push = source == Source::push;
    if (json_)
      {
        // The record's members follow "source" and, for a push, "eventId".
        const std::string body = compact.str ();
        out_ << "{\"source\":\"" << source_name (push) << '"';
        if (push)
          out_ << ",\"eventId\":" << event_id;
        // Dropping the body's opening brace joins the two objects: {"Csn":7} comes out as
        // {"source":"push","eventId":12,"Csn":7}. An empty record is just "{}", two characters,
        // and needs only the closing brace.
        if (body.size () > 2)
          out_ << ',' << body.substr (1);
        else
          out_ << '}';
        out_ << '\n';
      }
    else
      {
        if (!table_)
          {
            std::vector<std::string> headers = { "source", "eventId" };
            headers.insert (headers.end (), columns_.begin (), columns_.end ());
            table_ = std::make_unique<StreamedTable> (out_, std::move (headers), headers_, 1);
          }
        std::vector<std::string> row = { source_name (push),
                                         push ? std::to_string (event_id) : "" };
        for (const auto &column : columns_)
          {
            // A path the record does not have gives an empty cell, which keeps the row aligned
            // with the header.
            const Value *cell = record.find_path (column);
            row.push_back (cell ? cell_text (*cell) : "");
          }
        table_->add (std::move (row));
      }
    // Flushed before the stream is tested, because a buffered write may show its error only now.
    out_.flush ();
    if (out_)
      {
        ++counts_.printed;
        return;
      }
    counts_.output_failed = true;
    on_stop_ ("a failed write to the output");
  }

} // namespace client
