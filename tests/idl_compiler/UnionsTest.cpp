// Unions as tovu_idl writes them: the discriminator and member accessors, copies, CDR as
// literal octets in both byte orders for every discriminator kind, the default and implicit
// default branches, refusal of bad input, type codes and Anys.
#include "UnionsC.h"

#include "CdrHelpers.h"
#include "tao/AnyTypeCode/TypeCode.h"
#include "tao/AnyTypeCode/TypeCode_Constants.h"

#include <gtest/gtest.h>

#include <memory>

using namespace tovufm_test;
using namespace idl_test;

TEST (UnionMapping, SettersSelectTheirMemberAndTheDiscriminatorFollows)
{
  Unions::ByLong u;
  EXPECT_EQ (Unions::ByLong::_member_of (u._d ()), 3) << "a new union holds its default member";
  u.number (5);
  EXPECT_EQ (1, u._d ());
  EXPECT_EQ (5, u.number ());
  u.text ("abc");
  EXPECT_EQ (2, u._d ());
  EXPECT_STREQ ("abc", u.text ());
  u._d (3);
  EXPECT_EQ (3, u._d ()) << "2 and 3 select the same member";
  EXPECT_THROW (u._d (1), CORBA::BAD_PARAM);
  u.text (u.text ());
  EXPECT_STREQ ("abc", u.text ()) << "a member set to its own value keeps it";
  Data::Point p;
  p.x = 1;
  p.y = 2;
  u.point (p);
  EXPECT_EQ (4, u._d ());
  u.point ().y = 9;
  EXPECT_EQ (9, u.point ().y);
  u.otherwise (1.5);
  EXPECT_EQ (1.5, u.otherwise ());
  EXPECT_EQ (3, Unions::ByLong::_member_of (u._d ()));

  Unions::ByULongLong implicit;
  EXPECT_EQ (-1, Unions::ByULongLong::_member_of (implicit._d ()))
    << "without a default, a new union selects no member";
  implicit.top (7);
  implicit._default ();
  EXPECT_EQ (-1, Unions::ByULongLong::_member_of (implicit._d ()));
}

TEST (UnionMapping, CopiesAndAssignmentsAreDeep)
{
  Unions::ByEnum a;
  a.corners (Data::PointSeq ());
  a.corners ().length (2);
  a.corners ()[1].x = 8;
  Unions::ByEnum b (a);
  b.corners ()[1].x = 9;
  EXPECT_EQ (8, a.corners ()[1].x);
  Unions::ByEnum c;
  c.radius (3);
  c = a;
  EXPECT_EQ (Unions::square, c._d ());
  EXPECT_EQ (8, c.corners ()[1].x);
  c = c;
  EXPECT_EQ (8, c.corners ()[1].x);
  a.radius (1);
  EXPECT_EQ (8, c.corners ()[1].x);

  Unions::ByShort s;
  s.value (CORBA::Any ());
  s.value () <<= CORBA::Long (4);
  Unions::ByShort t;
  t = s;
  CORBA::Long v = 0;
  EXPECT_TRUE (t.value () >>= v);
  EXPECT_EQ (4, v);
}

TEST (UnionCdr, DiscriminatorThenTheSelectedMember)
{
  Unions::ByLong text;
  text.text ("ab");
  Unions::ByLong deflt;
  deflt.otherwise (2.0);
  deflt._d (99);
  Unions::ByChar wide;
  const CORBA::WChar w[] = { 'h', 'i', 0 };
  wide.wide (w);
  Unions::ByBoolean no;
  no.no (Data::Names ());
  Unions::ByEnum radius;
  radius.radius (-1);
  Unions::ByULongLong none;
  EXPECT_EQ (hex ("02 00 00 00 03 00 00 00 61 62 00"), encode (text));
  EXPECT_EQ (hex ("63 00 00 00 00 00 00 00 00 00 00 00 00 00 00 40"), encode (deflt));
  EXPECT_EQ (hex ("00 00 00 00 00 00 00 00"), encode (none)) << "implicit default: no member";
  EXPECT_EQ (hex ("00 00 00 00 ff ff ff ff"), encode (radius));
  EXPECT_EQ (hex ("00 00 00 00 00 00 00 00"), encode (no));
  TAO_OutputCDR out;
  ASSERT_TRUE (out << wide);
  TAO_InputCDR in (out);
  Unions::ByChar wide_back;
  ASSERT_TRUE (in >> wide_back);
  EXPECT_EQ ('a', wide_back._d ());
  EXPECT_EQ (0, ACE_OS::strcmp (w, wide_back.wide ()));
}

