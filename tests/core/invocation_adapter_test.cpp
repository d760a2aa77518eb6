// TAO::Invocation_Adapter against scripted GIOP servers on 127.0.0.1: what a call sends and
// reads back, location forwards (temporary, permanent, endless), falling back from a dead
// forward, trying the next profile of a reference, and the built-in requests of
// CORBA::Object (_is_a, _non_existent).
#include "CoreTestSupport.h"
#include "ScriptedGiopServer.h"

#include "tao/Argument.h"
#include "tao/Basic_Arguments.h"
#include "tao/CDR.h"
#include "tao/CORBA_String.h"
#include "tao/IIOP_Profile.h"
#include "tao/Invocation_Adapter.h"
#include "tao/Special_Basic_Arguments.h"
#include "tao/UB_String_Arguments.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>

using namespace core_test;
using Server = tovufm_test::ScriptedGiopServer;

namespace
{
  // Reply status numbers as GIOP puts them on the wire. The 32-bit underlying type is what reply
  // () passes to le32 (). User exceptions, status 1, are left out because no script here answers
  // with one.
  enum : std::uint32_t
  {
    NO_EXCEPTION = 0,
    SYSTEM_EXCEPTION = 2,
    LOCATION_FORWARD = 3,
    LOCATION_FORWARD_PERM = 4
  };

  // Shifts and narrowing give the low octet first whatever the host's own order: 0xfffffffe
  // becomes fe ff ff ff.
  Octets le32 (std::uint32_t x)
  {
    return { Octets::value_type (x), Octets::value_type (x >> 8), Octets::value_type (x >> 16),
             Octets::value_type (x >> 24) };
  }

  /// A GIOP 1.2 little-endian Reply: 12 octets of header, 12 of reply header (no service
  /// context), so the body starts at offset 24, aligned on 8.
  Octets reply (const Server::Received &r, std::uint32_t status, const Octets &body = {})
  {
    // The size field leaves out the 12 octets of the GIOP header, so an empty body gives 12 and a
    // long gives 16. The flag octet 1 marks the message little-endian, so numbers in a body must
    // be written that way too. The request id is echoed because the caller matches replies to
    // calls by it.
    Octets m = Octets{ 'G', 'I', 'O', 'P', 1, 2, 1, 1 }
               + le32 (static_cast<std::uint32_t> (12 + body.size ())) + le32 (r.request_id)
               + le32 (status) + le32 (0) + body;
    return m;
  }

  Octets string_octets (const std::string &s)
  {
    // A CDR string length counts the closing NUL: "ab" becomes 3, 'a', 'b', 0, seven octets in
    // all. No padding follows, so whoever appends an aligned value must pad first.
    Octets o = le32 (static_cast<std::uint32_t> (s.size () + 1));
    o.insert (o.end (), s.begin (), s.end ());
    o.push_back (0);
    return o;
  }

  Octets system_exception (const std::string &name, std::uint32_t minor, std::uint32_t completed)
  {
    // Padding by the body's own size works because the body starts at a multiple of 8 in the
    // message. OBJECT_NOT_EXIST takes 4 + 39 = 43 octets and gets one of padding; NO_PERMISSION
    // takes 4 + 36 = 40 and gets none.
    Octets o = string_octets ("IDL:omg.org/CORBA/" + name + ":1.0");
    while (o.size () % 4 != 0)
      o.push_back (0);
    return o + le32 (minor) + le32 (completed);
  }

  Octets reference_octets (CORBA::Object_ptr obj)
  {
    // A fresh stream starts at offset 0, so the alignment inside the octets still fits when they
    // become the body of a forward at offset 24. They are in this machine's byte order, which has
    // to agree with the little-endian flag set by reply ().
    TAO_OutputCDR out;
    EXPECT_TRUE (out << obj);
    return tovufm_test::octets_of (out);
  }

  Server::Script answer (std::uint32_t status, const Octets &body = {})
  {
    // Status and body are captured by copy because the script runs when a request arrives, after
    // the caller's temporaries are gone. The reply can only be built then, as it needs that
    // request's id.
    return [status, body] (const Server::Received &r) {
      return Server::Answer{ { reply (r, status, body) } };
    };
  }

