// Wide characters and wide strings from a peer, as literal octets in both byte orders and
// GIOP versions: each is read to its value or refused cleanly (the stream marked bad,
// nothing allocated, nothing written past a variable), alone, inside an Any, as a value
// stepped over by its type code and as a union discriminator. Writing gives the octets a
// UTF-16 peer reads.
#include "CdrOctets.h"
#include "ZeroedOutput.h"

#include "tao/AnyTypeCode/Any.h"
#include "tao/AnyTypeCode/Marshal.h"
#include "tao/AnyTypeCode/TypeCode_Constants.h"
#include "tao/AnyTypeCode/TypeCode.h"
#include "tao/CDR.h"
#include "tao/CDR_Wide_Chars.h"
#include "tao/CORBA_String.h"

#include <gtest/gtest.h>

#include <cwchar>
#include <memory>
#include <string>

using tovufm_test::big_endian;
using tovufm_test::InputOver;
using tovufm_test::little_endian;
using tovufm_test::Octets;
using tovufm_test::operator+;

namespace
{
  /// A length octet and that many octets after it.
  Octets counted (std::uint8_t n, std::uint8_t fill)
  {
    // The sum is an unsigned int, so n = 255 gives 256 octets instead of wrapping to 0. counted
    // (5, 0x41) yields 05 41 41 41 41 41: the octets behind the length are all there, so a reader
    // can't refuse the case merely for running out of input.
    Octets o (1u + n, fill);
    o[0] = n;
    return o;
  }

  struct Char_Case
  {
    const char *what;
    CORBA::Octet minor; // GIOP 1.minor
    // Byte order of the stream. It decides how 1.0 and 1.1 units are laid out; a 1.2 character is
    // big-endian unless it carries a mark, so there the order must make no difference to the
    // value.
    int order;
    Octets octets;
    bool read;
    // Compared only when read is true; refused rows put 0 here as a filler.
    CORBA::WChar value;
  };

  const Char_Case char_cases[] = {
    { "1.2 one code unit", 2, big_endian, { 0x02, 0x00, 0x41 }, true, L'A' },
    { "1.2 one code unit, little-endian stream",
      2,
      little_endian,
      { 0x02, 0x20, 0xac },
      true,
      0x20ac },
    { "1.2 big-endian mark", 2, little_endian, { 0x04, 0xfe, 0xff, 0x20, 0xac }, true, 0x20ac },
    { "1.2 little-endian mark", 2, big_endian, { 0x04, 0xff, 0xfe, 0xac, 0x20 }, true, 0x20ac },
    { "1.2 surrogate pair", 2, big_endian, { 0x04, 0xd8, 0x3d, 0xde, 0x00 }, true, 0x1f600 },
    { "1.2 length 0", 2, big_endian, { 0x00 }, false, 0 },
    { "1.2 length 1", 2, little_endian, { 0x01, 0x41 }, false, 0 },
    { "1.2 length 3", 2, big_endian, { 0x03, 0x00, 0x41, 0x00 }, false, 0 },
    { "1.2 length 4, neither mark nor pair",
      2,
      big_endian,
      { 0x04, 0x00, 0x41, 0x00, 0x42 },
      false,
      0 },
    { "1.2 length 5", 2, big_endian, counted (5, 0x41), false, 0 },
    { "1.2 length 255", 2, big_endian, counted (255, 0x41), false, 0 },
    { "1.2 length 255, little-endian stream", 2, little_endian, counted (255, 0xff), false, 0 },
    { "1.2 a lone surrogate", 2, big_endian, { 0x02, 0xd8, 0x00 }, false, 0 },
    { "1.2 truncated", 2, big_endian, { 0x02, 0x00 }, false, 0 },
    { "1.1 one code unit", 1, big_endian, { 0x20, 0xac }, true, 0x20ac },
    { "1.1 one code unit, little-endian", 1, little_endian, { 0xac, 0x20 }, true, 0x20ac },
    { "1.0 one code unit", 0, little_endian, { 0x41, 0x00 }, true, L'A' },
    { "1.1 a lone surrogate", 1, big_endian, { 0xdc, 0x00 }, false, 0 },
    { "1.1 truncated", 1, big_endian, { 0x41 }, false, 0 },
  };

  /// The 4 octets of a type code of @a kind without parameters.
  Octets kind_octets (CORBA::ULong kind, int order)
  {
    std::uint8_t const k = static_cast<std::uint8_t> (kind);
    return order == big_endian ? Octets{ 0, 0, 0, k } : Octets{ k, 0, 0, 0 };
  }

