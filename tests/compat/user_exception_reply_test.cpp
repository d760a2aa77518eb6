// USER_EXCEPTION replies through the whole invocation path, from a scripted server: the
// exception the operation's table lists is raised with its members decoded, in either
// byte order and GIOP version; an id the table does not list is UNKNOWN (OMGVMCID | 1,
// COMPLETED_YES); a body that does not decode is MARSHAL (COMPLETED_YES).
#include "GiopTestSupport.h"

#include "tao/Exception_Data.h"
#include "tao/Invocation_Adapter.h"
#include "tao/ORB.h"
#include "tao/UserException.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace
{
  using giop_test::Server;
  using giop_test::Writer;

  // Each id is used three times over: in the exception's constructor, in the declared table and in
  // the scripted reply bodies. A change here therefore keeps the listed cases matching, while the
  // two unlisted ids are spelled out in their own cases.
  const char refused_id[] = "IDL:Test/Refused:1.0";
  const char empty_id[] = "IDL:Test/Empty:1.0";

  /// exception Refused { long code; string reason; };
  class Refused : public CORBA::UserException
  {
  public:
    Refused () : UserException (refused_id, "Refused") {}
    // Throws a copy with the static type Refused, so that the handler for Refused in outcome_of
    // matches and the members come along.
    void _raise () const override { throw *this; }
    CORBA::Exception *_tao_duplicate () const override { return new Refused (*this); }
    void _tao_encode (TAO_OutputCDR &) const override {}
    // Reads the members only, in IDL order. The repository id stands before them in the body and
    // has to be consumed by then, or its length would be taken for code.
    void _tao_decode (TAO_InputCDR &cdr) override
    {
      // The || stops at the first failure, so reason is not tried once code is missing. out ()
      // frees any string held before and hands over the empty pointer to be filled.
      if (!(cdr >> this->code) || !(cdr >> this->reason.out ()))
        throw CORBA::MARSHAL ();
    }
    // Has the plain function signature the exception table stores. The object is new on every call
    // and belongs to the caller.
    static CORBA::Exception *_alloc () { return new Refused; }

    CORBA::Long code = 0;
    CORBA::String_var reason;
  };

  /// exception Empty {};
  class Empty : public CORBA::UserException
  {
  public:
    Empty () : UserException (empty_id, "Empty") {}
    void _raise () const override { throw *this; }
    CORBA::Exception *_tao_duplicate () const override { return new Empty (*this); }
    void _tao_encode (TAO_OutputCDR &) const override {}
    void _tao_decode (TAO_InputCDR &) override {}
    static CORBA::Exception *_alloc () { return new Empty; }
  };

  TAO::Exception_Data declared[] = { { refused_id, Refused::_alloc, nullptr },
                                     { empty_id, Empty::_alloc, nullptr } };

  CORBA::ORB_ptr orb ()
  {
    static CORBA::ORB_ptr the_orb = [] {
      int argc = 1;
      static char name[] = "user_exception_test";
      char *argv[] = { name, nullptr };
      return CORBA::ORB_init (argc, argv, "user_exception_test");
    }();
    return the_orb;
  }

  /// Calls "op" without parameters on @a server, with the exception table given.
  void call (const Server &server, TAO::Exception_Data *table, unsigned long count,
             const char *version = "1.2")
  {
    const std::string url = std::string ("corbaloc:iiop:") + version
                            + "@127.0.0.1:" + std::to_string (server.port ()) + "/k";
    CORBA::Object_var target = orb ()->string_to_object (url.c_str ());
    TAO::RetArgument result;
    TAO::Argument *args[] = { &result };
    TAO::Invocation_Adapter adapter (target.in (), args, 1, "op", 2, TAO::TAO_CO_NONE);
    adapter.invoke (table, count);
  }

  Server::Script
  user_exception (std::uint8_t minor, bool big, const std::function<void (Writer &)> &body)
  {
    return [=] (const Server::Received &r) {
      return Server::Answer{ { giop_test::reply (minor, big, r.request_id,
                                                 giop_test::USER_EXCEPTION, body) } };
    };
  }

  struct Reply_Case
  {
    // Becomes the suffix of the test's name, so it must be unique in the table and hold only
    // letters, digits and underscores.
    const char *name;
    std::uint8_t minor;
    bool big_endian;
    std::function<void (Writer &)> body;
    /// What the call raises: "Refused 7 closed", "Empty", or a system exception's name.
    std::string raises;
  };

  /// What the call raised, in the form Reply_Case::raises names it; checks the minor
  /// code and completion status of the system exceptions on the way.
  std::string outcome_of (const Server &server, std::uint8_t minor)
  {
    try
      {
        call (server, declared, 2, minor == 0 ? "1.0" : minor == 1 ? "1.1" : "1.2");
      }
    catch (const Refused &e)
      {
        return "Refused " + std::to_string (e.code) + " " + e.reason.in ();
      }
    catch (const Empty &)
      {
        return "Empty";
      }
    catch (const CORBA::UNKNOWN &e)
      {
        EXPECT_EQ (e.minor (), CORBA::OMGVMCID | 1);
        EXPECT_EQ (e.completed (), CORBA::COMPLETED_YES);
        return "UNKNOWN";
      }
    catch (const CORBA::MARSHAL &e)
      {
        EXPECT_EQ (e.completed (), CORBA::COMPLETED_YES);
        return "MARSHAL";
      }
    catch (const CORBA::Exception &e)
      {
        return e._info ().c_str ();
      }
    return "nothing";
  }

  const Reply_Case reply_cases[] = {
    { "listed_1_2_little", 2, false,
      [] (Writer &w) { w.string (refused_id).ulong (7).string ("closed"); }, "Refused 7 closed" },
    { "listed_1_2_big", 2, true,
      [] (Writer &w) { w.string (refused_id).ulong (7).string ("closed"); }, "Refused 7 closed" },
    { "listed_1_0_big", 0, true,
      [] (Writer &w) { w.string (refused_id).ulong (0x01020304).string (""); },
      "Refused 16909060 " },
    { "listed_1_1_little", 1, false,
      [] (Writer &w) { w.string (refused_id).ulong (0xffffffff).string ("x"); }, "Refused -1 x" },
    { "second_entry_without_members", 2, false, [] (Writer &w) { w.string (empty_id); }, "Empty" },
    { "unlisted_id", 2, false, [] (Writer &w) { w.string ("IDL:Test/Other:1.0").ulong (7); },
      "UNKNOWN" },
    { "id_of_a_listed_one_with_another_version", 2, true,
      [] (Writer &w) { w.string ("IDL:Test/Refused:1.1").ulong (7).string ("c"); }, "UNKNOWN" },
    { "members_cut_short", 2, false, [] (Writer &w) { w.string (refused_id).ulong (7); },
      "MARSHAL" },
    { "reason_longer_than_the_body", 2, true,
      [] (Writer &w) { w.string (refused_id).ulong (7).ulong (1000).raw (std::string ("ab")); },
      "MARSHAL" },
    { "no_id_at_all", 2, false, nullptr, "MARSHAL" },
    { "id_without_its_nul", 2, false, [] (Writer &w) { w.ulong (4).raw (std::string ("IDL:")); },
      "MARSHAL" },
  };

  class User_Exception_Replies : public ::testing::TestWithParam<Reply_Case>
  {
  };
}

