/*
 * Builds the value tree and turns it into text: indented or compact JSON, table cells and CSV
 * fields. The writers switch on the kind and recurse through arrays and objects. write_compact
 * hands scalars to write_value, so JSON string escaping exists once, in write_string. cell_text
 * and csv_text flatten what they can and fall back on write_compact for objects. to_utf8 comes
 * before the code that examines or escapes sequences, which can then count on whole, valid ones.
 */
#include "Value.h"

#include <cstdio>
#include <sstream>

namespace client
{

  // The returned reference holds only until the next push to this array, which may move the
  // elements.
  Value &Value::push (Value v)
  {
    items_.push_back (std::move (v));
    return items_.back ();
  }

  // The search is linear and members stay in the order of their first set, which is also the order
  // of the JSON output. Adding another member may invalidate the returned reference.
  Value &Value::set (const std::string &key, Value v)
  {
    for (auto &member : members_)
      if (member.first == key)
        {
          member.second = std::move (v);
          return member.second;
        }
    members_.emplace_back (key, std::move (v));
    return members_.back ().second;
  }

  const Value *Value::find (const std::string &key) const
  {
    for (const auto &member : members_)
      if (member.first == key)
        return &member.second;
    return nullptr;
  }

  // Takes one name per round: "NE.NEFdn" finds "NE" in this object, then "NEFdn" in the result. A
  // step that finds nothing makes v null and ends the loop. A member whose own name holds a dot
  // cannot be reached this way.
  const Value *Value::find_path (const std::string &path) const
  {
    const Value *v = this;
    std::size_t from = 0;
    while (v)
      {
        const std::size_t dot = path.find ('.', from);
        v = v->find (path.substr (from, dot == std::string::npos ? std::string::npos : dot - from));
        if (dot == std::string::npos)
          break;
        from = dot + 1;
      }
    return v;
  }

  namespace
  {

    // Length of the valid UTF-8 sequence starting at s[i], or 0 when there is none.
    std::size_t utf8_sequence (const std::string &s, std::size_t i)
    {
      const auto c = static_cast<unsigned char> (s[i]);
      std::size_t n = 0;
      unsigned long cp = 0;
      if (c < 0x80)
        return 1;
      // C0 and C1 could only start overlong forms and F5 upwards only values past U+10FFFF, so
      // they are refused as first octets, like stray continuation octets.
      if (c >= 0xC2 && c <= 0xDF)
        n = 2, cp = c & 0x1F;
      else if (c >= 0xE0 && c <= 0xEF)
        n = 3, cp = c & 0x0F;
      else if (c >= 0xF0 && c <= 0xF4)
        n = 4, cp = c & 0x07;
      else
        return 0;
      // A sequence cut off by the end of the string is invalid; this check also keeps the loop
      // below inside the string.
      if (i + n > s.size ())
        return 0;
      for (std::size_t k = 1; k < n; ++k)
        {
          const auto cc = static_cast<unsigned char> (s[i + k]);
          if ((cc & 0xC0) != 0x80)
            return 0;
          // Each continuation octet adds six bits: C3 A9 starts with 3 and becomes 3 * 64 + 0x29 =
          // 0xE9.
          cp = (cp << 6) | (cc & 0x3F);
        }
      // Overlong forms, surrogates and values past U+10FFFF are not UTF-8.
      if ((n == 3 && cp < 0x800) || (n == 4 && cp < 0x10000) || cp > 0x10FFFF
          || (cp >= 0xD800 && cp <= 0xDFFF))
        return 0;
      return n;
    }

    bool valid_utf8 (const std::string &s)
    {
      for (std::size_t i = 0; i < s.size ();)
        {
          const std::size_t n = utf8_sequence (s, i);
          if (n == 0)
            return false;
          i += n;
        }
      return true;
    }

