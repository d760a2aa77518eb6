// CDR encoding of the sequence templates: count then elements, array calls for basic
// elements, the count check before allocation, and all-or-nothing extraction.
#include "tao/Unbounded_Sequence_CDR_T.h"
#include "CdrOctets.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

using namespace tovufm_test;

namespace
{
  typedef TAO::unbounded_value_sequence<CORBA::Long> LongSeq;
  typedef TAO::unbounded_value_sequence<CORBA::Short> ShortSeq;
  typedef TAO::unbounded_value_sequence<CORBA::Char> CharSeq;
  typedef TAO::unbounded_value_sequence<LongSeq> LongSeqSeq;
  typedef TAO::unbounded_basic_string_sequence<char> StringSeq;
}

// The templates find element operators by argument-dependent lookup at instantiation.
CORBA::Boolean
operator<< (TAO_OutputCDR &s, const LongSeq &v)
{
  return TAO::marshal_sequence (s, v);
}
CORBA::Boolean
operator>> (TAO_InputCDR &s, LongSeq &v)
{
  return TAO::demarshal_sequence (s, v);
}

namespace
{
  LongSeq longs (std::initializer_list<CORBA::Long> v)
  {
    LongSeq s;
    s.length (static_cast<CORBA::ULong> (v.size ()));
    CORBA::ULong i = 0;
    for (CORBA::Long x : v)
      s[i++] = x;
    return s;
  }

  template <typename S> Octets encode (const S &s)
  {
    TAO_OutputCDR out;
    EXPECT_TRUE (TAO::marshal_sequence (out, s));
    return octets_of (out);
  }
}

TEST (SequenceCdr, EncodesCountThenElementsInNativeOrder)
{
  CharSeq chars;
  chars.length (2);
  chars[0] = 'A';
  chars[1] = 'B';
  ShortSeq shorts;
  shorts.length (2);
  shorts[0] = 1;
  shorts[1] = 2;
  StringSeq strings;
  strings.length (1);
  strings[0] = "ab";
  LongSeqSeq nested;
  nested.length (2);
  nested[0] = longs ({ 7 });

  // This machine is little-endian; ACE writes its native order.
  EXPECT_EQ ((Octets{ 0, 0, 0, 0 }), encode (CharSeq ()));
  EXPECT_EQ ((Octets{ 2, 0, 0, 0, 'A', 'B' }), encode (chars));
  EXPECT_EQ ((Octets{ 2, 0, 0, 0, 1, 0, 0, 0, 2, 0, 0, 0 }), encode (longs ({ 1, 2 })));
  EXPECT_EQ ((Octets{ 2, 0, 0, 0, 1, 0, 2, 0 }), encode (shorts));
  EXPECT_EQ ((Octets{ 1, 0, 0, 0, 3, 0, 0, 0, 'a', 'b', 0 }), encode (strings));
  EXPECT_EQ ((Octets{ 2, 0, 0, 0, 1, 0, 0, 0, 7, 0, 0, 0, 0, 0, 0, 0 }), encode (nested));
}

TEST (SequenceCdr, NullStringElementIsWrittenAsEmpty)
{
  StringSeq s (1, 1, StringSeq::allocbuf (1), true);
  EXPECT_EQ ((Octets{ 1, 0, 0, 0, 1, 0, 0, 0, 0 }), encode (s));
}

struct DecodeCase
{
  const char *name;
  int byte_order;
  Octets octets;
};

