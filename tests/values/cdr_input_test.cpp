// The input stream's inline reads of strings and number arrays: the same values whether
// the octets lie whole in the window or arrive in pieces cut anywhere, at every alignment
// and in both byte orders; strings without their NUL, lengths and counts that cannot fit,
// and list extraction that fails half-way leaving the target as it was.
#include "tao/Unbounded_Sequence_CDR_T.h"
#include "CdrOctets.h"
#include "FedInput.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

using namespace tovufm_test;

namespace
{
  // Runs the same octets through two kinds of TAO_InputCDR, InputOver holding them whole and
  // FedInput handing them over a step at a time, and expects equal results. For the value checks,
  // message () lays out the items table and read_and_check () reads it back, so the table and the
  // reads must keep the same order. The other tests write their octets by hand, covering refused
  // strings, sequences longer than a window, failed extraction and short copies.
  typedef TAO::unbounded_value_sequence<CORBA::Long> LongSeq;
  typedef TAO::unbounded_basic_string_sequence<char> StringSeq;

  /// Zero octets up to the next multiple of @a align from the stream's start.
  Octets aligned (Octets o, size_t align)
  {
    // The padding depends on everything already in o, so items must be appended in wire order. For
    // example, 15 octets aligned to 4 gain one zero, and 16 gain none. align must not be 0, since
    // it is the divisor.
    while (o.size () % align != 0)
      o.push_back (0);
    return o;
  }

  /// The literal big-endian octets of one item, and the same item little-endian.
  struct Item
  {
    // Alignment of the item's first octet. Padding is added only in front of an item, so its own
    // fields must follow each other without gaps.
    size_t align;
    const char *big;
    const char *little;
  };

  // A string of 10 characters, "" with its NUL, "" sent as length 0, three longs, two
  // shorts, a long long, two floats (1.0, -2.5) and a double (1.0), in wire order.
  const Item items[] = {
    { 4, "00 00 00 0B 66 61 73 74 20 70 61 74 68 21 00",
      "0B 00 00 00 66 61 73 74 20 70 61 74 68 21 00" },
    { 4, "00 00 00 01 00", "01 00 00 00 00" },
    { 4, "00 00 00 00", "00 00 00 00" },
    { 4, "00 00 00 01 FF FF FF FE 01 02 03 04", "01 00 00 00 FE FF FF FF 04 03 02 01" },
    { 2, "00 05 80 00", "05 00 00 80" },
    { 8, "01 02 03 04 05 06 07 08", "08 07 06 05 04 03 02 01" },
    { 4, "3F 80 00 00 C0 20 00 00", "00 00 80 3F 00 00 20 C0" },
    { 8, "3F F0 00 00 00 00 00 00", "00 00 00 00 00 00 F0 3F" },
  };

  /// @a lead octets of 0xAA, then the items, each aligned as CDR aligns it.
  Octets message (size_t lead, int order)
  {
    // The lead shifts what follows. With lead 0 the shorts end at octet 44 and the long long needs
    // four zeros to reach 48; with lead 1 they end at 48 and it needs none.
    Octets o (lead, 0xAA);
    for (const Item &i : items)
      o = aligned (o, i.align) + hex (order == big_endian ? i.big : i.little);
    return o;
  }