    /// The code point of the UTF-8 sequence at @a i when it is one that some readers take
    /// for a line break (the C1 controls, NEL among them, and U+2028, U+2029), else 0.
    /// Written escaped, a JSON Lines record stays one line for every reader.
    unsigned line_breaking_code_point (const std::string &s, std::size_t i)
    {
      // Reads past the end give 0, which matches none of the octets tested below, so a short
      // string needs no separate check.
      const auto at = [&] (std::size_t k) {
        return k < s.size () ? static_cast<unsigned char> (s[k]) : 0u;
      };
      // For C2 followed by 80..9F the code point equals the second octet: C2 85 is U+0085.
      if (at (i) == 0xC2 && at (i + 1) >= 0x80 && at (i + 1) <= 0x9F)
        return at (i + 1);
      // The last octet selects the code point: 0x2000 + 0xA8 - 0x80 = 0x2028.
      if (at (i) == 0xE2 && at (i + 1) == 0x80 && (at (i + 2) == 0xA8 || at (i + 2) == 0xA9))
        return 0x2000 + at (i + 2) - 0x80;
      return 0;
    }

    void write_string (std::ostream &out, const std::string &raw)
    {
      const std::string s = to_utf8 (raw);
      out << '"';
      for (std::size_t i = 0; i < s.size (); ++i)
        {
          if (const unsigned cp = line_breaking_code_point (s, i))
            {
              // Room for any unsigned: unoptimised, g++ cannot see that cp is below
              // 0x10000 and warns of truncation.
              char buf[16];
              std::snprintf (buf, sizeof buf, "\\u%04x", cp);
              out << buf;
              // Skips all but one octet of the sequence, as the loop's own ++i takes the last: 1
              // more for the two-octet C1 controls, 2 more for U+2028 and U+2029.
              i += cp < 0x100 ? 1 : 2;
              continue;
            }
          const char ch = s[i];
          const auto c = static_cast<unsigned char> (ch);
          switch (c)
            {
            case '"':
              out << "\\\"";
              break;
            case '\\':
              out << "\\\\";
              break;
            case '\b':
              out << "\\b";
              break;
            case '\f':
              out << "\\f";
              break;
            case '\n':
              out << "\\n";
              break;
            case '\r':
              out << "\\r";
              break;
            case '\t':
              out << "\\t";
              break;
            default:
              if (c < 0x20 || c == 0x7F)
                {
                  char buf[8];
                  std::snprintf (buf, sizeof buf, "\\u%04x", c);
                  out << buf;
                }
              else
                {
                  // Octets of other multi-octet sequences pass through here one by one and so come
                  // out unchanged.
                  out << ch;
                }
            }
        }
      out << '"';
    }

    // Writes no indentation before its first character: the caller has already placed the stream
    // there. indent is the depth of the line that holds the value, so pad lines up the closing
    // bracket and inner the elements.
    void write_value (std::ostream &out, const Value &v, int indent)
    {
      const std::string pad (static_cast<std::size_t> (indent) * 2, ' ');
      const std::string inner (static_cast<std::size_t> (indent + 1) * 2, ' ');
      switch (v.kind ())
        {
        case Value::Kind::null:
          out << "null";
          break;
        case Value::Kind::boolean:
          // A boolean keeps its value in the integer field, as 0 or 1.
          out << (v.integer () ? "true" : "false");
          break;
        case Value::Kind::integer:
          out << v.integer ();
          break;
        case Value::Kind::string:
          write_string (out, v.text ());
          break;
        case Value::Kind::array:
          {
            if (v.items ().empty ())
              {
                out << "[]";
                break;
              }
            // Lists of plain values stay on one line; lists of records get a line each.
            bool flat = true;
            // One nested array or object, even an empty one, puts every element on its own line;
            // [1, 2] stays flat.
            for (const auto &item : v.items ())
              flat =
                flat && item.kind () != Value::Kind::array && item.kind () != Value::Kind::object;
            out << '[';
            bool first = true;
            for (const auto &item : v.items ())
              {
                out << (first ? "" : ",");
                if (flat)
                  {
                    out << (first ? "" : " ");
                  }
                else
                  {
                    out << '\n' << inner;
                  }
                write_value (out, item, indent + 1);
                first = false;
              }
            if (!flat)
              out << '\n' << pad;
            out << ']';
            break;
          }
        case Value::Kind::object:
          {
            if (v.members ().empty ())
              {
                out << "{}";
                break;
              }
            out << '{';
            bool first = true;
            for (const auto &[key, member] : v.members ())
              {
                out << (first ? "\n" : ",\n") << inner;
                write_string (out, key);
                out << ": ";
                write_value (out, member, indent + 1);
                first = false;
              }
            out << '\n' << pad << '}';
            break;
          }
        }
    }

