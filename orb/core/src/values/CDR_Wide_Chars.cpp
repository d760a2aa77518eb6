/*
 * Converts wide characters and strings to and from UTF-16 as GIOP carries it. From GIOP 1.2 on,
 * the data are counted octets, big-endian by default; before that they are 16-bit units in the
 * stream's own byte order. Strings pass through a vector of UTF-16 units in both directions, while
 * single characters use decode_char () and encode_char (), or one plain unit in the older
 * versions. A character that cannot be represented makes a write return false before anything goes
 * into the stream.
 */
#include "tao/CDR_Wide_Chars.h"
#include "tao/CORBA_String.h"

#include <cstdint>
#include <cwchar>
#include <vector>

namespace
{
  typedef std::uint32_t Code_Point;

  Code_Point const max_code_point = 0x10FFFF;
  CORBA::UShort const byte_order_mark = 0xFEFF;
  CORBA::UShort const swapped_byte_order_mark = 0xFFFE;

  bool is_high_surrogate (Code_Point u)
  {
    return u >= 0xD800 && u <= 0xDBFF;
  }
  bool is_low_surrogate (Code_Point u)
  {
    return u >= 0xDC00 && u <= 0xDFFF;
  }
  bool is_surrogate (Code_Point u)
  {
    return u >= 0xD800 && u <= 0xDFFF;
  }

  // Both arguments must be surrogates of the right kind, or the subtractions wrap. 0xD83D and
  // 0xDE00 give 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
  Code_Point combine (Code_Point high, Code_Point low)
  {
    return 0x10000 + ((high - 0xD800) << 10) + (low - 0xDC00);
  }

  // Two octets must be there. Read as big-endian, the octets FF FE give 0xFFFE, which is how a
  // little-endian mark is recognised.
  CORBA::UShort unit_at (const CORBA::Octet *p, bool big_endian)
  {
    return big_endian ? static_cast<CORBA::UShort> ((p[0] << 8) | p[1])
                      : static_cast<CORBA::UShort> ((p[1] << 8) | p[0]);
  }

  bool giop_1_2_or_later (CORBA::Octet major, CORBA::Octet minor)
  {
    return major > 1 || (major == 1 && minor >= 2);
  }

  bool giop_1_2_or_later (TAO_InputCDR &cdr)
  {
    CORBA::Octet major = 0, minor = 0;
    cdr.get_version (major, minor);
    return giop_1_2_or_later (major, minor);
  }

  bool giop_1_2_or_later (TAO_OutputCDR &cdr)
  {
    CORBA::Octet major = 0, minor = 0;
    cdr.get_version (major, minor);
    return giop_1_2_or_later (major, minor);
  }

  bool fail (TAO_InputCDR &cdr)
  {
    cdr.skip_bytes (cdr.length () + 1); // marks the stream bad
    return false;
  }

  /// The characters of @a units UTF-16 code units as a new wstring: surrogate pairs
  /// combined, lone surrogates kept. Null when it would exceed @a bound (0: unbounded).
  CORBA::WChar *to_wstring (const std::vector<CORBA::UShort> &units, CORBA::ULong bound)
  {
    // Joining pairs only makes the text shorter, so one place per unit is enough.
    CORBA::WChar *s = CORBA::wstring_alloc (static_cast<CORBA::ULong> (units.size ()));
    CORBA::ULong n = 0;
    for (std::size_t i = 0; i != units.size (); ++i, ++n)
      {
        Code_Point u = units[i];
        if (is_high_surrogate (u) && i + 1 != units.size () && is_low_surrogate (units[i + 1]))
          u = combine (u, units[++i]);
        s[n] = static_cast<CORBA::WChar> (u);
      }
    s[n] = 0;
    // Compared after the pairs are joined: the two units of U+1F600 count as one character and fit
    // a bound of 1.
    if (bound != 0 && n > bound)
      {
        CORBA::wstring_free (s);
        return nullptr;
      }
    return s;
  }