  std::string url (const Server &s, const std::string &key)
  {
    // The key goes into the URL as given, so octets that a URL cannot hold must come escaped:
    // "Key%01" names the four-octet key K, e, y, 0x01.
    return "corbaloc::127.0.0.1:" + std::to_string (s.port ()) + "/" + key;
  }

  using tovufm_test::closed_port;

  /// A reference with one IIOP 1.2 profile per (port, key), in order.
  CORBA::Object_var
  multi_profile (CORBA::ORB_ptr orb,
                 const std::vector<std::pair<unsigned short, std::string>> &targets)
  {
    // corbaloc gives every address the same key, so a reference with a different key per profile
    // has to be built as an IOR and read back in its stringified form.
    IOP::IOR ior;
    ior.type_id = "IDL:Test:1.0";
    ior.profiles.length (static_cast<CORBA::ULong> (targets.size ()));
    for (size_t i = 0; i != targets.size (); ++i)
      {
        TAO::IIOP_Profile p;
        p.endpoint.host = "127.0.0.1";
        p.endpoint.port = targets[i].first;
        p.object_key = targets[i].second;
        TAO::encode_iiop_profile (p, ior.profiles[static_cast<CORBA::ULong> (i)]);
      }
    TAO_OutputCDR out;
    // A stringified IOR is an encapsulation: its first octet tells the byte order of the rest. It
    // must be written before the IOR, also because it counts for the alignment of what follows.
    out.write_octet (ACE_CDR_BYTE_ORDER);
    out << ior;
    return orb->string_to_object (("IOR:" + hex (tovufm_test::octets_of (out))).c_str ());
  }

  /// The operation "twice" (long twice (in long x, in string label)).
  CORBA::Long call_twice (CORBA::Object_ptr target, CORBA::Long x, const char *label)
  {
    TAO::Arg_Traits<CORBA::Long>::ret_val result;
    TAO::Arg_Traits<CORBA::Long>::in_arg_val in_x (x);
    TAO::Arg_Traits<CORBA::Char *>::in_arg_val in_label (label);
    // Slot 0 belongs to the result and the parameters follow in the order of the signature, which
    // is also their order on the wire. The count 3 therefore includes the result, and 5 is the
    // length of "twice". The arguments must live until invoke () returns.
    TAO::Argument *args[] = { &result, &in_x, &in_label };
    TAO::Invocation_Adapter call (target, args, 3, "twice", 5, TAO::TAO_CO_THRU_POA_STRATEGY,
                                  TAO::TAO_TWOWAY_INVOCATION, TAO::TAO_SYNCHRONOUS_INVOCATION);
    // No user exceptions are declared, hence the empty table.
    call.invoke (nullptr, 0);
    return result.retn ();
  }

  /// void ping ()
  void call_ping (CORBA::Object_ptr target, TAO::Invocation_Type type = TAO::TAO_TWOWAY_INVOCATION,
                  TAO::Invocation_Mode mode = TAO::TAO_SYNCHRONOUS_INVOCATION)
  {
    // A void operation still needs a result argument in slot 0, so the count is 1 and not 0.
    TAO::RetArgument result;
    TAO::Argument *args[] = { &result };
    TAO::Invocation_Adapter call (target, args, 1, "ping", 4, 1, type, mode);
    call.invoke (nullptr, 0);
  }

  // All tests share one ORB, while each starts servers and makes references of its own, so
  // forwards and connections remembered by one test's references do not serve another's.
  class InvocationAdapter : public ::testing::Test
  {
  protected:
    static void SetUpTestSuite ()
    {
      static char name[] = "core_test";
      static char timeout_option[] = "-ORBRoundTripTimeout";
      static char timeout[] = "5000";
      static char connect_option[] = "-ORBConnectTimeout";
      static char connect[] = "2000";
      // ORB_init wants writable char pointers, hence the static arrays instead of literals. argc
      // counts the five strings and not the closing null. The time-outs bound calls that would
      // otherwise wait on a silent server.
      char *argv[] = { name, timeout_option, timeout, connect_option, connect, nullptr };
      int argc = 5;
      orb_ = CORBA::ORB_init (argc, argv, "adapter");
    }
    static void TearDownTestSuite ()
    {
      // destroy () needs a live reference, so release comes second. The tests' own references are
      // locals and are gone by now.
      orb_->destroy ();
      CORBA::release (orb_);
      orb_ = nullptr;
    }
    CORBA::Object_var ref (const std::string &s) { return orb_->string_to_object (s.c_str ()); }

