// What one command hands back: the JSON document and, for the default output, the same
// data as lines and aligned tables. The results of the operations called are kept in the
// document under "results" (operation name -> the long the server returned).
#ifndef TOVUFM_CLIENT_REPORT_H
#define TOVUFM_CLIENT_REPORT_H

#include <ostream>
#include <string>
#include <vector>

#include "Value.h"

namespace client {

struct TextTable {
  std::string title;                       // printed above the table when not empty
  std::vector<std::string> headers;
  std::vector<std::vector<std::string>> rows;  // cells already made printable
};

class Report {
 public:
  explicit Report(const std::string &command);

  /// The document; commands set their members on it ("command" and "results" come first).
  Value &json() { return json_; }

  /// Records the result of @a operation (the last call of that name is kept). A @a failed
  /// result makes the command end with the "server result" exit status.
  void result(const std::string &operation, long result, bool failed);
  bool server_failed() const { return server_failed_; }
  /// The operations whose result was not 0, with the result, for a message.
  const std::string &failures() const { return failures_; }

  /// Table output: a line of text, or a table.
  void line(const std::string &text);
  void table(TextTable table);

  /// A table of @a records (an array of objects) with one column per dotted path.
  static TextTable table_of(const Value &records, const std::vector<std::string> &columns,
                            const std::string &title = "");

  void write_text(std::ostream &out) const;
  void write_json(std::ostream &out) const;

 private:
  struct Block {
    bool is_table;
    std::string text;
    TextTable table;
  };

  std::string command_;
  Value json_;
  Value results_;
  std::vector<Block> blocks_;
  bool server_failed_ = false;
  std::string failures_;
};

/// Splits "a,b,c" into its non-empty parts.
std::vector<std::string> split_list(const std::string &text, char separator = ',');

}  // namespace client

#endif
