/*
 * Turns a command's results into one of five output formats. Lines and tables are queued as
 * blocks, and document members and operation results gather in JSON values, until a listing begins
 * or the report finishes. During a listing each record goes straight to the stream, so the order
 * is begin, add per record, end, then finish. Once a JSON document has been opened for a listing,
 * finish can only append to it; without a listing it writes the document in one go.
 */
#include "Report.h"

#include <iostream>

#include "Arguments.h"
#include "Codes.h"

namespace client
{

  Format parse_format (const std::string &name)
  {
    // Runs parallel to the names in format_names: entry i here is the value for name i there, so
    // both lists must change together and keep the same order.
    static const Format formats[] = { Format::table, Format::json, Format::jsonl, Format::csv,
                                      Format::ids };
    for (std::size_t i = 0; i < format_names ().size (); ++i)
      if (name == format_names ()[i])
        return formats[i];
    throw UsageError ("--output: '" + name + "' is not one of table, json, jsonl, csv, ids");
  }

  const std::vector<std::string> &format_names ()
  {
    static const std::vector<std::string> names = { "table", "json", "jsonl", "csv", "ids" };
    return names;
  }

  Report::Report (const std::string &command, OutputSettings settings, std::ostream &out)
    : command_ (command), settings_ (settings), out_ (out), json_ (Value::object ()),
      results_ (Value::object ())
  {
  }

  Report::~Report () = default;

  void Report::result (const std::string &operation, long result, bool failed)
  {
    // A repeated operation replaces its earlier result here, but failures_ below gains an entry
    // for each failed call, and server_failed_ stays set even if a later call succeeds.
    results_.set (operation, result);
    if (failed)
      {
        server_failed_ = true;
        if (!failures_.empty ())
          failures_ += ", ";
        failures_ += operation + " returned " + described (result_codes (), result);
      }
  }

  bool Report::returned (long value) const
  {
    for (const auto &[operation, result] : results_.members ())
      if (result.kind () == Value::Kind::integer && result.integer () == value)
        return true;
    return false;
  }

  void Report::failure_detail (const std::string &text)
  {
    // Appended with no separator, so it belongs right after the failed result it explains, before
    // another failure is recorded.
    failures_ += text;
  }

  void Report::line (const std::string &text)
  {
    blocks_.push_back (Block{ false, text, {} });
  }

  void Report::table (TextTable table)
  {
    blocks_.push_back (Block{ true, "", std::move (table) });
  }

  TextTable Report::table_of (const Value &records, const std::vector<std::string> &columns,
                              const std::string &title)
  {
    TextTable t;
    t.title = title;
    t.headers = columns;
    for (const Value &record : records.items ())
      {
        std::vector<std::string> row;
        for (const auto &column : columns)
          row.push_back (column_text (record, column));
        t.rows.push_back (std::move (row));
      }
    return t;
  }

  void Report::write_blocks ()
  {
    // In the other formats the queued blocks are dropped by the clear below, so a command can call
    // line and table without looking at the format.
    if (settings_.format == Format::table)
      for (const Block &b : blocks_)
        {
          if (b.is_table)
            write_table (out_, b.table, settings_.headers);
          else if (settings_.summaries == Summaries::output)
            out_ << b.text << '\n';
          else if (settings_.summaries == Summaries::error)
            std::cerr << b.text << '\n';
        }
    blocks_.clear ();
  }

  // json: "command" and the members so far; the listing and the rest follow.
  void Report::open_document ()
  {
    out_ << "{\n  \"command\": ";
    write_json_nested (out_, Value (command_), 1);
    for (const auto &[key, member] : json_.members ())
      {
        out_ << ",\n  ";
        write_json_nested (out_, Value (key), 1);
        out_ << ": ";
        write_json_nested (out_, member, 1);
      }
    // Emptied because these members are now written; finish then adds only those set later. A
    // member set again after this point would appear twice in the document.
    json_ = Value::object ();
    document_open_ = true;
  }

  std::vector<std::string> Report::cells (const Value &record) const
  {
    std::vector<std::string> row;
    for (const auto &column : listing_.columns)
      {
        std::string text;
        // The listing's own cell function goes first; when it returns false, whatever it left in
        // text is overwritten by the plain column text.
        if (!listing_.table_cell || !listing_.table_cell (record, column, text))
          text = column_text (record, column);
        row.push_back (std::move (text));
      }
    return row;
  }

