/*
 * Lays out columns padded to their widest cell, with two spaces between them. write_table sees
 * every row before it writes, so its widths are final from the first line. StreamedTable holds
 * rows until the window fills or finish is called; release then writes the header and the held
 * rows, and later rows go straight out. finish has to come last, as a table shorter than its
 * window is written only there.
 */
#include "Table.h"

#include <algorithm>
#include <cassert>

#include "Value.h"

namespace client
{
  namespace
  {

    void widen (std::vector<std::size_t> &widths, const std::vector<std::string> &cells)
    {
      for (std::size_t c = 0; c < cells.size () && c < widths.size (); ++c)
        widths[c] = std::max (widths[c], display_width (cells[c]));
    }

    void write_cells (std::ostream &out, const std::vector<std::size_t> &widths,
                      const std::vector<std::string> &cells)
    {
      std::string line;
      for (std::size_t c = 0; c < cells.size () && c < widths.size (); ++c)
        {
          line += cells[c];
          // The subtraction is unsigned, so a column must have been widened for this cell
          // beforehand; a narrower width would wrap round to a huge padding.
          if (c + 1 < cells.size ())
            line += std::string (widths[c] - display_width (cells[c]) + 2, ' ');
        }
      // An empty last cell leaves no padding behind.
      while (!line.empty () && line.back () == ' ')
        line.pop_back ();
      out << line << '\n';
    }

  } // namespace

  void write_table (std::ostream &out, const TextTable &t, bool headers)
  {
    if (headers && !t.title.empty ())
      out << t.title << '\n';
    std::vector<std::size_t> widths (t.headers.size (), 0);
    if (headers)
      widen (widths, t.headers);
    for (const auto &row : t.rows)
      widen (widths, row);
    if (headers)
      write_cells (out, widths, t.headers);
    for (const auto &row : t.rows)
      write_cells (out, widths, row);
    if (t.rows.empty () && headers)
      out << "(none)\n";
  }

  // The stream is kept by reference and must outlive the table. widths_ is sized from headers_,
  // which works because headers_ is declared, and so initialised, first.
  StreamedTable::StreamedTable (std::ostream &out, std::vector<std::string> headers,
                                bool show_headers, std::size_t window)
    : out_ (out), headers_ (std::move (headers)), show_headers_ (show_headers), window_ (window),
      widths_ (headers_.size (), 0)
  {
    if (show_headers_)
      widen (widths_, headers_);
  }

  void StreamedTable::reserve (const std::vector<std::string> &cells)
  {
    assert (!released_ && held_.empty ());
    widen (widths_, cells);
  }

  void StreamedTable::add (std::vector<std::string> row)
  {
    any_rows_ = true;
    if (released_)
      {
        write_row (row);
        return;
      }
    widen (widths_, row);
    held_.push_back (std::move (row));
    // The row that fills the window is written with it; a window of 0 or 1 releases on the first
    // row.
    if (held_.size () >= window_)
      release ();
  }

  void StreamedTable::finish ()
  {
    release ();
    if (!any_rows_ && show_headers_)
      out_ << "(none)\n";
  }

  void StreamedTable::release ()
  {
    // finish calls this even when add has already released, and the header must not appear twice.
    if (released_)
      return;
    released_ = true;
    if (show_headers_)
      write_cells (out_, widths_, headers_);
    for (const auto &row : held_)
      write_cells (out_, widths_, row);
    held_.clear ();
    held_.shrink_to_fit ();
  }

  void StreamedTable::write_row (const std::vector<std::string> &cells)
  {
    widen (widths_, cells);
    write_cells (out_, widths_, cells);
  }

} // namespace client
