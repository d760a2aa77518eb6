// Bounded strings and sequences as tovu_idl writes them: the bound holds in the sequence
// classes, on the way out and on the way in (before anything is allocated), and the type
// codes carry it.
#include "BoundedC.h"

#include "CdrHelpers.h"
#include "tao/AnyTypeCode/TypeCode.h"

#include <gtest/gtest.h>

using namespace tovufm_test;
using namespace idl_test;

namespace
{
  // Starts from a value that may be written. label has four characters, wide three and numbers
  // three elements, which are exactly their bounds, so a test goes out of range by adding a single
  // character.
  Bounded::Record record ()
  {
    Bounded::Record r;
    r.label = "abcd";
    r.aliased = "ab";
    const CORBA::WChar wide[] = { 'x', 'y', 'z', 0 };
    r.wide = wide;
    r.numbers.length (3);
    r.numbers[2] = 7;
    r.list.length (2);
    r.list[1] = "n";
    r.spots.length (1);
    r.spots[0].x = 5;
    return r;
  }

  // Returns the state of the stream instead of asserting it, so that a test can expect the
  // insertion to fail.
  bool encodes (const Bounded::Record &r)
  {
    TAO_OutputCDR out;
    return static_cast<bool> (out << r);
  }
}

TEST (BoundedSequences, TheMaximumIsTheBound)
{
  Bounded::Longs longs;
  EXPECT_EQ (3U, longs.maximum ());
  longs.length (3);
  longs[2] = 1;
  // The refused call changes nothing: the length is still 3 and the last element still 1.
  EXPECT_THROW (longs.length (4), CORBA::BAD_PARAM);
  EXPECT_EQ (3U, longs.length ());
  EXPECT_EQ (1, longs[2]);
  Bounded::Names names;
  EXPECT_EQ (2U, names.maximum ());
  EXPECT_THROW (names.length (3), CORBA::BAD_PARAM);
  CORBA::Long buffer[3] = { 1, 2, 3 };
  // The bound also applies to a buffer supplied by the caller: a length of 4 throws where 3 is the
  // most.
  EXPECT_THROW (Bounded::Longs (4, buffer), CORBA::BAD_PARAM);
  // No release flag is passed, so the sequence uses the stack array without owning it, and buffer
  // has to outlive it.
  Bounded::Longs borrowed (2, buffer);
  EXPECT_EQ (2, borrowed[1]);
}

TEST (BoundedCdr, ValuesWithinTheirBoundsRoundTrip)
{
  TAO_OutputCDR out;
  ASSERT_TRUE (out << record ());
  TAO_InputCDR in (out);
  Bounded::Record back;
  ASSERT_TRUE (in >> back);
  EXPECT_STREQ ("abcd", back.label.in ());
  EXPECT_EQ (7, back.numbers[2]);
  EXPECT_STREQ ("n", back.list[1].in ());
  EXPECT_EQ (5, back.spots[0].x);
}

TEST (BoundedCdr, ValuesBeyondTheirBoundsAreNotWritten)
{
  Bounded::Record long_code = record ();
  // The assignment itself takes five characters without complaint; the bound of 4 is checked when
  // the record is written. Each case below starts from a fresh record, so a single member is at
  // fault.
  long_code.label = "abcde";
  EXPECT_FALSE (encodes (long_code));
  Bounded::Record long_alias = record ();
  long_alias.aliased = "abcde";
  EXPECT_FALSE (encodes (long_alias));
  Bounded::Record long_wide = record ();
  const CORBA::WChar wide[] = { 'w', 'x', 'y', 'z', 0 };
  long_wide.wide = wide;
  EXPECT_FALSE (encodes (long_wide));
  Bounded::Choice tiny;
  tiny.tiny ("abc");
  TAO_OutputCDR out;
  EXPECT_FALSE (out << tiny);
}

TEST (BoundedCdr, ValuesBeyondTheirBoundsAreRefusedOnTheWayIn)
{
  // Both inputs carry four complete longs, so the refusal comes from the count exceeding 3 and not
  // from missing data.
  const Encoded cases[] = {
    { "four longs BE", big_endian,
      hex ("00 00 00 04 00 00 00 01 00 00 00 02 00 00 00 03 00 00 00 04") },
    { "four longs LE", little_endian,
      hex ("04 00 00 00 01 00 00 00 02 00 00 00 03 00 00 00 04 00 00 00") },
  };
  for (const Encoded &c : cases)
    {
      SCOPED_TRACE (c.name);
      Bounded::Longs longs;
      // Gives the target a known content, so that a partial read would show up as a changed length
      // or a lost 9.
      longs.length (1);
      longs[0] = 9;
      InputOver in (c.octets, c.order);
      EXPECT_FALSE (in.cdr () >> longs);
      ASSERT_EQ (1U, longs.length ()) << "the target is left as it was";
      EXPECT_EQ (9, longs[0]);
    }
  // Three longs, the bound itself, are read.
  InputOver three (hex ("00 00 00 03 00 00 00 01 00 00 00 02 00 00 00 03"), big_endian);
  Bounded::Longs longs;
  ASSERT_TRUE (three.cdr () >> longs);
  EXPECT_EQ (3, longs[2]);

  Bounded::Choice choice;
  // Discriminator 1, then a string count of 4 (three letters and the NUL): the same "abc" that
  // could not be written above.
  InputOver tiny (hex ("00 00 00 01 00 00 00 04 61 62 63 00"), big_endian);
  EXPECT_FALSE (tiny.cdr () >> choice);
}

TEST (BoundedTypeCodes, CarryTheBound)
{
  // The typedef's own type code is an alias, so it has to be unwrapped before length gives the
  // bound.
  CORBA::TypeCode_var code = Bounded::_tc_Code->content_type ();
  EXPECT_EQ (CORBA::tk_string, code->kind ());
  EXPECT_EQ (4U, code->length ());
  CORBA::TypeCode_var wide = Bounded::_tc_WideCode->content_type ();
  EXPECT_EQ (CORBA::tk_wstring, wide->kind ());
  EXPECT_EQ (3U, wide->length ());
  CORBA::TypeCode_var longs = Bounded::_tc_Longs->content_type ();
  EXPECT_EQ (CORBA::tk_sequence, longs->kind ());
  EXPECT_EQ (3U, longs->length ());
  CORBA::TypeCode_var member = Bounded::_tc_Record->member_type (0);
  EXPECT_EQ (4U, member->length ());
  // equivalent looks through aliases, so the check holds whether the member names Code or repeats
  // the bounded string.
  EXPECT_TRUE (member->equivalent (Bounded::_tc_Code));

  TAO_OutputCDR out;
  ASSERT_TRUE (out << Bounded::_tc_Record);
  TAO_InputCDR in (out);
  CORBA::TypeCode_var back;
  ASSERT_TRUE (in >> back.out ());
  // equal compares the bounds as well, so they must have survived the trip through the stream.
  EXPECT_TRUE (back->equal (Bounded::_tc_Record));
}
