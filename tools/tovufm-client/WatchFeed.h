// The collector's output: one line per alarm, flushed per line, as table rows (the header
// once) or JSON Lines. An alarm whose record is exactly the one printed last for its Csn (a
// resynchronised alarm pushed again, or read again by the resynchronisation after a
// reconnect) is not printed again. While a resynchronisation runs, pushed events wait, so
// that they come out after the alarms it read.
#ifndef TOVUFM_CLIENT_WATCH_FEED_H
#define TOVUFM_CLIENT_WATCH_FEED_H

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <ostream>
#include <string>
#include <unordered_map>
#include <vector>

#include "Table.h"
#include "TovufmC.h"
#include "Value.h"

namespace client
{

  class WatchFeed
  {
  public:
    struct Counts
    {
      long events = 0;  // pushed events received
      long printed = 0; // lines written
      long resyncs = 0; // resynchronisations completed
      bool output_failed =
        false; // a write failed (a closed pipe, a full disk): nothing more is written
    };

    /// @a json: JSON Lines, else table rows of @a columns (dotted paths of the record), with a
    /// header row first when @a headers.
    /// @a event_limit: pushed events to take, 0 for no limit. @a on_stop runs, under the feed's
    /// lock, once the last of them has been taken ("--count") and when a write fails.
    WatchFeed (std::ostream &out, bool json, bool headers, std::vector<std::string> columns,
               long event_limit, std::function<void (const char *reason)> on_stop);
    ~WatchFeed ();

    /// Pushed events wait from now until end_resync.
    void begin_resync ();
    void resynced (const Tovufm::AlmRecord &alarm);
    /// Writes the events that waited; counts a resynchronisation when @a complete.
    void end_resync (bool complete);

    /// From the consumer, on any thread.
    void pushed (const Tovufm::AlarmEventSeq &events);

    Counts counts () const;

  private:
    enum class Source
    {
      resync,
      push
    };
    void take (const Tovufm::AlarmEvent &event);
    void print (const Tovufm::AlmRecord &alarm, Source source, CORBA::Long event_id);

    std::ostream &out_;
    const bool json_;
    const bool headers_;
    const std::vector<std::string> columns_;
    const long event_limit_;
    std::function<void (const char *reason)> on_stop_;

    mutable std::mutex mutex_;
    bool holding_ = false;
    std::vector<Tovufm::AlarmEvent> held_;
    std::unordered_map<CORBA::Long, std::uint64_t> last_printed_; // Csn -> digest of the record
    std::unique_ptr<StreamedTable> table_;
    Counts counts_;
  };

} // namespace client

#endif
