// equal and equivalent, the kind and index checks, and the static type codes' counting.
#include "GeoTypes.h"

#include "tao/AnyTypeCode/TypeCode_Constants.h"
#include "tao/SystemException.h"

#include <gtest/gtest.h>

// Checks type codes through the stubs' Geo constants and the ORB's own, without marshalling
// anything. The comparison tests run pairs through equal and equivalent, including a compacted
// type code and a nil argument. The others ask for operations that a kind or index does not allow,
// release static type codes repeatedly and then read them again, and match the basic constants to
// their kinds. No test leaves state that another needs, since releasing the shared constants is
// expected to leave them usable.
TEST (TypeCodeComparison, EqualNeedsEveryParameterEquivalentLooksThroughAliasesAndNames)
{
  struct Case
  {
    // Streamed into every expectation of the row, because the line number alone would not tell
    // which pair failed.
    const char *what;
    // Address of the constant, not its value, so the loop dereferences twice and no reference
    // count is touched.
    CORBA::TypeCode_ptr const *a;
    CORBA::TypeCode_ptr const *b;
    bool equal;
    bool equivalent;
  };
  // No row is equal without being equivalent. Heights against long_sequence shows the gap between
  // the two: equal stops at the alias, while equivalent strips it and finds the same sequence.
  const Case cases[] = {
    { "a type code and itself", &Geo::_tc_Point, &Geo::_tc_Point, true, true },
    { "two anonymous sequences of long", &Geo::_tc_long_sequence, &Geo::_tc_long_sequence, true,
      true },
    { "aliases of equal sequences under other names", &Geo::_tc_Heights, &Geo::_tc_Depths, false,
      true },
    { "an alias of an alias and the sequence", &Geo::_tc_Levels, &Geo::_tc_long_sequence, false,
      true },
    { "an alias chain and another alias", &Geo::_tc_Levels, &Geo::_tc_Depths, false, true },
    { "an alias and its sequence", &Geo::_tc_Heights, &Geo::_tc_long_sequence, false, true },
    { "structs with members of the same types but other ids", &Geo::_tc_Point, &Geo::_tc_Extent,
      false, false },
    { "a sequence of long and a long", &Geo::_tc_long_sequence, &CORBA::_tc_long, false, false },
    { "a sequence of points and of longs", &Geo::_tc_PointSeq, &Geo::_tc_Heights, false, false },
    { "string and wstring", &CORBA::_tc_string, &CORBA::_tc_wstring, false, false },
    { "an interface and CORBA::Object", &Geo::_tc_Map, &CORBA::_tc_Object, false, false },
    { "recursive types", &Geo::_tc_Node, &Geo::_tc_Node, true, true },
  };
  for (const Case &c : cases)
    {
      // Each pair is asked in both directions, as an alias may stand on either side and the answer
      // must not depend on which one is the receiver.
      EXPECT_EQ (c.equal, (*c.a)->equal (*c.b)) << c.what;
      EXPECT_EQ (c.equal, (*c.b)->equal (*c.a)) << c.what;
      EXPECT_EQ (c.equivalent, (*c.a)->equivalent (*c.b)) << c.what;
      EXPECT_EQ (c.equivalent, (*c.b)->equivalent (*c.a)) << c.what;
    }
}

TEST (TypeCodeComparison, StructureDecidesWhereARepositoryIdIsMissing)
{
  // The compact form of Point without its id compares by structure.
  CORBA::TypeCode_var compact = Geo::_tc_Extent->get_compact_typecode ();
  EXPECT_TRUE (compact->equivalent (Geo::_tc_Extent));
  EXPECT_FALSE (compact->equivalent (Geo::_tc_Point));
}

TEST (TypeCodeComparison, ANilArgumentIsBadParam)
{
  EXPECT_THROW (Geo::_tc_Point->equal (nullptr), CORBA::BAD_PARAM);
  EXPECT_THROW (Geo::_tc_Point->equivalent (nullptr), CORBA::BAD_PARAM);
}