  /// Reads what message () wrote and checks every value.
  void read_and_check (TAO_InputCDR &in, size_t lead)
  {
    // Octets have no alignment, so this leaves the stream at exactly position lead. A failing
    // ASSERT returns from this helper only, and the calling test goes on.
    for (size_t i = 0; i != lead; ++i)
      {
        CORBA::Octet o = 0;
        ASSERT_TRUE (in.read_octet (o));
      }
    // Each out () hands read_string an empty slot, and the _var frees whatever string is put
    // there.
    CORBA::String_var text, empty, zero;
    ASSERT_TRUE (in.read_string (text.out ()));
    EXPECT_STREQ (text.in (), "fast path!");
    ASSERT_TRUE (in.read_string (empty.out ()));
    EXPECT_STREQ (empty.in (), "");
    // Length 0 carries no NUL on the wire, yet the reader must still deliver a terminated empty
    // string rather than null.
    ASSERT_TRUE (in.read_string (zero.out ()));
    EXPECT_STREQ (zero.in (), "");
    CORBA::Long longs[3] = {};
    ASSERT_TRUE (in.read_long_array (longs, 3));
    EXPECT_EQ (longs[0], 1);
    EXPECT_EQ (longs[1], -2);
    EXPECT_EQ (longs[2], 0x01020304);
    CORBA::Short shorts[2] = {};
    ASSERT_TRUE (in.read_short_array (shorts, 2));
    EXPECT_EQ (shorts[0], 5);
    EXPECT_EQ (shorts[1], -32768);
    CORBA::ULongLong wide = 0;
    // A count of 1 sends a single value through the array read, including the skip to an 8-octet
    // boundary.
    ASSERT_TRUE (in.read_ulonglong_array (&wide, 1));
    EXPECT_EQ (wide, 0x0102030405060708ull);
    CORBA::Float floats[2] = {};
    ASSERT_TRUE (in.read_float_array (floats, 2));
    // Exact comparison is sound here because 1.0 and -2.5 have exact binary representations.
    EXPECT_EQ (floats[0], 1.0f);
    EXPECT_EQ (floats[1], -2.5f);
    CORBA::Double d = 0;
    ASSERT_TRUE (in.read_double_array (&d, 1));
    EXPECT_EQ (d, 1.0);
    EXPECT_TRUE (in.good_bit ());
    // Nothing may be left over: an item read short would otherwise go unnoticed at the end of the
    // message.
    EXPECT_EQ (in.window_size (), 0u);
  }

  // One of the two differs from the machine's own order, so both the swapping and the plain reads
  // run on any host.
  const int orders[] = { big_endian, ACE_CDR::BYTE_ORDER_LITTLE_ENDIAN };
}

TEST (CdrInput, StringsAndArraysReadAlikeWholeOrArrivingInPiecesAtEveryAlignment)
{
  for (int order : orders)
    for (size_t lead = 0; lead != 8; ++lead)
      {
        Octets const o = message (lead, order);
        SCOPED_TRACE ("byte order " + std::to_string (order) + ", lead " + std::to_string (lead));
        {
          InputOver whole (o, order);
          read_and_check (whole, lead);
        }
        // Every cut: the window first ends at each octet in turn.
        for (size_t step = 1; step <= o.size (); ++step)
          {
            SCOPED_TRACE ("arriving " + std::to_string (step) + " octets at a time");
            FedInput fed (o, order, step);
            read_and_check (fed, lead);
          }
      }
}

TEST (CdrInput, AnEmptyStringIsTheSharedOneAndAnyOtherANewString)
{
  // Length 1 and its NUL, three octets of padding up to offset 8, then length 2 with "x" and its
  // NUL.
  InputOver in (hex ("00 00 00 01 00 00 00 00 00 00 00 02 78 00"), big_endian);
  char *empty = nullptr, *x = nullptr;
  ASSERT_TRUE (in.cdr ().read_string (empty));
  // This compares addresses, not text: decoding "" must yield the shared string itself.
  EXPECT_EQ (empty, TAO::shared_empty_string);
  ASSERT_TRUE (in.cdr ().read_string (x));
  EXPECT_NE (x, TAO::shared_empty_string);
  EXPECT_STREQ (x, "x");
  CORBA::string_free (x);
  // string_free leaves the shared string alone, so callers free a decoded string without asking
  // which kind it is.
  CORBA::string_free (empty);
}

