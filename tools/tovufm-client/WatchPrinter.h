// The lines of `watch`: one per alarm, flushed per line, as table rows (the header once)
// or JSON Lines. An alarm whose record is exactly the one printed last for its Csn is not
// printed again. What is remembered for that (a digest per Csn) is bounded by the current
// alarms: a complete resynchronisation drops every Csn it no longer returns.
#ifndef TOVUFM_CLIENT_WATCH_PRINTER_H
#define TOVUFM_CLIENT_WATCH_PRINTER_H

#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <unordered_map>
#include <vector>

#include "Table.h"
#include "TovufmC.h"
#include "Value.h"

namespace client
{

  class WatchPrinter
  {
  public:
    /// @a json: JSON Lines, else table rows of @a columns (dotted paths of the record), with
    /// a header row first when @a headers.
    WatchPrinter (std::ostream &out, bool json, bool headers, std::vector<std::string> columns);
    ~WatchPrinter ();

    enum class Printed
    {
      line,      // a line was written
      unchanged, // the record is the one printed last for its Csn
      failed     // the write failed, now or before: nothing more is written
    };
    /// A pushed alarm (with its @a event_id) or a resynchronised one (@a push false).
    Printed print (const Tovufm::AlmRecord &alarm, bool push, CORBA::Long event_id);
    /// The digest print compares, for callers that match records to each other.
    static std::uint64_t digest_of (const Tovufm::AlmRecord &alarm);

    /// A resynchronisation begins: the Csns printed or found unchanged from now on are
    /// current ones.
    void begin_generation ();
    /// The resynchronisation was complete: every Csn not met since begin_generation is no
    /// longer the server's, and is forgotten.
    void forget_unseen ();

    long lines () const { return lines_; }
    bool failed () const { return failed_; }
    std::size_t remembered () const { return known_.size (); }

  private:
    struct Known
    {
      std::uint64_t digest;
      std::uint32_t generation;
    };
    void write (const Value &record, const std::string &compact, bool push, CORBA::Long event_id);

    std::ostream &out_;
    const bool json_;
    const bool headers_;
    const std::vector<std::string> columns_;
    std::unique_ptr<StreamedTable> table_;
    std::unordered_map<CORBA::Long, Known> known_;
    std::uint32_t generation_ = 0;
    long lines_ = 0;
    bool failed_ = false;
  };

} // namespace client

#endif
