// String holders of the mapping: String_var, String_out and the record member type.
#include "tao/String_Manager_T.h"

#include <gtest/gtest.h>

TEST (StringManager, DefaultHoldsAnOwnedEmptyString)
{
  TAO::String_Manager a, b;
  ASSERT_NE (nullptr, a.in ());
  EXPECT_STREQ ("", a.in ());
  EXPECT_NE (a.in (), b.in ());
}

TEST (StringManager, AssignmentCopiesAndSurvivesSelfAssignment)
{
  TAO::String_Manager a;
  a = "alarm";
  TAO::String_Manager b (a);
  EXPECT_NE (a.in (), b.in ());
  EXPECT_STREQ ("alarm", b.in ());
  const TAO::String_Manager &alias = a;
  a = alias;
  EXPECT_STREQ ("alarm", a.in ());
  a = a.in ();   // from its own characters
  EXPECT_STREQ ("alarm", a.in ());
}

TEST (StringManager, OutFreesAndLeavesNoString)
{
  TAO::String_Manager a ("x");
  char *&slot = a.out ();
  EXPECT_EQ (nullptr, slot);
  slot = CORBA::string_dup ("read");
  EXPECT_STREQ ("read", a.in ());
}

TEST (StringVar, OutParameterClearsWhatWasHeld)
{
  CORBA::String_var v = CORBA::string_dup ("old");
  CORBA::String_out o (v);
  EXPECT_EQ (nullptr, v.in ());
  o = CORBA::string_dup ("new");
  EXPECT_STREQ ("new", v.in ());

  char *plain = reinterpret_cast<char *> (0x1);
  CORBA::String_out o2 (plain);
  EXPECT_EQ (nullptr, plain);
}

TEST (StringVar, ConstPointerIsCopiedNonConstIsAdopted)
{
  const char *lit = "lit";
  CORBA::String_var a (lit);
  EXPECT_NE (lit, a.in ());
  char *owned = CORBA::string_dup ("own");
  CORBA::String_var b (owned);
  EXPECT_EQ (owned, b.in ());
  char *given = b._retn ();
  EXPECT_EQ (nullptr, b.in ());
  CORBA::string_free (given);
}