    void write_compact (std::ostream &out, const Value &v)
    {
      switch (v.kind ())
        {
        case Value::Kind::array:
          {
            out << '[';
            for (std::size_t i = 0; i < v.items ().size (); ++i)
              {
                if (i)
                  out << ',';
                write_compact (out, v.items ()[i]);
              }
            out << ']';
            break;
          }
        case Value::Kind::object:
          {
            out << '{';
            bool first = true;
            for (const auto &[key, member] : v.members ())
              {
                if (!first)
                  out << ',';
                write_string (out, key);
                out << ':';
                write_compact (out, member);
                first = false;
              }
            out << '}';
            break;
          }
        default:
          // Only scalars get here, and write_value writes those without using the indent, so the
          // output stays on one line.
          write_value (out, v, 0);
        }
    }

  } // namespace

  void write_json (std::ostream &out, const Value &v)
  {
    write_value (out, v, 0);
    out << '\n';
  }

  // indent affects only the lines after the first; whoever calls this writes the padding before
  // the value itself.
  void write_json_nested (std::ostream &out, const Value &v, int indent)
  {
    write_value (out, v, indent);
  }

  void write_json_compact (std::ostream &out, const Value &v)
  {
    write_compact (out, v);
  }

  std::string to_utf8 (const std::string &s)
  {
    // The decision covers the whole string: a single invalid octet makes all of it read as ISO
    // 8859-1, including parts that would be valid UTF-8 alone. The result is valid UTF-8, so
    // converting it again changes nothing.
    if (valid_utf8 (s))
      return s;
    std::string out;
    out.reserve (s.size () * 2);
    for (const char ch : s)
      {
        const auto c = static_cast<unsigned char> (ch);
        if (c < 0x80)
          {
            out += ch;
          }
        else
          {
            // An octet from 80 up becomes two, its top two bits in the first and its low six in
            // the second: E9 gives C3 A9. That is why twice the size is reserved.
            out += static_cast<char> (0xC0 | (c >> 6));
            out += static_cast<char> (0x80 | (c & 0x3F));
          }
      }
    return out;
  }

  std::string printable (const std::string &raw)
  {
    const std::string s = to_utf8 (raw);
    std::string out;
    out.reserve (s.size ());
    for (std::size_t i = 0; i < s.size ();)
      {
        const auto c = static_cast<unsigned char> (s[i]);
        std::size_t n = utf8_sequence (s, i);
        if (n == 0)
          n = 1; // cannot happen after to_utf8; never loop on it
        // C1 controls (U+0080..U+009F) are two octets C2 80..C2 9F.
        const bool c1 = n == 2 && c == 0xC2 && static_cast<unsigned char> (s[i + 1]) < 0xA0;
        if (c < 0x20 || c == 0x7F || c1)
          {
            char buf[8];
            // A C1 control is shown by its second octet, which is its code point: ESC becomes \x1b
            // and U+0085 becomes \x85. Backslashes in the text are not doubled, so the result is
            // for reading, not for converting back.
            std::snprintf (buf, sizeof buf, "\\x%02x",
                           c1 ? static_cast<unsigned char> (s[i + 1]) : static_cast<unsigned> (c));
            out += buf;
          }
        else
          {
            out.append (s, i, n);
          }
        i += n;
      }
    return out;
  }