TEST (UnionCdr, EveryDiscriminatorKindDecodesInBothByteOrders)
{
  const Encoded text[] = {
    { "text BE", big_endian, hex ("00 00 00 03 00 00 00 03 61 62 00") },
    { "text LE", little_endian, hex ("03 00 00 00 03 00 00 00 61 62 00") },
  };
  expect_decoded<Unions::ByLong> (text, [] (const Unions::ByLong &u) {
    EXPECT_EQ (3, u._d ());
    EXPECT_STREQ ("ab", u.text ());
  });
  const Encoded otherwise[] = {
    { "default BE", big_endian, hex ("00 00 00 63 00 00 00 00 40 00 00 00 00 00 00 00") },
    { "default LE", little_endian, hex ("63 00 00 00 00 00 00 00 00 00 00 00 00 00 00 40") },
  };
  expect_decoded<Unions::ByLong> (otherwise, [] (const Unions::ByLong &u) {
    EXPECT_EQ (99, u._d ());
    EXPECT_EQ (2.0, u.otherwise ());
  });
  const Encoded longs[] = {
    { "longs BE", big_endian, hex ("ff ff 00 00 00 00 00 01 00 00 00 07") },
    { "longs LE", little_endian, hex ("ff ff 00 00 01 00 00 00 07 00 00 00") },
  };
  expect_decoded<Unions::ByShort> (longs, [] (const Unions::ByShort &u) {
    EXPECT_EQ (-1, u._d ());
    ASSERT_EQ (1U, u.longs ().length ());
    EXPECT_EQ (7, u.longs ()[0]);
  });
  const Encoded top[] = {
    { "top BE", big_endian, hex ("ff ff ff ff ff ff ff ff 2a") },
    { "top LE", little_endian, hex ("ff ff ff ff ff ff ff ff 2a") },
  };
  expect_decoded<Unions::ByULongLong> (
    top, [] (const Unions::ByULongLong &u) { EXPECT_EQ (42, u.top ()); });
  const Encoded colour[] = {
    { "colour BE", big_endian, hex ("62 00 00 00 00 00 00 02") },
    { "colour LE", little_endian, hex ("62 00 00 00 02 00 00 00") },
  };
  expect_decoded<Unions::ByChar> (colour, [] (const Unions::ByChar &u) {
    EXPECT_EQ ('b', u._d ());
    EXPECT_EQ (Data::blue, u.colour ());
  });
  const Encoded yes[] = {
    { "yes BE", big_endian, hex ("01 01") },
    { "yes LE", little_endian, hex ("01 01") },
  };
  expect_decoded<Unions::ByBoolean> (yes, [] (const Unions::ByBoolean &u) {
    EXPECT_TRUE (u._d ());
    EXPECT_TRUE (u.yes ());
  });
  const Encoded corners[] = {
    { "triangle BE", big_endian, hex ("00 00 00 02 00 00 00 01 00 00 00 05 00 00 00 06") },
    { "triangle LE", little_endian, hex ("02 00 00 00 01 00 00 00 05 00 00 00 06 00 00 00") },
  };
  expect_decoded<Unions::ByEnum> (corners, [] (const Unions::ByEnum &u) {
    EXPECT_EQ (Unions::triangle, u._d ());
    ASSERT_EQ (1U, u.corners ().length ());
    EXPECT_EQ (6, u.corners ()[0].y);
  });
  const Encoded name[] = {
    { "name BE", big_endian, hex ("00 00 00 01 00 00 00 02 71 00") },
    { "name LE", little_endian, hex ("01 00 00 00 02 00 00 00 71 00") },
  };
  expect_decoded<Unions::ByEnumWithDefault> (name, [] (const Unions::ByEnumWithDefault &u) {
    EXPECT_EQ (Unions::square, u._d ());
    EXPECT_STREQ ("q", u.name ());
  });
}