  /// The UTF-16 code units of @a s; false for a character beyond U+10FFFF.
  bool to_units (const CORBA::WChar *s, std::vector<CORBA::UShort> &units)
  {
    for (; *s != 0; ++s)
      {
        // A negative wchar_t turns into a huge unsigned value here and is refused by the range
        // check.
        Code_Point const c = static_cast<Code_Point> (*s);
        if (c > max_code_point)
          return false;
        if (c <= 0xFFFF)
          units.push_back (static_cast<CORBA::UShort> (c));
        else
          {
            // U+1F600 leaves 0xF600 after the subtraction: the upper bits, 0x3D, give 0xD83D and
            // the lower ten, 0x200, give 0xDE00.
            units.push_back (static_cast<CORBA::UShort> (0xD800 + ((c - 0x10000) >> 10)));
            units.push_back (static_cast<CORBA::UShort> (0xDC00 + ((c - 0x10000) & 0x3FF)));
          }
      }
    return true;
  }

  /// GIOP 1.2: @a octets octets of units, big-endian unless a leading mark says otherwise.
  bool read_units_1_2 (TAO_InputCDR &cdr, CORBA::ULong octets, std::vector<CORBA::UShort> &units)
  {
    // Checked before the vector is made, so the sender's length alone cannot cause a large
    // allocation.
    if (octets % 2 != 0 || octets > cdr.length ())
      return false;
    std::vector<CORBA::Octet> raw (octets);
    if (octets != 0 && !cdr.read_octet_array (raw.data (), octets))
      return false;
    const CORBA::Octet *p = raw.data ();
    const CORBA::Octet *const end = p + octets;
    bool big_endian = true;
    // Only a mark in front is dropped; it sets the order of the units after it. FF FE 41 00
    // becomes the single unit 0x0041.
    if (octets != 0 && unit_at (p, true) == byte_order_mark)
      p += 2;
    else if (octets != 0 && unit_at (p, true) == swapped_byte_order_mark)
      {
        big_endian = false;
        p += 2;
      }
    units.reserve (static_cast<std::size_t> (end - p) / 2);
    for (; p != end; p += 2)
      units.push_back (unit_at (p, big_endian));
    return true;
  }

  /// GIOP 1.0 and 1.1: @a count fixed-width units in the stream's order, the last a NUL.
  bool read_units_1_1 (TAO_InputCDR &cdr, CORBA::ULong count, std::vector<CORBA::UShort> &units)
  {
    // Aligning comes first because padding uses up octets of the length compared next. The product
    // is taken in 64 bits: a count of 0x80000000 would give 0 in 32.
    if (cdr.align_read_ptr (ACE_CDR::SHORT_ALIGN) != 0
        || static_cast<std::uint64_t> (count) * ACE_CDR::SHORT_SIZE > cdr.length ())
      return false;
    units.resize (count);
    // The count must not be 0, since back () needs an element; read_string () handles that case
    // itself.
    if (!cdr.read_ushort_array (units.data (), count) || units.back () != 0)
      return false;
    units.pop_back ();
    return true;
  }
}

bool
TAO::Wide_Chars::decode_char (const CORBA::Octet *octets, CORBA::ULong n, CORBA::WChar &x)
{
  // Two octets are one unit, even if it is 0xFEFF. Four are a mark and a unit, or a surrogate
  // pair; other sizes fail. A lone surrogate is refused here, unlike in strings.
  Code_Point c = 0;
  if (n == 2)
    c = unit_at (octets, true);
  else if (n == 4 && unit_at (octets, true) == byte_order_mark)
    c = unit_at (octets + 2, true);
  else if (n == 4 && unit_at (octets, true) == swapped_byte_order_mark)
    c = unit_at (octets + 2, false);
  else if (n == 4 && is_high_surrogate (unit_at (octets, true))
           && is_low_surrogate (unit_at (octets + 2, true)))
    {
      x = static_cast<CORBA::WChar> (combine (unit_at (octets, true), unit_at (octets + 2, true)));
      return true;
    }
  else
    return false;
  if (is_surrogate (c))
    return false;
  x = static_cast<CORBA::WChar> (c);
  return true;
}

CORBA::ULong
TAO::Wide_Chars::encode_char (CORBA::WChar x, CORBA::Octet (&octets)[max_char_octets])
{
  // The result is the number of octets filled in, 2 or 4, or 0 when x has no encoding.
  Code_Point const c = static_cast<Code_Point> (x);
  if (c > max_code_point || is_surrogate (c))
    return 0;
  if (c <= 0xFFFF)
    {
      octets[0] = static_cast<CORBA::Octet> (c >> 8);
      octets[1] = static_cast<CORBA::Octet> (c);
      return 2;
    }
  Code_Point const high = 0xD800 + ((c - 0x10000) >> 10);
  Code_Point const low = 0xDC00 + ((c - 0x10000) & 0x3FF);
  octets[0] = static_cast<CORBA::Octet> (high >> 8);
  octets[1] = static_cast<CORBA::Octet> (high);
  octets[2] = static_cast<CORBA::Octet> (low >> 8);
  octets[3] = static_cast<CORBA::Octet> (low);
  return 4;
}

