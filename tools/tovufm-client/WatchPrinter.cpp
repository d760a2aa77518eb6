/*
 * Turns alarm records into output lines, skipping a record whose compact JSON hashes to the digest
 * kept for its Csn. print converts the record, consults known_ and hands new or changed ones to
 * write, which emits a JSON line or a table row. begin_generation and forget_unseen bracket a
 * complete resynchronisation: print stamps each Csn it meets, and entries with an older stamp are
 * dropped. The state has no lock, so calls that use it must not overlap.
 */
#include "WatchPrinter.h"

#include <sstream>

#include "Records.h"
#include "Value.h"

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
          // Without the cast, a byte above 127 would be sign-extended where char is signed, giving
          // other digests.
          h ^= static_cast<unsigned char> (c);
          h *= 1099511628211ull;
        }
      return h;
    }

    std::string compact_json (const Value &record)
    {
      std::ostringstream compact;
      write_json_compact (compact, record);
      return compact.str ();
    }

    std::string longest_name (const std::string &column)
    {
      std::string longest;
      if (const CodeTable *table = alarm_field_codes (column))
        for (const auto &n : table->names)
          if (display_width (n.name) > display_width (longest))
            longest = n.name;
      return longest;
    }

  } // namespace

  WatchPrinter::WatchPrinter (std::ostream &out, bool json, bool headers,
                              std::vector<std::string> columns)
    : out_ (out), json_ (json), headers_ (headers), columns_ (std::move (columns))
  {
  }

  WatchPrinter::~WatchPrinter () = default;

  std::uint64_t WatchPrinter::digest_of (const Tovufm::AlmRecord &alarm)
  {
    return digest (compact_json (to_value (alarm)));
  }

  void WatchPrinter::begin_generation ()
  {
    ++generation_;
  }

  void WatchPrinter::forget_unseen ()
  {
    // erase returns the next iterator, so the loop never advances from an erased entry.
    for (auto it = known_.begin (); it != known_.end ();)
      it = it->second.generation == generation_ ? std::next (it) : known_.erase (it);
  }

  WatchPrinter::Printed
  WatchPrinter::print (const Tovufm::AlmRecord &alarm, bool push, CORBA::Long event_id)
  {
    if (failed_)
      return Printed::failed;
    const Value record = to_value (alarm);
    const std::string compact = compact_json (record);
    const std::uint64_t d = digest (compact);
    // emplace leaves an existing entry as it was, so its old digest can still be compared; a new
    // entry already holds d, which is why fresh must be tested too.
    auto [known, fresh] = known_.emplace (alarm.Csn, Known{ d, generation_ });
    // Stamped before the early return, or forget_unseen would drop unchanged alarms and they would
    // be printed again.
    known->second.generation = generation_;
    if (!fresh && known->second.digest == d)
      return Printed::unchanged;
    known->second.digest = d;
    write (record, compact, push, event_id);
    out_.flush ();
    if (out_)
      {
        ++lines_;
        return Printed::line;
      }
    failed_ = true;
    return Printed::failed;
  }

  void WatchPrinter::write (const Value &record, const std::string &compact, bool push,
                            CORBA::Long event_id)
  {
    const char *source = push ? "push" : "resync";
    if (json_)
      {
        // The record's members follow "source" and, for a push, "eventId".
        out_ << "{\"source\":\"" << source << '"';
        if (push)
          out_ << ",\"eventId\":" << event_id;
        // An empty record is "{}", two characters. Otherwise substr (1) drops the opening brace:
        // {"Csn":7} pushed with event 3 becomes {"source":"push","eventId":3,"Csn":7}.
        if (compact.size () > 2)
          out_ << ',' << compact.substr (1);
        else
          out_ << '}';
        out_ << '\n';
        return;
      }
    if (!table_)
      {
        std::vector<std::string> headers = { "source", "eventId" };
        headers.insert (headers.end (), columns_.begin (), columns_.end ());
        table_ = std::make_unique<StreamedTable> (out_, std::move (headers), headers_, 1);
        // Rows are written one by one: a coded column is made as wide as its longest name
        // at once, so that later rows stay aligned.
        std::vector<std::string> widest = { "", "" };
        for (const auto &column : columns_)
          widest.push_back (longest_name (column));
        table_->reserve (widest);
      }
    // Cells follow the header order: source, eventId, then columns_; a resynchronised alarm leaves
    // eventId empty.
    std::vector<std::string> row = { source, push ? std::to_string (event_id) : "" };
    for (const auto &column : columns_)
      row.push_back (column_text (record, column));
    table_->add (std::move (row));
  }

} // namespace client