  // A refusal has to show in both places: the call returns false, and the stream itself has gone
  // bad so that later reads from it fail too. The stream must be the one the read was made on,
  // with no reset in between.
  void expect_refused (TAO_InputCDR &cdr, bool read, const std::string &what)
  {
    EXPECT_FALSE (read) << what;
    EXPECT_FALSE (cdr.good_bit ()) << what;
  }
}

TEST (WideChars, ACharIsReadToItsValueOrRefused)
{
  for (const Char_Case &c : char_cases)
    {
      // Each case gets its own stream, because a refused read leaves the stream bad and would
      // spoil the next case.
      InputOver in (c.octets, c.order);
      // The version has to be set before the read, since it selects the format: 1.2 expects a
      // length octet first, 1.0 and 1.1 a bare two-octet unit.
      in.cdr ().set_version (1, c.minor);
      CORBA::WChar x = 0;
      bool const read = TAO::Wide_Chars::read_char (in.cdr (), x);
      if (!c.read)
        {
          expect_refused (in.cdr (), read, c.what);
          continue;
        }
      EXPECT_TRUE (read) << c.what;
      EXPECT_EQ (c.value, x) << c.what;
      // Nothing may remain: a marked character such as 04 fe ff 20 ac must use up all five octets,
      // not stop after the mark.
      EXPECT_EQ (0u, in.cdr ().length ()) << c.what;
    }
}

TEST (WideChars, TheStreamOperatorOfACharReadsAsTheBoundedReader)
{
  for (const Char_Case &c : char_cases)
    {
      InputOver in (c.octets, c.order);
      in.cdr ().set_version (1, c.minor);
      CORBA::WChar x = 0;
      // The same table goes through the public extraction operator, so the two ways of reading a
      // character can't drift apart in what they accept.
      bool const read = in.cdr () >> ACE_InputCDR::to_wchar (x);
      EXPECT_EQ (c.read, read) << c.what;
      if (c.read)
        {
          EXPECT_EQ (c.value, x) << c.what;
        }
    }
}

TEST (WideChars, AnAnyOfACharDecodesOrFailsCleanly)
{
  for (const Char_Case &c : char_cases)
    {
      // The type code is written in the same order as the value. It takes 4 octets, so a 1.1 unit
      // behind it still starts on an even offset and needs no padding. The first row becomes 00 00
      // 00 1a 02 00 41.
      Octets const encoded = kind_octets (CORBA::tk_wchar, c.order) + c.octets;
      InputOver in (encoded, c.order);
      in.cdr ().set_version (1, c.minor);
      CORBA::Any any;
      bool const read = in.cdr () >> any;
      if (!c.read)
        {
          expect_refused (in.cdr (), read, c.what);
          continue;
        }
      // ASSERT leaves the whole test at the first failure, so the extraction below never runs on
      // an Any that was not decoded.
      ASSERT_TRUE (read) << c.what;
      CORBA::WChar x = 0;
      EXPECT_TRUE (any >>= CORBA::Any::to_wchar (x)) << c.what;
      EXPECT_EQ (c.value, x) << c.what;
    }
}

TEST (WideChars, SteppingOverACharByItsTypeCodeChecksItsLength)
{
  for (const Char_Case &c : char_cases)
    {
      InputOver skipped (c.octets, c.order);
      skipped.cdr ().set_version (1, c.minor);
      // No value comes out here, so the result alone tells whether the length and the contents
      // were checked on the way past.
      EXPECT_EQ (c.read, TAO::skip_value (CORBA::_tc_wchar, skipped.cdr ())) << c.what;

      // Skipping has consumed the first stream, so copying starts from a fresh one over the same
      // octets.
      InputOver copied (c.octets, c.order);
      copied.cdr ().set_version (1, c.minor);
      tovufm_test::ZeroedOutput out;
      // Input and output are given the same version, so the copy is written in the format that the
      // reader below expects.
      out.cdr ().set_version (1, c.minor);
      EXPECT_EQ (c.read, TAO::append_value (CORBA::_tc_wchar, copied.cdr (), out.cdr ())) << c.what;
      if (!c.read)
        continue;
      CORBA::WChar back = 0;
      // The copy is judged by reading it back, not by comparing octets, because a value that
      // arrived with a mark or in the other byte order may be written differently and still be the
      // same character.
      TAO_InputCDR again (out.cdr ());
      again.set_version (1, c.minor);
      EXPECT_TRUE (TAO::Wide_Chars::read_char (again, back)) << c.what;
      EXPECT_EQ (c.value, back) << c.what;
    }
}