TEST (UnionCdr, ImplicitDefaultAndBadInput)
{
  Unions::ByULongLong none;
  none.top (1);
  ASSERT_TRUE (decode (hex ("05 00 00 00 00 00 00 00"), little_endian, none));
  EXPECT_EQ (5U, none._d ());
  EXPECT_EQ (-1, Unions::ByULongLong::_member_of (none._d ()));

  struct Case
  {
    const char *name;
    Octets octets;
  } bad[] = {
    { "enumerator past the last", hex ("03 00 00 00 01 00 00 00") },
    { "member cut short", hex ("00 00 00 00 01 00") },
    { "discriminator cut short", hex ("00 00") },
  };
  for (const Case &c : bad)
    {
      SCOPED_TRACE (c.name);
      Unions::ByEnum u;
      u.radius (11);
      EXPECT_FALSE (decode (c.octets, little_endian, u));
      EXPECT_EQ (Unions::circle, u._d ()) << "a failed read leaves the union as it was";
      EXPECT_EQ (11, u.radius ());
    }
}

TEST (UnionTypeCodes, LabelsDefaultAndDiscriminator)
{
  CORBA::TypeCode_ptr tc = Unions::_tc_ByLong;
  EXPECT_EQ (CORBA::tk_union, tc->kind ());
  EXPECT_STREQ ("IDL:Unions/ByLong:1.0", tc->id ());
  ASSERT_EQ (5U, tc->member_count ()) << "one member per label";
  EXPECT_STREQ ("text", tc->member_name (2));
  EXPECT_EQ (4, tc->default_index ());
  CORBA::TypeCode_var disc = tc->discriminator_type ();
  EXPECT_TRUE (disc->equal (Unions::_tc_Code));
  std::unique_ptr<CORBA::Any> label (tc->member_label (2));
  CORBA::Long value = 0;
  ASSERT_TRUE (*label >>= value);
  EXPECT_EQ (3, value);
  std::unique_ptr<CORBA::Any> enum_label (Unions::_tc_ByEnum->member_label (2));
  Unions::Shape shape = Unions::circle;
  ASSERT_TRUE (*enum_label >>= shape);
  EXPECT_EQ (Unions::triangle, shape);
  EXPECT_EQ (-1, Unions::_tc_ByEnum->default_index ());

  // Written and read back: the same type code.
  TAO_OutputCDR out;
  ASSERT_TRUE (out << Unions::_tc_ByLong);
  TAO_InputCDR in (out);
  CORBA::TypeCode_var back;
  ASSERT_TRUE (in >> back.out ());
  EXPECT_TRUE (back->equal (Unions::_tc_ByLong));
}

TEST (UnionAny, ThroughAStream)
{
  Unions::Holder holder;
  holder.first.text ("x");
  holder.second.radius (4);
  CORBA::Any any;
  any <<= holder;
  TAO_OutputCDR out;
  ASSERT_TRUE (out << any);
  TAO_InputCDR in (out);
  CORBA::Any back;
  ASSERT_TRUE (in >> back);
  const Unions::Holder *h = nullptr;
  ASSERT_TRUE (back >>= h);
  EXPECT_STREQ ("x", h->first.text ());
  EXPECT_EQ (4, h->second.radius ());

  Unions::ByLongSeq seq;
  seq.length (2);
  seq[1].number (6);
  CORBA::Any seq_any;
  seq_any <<= seq;
  const Unions::ByLongSeq *s = nullptr;
  ASSERT_TRUE (seq_any >>= s);
  EXPECT_EQ (6, (*s)[1].number ());
}