  void Report::begin (const Listing &listing)
  {
    listing_ = listing;
    listed_ = 0;
    in_listing_ = true;
    begun_ = true;
    // Queued blocks must go out before the table or header of the listing, to keep the order in
    // which the command gave them.
    write_blocks ();
    switch (settings_.format)
      {
      case Format::table:
        table_ = std::make_unique<StreamedTable> (out_, listing_.columns, settings_.headers);
        break;
      case Format::json:
        // A second listing finds the document open and only adds its own key and array.
        if (!document_open_)
          open_document ();
        out_ << ",\n  ";
        write_json_nested (out_, Value (listing_.key), 1);
        out_ << ": [";
        break;
      case Format::csv:
        if (settings_.headers)
          {
            for (std::size_t c = 0; c < listing_.columns.size (); ++c)
              out_ << (c ? "," : "") << csv_field (Value (listing_.columns[c]));
            out_ << "\r\n";
          }
        break;
      case Format::jsonl:
      case Format::ids:
        break;
      }
  }

  void Report::add (const Value &record)
  {
    switch (settings_.format)
      {
      case Format::table:
        table_->add (cells (record));
        break;
      case Format::json:
        // The separator comes before the record, so no comma trails the last one: the first record
        // gets only a line break, later ones a comma too.
        out_ << (listed_ ? ",\n    " : "\n    ");
        write_json_nested (out_, record, 2);
        break;
      case Format::jsonl:
        write_json_compact (out_, record);
        out_ << '\n';
        break;
      case Format::csv:
        for (std::size_t c = 0; c < listing_.columns.size (); ++c)
          {
            // A member the record lacks still yields an empty field, which keeps the later fields
            // under their headers.
            const Value *cell = record.find_path (listing_.columns[c]);
            out_ << (c ? "," : "") << (cell ? csv_field (*cell) : "");
          }
        out_ << "\r\n";
        break;
      case Format::ids:
        {
          // Also one line per record: without the id member the line is empty.
          const Value *id = record.find (listing_.id);
          out_ << (id ? cell_text (*id) : "") << '\n';
          break;
        }
      }
    // listed_ restarts with each listing and steers the JSON separators; listed_total_ runs on
    // across listings.
    ++listed_;
    ++listed_total_;
  }

  void Report::end ()
  {
    // Makes a second call harmless, which abandon relies on when the listing has already ended.
    if (!in_listing_)
      return;
    in_listing_ = false;
    if (table_)
      {
        table_->finish ();
        table_.reset ();
      }
    // An empty listing closes on the same line, as "[]".
    if (settings_.format == Format::json)
      out_ << (listed_ ? "\n  ]" : "]");
  }

  void Report::flush ()
  {
    out_.flush ();
  }

  void Report::abandon ()
  {
    // Returning here leaves finished_ unset, so a later finish would still write the queued
    // output.
    if (!begun_)
      return;
    // The array has to be closed before finish closes the document, as finish does not end an open
    // listing itself.
    end ();
    finish ();
  }

  void Report::finish ()
  {
    // Lets finish run again after abandon without closing the document twice.
    if (finished_)
      return;
    finished_ = true;
    write_blocks ();
    if (settings_.format == Format::json)
      {
        if (!document_open_)
          {
            // No listing was begun, so the document is built whole, with "results" ahead of the
            // members; in the streamed form below it comes last.
            Value doc = Value::object ();
            doc.set ("command", command_);
            doc.set ("results", results_);
            for (const auto &[key, member] : json_.members ())
              doc.set (key, member);
            write_json (out_, doc);
          }
        else
          {
            for (const auto &[key, member] : json_.members ())
              {
                out_ << ",\n  ";
                write_json_nested (out_, Value (key), 1);
                out_ << ": ";
                write_json_nested (out_, member, 1);
              }
            out_ << ",\n  \"results\": ";
            write_json_nested (out_, results_, 1);
            out_ << "\n}\n";
          }
      }
    out_.flush ();
  }

  std::vector<std::string> split_items (const std::string &text, const std::string &what)
  {
    std::vector<std::string> parts;
    std::size_t from = 0;
    for (;;)
      {
        // For "a,b" the first turn finds the comma at 1 and takes "a"; the second starts at 2,
        // finds none and takes "b". For "1," the second turn takes an empty part and throws, and
        // an empty text throws on the first turn.
        const std::size_t at = text.find (',', from);
        parts.push_back (
          text.substr (from, at == std::string::npos ? std::string::npos : at - from));
        if (parts.back ().empty ())
          throw UsageError (what + ": empty item in '" + text + "'");
        if (at == std::string::npos)
          break;
        from = at + 1;
      }
    return parts;
  }

} // namespace client