namespace
{
  // Expected outcome for one encoded wide string, shared by the direct read and the read through
  // an Any. The octets begin with the string's own count, not with a type code.
  struct String_Case
  {
    const char *what;
    CORBA::Octet minor;
    int order;
    Octets octets;
    bool read;
    // Null in refused rows. The tests must leave the loop body before building a std::wstring from
    // it, as that constructor does not accept null.
    const CORBA::WChar *value;
  };

  const String_Case string_cases[] = {
    { "1.2 big-endian units",
      2,
      big_endian,
      { 0x00, 0x00, 0x00, 0x04, 0x00, 0x41, 0x20, 0xac },
      true,
      L"A\x20ac" },
    { "1.2 big-endian units, little-endian stream",
      2,
      little_endian,
      { 0x04, 0x00, 0x00, 0x00, 0x00, 0x41, 0x20, 0xac },
      true,
      L"A\x20ac" },
    { "1.2 little-endian mark",
      2,
      big_endian,
      { 0x00, 0x00, 0x00, 0x06, 0xff, 0xfe, 0x41, 0x00, 0xac, 0x20 },
      true,
      L"A\x20ac" },
    { "1.2 big-endian mark",
      2,
      little_endian,
      { 0x06, 0x00, 0x00, 0x00, 0xfe, 0xff, 0x00, 0x41, 0x20, 0xac },
      true,
      L"A\x20ac" },
    { "1.2 a surrogate pair",
      2,
      big_endian,
      { 0x00, 0x00, 0x00, 0x04, 0xd8, 0x3d, 0xde, 0x00 },
      true,
      L"\x1f600" },
    { "1.2 empty", 2, big_endian, { 0x00, 0x00, 0x00, 0x00 }, true, L"" },
    { "1.2 an odd octet count",
      2,
      big_endian,
      { 0x00, 0x00, 0x00, 0x05, 0x00, 0x41, 0x00, 0x42, 0x00 },
      false,
      nullptr },
    { "1.2 a count beyond the octets",
      2,
      little_endian,
      { 0xfe, 0xff, 0xff, 0xff, 0x00, 0x41 },
      false,
      nullptr },
    { "1.1 units and NUL",
      1,
      big_endian,
      { 0x00, 0x00, 0x00, 0x03, 0x00, 0x41, 0x20, 0xac, 0x00, 0x00 },
      true,
      L"A\x20ac" },
    { "1.1 units and NUL, little-endian",
      1,
      little_endian,
      { 0x03, 0x00, 0x00, 0x00, 0x41, 0x00, 0xac, 0x20, 0x00, 0x00 },
      true,
      L"A\x20ac" },
    { "1.0 units and NUL",
      0,
      little_endian,
      { 0x02, 0x00, 0x00, 0x00, 0x41, 0x00, 0x00, 0x00 },
      true,
      L"A" },
    { "1.1 length 0", 1, big_endian, { 0x00, 0x00, 0x00, 0x00 }, true, L"" },
    { "1.1 without its NUL",
      1,
      little_endian,
      { 0x02, 0x00, 0x00, 0x00, 0x41, 0x00, 0x42, 0x00 },
      false,
      nullptr },
    { "1.1 a count beyond the octets",
      1,
      big_endian,
      { 0x80, 0x00, 0x00, 0x01, 0x00, 0x41, 0x00, 0x00 },
      false,
      nullptr },
  };
}

TEST (WideChars, AStringIsReadToItsValueOrRefused)
{
  for (const String_Case &c : string_cases)
    {
      InputOver in (c.octets, c.order);
      in.cdr ().set_version (1, c.minor);
      // The var frees the string at the end of each pass, so accepted rows do not leak.
      CORBA::WString_var s;
      bool const read = in.cdr () >> s.out ();
      if (!c.read)
        {
          expect_refused (in.cdr (), read, c.what);
          // A refused string must leave the caller a null pointer, with no buffer, partly filled
          // or otherwise, to free.
          EXPECT_EQ (nullptr, s.in ()) << c.what;
          continue;
        }
      ASSERT_TRUE (read) << c.what;
      EXPECT_EQ (std::wstring (c.value), std::wstring (s.in ())) << c.what;
      EXPECT_EQ (0u, in.cdr ().length ()) << c.what;
    }
}

