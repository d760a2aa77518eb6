// How TAO programs handle exceptions: _tao_print_exception, operator<<, _info () and the
// catch clauses of the hierarchy.
#include "tao/ORB.h"
#include "tao/SystemException.h"
#include "tao/UserException.h"
#include "tao/AnyTypeCode/SystemExceptionA.h"
#include "tao/AnyTypeCode/TypeCode.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>

namespace
{
  // Checks what CORBA exceptions tell a program through the printed report, the info line, catch
  // clauses, downcasts and type codes. The helper lets _tao_print_exception write to a temporary
  // file, reads that back in pieces of up to 256 bytes and returns the text for the tests to
  // search. Most exceptions are built on the spot, so no server is needed; the catch test alone
  // starts an ORB, to have a lookup fail.
  std::string printed (const CORBA::Exception &e, const char *info)
  {
    FILE *f = std::tmpfile ();
    e._tao_print_exception (info, f);
    // The file position is at the end of the written text; without going back, fread would find
    // nothing.
    std::rewind (f);
    std::string out;
    char buf[256];
    size_t n = 0;
    while ((n = std::fread (buf, 1, sizeof buf, f)) > 0)
      out.append (buf, n);
    std::fclose (f);
    return out;
  }
}

TEST (ExceptionIdioms, PrintExceptionWritesTheContextAndTheInfoLine)
{
  CORBA::TRANSIENT e (CORBA::OMGVMCID | 2, CORBA::COMPLETED_NO);
  const std::string out = printed (e, "calling login");
  // rfind from position 0 can match only at the very start, so this tests the first character of
  // the report.
  EXPECT_EQ (out.rfind ("(", 0), 0u) << out;
  EXPECT_NE (out.find (") EXCEPTION, calling login\n"), std::string::npos) << out;
  EXPECT_NE (out.find (std::string (e._info ().c_str ()) + "\n"), std::string::npos) << out;
  // A null info leaves the place after the comma empty, but the comma, the space and the newline
  // stay.
  EXPECT_NE (printed (e, nullptr).find ("EXCEPTION, \n"), std::string::npos);
}

TEST (ExceptionIdioms, StreamingGivesTheInfoLine)
{
  CORBA::ORB::InvalidName e;
  std::ostringstream os;
  os << e;
  EXPECT_EQ (os.str (), e._info ().c_str ());
  EXPECT_EQ (os.str (), "user exception InvalidName (IDL:omg.org/CORBA/ORB/InvalidName:1.0)");
}

TEST (ExceptionIdioms, InfoIsAnAceStringAsTaoProgramsKeepAndLogIt)
{
  // Every kind of exception, each with what its line must hold.
  CORBA::TRANSIENT transient (CORBA::OMGVMCID | 2, CORBA::COMPLETED_NO);
  CORBA::ORB::InvalidName invalid_name;
  CORBA::PolicyError policy_error (CORBA::BAD_POLICY_TYPE);
  // The table refers to the exceptions above without copying them, so they keep their own types
  // and _info () is reached through the common base. The first minor code is OMGVMCID, 0x4f4d0000,
  // with 2 or-ed in, which gives 0x4f4d0002.
  const struct
  {
    const CORBA::Exception &e;
    const char *holds;
  } cases[] = { { transient, "system exception TRANSIENT, minor code 0x4f4d0002" },
                { invalid_name,
                  "user exception InvalidName (IDL:omg.org/CORBA/ORB/InvalidName:1.0)" },
                { policy_error, "user exception PolicyError (IDL:omg.org/CORBA/PolicyError:1.0): "
                                "BAD_POLICY_TYPE" } };
  for (const auto &c : cases)
    {
      SCOPED_TRACE (c.holds);
      ACE_CString info = c.e._info ();
      EXPECT_NE (info.find (c.holds), ACE_CString::npos) << info;
      ACE_CString line = "failed: " + info;
      // The prefix "failed: " has 8 characters, with the space.
      EXPECT_EQ (line.length (), info.length () + 8);
      std::ostringstream os;
      os << c.e._info (); // ACE's operator<< for ACE_CString
      EXPECT_EQ (os.str (), info.c_str ());
    }
}

