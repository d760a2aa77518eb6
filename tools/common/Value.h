// The document a command produces: a small JSON-shaped value tree. JSON output writes it
// as it stands; the table output picks columns out of it, so both show the same data.
#ifndef TOVUFM_CLIENT_VALUE_H
#define TOVUFM_CLIENT_VALUE_H

#include <cstdint>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace client
{

  class Value
  {
  public:
    enum class Kind
    {
      null,
      boolean,
      integer,
      string,
      array,
      object
    };

    Value () = default;
    Value (bool b) : kind_ (Kind::boolean), integer_ (b ? 1 : 0) {}
    Value (int i) : kind_ (Kind::integer), integer_ (i) {}
    Value (long i) : kind_ (Kind::integer), integer_ (i) {}
    Value (long long i) : kind_ (Kind::integer), integer_ (i) {}
    Value (unsigned int i) : kind_ (Kind::integer), integer_ (i) {}
    Value (unsigned long i) : kind_ (Kind::integer), integer_ (static_cast<long long> (i)) {}
    Value (const char *s) : kind_ (Kind::string), text_ (s ? s : "") {}
    Value (std::string s) : kind_ (Kind::string), text_ (std::move (s)) {}
    /// A char would silently become a number: use character().
    Value (char) = delete;

    static Value array () { return Value (Kind::array); }
    static Value object () { return Value (Kind::object); }
    /// A CORBA char as a one-character string ("" for NUL would lose it: NUL stays "\u0000").
    static Value character (char c) { return Value (std::string (1, c)); }

    Kind kind () const { return kind_; }
    bool is_null () const { return kind_ == Kind::null; }
    long long integer () const { return integer_; }
    const std::string &text () const { return text_; }

    /// Arrays: appends and returns the new element.
    Value &push (Value v);
    const std::vector<Value> &items () const { return items_; }

    /// Objects: sets a member (replacing one of that name, keeping its place) and returns it.
    Value &set (const std::string &key, Value v);
    /// The member of that name, or null when there is none (or this is no object).
    const Value *find (const std::string &key) const;
    /// A member reached by a dotted path ("NE.NEFdn"); null when absent.
    const Value *find_path (const std::string &path) const;
    const std::vector<std::pair<std::string, Value>> &members () const { return members_; }

  private:
    explicit Value (Kind k) : kind_ (k) {}

    Kind kind_ = Kind::null;
    long long integer_ = 0;
    std::string text_;
    std::vector<Value> items_;
    std::vector<std::pair<std::string, Value>> members_;
  };

  /// Writes @a v as JSON, indented by two spaces, ending with a newline.
  void write_json (std::ostream &out, const Value &v);
  /// Writes @a v as JSON nested @a indent levels deep, without a final newline (a member or
  /// element of a document written piece by piece).
  void write_json_nested (std::ostream &out, const Value &v, int indent);
  /// Writes @a v as compact JSON on one line, without a final newline.
  void write_json_compact (std::ostream &out, const Value &v);

  /// @a s as UTF-8: kept when it already is valid UTF-8, otherwise read as ISO 8859-1 (the
  /// ORB's native narrow code set), so every string the server sends prints and encodes.
  std::string to_utf8 (const std::string &s);

  /// @a s for a terminal: UTF-8 as above, with control characters shown as \xNN so text
  /// from the server cannot move the cursor or change the terminal's state.
  std::string printable (const std::string &s);

  /// Number of characters (code points) of a UTF-8 string, for aligning columns.
  std::size_t display_width (const std::string &utf8);

  /// A cell of a table: scalars as text, lists joined with ",", nested lists in [], objects
  /// as compact JSON.
  std::string cell_text (const Value &v);

  /// The table cell of @a column (a member path) of @a record: a code by its name when the
  /// record carries one ("LevelName" beside "Level"), else cell_text; "" for no member.
  /// JSON and CSV keep the codes as they are.
  std::string column_text (const Value &record, const std::string &column);

  /// A CSV field: scalars as text (strings as UTF-8, control characters kept), lists joined
  /// with ",", objects as compact JSON; quoted when it holds a comma, quote or line break.
  std::string csv_field (const Value &v);

} // namespace client

#endif