TEST (WideChars, AnAnyOfAStringDecodesOrFailsCleanly)
{
  for (const String_Case &c : string_cases)
    {
      // tk_wstring and its bound 0.
      Octets encoded = kind_octets (CORBA::tk_wstring, c.order);
      // The bound is zero, so the same four octets serve both byte orders. With the kind they make
      // 8 octets, which keeps the string's count on a 4-octet boundary.
      encoded.insert (encoded.end (), { 0, 0, 0, 0 });
      encoded.insert (encoded.end (), c.octets.begin (), c.octets.end ());
      InputOver in (encoded, c.order);
      in.cdr ().set_version (1, c.minor);
      CORBA::Any any;
      bool const read = in.cdr () >> any;
      if (!c.read)
        {
          expect_refused (in.cdr (), read, c.what);
          continue;
        }
      ASSERT_TRUE (read) << c.what;
      // The Any keeps ownership of the extracted string: it must not be freed here, nor used after
      // the Any is gone.
      const CORBA::WChar *s = nullptr;
      ASSERT_TRUE (any >>= s) << c.what;
      EXPECT_EQ (std::wstring (c.value), std::wstring (s)) << c.what;
    }
}

TEST (WideChars, ABoundedStringBeyondItsBoundIsRefusedWithNothingLeftAllocated)
{
  // The count of 4 octets means two characters, one more than the bound of 1. The bound is in
  // characters, not octets, so the same input passes below with a bound of 2.
  InputOver in ({ 0x00, 0x00, 0x00, 0x04, 0x00, 0x41, 0x00, 0x42 }, big_endian);
  const CORBA::WChar *s = nullptr;
  EXPECT_FALSE (in.cdr () >> ACE_InputCDR::to_wstring (s, 1));
  EXPECT_EQ (nullptr, s);

  InputOver within ({ 0x00, 0x00, 0x00, 0x04, 0x00, 0x41, 0x00, 0x42 }, big_endian);
  EXPECT_TRUE (within.cdr () >> ACE_InputCDR::to_wstring (s, 2));
  EXPECT_EQ (std::wstring (L"AB"), std::wstring (s));
  // This extraction hands the buffer to the caller, unlike extraction from an Any. The cast is
  // needed because wstring_free takes a pointer to non-const.
  CORBA::wstring_free (const_cast<CORBA::WChar *> (s));
}

TEST (WideChars, WritingGivesUtf16AsAPeerReadsIt)
{
  struct Written
  {
    const char *what;
    CORBA::Octet minor;
    Octets wchar;
    Octets wstring;
  };
  // Native order is little-endian on the build machines; GIOP 1.2 units are big-endian.
  const Written cases[] = {
    { "1.2",
      2,
      { 0x02, 0x20, 0xac },
      { 0x06, 0x00, 0x00, 0x00, 0x00, 0x41, 0xd8, 0x3d, 0xde, 0x00 } },
    { "1.1",
      1,
      { 0xac, 0x20 },
      { 0x04, 0x00, 0x00, 0x00, 0x41, 0x00, 0x3d, 0xd8, 0x00, 0xde, 0x00, 0x00 } },
  };
  if (ACE_CDR_BYTE_ORDER != ACE_CDR::BYTE_ORDER_LITTLE_ENDIAN)
    GTEST_SKIP () << "expectations are in little-endian order";
  for (const Written &w : cases)
    {
      tovufm_test::ZeroedOutput c;
      c.cdr ().set_version (1, w.minor);
      EXPECT_TRUE (c.cdr () << ACE_OutputCDR::from_wchar (0x20ac)) << w.what;
      EXPECT_EQ (w.wchar, tovufm_test::octets_of (c.cdr ())) << w.what;

      tovufm_test::ZeroedOutput s;
      s.cdr ().set_version (1, w.minor);
      EXPECT_TRUE (s.cdr () << L"A\x1f600") << w.what;
      EXPECT_EQ (w.wstring, tovufm_test::octets_of (s.cdr ())) << w.what;
    }

  // A first character that reads as a byte-order mark goes behind a real one.
  tovufm_test::ZeroedOutput marked;
  EXPECT_TRUE (marked.cdr () << L"\xfeff"
                                L"A");
  EXPECT_EQ ((Octets{ 0x06, 0x00, 0x00, 0x00, 0xfe, 0xff, 0xfe, 0xff, 0x00, 0x41 }),
             tovufm_test::octets_of (marked.cdr ()));

  tovufm_test::ZeroedOutput refused;
  EXPECT_FALSE (refused.cdr () << ACE_OutputCDR::from_wchar (0xd800));
  EXPECT_FALSE (refused.cdr () << ACE_OutputCDR::from_wchar (0x110000));
  refused.cdr ().set_version (1, 1);
  EXPECT_FALSE (refused.cdr () << ACE_OutputCDR::from_wchar (0x1f600));
  EXPECT_FALSE (refused.cdr () << ACE_OutputCDR::from_wstring (L"abc", 2));
}