  std::size_t display_width (const std::string &utf8)
  {
    std::size_t width = 0;
    // Continuation octets have the form 10xxxxxx; counting the others counts one per character, so
    // C3 A9 has width 1.
    for (const char ch : utf8)
      if ((static_cast<unsigned char> (ch) & 0xC0) != 0x80)
        ++width;
    return width;
  }

  std::string cell_text (const Value &v)
  {
    switch (v.kind ())
      {
      case Value::Kind::null:
        return "";
      case Value::Kind::boolean:
        return v.integer () ? "true" : "false";
      case Value::Kind::integer:
        return std::to_string (v.integer ());
      case Value::Kind::string:
        return printable (v.text ());
      case Value::Kind::array:
        {
          std::string out;
          for (std::size_t i = 0; i < v.items ().size (); ++i)
            {
              const Value &item = v.items ()[i];
              if (i)
                out += ',';
              // The brackets keep the levels apart: [[1, 2], 3] becomes "[1,2],3", while the
              // outermost list gets none.
              out += item.kind () == Value::Kind::array ? "[" + cell_text (item) + "]"
                                                        : cell_text (item);
            }
          return out;
        }
      case Value::Kind::object:
        {
          std::ostringstream out;
          write_compact (out, v);
          // A line break inside a string is already escaped by write_compact, so an object's cell
          // stays on one line.
          return printable (out.str ());
        }
      }
    return "";
  }

  std::string column_text (const Value &record, const std::string &column)
  {
    // The suffix goes on the end of the path, so "NE.Level" looks for "NE.LevelName" in the same
    // nested object. An empty name, as for a code its table lacks, falls through to the code
    // itself.
    if (const Value *name = record.find_path (column + "Name"))
      if (name->kind () == Value::Kind::string && !name->text ().empty ())
        return name->text ();
    const Value *cell = record.find_path (column);
    return cell ? cell_text (*cell) : "";
  }

  namespace
  {

    std::string compact_text (const Value &v)
    {
      std::ostringstream out;
      write_compact (out, v);
      return out.str ();
    }

    // The field's text before quoting.
    std::string csv_text (const Value &v)
    {
      switch (v.kind ())
        {
        case Value::Kind::string:
          return to_utf8 (v.text ());
        case Value::Kind::object:
          return compact_text (v);
        case Value::Kind::array:
          {
            // A list of numbers or of plain words reads best joined; anything else stays JSON.
            std::string joined;
            for (std::size_t i = 0; i < v.items ().size (); ++i)
              {
                const Value &item = v.items ()[i];
                // A nested element discards what has been joined so far and writes the whole list
                // as JSON.
                if (item.kind () == Value::Kind::array || item.kind () == Value::Kind::object)
                  return compact_text (v);
                const std::string text = csv_text (item);
                // A comma inside an element would look like a separator: ["a", "b"] gives a,b but
                // ["a,b", "c"] stays ["a,b","c"].
                if (text.find (',') != std::string::npos)
                  return compact_text (v);
                joined += (i ? "," : "") + text;
              }
            return joined;
          }
        default:
          // Null, booleans and integers need no CSV treatment of their own; null gives an empty
          // field.
          return cell_text (v);
        }
    }

  } // namespace

  std::string csv_field (const Value &v)
  {
    const std::string text = csv_text (v);
    // Runs on the finished text, so a joined list of two or more elements is quoted too, because
    // of its own commas.
    if (text.find_first_of (",\"\r\n") == std::string::npos)
      return text;
    std::string quoted = "\"";
    // A quote inside a quoted field is doubled: a"b becomes "a""b".
    for (const char c : text)
      quoted += c == '"' ? std::string ("\"\"") : std::string (1, c);
    return quoted + "\"";
  }

} // namespace client