TEST_P (User_Exception_Replies, RaiseTheListedExceptionOrASystemException)
{
  const Reply_Case &c = GetParam ();
  Server server;
  // The answer has to be queued before the call, which blocks until a reply arrives.
  server.then (user_exception (c.minor, c.big_endian, c.body));
  EXPECT_EQ (outcome_of (server, c.minor), c.raises);
  // One request in all: an exception reply must not make the client send the call again.
  EXPECT_EQ (server.requests ().size (), 1u);
}

INSTANTIATE_TEST_SUITE_P (Table, User_Exception_Replies, ::testing::ValuesIn (reply_cases),
                          [] (const ::testing::TestParamInfo<Reply_Case> &i) {
                            return std::string (i.param.name);
                          });

TEST (UserExceptions, WithoutATableEveryOneIsUnknownCompletedYes)
{
  Server server;
  server.then (user_exception (
    2, false, [] (Writer &w) { w.string (refused_id).ulong (7).string ("closed"); }));
  try
    {
      call (server, nullptr, 0);
      ADD_FAILURE () << "no exception";
    }
  catch (const CORBA::UNKNOWN &e)
    {
      EXPECT_EQ (e.minor (), CORBA::OMGVMCID | 1);
      EXPECT_EQ (e.completed (), CORBA::COMPLETED_YES);
    }
}

TEST (UserExceptions, AreCaughtAsUserExceptionAndTheConnectionServesTheNextCall)
{
  Server server;
  server.then (user_exception (
    2, false, [] (Writer &w) { w.string (refused_id).ulong (7).string ("closed"); }));
  server.then ([] (const Server::Received &r) {
    return Server::Answer{ { giop_test::reply (2, false, r.request_id, giop_test::NO_EXCEPTION,
                                               nullptr) } };
  });
  try
    {
      call (server, declared, 2);
      ADD_FAILURE () << "no exception";
    }
  catch (const CORBA::UserException &e)
    {
      EXPECT_STREQ (e._rep_id (), refused_id);
      EXPECT_NE (dynamic_cast<const Refused *> (&e), nullptr);
      EXPECT_EQ (CORBA::SystemException::_downcast (&e), nullptr);
    }
  EXPECT_NO_THROW (call (server, declared, 2));
  EXPECT_EQ (server.connections (), 1u);
}