TEST (CdrInput, AStringIsRefusedWithoutItsNulOrWithALengthThatCannotFit)
{
  struct Case
  {
    const char *what;
    const char *big;
    const char *little;
  };
  // The lengths count the NUL. Length 1 has a case of its own because it announces an empty
  // string, which must not be accepted before its one octet is checked. In the third case 8 octets
  // are announced and four follow.
  const Case cases[] = {
    { "last octet not NUL", "00 00 00 03 61 62 63", "03 00 00 00 61 62 63" },
    { "one octet, not NUL", "00 00 00 01 41", "01 00 00 00 41" },
    { "longer than the octets left", "00 00 00 08 61 62 63 00", "08 00 00 00 61 62 63 00" },
    { "length cut short", "00 00 00", "00 00 00" },
    { "huge length", "FF FF FF FF 61 00", "FF FF FF FF 61 00" },
  };
  for (const Case &c : cases)
    for (int order : orders)
      {
        Octets const o = hex (order == big_endian ? c.big : c.little);
        // Step 0 stands for the whole stream; the other steps feed that many octets at a time.
        for (size_t step = 0; step <= o.size (); ++step)
          {
            SCOPED_TRACE (std::string (c.what) + ", byte order " + std::to_string (order)
                          + (step == 0 ? ", whole" : ", step " + std::to_string (step)));
            InputOver whole (o, order);
            FedInput fed (o, order, step);
            TAO_InputCDR &in = step == 0 ? whole.cdr () : fed.cdr ();
            // Starting from a non-null pointer proves that the failing read sets it to null. The
            // shared string needs no freeing, so overwriting the pointer loses nothing.
            char *x = TAO::shared_empty_string;
            EXPECT_FALSE (in.read_string (x));
            EXPECT_EQ (x, nullptr);
            // The failure must stay recorded in the stream as well as being returned.
            EXPECT_FALSE (in.good_bit ());
          }
      }
}

TEST (CdrInput, ListsArrivingInPiecesDecodeAsWholeOnes)
{
  // 300 longs (0, 1, ... 299) and three strings, more than the first window holds.
  for (int order : orders)
    {
      // 300 is 0x012C, written as a four-octet count.
      Octets o = hex (order == big_endian ? "00 00 01 2C" : "2C 01 00 00");
      for (CORBA::ULong i = 0; i != 300; ++i)
        {
          // Two octets are enough for values below 65536. For example, 299 is 0x012B: big-endian
          // puts 2B at index 3 and 01 at index 2, little-endian at 0 and 1.
          Octets v (4, 0);
          v[order == big_endian ? 3 : 0] = static_cast<std::uint8_t> (i & 0xFF);
          v[order == big_endian ? 2 : 1] = static_cast<std::uint8_t> (i >> 8);
          o = o + v;
        }
      // The zeros after "a" and after the empty string are padding that brings the next length to
      // a multiple of 4. The last string needs none.
      o = o
          + hex (order == big_endian ? "00 00 00 03 | 00 00 00 02 61 00 00 00 | 00 00 00 01 00 00 "
                                       "00 00 | 00 00 00 03 62 63 00"
                                     : "03 00 00 00 | 02 00 00 00 61 00 00 00 | 01 00 00 00 00 00 "
                                       "00 00 | 03 00 00 00 62 63 00");
      // The count and longs take 1204 octets and the strings 27, 1231 in all. Step 1200 therefore
      // cuts just before the last long, 7 cuts inside longs, and 1300 delivers everything at once.
      for (size_t step : { 1, 7, 64, 1200, 1300 })
        {
          SCOPED_TRACE ("byte order " + std::to_string (order) + ", step " + std::to_string (step));
          FedInput fed (o, order, step);
          LongSeq longs;
          StringSeq strings;
          ASSERT_TRUE (TAO::demarshal_sequence (fed.cdr (), longs));
          ASSERT_TRUE (TAO::demarshal_sequence (fed.cdr (), strings));
          ASSERT_EQ (longs.length (), 300u);
          for (CORBA::ULong i = 0; i != 300; ++i)
            ASSERT_EQ (longs[i], static_cast<CORBA::Long> (i));
          ASSERT_EQ (strings.length (), 3u);
          // The const view selects the operator[] that gives plain characters instead of an
          // element object.
          EXPECT_STREQ (static_cast<const StringSeq &> (strings)[0], "a");
          EXPECT_STREQ (static_cast<const StringSeq &> (strings)[1], "");
          EXPECT_STREQ (static_cast<const StringSeq &> (strings)[2], "bc");
        }
    }
}

