// Aligned text tables: a small one written at once, and a long one written as its rows
// arrive.
#ifndef TOVUFM_CLIENT_TABLE_H
#define TOVUFM_CLIENT_TABLE_H

#include <ostream>
#include <string>
#include <vector>

namespace client
{

  struct TextTable
  {
    std::string title; // printed above the table when not empty
    std::vector<std::string> headers;
    std::vector<std::vector<std::string>> rows; // cells already made printable
  };

  /// Writes @a t; without @a headers, neither title nor header row.
  void write_table (std::ostream &out, const TextTable &t, bool headers);

  /// A table whose rows arrive in pages. The first rows (up to a window) are held to size the
  /// columns; later rows are written at once, and a cell wider than its column widens the
  /// column from that row on. Memory stays that of the window, whatever the row count.
  class StreamedTable
  {
  public:
    StreamedTable (std::ostream &out, std::vector<std::string> headers, bool show_headers,
                   std::size_t window = 1000);
    void add (std::vector<std::string> row);
    /// Widens the columns to hold @a cells without writing them: for rows that come one at
    /// a time, the widest cells known before any comes (a code's longest name).
    void reserve (const std::vector<std::string> &cells);
    /// Writes what is held; "(none)" for a table without rows.
    void finish ();

  private:
    void release ();
    void write_row (const std::vector<std::string> &cells);

    std::ostream &out_;
    std::vector<std::string> headers_;
    bool show_headers_;
    std::size_t window_;
    std::vector<std::vector<std::string>> held_;
    std::vector<std::size_t> widths_;
    bool released_ = false;
    bool any_rows_ = false;
  };

} // namespace client

#endif