    // A plain pointer releases nothing by itself: TearDownTestSuite must do it, and no release is
    // left to the destruction of statics at exit.
    static CORBA::ORB_ptr orb_;
  };
  CORBA::ORB_ptr InvocationAdapter::orb_ = nullptr;
}

TEST_F (InvocationAdapter, SendsTheInValuesAndReadsTheResult)
{
  Server server;
  // The octets fe ff ff ff read as a signed long are -2, so a result taken as unsigned would show.
  server.then (answer (NO_EXCEPTION, le32 (0xfffffffe)));
  CORBA::Object_var obj = ref (url (server, "Key%01"));
  EXPECT_EQ (call_twice (obj.in (), 21, "ab"), -2);

  const auto requests = server.requests ();
  ASSERT_EQ (requests.size (), 1u);
  const Server::Received &r = requests[0];
  EXPECT_EQ (r.operation, "twice");
  EXPECT_EQ (r.object_key, std::string ("Key\x01"));
  EXPECT_TRUE (r.response_expected);
  const Octets body (r.raw.begin () + r.body_offset, r.raw.end ());
  // Four octets for 21, then the string's length 3 already aligned, then 'a', 'b', NUL: 11 octets
  // with no padding between.
  EXPECT_EQ (body, le32 (21) + string_octets ("ab"));
}

TEST_F (InvocationAdapter, AVoidCallWithoutParametersHasEmptyBodies)
{
  Server server;
  server.then (answer (NO_EXCEPTION));
  CORBA::Object_var obj = ref (url (server, "k"));
  call_ping (obj.in ());
  const auto requests = server.requests ();
  ASSERT_EQ (requests.size (), 1u);
  EXPECT_EQ (requests[0].operation, "ping");
  // Without parameters the message must end right after its header; even padding up to a body that
  // is not there would make it longer.
  EXPECT_EQ (requests[0].body_offset, requests[0].raw.size ());
}

TEST_F (InvocationAdapter, SystemExceptionsReachTheCallerWithMinorAndCompletion)
{
  Server server;
  // Completion status 1 is COMPLETED_NO on the wire.
  server.then (answer (SYSTEM_EXCEPTION, system_exception ("NO_PERMISSION", 0x54560007, 1)));
  CORBA::Object_var obj = ref (url (server, "k"));
  try
    {
      call_ping (obj.in ());
      ADD_FAILURE () << "no exception";
    }
  catch (const CORBA::NO_PERMISSION &e)
    {
      EXPECT_EQ (e.minor (), 0x54560007u);
      EXPECT_EQ (e.completed (), CORBA::COMPLETED_NO);
    }
}

TEST_F (InvocationAdapter, ATemporaryForwardHoldsUntilItsTargetFailsThenTheOriginalServes)
{
  Server origin;
  // Held by pointer so that the server can be taken down in the middle of the test.
  auto forwarded = std::make_unique<Server> ();
  CORBA::Object_var there = ref (url (*forwarded, "There"));
  origin.then (answer (LOCATION_FORWARD, reference_octets (there.in ())));
  forwarded->otherwise (answer (NO_EXCEPTION, le32 (7)));
  CORBA::Object_var obj = ref (url (origin, "Here"));

  EXPECT_EQ (call_twice (obj.in (), 1, "a"), 7);
  EXPECT_EQ (call_twice (obj.in (), 2, "b"), 7); // straight to the forwarded target
  // One request at the origin for two calls shows that the reference remembered the forward; the
  // second call did not ask again.
  ASSERT_EQ (origin.requests ().size (), 1u);
  ASSERT_EQ (forwarded->requests ().size (), 2u);
  EXPECT_EQ (forwarded->requests ()[0].object_key, "There");
  EXPECT_EQ (forwarded->requests ()[1].operation, "twice");

  forwarded.reset (); // the forwarded target goes away
  // The origin's one scripted forward is used up, so from here on it serves calls itself. The
  // third call fails at the dead target and returns here, the fourth follows, which makes 1 + 2 =
  // 3 requests.
  origin.otherwise (answer (NO_EXCEPTION, le32 (9)));
  EXPECT_EQ (call_twice (obj.in (), 3, "c"), 9);
  EXPECT_EQ (call_twice (obj.in (), 4, "d"), 9);
  const auto at_origin = origin.requests ();
  ASSERT_EQ (at_origin.size (), 3u);
  // The original key must come back along with the original address; "There" would mean that only
  // the address was restored.
  EXPECT_EQ (at_origin[2].object_key, "Here");
}