TEST (CdrInput, AListThatFailsHalfWayOrCannotFitLeavesTheTargetAsItWas)
{
  struct Case
  {
    const char *what;
    const char *octets; // big-endian
    // Selects which of the two targets is decoded into.
    bool strings;
  };
  // A count may look possible and still be too large: 3 longs are announced with 8 octets left,
  // but need 12. For 2^30 longs the size is 2^32 octets, which would wrap to 0 in 32 bits.
  const Case cases[] = {
    { "third string without its NUL",
      "00 00 00 03 | 00 00 00 02 61 00 00 00 | 00 00 00 02 62 00 00 00 | 00 00 00 02 63 63", true },
    { "string count beyond the octets left", "00 00 00 09 00 00 00 01 00", true },
    { "long count whose longs cannot fit", "00 00 00 03 00 00 00 01 00 00 00 02", false },
    { "long count of 2^30", "40 00 00 00 00 00 00 01", false },
    { "count cut short", "00 00 00", false },
  };
  for (const Case &c : cases)
    for (size_t step : { 0, 1, 5 })
      {
        SCOPED_TRACE (std::string (c.what) + ", step " + std::to_string (step));
        Octets const o = hex (c.octets);
        InputOver whole (o, big_endian);
        FedInput fed (o, big_endian, step);
        TAO_InputCDR &in = step == 0 ? whole.cdr () : fed.cdr ();
        // Both targets get known content before decoding, so a partly stored result or a cleared
        // target would show up below.
        LongSeq longs;
        longs.length (1);
        longs[0] = 42;
        StringSeq strings;
        strings.length (1);
        strings[0] = "kept";
        if (c.strings)
          EXPECT_FALSE (TAO::demarshal_sequence (in, strings));
        else
          EXPECT_FALSE (TAO::demarshal_sequence (in, longs));
        ASSERT_EQ (longs.length (), 1u);
        EXPECT_EQ (longs[0], 42);
        ASSERT_EQ (strings.length (), 1u);
        EXPECT_STREQ (static_cast<const StringSeq &> (strings)[0], "kept");
      }
}

TEST (CdrInput, StringsAndLongArraysOfEveryShortLengthAreCopiedWhole)
{
  // Short runs are copied as two overlapping words: every length up to past 16 octets.
  for (int order : orders)
    for (CORBA::ULong len = 1; len <= 20; ++len)
      {
        SCOPED_TRACE ("byte order " + std::to_string (order) + ", " + std::to_string (len)
                      + " characters");
        // len counts the NUL, so the text has len - 1 characters: none for 1, and "a" to "s" for
        // 20.
        std::string text;
        for (CORBA::ULong i = 0; i + 1 < len; ++i)
          text += static_cast<char> ('a' + i);
        Octets length = order == big_endian ? Octets{ 0, 0, 0, static_cast<std::uint8_t> (len) }
                                            : Octets{ static_cast<std::uint8_t> (len), 0, 0, 0 };
        Octets count = order == big_endian ? hex ("00 00 00 05") : hex ("05 00 00 00");
        Octets longs = order == big_endian
                         ? hex ("00 00 00 01 00 00 00 02 00 00 00 03 00 00 00 04 00 00 00 05")
                         : hex ("01 00 00 00 02 00 00 00 03 00 00 00 04 00 00 00 05 00 00 00");
        // Padding the string to a multiple of 4 places the count where the reader looks for it.
        // With len 5 the string ends at octet 9 and the count starts at 12.
        InputOver in (aligned (length + chars (text.c_str ()) + Octets (1, 0), 4) + count + longs,
                      order);
        CORBA::String_var s;
        ASSERT_TRUE (in.cdr ().read_string (s.out ()));
        EXPECT_EQ (text, s.in ());
        CORBA::ULong n = 0;
        // Reading the right count shows that the string read consumed neither too few nor too many
        // octets.
        ASSERT_TRUE (in.cdr ().read_ulong (n));
        ASSERT_EQ (n, 5u);
        for (CORBA::ULong k = 1; k <= 5; ++k)
          {
            // k longs, then the rest from a stream rewound to the same octets.
            InputOver again (longs, order);
            // The zeros act as a guard: for k = 3 the result must be 1, 2, 3, 0, 0, so a copy
            // running past the k-th long is caught.
            CORBA::Long got[5] = { 0, 0, 0, 0, 0 };
            ASSERT_TRUE (again.cdr ().read_long_array (got, k));
            for (CORBA::ULong i = 0; i != 5; ++i)
              EXPECT_EQ (got[i], i < k ? static_cast<CORBA::Long> (i + 1) : 0) << k;
          }
      }
}
