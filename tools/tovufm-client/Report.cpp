#include "Report.h"

#include <algorithm>

namespace client {

Report::Report(const std::string &command)
    : command_(command), json_(Value::object()), results_(Value::object()) {}

void Report::result(const std::string &operation, long result, bool failed) {
  results_.set(operation, result);
  if (failed) {
    server_failed_ = true;
    if (!failures_.empty()) failures_ += ", ";
    failures_ += operation + " returned " + std::to_string(result);
  }
}

void Report::line(const std::string &text) { blocks_.push_back(Block{false, text, {}}); }

void Report::table(TextTable table) { blocks_.push_back(Block{true, "", std::move(table)}); }

TextTable Report::table_of(const Value &records, const std::vector<std::string> &columns,
                           const std::string &title) {
  TextTable t;
  t.title = title;
  t.headers = columns;
  for (const Value &record : records.items()) {
    std::vector<std::string> row;
    for (const auto &column : columns) {
      const Value *cell = record.find_path(column);
      row.push_back(cell ? cell_text(*cell) : "");
    }
    t.rows.push_back(std::move(row));
  }
  return t;
}

namespace {

void write_table(std::ostream &out, const TextTable &t) {
  if (!t.title.empty()) out << t.title << '\n';
  std::vector<std::size_t> widths;
  for (const auto &h : t.headers) widths.push_back(display_width(h));
  for (const auto &row : t.rows)
    for (std::size_t c = 0; c < row.size() && c < widths.size(); ++c)
      widths[c] = std::max(widths[c], display_width(row[c]));
  auto write_row = [&](const std::vector<std::string> &cells) {
    std::string line;
    for (std::size_t c = 0; c < cells.size() && c < widths.size(); ++c) {
      line += cells[c];
      if (c + 1 < cells.size()) line += std::string(widths[c] - display_width(cells[c]) + 2, ' ');
    }
    // An empty last cell leaves no padding behind.
    while (!line.empty() && line.back() == ' ') line.pop_back();
    out << line << '\n';
  };
  write_row(t.headers);
  for (const auto &row : t.rows) write_row(row);
  if (t.rows.empty()) out << "(none)\n";
}

}  // namespace

void Report::write_text(std::ostream &out) const {
  for (const Block &b : blocks_) {
    if (b.is_table)
      write_table(out, b.table);
    else
      out << b.text << '\n';
  }
}

void Report::write_json(std::ostream &out) const {
  Value doc = Value::object();
  doc.set("command", command_);
  doc.set("results", results_);
  for (const auto &[key, member] : json_.members()) doc.set(key, member);
  client::write_json(out, doc);
}

std::vector<std::string> split_list(const std::string &text, char separator) {
  std::vector<std::string> parts;
  std::size_t from = 0;
  while (from <= text.size()) {
    const std::size_t at = text.find(separator, from);
    const std::string part = text.substr(from, at == std::string::npos ? std::string::npos : at - from);
    if (!part.empty()) parts.push_back(part);
    if (at == std::string::npos) break;
    from = at + 1;
  }
  return parts;
}

}  // namespace client
