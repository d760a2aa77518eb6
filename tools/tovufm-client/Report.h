// What one command hands back, in the chosen output format:
//   table  lines of text and aligned tables (the default)
//   json   one JSON document: "command", the command's members, "results" (operation
//          name -> the long the server returned)
//   jsonl  one JSON object per line for each record of the command's listing
//   csv    a header row and one row per record of the listing (RFC 4180 quoting)
//   ids    the serial number of each record of the listing, one per line
// A listing (the alarms of a query) is written as its records arrive, so a long query
// holds a page or two, never every record. Failures always go to standard error.
#ifndef TOVUFM_CLIENT_REPORT_H
#define TOVUFM_CLIENT_REPORT_H

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "Table.h"
#include "Value.h"

namespace client
{

  enum class Format
  {
    table,
    json,
    jsonl,
    csv,
    ids
  };

  /// "table", "json", ...; a UsageError for any other name.
  Format parse_format (const std::string &name);
  /// Every format's name, for help and completion.
  const std::vector<std::string> &format_names ();

  /// Where the lines of text of table output go (summaries such as "query A: 12 alarms
  /// match"): with the records, to standard error (--no-headers), or nowhere (--quiet too).
  enum class Summaries
  {
    output,
    error,
    none
  };

  struct OutputSettings
  {
    Format format = Format::table;
    bool headers = true; // table and csv: the header row (and table titles)
    Summaries summaries = Summaries::output;
  };

  /// A list of records that a command writes as they arrive.
  struct Listing
  {
    std::string key;                  // the document member holding the list: "almRecords"
    std::vector<std::string> columns; // table and csv columns: dotted member paths
    std::string id;                   // the member --output ids prints ("Csn"); "" if none
    /// The text of a table cell, when a column needs more than the member's plain text (or
    /// name): true when it has set @a text.
    std::function<bool (const Value &record, const std::string &column, std::string &text)>
      table_cell = nullptr;
  };

  class Report
  {
  public:
    Report (const std::string &command, OutputSettings settings, std::ostream &out);
    ~Report ();

    /// The document; commands set their members on it.
    Value &json () { return json_; }

    /// Records the result of @a operation (the last call of that name is kept). A @a failed
    /// result makes the command end with the "server result" exit status.
    void result (const std::string &operation, long result, bool failed);
    bool server_failed () const { return server_failed_; }
    /// True when @a operation has been called (and returned).
    bool has_result (const std::string &operation) const
    {
      return results_.find (operation) != nullptr;
    }
    /// True when some operation returned @a value (its last call of each name).
    bool returned (long value) const;
    /// Records written by the listings so far.
    long listed () const { return listed_total_; }
    /// The operations whose result was not 0, with the result and its name when it has
    /// one ("startQueryAlarm returned -1 (not logged in)"), for a message.
    const std::string &failures () const { return failures_; }
    /// Adds @a text (": 12 no such alarm") to the message of the failure recorded last.
    void failure_detail (const std::string &text);

    /// Table output: a line of text, or a small table, written in order with the rest.
    void line (const std::string &text);
    void table (TextTable table);

    /// A listing: begin, one add per record, end. Lines, tables and members given before
    /// begin come before it in the output.
    void begin (const Listing &listing);
    void add (const Value &record);
    void end ();
    /// Pushes what has been written to the output (after each page).
    void flush ();
    /// False once a write has failed (the reader of a pipe went away).
    bool writable () const { return out_.good (); }

    /// Writes what is left of the output; once, at the end of the run (also after a
    /// failure or an interrupt).
    void finish ();
    /// After a failure: closes a listing and the document when some of it is written, so
    /// what was written stays well-formed; writes nothing otherwise.
    void abandon ();

    /// A table of @a records (an array of objects) with one column per dotted path.
    static TextTable table_of (const Value &records, const std::vector<std::string> &columns,
                               const std::string &title = "");

  private:
    struct Block
    {
      bool is_table;
      std::string text;
      TextTable table;
    };
    void write_blocks ();
    void open_document ();
    std::vector<std::string> cells (const Value &record) const;

    std::string command_;
    OutputSettings settings_;
    std::ostream &out_;
    Value json_;
    Value results_;
    std::vector<Block> blocks_;
    bool server_failed_ = false;
    std::string failures_;

    Listing listing_;
    bool document_open_ = false; // json: the document's start is written
    bool in_listing_ = false;
    bool begun_ = false; // some of the output is written
    long listed_ = 0;
    long listed_total_ = 0;
    std::unique_ptr<StreamedTable> table_;
    bool finished_ = false;
  };

  /// Splits "a,b,c" into its parts; an empty part ("1,,2", "1,") is a UsageError naming @a what.
  std::vector<std::string> split_items (const std::string &text, const std::string &what);

} // namespace client

#endif