TEST (SequenceCdr, DecodesBothByteOrders)
{
  const DecodeCase cases[] = {
    { "longs BE", big_endian, { 0, 0, 0, 2, 0, 0, 0, 1, 0xff, 0xff, 0xff, 0xfe } },
    { "longs LE", little_endian, { 2, 0, 0, 0, 1, 0, 0, 0, 0xfe, 0xff, 0xff, 0xff } },
  };
  for (const DecodeCase &c : cases)
    {
      SCOPED_TRACE (c.name);
      InputOver in (c.octets, c.byte_order);
      LongSeq s;
      ASSERT_TRUE (TAO::demarshal_sequence (in.cdr (), s));
      ASSERT_EQ (2u, s.length ());
      EXPECT_EQ (1, s[0]);
      EXPECT_EQ (-2, s[1]);
      EXPECT_TRUE (s.release ());
      EXPECT_EQ (2u, s.maximum ());
    }

  const DecodeCase strings[] = {
    { "strings BE", big_endian, { 0, 0, 0, 2, 0, 0, 0, 3, 'a', 'b', 0, 0, 0, 0, 0, 1, 0 } },
    { "strings LE", little_endian, { 2, 0, 0, 0, 3, 0, 0, 0, 'a', 'b', 0, 0, 1, 0, 0, 0, 0 } },
  };
  for (const DecodeCase &c : strings)
    {
      SCOPED_TRACE (c.name);
      InputOver in (c.octets, c.byte_order);
      StringSeq s;
      ASSERT_TRUE (TAO::demarshal_sequence (in.cdr (), s));
      ASSERT_EQ (2u, s.length ());
      EXPECT_STREQ ("ab", s[0].in ());
      EXPECT_STREQ ("", s[1].in ());
    }
}

TEST (SequenceCdr, FailedExtractionLeavesTheTargetAsItWas)
{
  const DecodeCase cases[] = {
    // The count 3 passes the first test (3 <= 8 octets left) and the array read fails.
    { "long array short by one element", big_endian, { 0, 0, 0, 3, 0, 0, 0, 1, 0, 0, 0, 2 } },
    { "count larger than the bytes left", big_endian, { 0, 0, 0, 9, 0, 0, 0, 1 } },
    { "huge count", little_endian, { 0xff, 0xff, 0xff, 0xff, 1, 2, 3, 4 } },
    { "truncated count", big_endian, { 0, 0 } },
  };
  for (const DecodeCase &c : cases)
    {
      SCOPED_TRACE (c.name);
      LongSeq target = longs ({ 42, 43 });
      const CORBA::Long *before = target.get_buffer ();
      InputOver in (c.octets, c.byte_order);
      EXPECT_FALSE (TAO::demarshal_sequence (in.cdr (), target));
      EXPECT_EQ (before, target.get_buffer ());
      ASSERT_EQ (2u, target.length ());
      EXPECT_EQ (42, target[0]);
    }
}

TEST (SequenceCdr, StringSequenceFailingOnThirdElementIsAllOrNothing)
{
  // Three strings announced; the third claims 200 characters.
  const Octets octets = { 0, 0, 0, 3,   0, 0, 0, 2, 'x', 0, 0,   0,   0,
                          0, 0, 2, 'y', 0, 0, 0, 0, 0,   0, 200, 'z', 0 };
  StringSeq target;
  target.length (1);
  target[0] = "kept";
  InputOver in (octets, big_endian);
  EXPECT_FALSE (TAO::demarshal_sequence (in.cdr (), target));
  ASSERT_EQ (1u, target.length ());
  EXPECT_STREQ ("kept", target[0].in ());
}

TEST (SequenceCdr, NestedSequenceFailingInSecondInnerKeepsOuterTarget)
{
  // Two inner sequences; the second announces 5 longs and carries one.
  const Octets octets = { 0, 0, 0, 2, 0, 0, 0, 1, 0, 0, 0, 7, 0, 0, 0, 5, 0, 0, 0, 1 };
  LongSeqSeq target;
  target.length (1);
  target[0] = longs ({ 99 });
  InputOver in (octets, big_endian);
  EXPECT_FALSE (TAO::demarshal_sequence (in.cdr (), target));
  ASSERT_EQ (1u, target.length ());
  EXPECT_EQ (99, target[0][0]);
}