bool
TAO::Wide_Chars::read_char (TAO_InputCDR &cdr, CORBA::WChar &x)
{
  if (!giop_1_2_or_later (cdr))
    {
      CORBA::UShort unit = 0;
      // One unit is the whole character before GIOP 1.2, so half of a surrogate pair means nothing
      // here.
      if (!cdr.read_ushort (unit) || is_surrogate (unit))
        return fail (cdr);
      x = unit;
      return true;
    }
  CORBA::Octet n = 0;
  // The count must not exceed the array it is read into; wrong counts below that, such as 3, are
  // refused by decode_char ().
  if (!cdr.read_octet (n) || n > max_char_octets)
    return fail (cdr);
  CORBA::Octet octets[max_char_octets] = {};
  if (!cdr.read_octet_array (octets, n) || !decode_char (octets, n, x))
    return fail (cdr);
  return true;
}

bool
TAO::Wide_Chars::write_char (TAO_OutputCDR &cdr, CORBA::WChar x)
{
  if (!giop_1_2_or_later (cdr))
    {
      Code_Point const c = static_cast<Code_Point> (x);
      return c <= 0xFFFF && !is_surrogate (c) && cdr.write_ushort (static_cast<CORBA::UShort> (c));
    }
  CORBA::Octet octets[max_char_octets] = {};
  CORBA::ULong const n = encode_char (x, octets);
  return n != 0 && cdr.write_octet (static_cast<CORBA::Octet> (n))
         && cdr.write_octet_array (octets, n);
}

bool
TAO::Wide_Chars::read_string (TAO_InputCDR &cdr, CORBA::WChar *&x, CORBA::ULong bound)
{
  x = nullptr;
  CORBA::ULong len = 0;
  if (!cdr.read_ulong (len))
    return fail (cdr);
  std::vector<CORBA::UShort> units;
  // The length means octets from GIOP 1.2 on and units with the NUL before: L"Hi" arrives as 4 or
  // as 3.
  bool const read =
    giop_1_2_or_later (cdr)
      ? read_units_1_2 (cdr, len, units)
      : len == 0 || read_units_1_1 (cdr, len, units); // some ORBs send L"" as length 0
  if (!read)
    return fail (cdr);
  x = to_wstring (units, bound);
  return x != nullptr || fail (cdr);
}

bool
TAO::Wide_Chars::write_string (TAO_OutputCDR &cdr, const CORBA::WChar *x)
{
  static const CORBA::WChar empty[1] = { 0 };
  std::vector<CORBA::UShort> units;
  // The limit keeps the octet count within 32 bits: 0x7FFFFFFE units and a mark make 0xFFFFFFFE
  // octets.
  if (!to_units (x == nullptr ? empty : x, units) || units.size () >= 0x7FFFFFFFU)
    return false;
  CORBA::ULong const count = static_cast<CORBA::ULong> (units.size ());
  if (!giop_1_2_or_later (cdr))
    {
      units.push_back (0);
      return cdr.write_ulong (count + 1) && cdr.write_ushort_array (units.data (), count + 1);
    }
  // A string that starts with what reads as a byte-order mark gets a real one first, so
  // that its first character is not taken for the mark.
  if (!units.empty () && (units[0] == byte_order_mark || units[0] == swapped_byte_order_mark))
    units.insert (units.begin (), byte_order_mark);
  // Taken after a mark may have been added, since the mark counts too. There is no NUL: L"Hi" goes
  // out as length 4 and 00 48 00 69.
  CORBA::ULong const octet_count = static_cast<CORBA::ULong> (units.size () * 2);
  std::vector<CORBA::Octet> octets;
  octets.reserve (units.size () * 2);
  for (CORBA::UShort u : units)
    {
      octets.push_back (static_cast<CORBA::Octet> (u >> 8));
      octets.push_back (static_cast<CORBA::Octet> (u));
    }
  return cdr.write_ulong (octet_count)
         && (octet_count == 0 || cdr.write_octet_array (octets.data (), octet_count));
}