TEST (WideChars, AnAnyOfWideValuesSurvivesARoundTripInEachVersion)
{
  for (CORBA::Octet minor : { 1, 2 })
    {
      CORBA::Any c, s;
      // The from_wchar wrapper tells the Any that this is a wide character and not an integer.
      c <<= CORBA::Any::from_wchar (0x20ac);
      // Starts with the character that doubles as a byte-order mark, to show that it comes back as
      // text. The escape ends before the w, which is no hex digit, so this literal needs no split.
      s <<= L"\xfeffwide \x20ac";
      TAO_OutputCDR out;
      out.set_version (1, minor);
      ASSERT_TRUE (out << c);
      // Both Anys share one stream, so the second starts wherever the first ended, and they must
      // be read back in the same order.
      ASSERT_TRUE (out << s);
      TAO_InputCDR in (out);
      in.set_version (1, minor);
      CORBA::Any c2, s2;
      ASSERT_TRUE (in >> c2);
      ASSERT_TRUE (in >> s2);
      CORBA::WChar x = 0;
      const CORBA::WChar *text = nullptr;
      EXPECT_TRUE (c2 >>= CORBA::Any::to_wchar (x));
      EXPECT_EQ (static_cast<CORBA::WChar> (0x20ac), x);
      ASSERT_TRUE (s2 >>= text);
      EXPECT_EQ (std::wstring (L"\xfeffwide \x20ac"), std::wstring (text));
    }
}

namespace
{
  /// union W switch (wchar) { case L'A': long a; }, big-endian, its label as GIOP 1.2
  /// writes it.
  const Octets tc_wchar_union_1_2 = {
    0x00, 0x00, 0x00, 0x10, // tk_union
    0x00, 0x00, 0x00, 0x3c, // encapsulation length 60
    0x00,                   // byte order
    0x00, 0x00, 0x00,       // padding
    0x00, 0x00, 0x00, 0x0e, // string length
    'I',  'D',  'L',  ':',  'F', 'a', 'r', '/', 'W', ':', '1', '.', '0', 0, // "IDL:Far/W:1.0"
    0x00, 0x00,                                                             // padding
    0x00, 0x00, 0x00, 0x02,                                                 // string length
    'W',  0,                                                                // "W"
    0x00, 0x00,                                                             // padding
    0x00, 0x00, 0x00, 0x1a, // discriminator tk_wchar
    0xff, 0xff, 0xff, 0xff, // no default
    0x00, 0x00, 0x00, 0x01, // member count
    0x02, 0x00, 0x41,       // label L'A'
    0x00,                   // padding
    0x00, 0x00, 0x00, 0x02, // string length
    'a',  0,                // "a"
    0x00, 0x00,             // padding
    0x00, 0x00, 0x00, 0x03, // tk_long
  };

  /// The same union as GIOP 1.1 writes it: the label is a ushort.
  const Octets tc_wchar_union_1_1 = {
    0x00, 0x00, 0x00, 0x10, // tk_union
    0x00, 0x00, 0x00, 0x3c, // encapsulation length 60
    0x00,                   // byte order
    0x00, 0x00, 0x00,       // padding
    0x00, 0x00, 0x00, 0x0e, // string length
    'I',  'D',  'L',  ':',  'F', 'a', 'r', '/', 'W', ':', '1', '.', '0', 0, // "IDL:Far/W:1.0"
    0x00, 0x00,                                                             // padding
    0x00, 0x00, 0x00, 0x02,                                                 // string length
    'W',  0,                                                                // "W"
    0x00, 0x00,                                                             // padding
    0x00, 0x00, 0x00, 0x1a, // discriminator tk_wchar
    0xff, 0xff, 0xff, 0xff, // no default
    0x00, 0x00, 0x00, 0x01, // member count
    0x00, 0x41,             // label L'A'
    0x00, 0x00,             // padding
    0x00, 0x00, 0x00, 0x02, // string length
    'a',  0,                // "a"
    0x00, 0x00,             // padding
    0x00, 0x00, 0x00, 0x03, // tk_long
  };