TEST_F (InvocationAdapter, APermanentForwardReplacesTheTargetForGood)
{
  Server origin;
  auto forwarded = std::make_unique<Server> ();
  CORBA::Object_var there = ref (url (*forwarded, "There"));
  origin.then (answer (LOCATION_FORWARD_PERM, reference_octets (there.in ())));
  // The origin could answer, with 1. A result of 2, and later TRANSIENT instead of 1, proves that
  // it was not asked again.
  origin.otherwise (answer (NO_EXCEPTION, le32 (1)));
  forwarded->otherwise (answer (NO_EXCEPTION, le32 (2)));
  CORBA::Object_var obj = ref (url (origin, "Here"));

  EXPECT_EQ (call_twice (obj.in (), 1, "a"), 2);
  EXPECT_EQ (call_twice (obj.in (), 1, "a"), 2);
  EXPECT_EQ (origin.requests ().size (), 1u);
  forwarded.reset ();
  EXPECT_THROW (call_twice (obj.in (), 1, "a"), CORBA::TRANSIENT);
  EXPECT_EQ (origin.requests ().size (), 1u);

  // The reference still marshals as it came.
  CORBA::Object_var original = ref (url (origin, "Here"));
  // The forward changes where calls go, not the IOR the reference writes: it matches a new
  // reference made from the same URL.
  EXPECT_EQ (reference_octets (obj.in ()), reference_octets (original.in ()));
}

TEST_F (InvocationAdapter, EndlessForwardingEndsInTransient)
{
  Server server;
  CORBA::Object_var obj = ref (url (server, "Loop"));
  // The forward names the very reference being called, so each attempt earns another one. It can
  // only be scripted after the reference exists, which in turn needs the server's port.
  server.otherwise (answer (LOCATION_FORWARD, reference_octets (obj.in ())));
  try
    {
      call_ping (obj.in ());
      ADD_FAILURE () << "no exception";
    }
  catch (const CORBA::TRANSIENT &e)
    {
      EXPECT_EQ (e.completed (), CORBA::COMPLETED_NO);
    }
  EXPECT_EQ (server.requests ().size (), 11u); // the call and ten forwards
}

TEST_F (InvocationAdapter, AForwardThatCarriesNoReferenceFails)
{
  Server server;
  // Twelve octets: a type id of length 1 holding just the NUL, three octets of padding, and a
  // profile count of 0. The second body claims a type id far longer than the message. The calls
  // below take the two answers in this order.
  server.then (answer (LOCATION_FORWARD, le32 (1) + Octets{ 0, 0, 0, 0 } + le32 (0))); // nil
  server.then (answer (LOCATION_FORWARD, le32 (0x7fffffff)));                          // garbage
  CORBA::Object_var obj = ref (url (server, "k"));
  EXPECT_THROW (call_ping (obj.in ()), CORBA::SystemException);
  EXPECT_THROW (call_ping (obj.in ()), CORBA::SystemException);
}