TEST (TypeCodeComparison, OperationsOutsideTheKindRaiseBadKindAndIndicesBeyondRaiseBounds)
{
  EXPECT_THROW (CORBA::_tc_long->id (), CORBA::TypeCode::BadKind);
  EXPECT_THROW (Geo::_tc_Map->member_count (), CORBA::TypeCode::BadKind);
  EXPECT_THROW (Geo::_tc_Point->content_type (), CORBA::TypeCode::BadKind);
  // Heights is an alias of a sequence, but length is asked of the alias itself and does not reach
  // through to the sequence, unlike equivalent.
  EXPECT_THROW (Geo::_tc_Heights->length (), CORBA::TypeCode::BadKind);
  EXPECT_THROW (Geo::_tc_Point->discriminator_type (), CORBA::TypeCode::BadKind);
  // Point's last valid index is 1, so 2 is the first one out of range. The kind does have members,
  // hence Bounds and not BadKind.
  EXPECT_THROW (Geo::_tc_Point->member_name (2), CORBA::TypeCode::Bounds);
  EXPECT_THROW (Geo::_tc_Point->member_type (2), CORBA::TypeCode::Bounds);

  try
    {
      // Caught through the base class, so the repository id has to come from the exception's
      // dynamic type. FAIL is reached only if name returns normally.
      CORBA::_tc_long->name ();
      FAIL ();
    }
  catch (const CORBA::Exception &e)
    {
      EXPECT_STREQ ("IDL:omg.org/CORBA/TypeCode/BadKind:1.0", e._rep_id ());
    }
}

TEST (TypeCodeComparison, StaticTypeCodesSurviveAnyNumberOfReleases)
{
  for (int i = 0; i != 3; ++i)
    {
      // This release has no matching duplicate, whereas the one for long is balanced.
      CORBA::release (Geo::_tc_Point);
      CORBA::release (CORBA::TypeCode::_duplicate (CORBA::_tc_long));
    }
  EXPECT_STREQ ("Point", Geo::_tc_Point->name ());
  EXPECT_EQ (CORBA::tk_long, CORBA::_tc_long->kind ());
  // The var takes over the reference that member_type returns. Comparing pointers shows that the
  // string member uses the ORB's constant itself, not an equal copy.
  CORBA::TypeCode_var member = Geo::_tc_Point->member_type (1);
  EXPECT_EQ (CORBA::_tc_string, member.in ());
}

TEST (TypeCodeComparison, TheBasicConstantsHaveTheirKinds)
{
  struct Case
  {
    CORBA::TypeCode_ptr const *tc;
    CORBA::TCKind kind;
  };
  const Case cases[] = {
    { &CORBA::_tc_null, CORBA::tk_null },
    { &CORBA::_tc_void, CORBA::tk_void },
    { &CORBA::_tc_short, CORBA::tk_short },
    { &CORBA::_tc_long, CORBA::tk_long },
    { &CORBA::_tc_ushort, CORBA::tk_ushort },
    { &CORBA::_tc_ulong, CORBA::tk_ulong },
    { &CORBA::_tc_longlong, CORBA::tk_longlong },
    { &CORBA::_tc_ulonglong, CORBA::tk_ulonglong },
    { &CORBA::_tc_float, CORBA::tk_float },
    { &CORBA::_tc_double, CORBA::tk_double },
    { &CORBA::_tc_longdouble, CORBA::tk_longdouble },
    { &CORBA::_tc_boolean, CORBA::tk_boolean },
    { &CORBA::_tc_char, CORBA::tk_char },
    { &CORBA::_tc_wchar, CORBA::tk_wchar },
    { &CORBA::_tc_octet, CORBA::tk_octet },
    { &CORBA::_tc_any, CORBA::tk_any },
    { &CORBA::_tc_TypeCode, CORBA::tk_TypeCode },
    { &CORBA::_tc_string, CORBA::tk_string },
    { &CORBA::_tc_wstring, CORBA::tk_wstring },
    { &CORBA::_tc_Object, CORBA::tk_objref },
  };
  for (const Case &c : cases)
    EXPECT_EQ (c.kind, (*c.tc)->kind ());
  EXPECT_STREQ ("IDL:omg.org/CORBA/Object:1.0", CORBA::_tc_Object->id ());
  // A length of 0 means that the string is unbounded.
  EXPECT_EQ (0u, CORBA::_tc_string->length ());
}