  // The value octets are a discriminator, padding up to a 4-octet boundary and the long member.
  // The type code is not included; the test picks it by version.
  struct Union_Case
  {
    const char *what;
    CORBA::Octet minor;
    // Order of the value only; the type code is read as big-endian in every case.
    int order;
    Octets value;
    bool read;
  };

  // Length octet and filler make 256 octets, a multiple of 4, so the long 7 sits aligned right
  // behind them. A reader that accepted 255 as a length would find a plausible member there, so
  // only a check of the length refuses the case.
  Octets discriminator_255 ()
  {
    Octets o = counted (255, 0x41);
    o.insert (o.end (), { 0x00, 0x00, 0x00, 0x07 });
    return o;
  }

  const Union_Case union_cases[] = {
    { "1.2 the member of L'A'",
      2,
      big_endian,
      { 0x02, 0x00, 0x41, 0x00, 0x00, 0x00, 0x00, 0x07 },
      true },
    { "1.2 the member of L'A', little-endian",
      2,
      little_endian,
      { 0x02, 0x00, 0x41, 0x00, 0x07, 0x00, 0x00, 0x00 },
      true },
    { "1.2 no member for L'B'", 2, big_endian, { 0x02, 0x00, 0x42 }, true },
    { "1.2 a discriminator of length 0",
      2,
      big_endian,
      { 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x07 },
      false },
    { "1.2 a discriminator of length 5",
      2,
      big_endian,
      { 0x05, 0x00, 0x41, 0x00, 0x00, 0x00, 0x00, 0x07 },
      false },
    { "1.2 a discriminator of length 255", 2, little_endian, discriminator_255 (), false },
    { "1.1 the member of L'A'",
      1,
      big_endian,
      { 0x00, 0x41, 0x00, 0x00, 0x00, 0x00, 0x00, 0x07 },
      true },
    { "1.1 the member of L'A', little-endian",
      1,
      little_endian,
      { 0x41, 0x00, 0x00, 0x00, 0x07, 0x00, 0x00, 0x00 },
      true },
    { "1.1 a surrogate discriminator",
      1,
      big_endian,
      { 0xd8, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x07 },
      false },
  };
}

TEST (WideChars, AUnionWithAWideCharDiscriminatorSelectsItsMemberOrIsRefused)
{
  for (const Union_Case &c : union_cases)
    {
      InputOver t (c.minor == 2 ? tc_wchar_union_1_2 : tc_wchar_union_1_1, big_endian);
      // Set before the type code is decoded, since its label is itself a wide character in the
      // version's format.
      t.cdr ().set_version (1, c.minor);
      CORBA::TypeCode_var tc;
      ASSERT_TRUE (t.cdr () >> tc.out ()) << c.what;

      InputOver in (c.value, c.order);
      in.cdr ().set_version (1, c.minor);
      // Skipping has to decode the discriminator and match it against the label to know whether a
      // long follows.
      bool const skipped = TAO::skip_value (tc.in (), in.cdr ());
      if (!c.read)
        {
          expect_refused (in.cdr (), skipped, c.what);
          continue;
        }
      EXPECT_TRUE (skipped) << c.what;
      // This proves the choice of member: had L'A' not matched its label in the 1.2 rows, the
      // padding and the long, 5 octets, would be left over.
      EXPECT_EQ (0u, in.cdr ().length ()) << c.what;

      // The label reads back as the same character.
      std::unique_ptr<CORBA::Any> label (tc->member_label (0));
      CORBA::WChar x = 0;
      EXPECT_TRUE (*label >>= CORBA::Any::to_wchar (x)) << c.what;
      EXPECT_EQ (static_cast<CORBA::WChar> (L'A'), x) << c.what;
    }
}

TEST (WideChars, UnionLabelsOfIllegalLengthsMakeNoTypeCode)
{
  for (std::uint8_t n : { 0, 1, 3, 5, 255 })
    {
      Octets tc = tc_wchar_union_1_2;
      tc[44 + 8] = n; // the label's length octet (encapsulation starts at 8)
      InputOver t (tc, big_endian);
      CORBA::TypeCode_var decoded;
      EXPECT_FALSE (t.cdr () >> decoded.out ()) << "label length " << int (n);
    }
}
