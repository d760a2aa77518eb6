// String holders of the mapping: String_var, String_out and the record member type.
#include "tao/String_Manager_T.h"
#include "tao/CDR.h"
#include "tao/Unbounded_Basic_String_Sequence_T.h"

#include <gtest/gtest.h>

TEST (StringManager, DefaultHoldsAnEmptyStringItOwns)
{
  // Empty members share one string, but each behaves as its own: it can be given away,
  // freed, replaced, without touching the other.
  TAO::String_Manager a, b;
  ASSERT_NE (nullptr, a.in ());
  EXPECT_STREQ ("", a.in ());
  CORBA::String_var given (a._retn ());
  EXPECT_STREQ ("", given.in ());
  a = "alarm";
  EXPECT_STREQ ("alarm", a.in ());
  EXPECT_STREQ ("", b.in ());
  CORBA::string_free (b.out ());
  EXPECT_EQ (nullptr, b.in ());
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
  a = a.in (); // from its own characters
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

// The shared empty string: every way a string leaves or enters a holder treats it as an
// owned string, and the string functions still make strings of their own.
TEST (SharedEmptyString, StringFunctionsStillMakeStringsOfTheirOwn)
{
  CORBA::String_var a (CORBA::string_dup (""));
  CORBA::String_var b (CORBA::string_dup (""));
  EXPECT_NE (a.in (), b.in ());
  EXPECT_NE (a.in (), TAO::shared_empty_string);
  a[0] = 'x'; // a new string is the caller's to write into
  EXPECT_STREQ ("", b.in ());
  EXPECT_STREQ ("", TAO::shared_empty_string);
  CORBA::string_free (TAO::shared_empty_string); // left alone
  EXPECT_STREQ ("", TAO::shared_empty_string);
}

TEST (SharedEmptyString, CopiesMovesAndAssignmentsKeepEveryHolderValid)
{
  TAO::String_Manager empty;
  TAO::String_Manager full ("fdn=1");
  TAO::String_Manager copy (empty);
  EXPECT_STREQ ("", copy.in ());
  copy = full;
  EXPECT_STREQ ("fdn=1", copy.in ());
  EXPECT_NE (copy.in (), full.in ());
  copy = empty;
  EXPECT_STREQ ("", copy.in ());
  TAO::String_Manager moved (std::move (full));
  EXPECT_STREQ ("fdn=1", moved.in ());
  EXPECT_STREQ ("", full.in ()); // moved from: empty, still a string
  full = std::move (moved);
  EXPECT_STREQ ("fdn=1", full.in ());
  ASSERT_NE (nullptr, moved.in ());
  // inout: the caller may free the held string and put its own in its place.
  CORBA::string_free (empty.inout ());
  empty.inout () = CORBA::string_dup ("new");
  EXPECT_STREQ ("new", empty.in ());
  // A _var taking a held empty string by copy gets its own.
  TAO::String_Manager e2;
  CORBA::String_var own (e2.in ());
  EXPECT_NE (own.in (), e2.in ());
  EXPECT_STREQ ("", own.in ());
}

TEST (SharedEmptyString, OutParametersAndRetnHandOverStringsThatFreeCleanly)
{
  TAO::String_Manager m;
  CORBA::String_var v (m._retn ()); // the _var frees it at the end
  EXPECT_EQ (nullptr, m.in ());
  char *raw = nullptr;
  CORBA::String_out out (raw);
  out = TAO::shared_empty_string;
  CORBA::string_free (raw);
  CORBA::String_var var;
  CORBA::String_out out2 (var);
  out2 = static_cast<const char *> ("");
  EXPECT_NE (var.in (), TAO::shared_empty_string); // a const string is copied
  EXPECT_STREQ ("", var.in ());
}

TEST (SharedEmptyString, DecodedEmptyStringsAreEmptyAndFreeable)
{
  // Both encodings of the empty string: length 1 with its NUL, and length 0.
  alignas (8) const char octets[] = { 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0 };
  TAO_InputCDR in (octets, sizeof octets, 1);
  TAO::String_Manager a ("old"), b ("old");
  ASSERT_TRUE (in >> a.out ());
  ASSERT_TRUE (in >> b.out ());
  EXPECT_STREQ ("", a.in ());
  EXPECT_STREQ ("", b.in ());
  a = "set later";
  EXPECT_STREQ ("", b.in ());
  // An empty string without its NUL is refused.
  alignas (8) const char broken[] = { 1, 0, 0, 0, 'x', 0, 0, 0 };
  TAO_InputCDR bad (broken, sizeof broken, 1);
  EXPECT_FALSE (bad >> b.out ());
  EXPECT_EQ (nullptr, b.in ());
}

TEST (SharedEmptyString, StringSequenceSlotsStartEmptyAndTakeStrings)
{
  TAO::unbounded_basic_string_sequence<char> seq;
  seq.length (3);
  EXPECT_STREQ ("", seq[0]);
  seq[1] = "alarm";
  seq[2] = static_cast<const char *> ("");
  TAO::unbounded_basic_string_sequence<char> copy (seq);
  EXPECT_STREQ ("", copy[0]);
  EXPECT_STREQ ("alarm", copy[1]);
  seq.length (1);
  seq.length (4);
  EXPECT_STREQ ("", seq[3]);
  copy = seq;
  EXPECT_EQ (copy.length (), 4u);
}