TEST (ExceptionIdioms, UserAndSystemExceptionsAreCaughtByTheirBases)
{
  int argc = 1;
  // An array and not a literal, because ORB_init takes a char ** and argv needs a writable string.
  char name[] = "exception_idioms";
  char *argv[] = { name, nullptr };
  CORBA::ORB_var orb = CORBA::ORB_init (argc, argv, "exception_idioms");
  // Stays false if the lookup raises nothing at all, so the check after the handlers catches that
  // case too.
  bool as_user = false;
  try
    {
      CORBA::Object_var obj = orb->resolve_initial_references ("NoSuchService");
    }
  catch (const CORBA::SystemException &)
    {
      ADD_FAILURE () << "caught as a system exception";
    }
  catch (const CORBA::UserException &e)
    {
      as_user = CORBA::UserException::_downcast (&e) != nullptr;
    }
  EXPECT_TRUE (as_user);

  try
    {
      // _raise throws the exception as its own type. The handler sees only the base, and _downcast
      // tells the families apart: null for the user side, the object itself for the system side.
      CORBA::MARSHAL (7, CORBA::COMPLETED_MAYBE)._raise ();
    }
  catch (const CORBA::Exception &e)
    {
      EXPECT_EQ (CORBA::UserException::_downcast (&e), nullptr);
      const CORBA::SystemException *s = CORBA::SystemException::_downcast (&e);
      ASSERT_NE (s, nullptr);
      EXPECT_EQ (s->minor (), 7u);
    }
  orb->destroy ();
}

TEST (ExceptionIdioms, SystemExceptionTypeCodesDescribeMinorAndCompletion)
{
  const struct
  {
    CORBA::TypeCode_ptr tc;
    const char *id;
  } cases[] = { { CORBA::_tc_TRANSIENT, "IDL:omg.org/CORBA/TRANSIENT:1.0" },
                { CORBA::_tc_TIMEOUT, "IDL:omg.org/CORBA/TIMEOUT:1.0" },
                { CORBA::_tc_OBJECT_NOT_EXIST, "IDL:omg.org/CORBA/OBJECT_NOT_EXIST:1.0" },
                { CORBA::_tc_THREAD_CANCELLED, "IDL:omg.org/CORBA/THREAD_CANCELLED:1.0" } };
  for (const auto &c : cases)
    {
      SCOPED_TRACE (c.id);
      // The same layout is expected of each: an unsigned long minor, then the completion status,
      // an enum whose third name, at index 2, is COMPLETED_MAYBE.
      EXPECT_EQ (c.tc->kind (), CORBA::tk_except);
      EXPECT_STREQ (c.tc->id (), c.id);
      ASSERT_EQ (c.tc->member_count (), 2u);
      EXPECT_STREQ (c.tc->member_name (0), "minor");
      EXPECT_EQ (c.tc->member_type (0)->kind (), CORBA::tk_ulong);
      EXPECT_STREQ (c.tc->member_name (1), "completed");
      CORBA::TypeCode_ptr status = c.tc->member_type (1);
      EXPECT_EQ (status->kind (), CORBA::tk_enum);
      ASSERT_EQ (status->member_count (), 3u);
      EXPECT_STREQ (status->member_name (2), "COMPLETED_MAYBE");
    }
  EXPECT_TRUE (CORBA::_tc_TRANSIENT->equal (CORBA::_tc_TRANSIENT));
  // Both have the same two members, so it is the identity of the exception, not its structure,
  // that makes them unequal.
  EXPECT_FALSE (CORBA::_tc_TRANSIENT->equal (CORBA::_tc_TIMEOUT));
}