TEST (SequenceCdr, CountEqualToBytesLeftPassesTheFirstTest)
{
  // Four chars announced, four octets left: accepted and read.
  const Octets octets = { 0, 0, 0, 4, 'w', 'x', 'y', 'z' };
  InputOver in (octets, big_endian);
  CharSeq s;
  ASSERT_TRUE (TAO::demarshal_sequence (in.cdr (), s));
  EXPECT_EQ (4u, s.length ());
  EXPECT_EQ ('z', s[3]);
}

TEST (SequenceCdr, ZeroCountEmptiesTheTarget)
{
  LongSeq target = longs ({ 1, 2, 3 });
  InputOver in ({ 0, 0, 0, 0 }, big_endian);
  ASSERT_TRUE (TAO::demarshal_sequence (in.cdr (), target));
  EXPECT_EQ (0u, target.length ());
}

TEST (StringCdr, MalformedStringsAreRefusedWithoutReadingPastTheData)
{
  const DecodeCase cases[] = {
    { "length beyond the data", big_endian, { 0, 0, 0, 9, 'a', 'b', 0 } },
    { "missing terminating NUL", big_endian, { 0, 0, 0, 2, 'a', 'b' } },
    { "maximal length", little_endian, { 0xff, 0xff, 0xff, 0xff, 'a', 0 } },
  };
  for (const DecodeCase &c : cases)
    {
      SCOPED_TRACE (c.name);
      InputOver in (c.octets, c.byte_order);
      char *s = reinterpret_cast<char *> (0x1);
      EXPECT_FALSE (in.cdr () >> s);
      EXPECT_EQ (nullptr, s);
    }
}

TEST (OutputCdr, AlignmentGapsOfItsOwnBuffersAreZero)
{
  // Dirty the heap with a recognisable pattern the gaps could otherwise pick up.
  for (int i = 0; i != 64; ++i)
    {
      std::unique_ptr<char[]> junk (new char[ACE_CDR::DEFAULT_BUFSIZE]);
      std::memset (junk.get (), 0xAB, ACE_CDR::DEFAULT_BUFSIZE);
    }
  TAO_OutputCDR out;
  out.write_char ('x');
  out << CORBA::Long (1);
  out.write_octet (2);
  out << CORBA::Double (0);
  EXPECT_EQ ((Octets{ 'x', 0, 0, 0, 1, 0, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0 }),
             octets_of (out));
}

namespace
{
  /// An element that takes 4 octets on the wire and 64 KiB in memory, and counts how many
  /// are constructed.
  struct Bulky
  {
    Bulky () { ++constructed; }
    Bulky (const Bulky &) { ++constructed; }
    Bulky &operator= (const Bulky &) = default;
    CORBA::Long value;
    char padding[65536];
    static inline long constructed = 0;
  };
  typedef TAO::unbounded_value_sequence<Bulky> BulkySeq;
}

CORBA::Boolean
operator>> (TAO_InputCDR &s, Bulky &b)
{
  return s >> b.value;
}

TEST (SequenceCdr, ACountTheOctetsCannotHoldMakesNoHugeBuffer)
{
  // 100,000 elements announced (not more than the octets left, so the first test passes)
  // but octets for 25,000: without the check the buffer would take 6.5 GB.
  Octets octets = { 0, 1, 0x86, 0xa0 };
  octets.resize (4 + 100000, 0);
  InputOver in (octets, big_endian);
  BulkySeq target;
  Bulky::constructed = 0;
  EXPECT_FALSE (TAO::demarshal_sequence (in.cdr (), target));
  EXPECT_LT (Bulky::constructed, 10);
  EXPECT_EQ (0u, target.length ());

  // A count the octets do hold is read as usual, with one buffer of exactly that size.
  InputOver honest ({ 0, 0, 0, 2, 0, 0, 0, 7, 0, 0, 0, 8 }, big_endian);
  ASSERT_TRUE (TAO::demarshal_sequence (honest.cdr (), target));
  ASSERT_EQ (2u, target.length ());
  EXPECT_EQ (8, target[1].value);
}