TEST_F (InvocationAdapter, AnUnreachableProfileIsFollowedByTheNext)
{
  Server server;
  server.otherwise (answer (NO_EXCEPTION, le32 (5)));
  // Nothing listens on the first port, so the connection is refused before a request is sent and
  // the next profile can be tried. The key checked below must come from the profile that was
  // reached.
  CORBA::Object_var obj =
    multi_profile (orb_, { { closed_port (), "First" }, { server.port (), "Second" } });
  EXPECT_EQ (call_twice (obj.in (), 0, ""), 5);
  ASSERT_EQ (server.requests ().size (), 1u);
  EXPECT_EQ (server.requests ()[0].object_key, "Second");

  CORBA::Object_var dead =
    multi_profile (orb_, { { closed_port (), "A" }, { closed_port (), "B" } });
  // With the last profile refused as well, the failure reaches the caller.
  EXPECT_THROW (call_ping (dead.in ()), CORBA::TRANSIENT);
}

TEST_F (InvocationAdapter, OnewayCallsExpectNoReplyAndOtherModesAreRefused)
{
  Server server;
  CORBA::Object_var obj = ref (url (server, "k"));
  call_ping (obj.in (), TAO::TAO_ONEWAY_INVOCATION);
  // The server answers whatever request comes next: let the oneway arrive first.
  for (int i = 0; i < 500 && server.requests ().empty (); ++i)
    std::this_thread::sleep_for (std::chrono::milliseconds (10));
  // Scripted any sooner, this answer could be spent on the oneway and leave the ping without one.
  // The wait above gives up after 500 times 10 ms, and the count of requests below then tells what
  // arrived.
  server.then (answer (NO_EXCEPTION));
  call_ping (obj.in ()); // the oneway went before, on the same connection
  const auto requests = server.requests ();
  ASSERT_EQ (requests.size (), 2u);
  EXPECT_FALSE (requests[0].response_expected);
  EXPECT_TRUE (requests[1].response_expected);

  EXPECT_THROW (
    call_ping (obj.in (), TAO::TAO_TWOWAY_INVOCATION, TAO::TAO_ASYNCHRONOUS_CALLBACK_INVOCATION),
    CORBA::NO_IMPLEMENT);
  EXPECT_THROW (call_ping (nullptr), CORBA::INV_OBJREF);
  // Still two: the refused mode and the nil target both failed before anything was sent.
  EXPECT_EQ (server.requests ().size (), 2u);
}

TEST_F (InvocationAdapter, IsAAndNonExistentAskTheObject)
{
  Server server;
  // A boolean is a single octet. The five answers are used in order by the first five calls below,
  // so calls and answers must be changed together.
  server.then (answer (NO_EXCEPTION, Octets{ 1 }));
  server.then (answer (NO_EXCEPTION, Octets{ 0 }));
  server.then (answer (NO_EXCEPTION, Octets{ 0 }));
  server.then (answer (SYSTEM_EXCEPTION, system_exception ("OBJECT_NOT_EXIST", 0, 1)));
  server.then (answer (SYSTEM_EXCEPTION, system_exception ("TRANSIENT", 0, 1)));
  CORBA::Object_var obj = ref (url (server, "k"));

  EXPECT_TRUE (obj->_is_a ("IDL:Some/Thing:1.0"));
  EXPECT_FALSE (obj->_is_a ("IDL:Other/Thing:1.0"));
  EXPECT_FALSE (obj->_non_existent ());
  // OBJECT_NOT_EXIST from the server is turned into the answer true. TRANSIENT says nothing about
  // whether the object exists, so the next call passes it on as an exception.
  EXPECT_TRUE (obj->_non_existent ());
  EXPECT_THROW (obj->_non_existent (), CORBA::TRANSIENT);
  EXPECT_TRUE (obj->_is_a ("IDL:omg.org/CORBA/Object:1.0")); // answered locally

  const auto requests = server.requests ();
  // Six calls, five requests: the type id of CORBA::Object itself holds for any reference and
  // needs no server.
  ASSERT_EQ (requests.size (), 5u);
  EXPECT_EQ (requests[0].operation, "_is_a");
  EXPECT_EQ (Octets (requests[0].raw.begin () + requests[0].body_offset, requests[0].raw.end ()),
             string_octets ("IDL:Some/Thing:1.0"));
  EXPECT_EQ (requests[2].operation, "_non_existent");
}
