// Calls through the invocation adapter that depend on what the call path keeps from one
// call to the next: the time-out policies, looked at anew by every call (one set after
// calls were made holds for the next call), and the connection cache entry a reference
// remembers (shared by references to one endpoint; kept by a reference whose ORB is
// destroyed).
#include "CoreTestSupport.h"
#include "ScriptedGiopServer.h"

#include "tao/AnyTypeCode/Any.h"
#include "tao/Argument.h"
#include "tao/Invocation_Adapter.h"
#include "tao/Messaging/Messaging.h"
#include "tao/Policy_ManagerC.h"

#include <chrono>
#include <string>
#include <thread>

using Server = tovufm_test::ScriptedGiopServer;
using tovufm_test::Octets;

namespace
{
  Octets le32 (std::uint32_t x)
  {
    return { Octets::value_type (x), Octets::value_type (x >> 8), Octets::value_type (x >> 16),
             Octets::value_type (x >> 24) };
  }

  /// A GIOP 1.2 little-endian Reply without service contexts or body.
  Octets empty_reply (const Server::Received &r)
  {
    Octets m{ 'G', 'I', 'O', 'P', 1, 2, 1, 1, 12, 0, 0, 0 };
    for (std::uint32_t x : { r.request_id, 0u, 0u })
      for (Octets::value_type o : le32 (x))
        m.push_back (o);
    return m;
  }

  /// Answers after @a delay.
  Server::Script answer_after (std::chrono::milliseconds delay)
  {
    return [delay] (const Server::Received &r) {
      std::this_thread::sleep_for (delay);
      return Server::Answer{ { empty_reply (r) } };
    };
  }

  std::string url (const Server &s, const std::string &key)
  {
    return "corbaloc::127.0.0.1:" + std::to_string (s.port ()) + "/" + key;
  }

  /// void ping ()
  void call_ping (CORBA::Object_ptr target)
  {
    TAO::RetArgument result;
    TAO::Argument *args[] = { &result };
    TAO::Invocation_Adapter call (target, args, 1, "ping", 4, 1);
    call.invoke (nullptr, 0);
  }

  CORBA::ORB_var make_orb (const char *id)
  {
    int argc = 1;
    static char name[] = "core_test";
    char *argv[] = { name, nullptr };
    return CORBA::ORB_init (argc, argv, id);
  }

  CORBA::PolicyList roundtrip_timeout (CORBA::ORB_ptr orb, unsigned long long ms)
  {
    CORBA::Any any;
    any <<= TimeBase::TimeT (ms * 10000u);
    CORBA::PolicyList list (1);
    list.length (1);
    list[0] = orb->create_policy (Messaging::RELATIVE_RT_TIMEOUT_POLICY_TYPE, any);
    return list;
  }

  /// Calls that take 300 ms, through an ORB without time-outs: the first ones before any
  /// policy exists anywhere in the process, then one under a 50 ms round-trip time-out set
  /// at @a level ("ORBPolicyManager" or "PolicyCurrent"), then one after it was removed.
  void expect_policy_set_late_to_hold (const char *level)
  {
    Server server;
    server.otherwise (answer_after (std::chrono::milliseconds (300)));
    CORBA::ORB_var orb = make_orb (level);
    CORBA::Object_var target = orb->string_to_object (url (server, "k").c_str ());
    call_ping (target.in ());
    call_ping (target.in ());

    CORBA::Object_var obj = orb->resolve_initial_references (level);
    CORBA::PolicyManager_var manager = CORBA::PolicyManager::_narrow (obj.in ());
    ASSERT_FALSE (CORBA::is_nil (manager.in ()));
    manager->set_policy_overrides (roundtrip_timeout (orb.in (), 50), CORBA::SET_OVERRIDE);
    EXPECT_THROW (call_ping (target.in ()), CORBA::TIMEOUT);

    manager->set_policy_overrides (CORBA::PolicyList (), CORBA::SET_OVERRIDE);
    EXPECT_NO_THROW (call_ping (target.in ()));
    orb->destroy ();
  }
}

// Each test runs in a process of its own: the first calls are the process's first.
TEST (CallPath, AnOrbPolicySetAfterCallsHoldsForTheNextCall)
{
  expect_policy_set_late_to_hold ("ORBPolicyManager");
}

TEST (CallPath, AThreadPolicySetAfterCallsHoldsForTheNextCall)
{
  expect_policy_set_late_to_hold ("PolicyCurrent");
}

TEST (CallPath, ReferencesToOneEndpointShareItsConnectionEachWithItsKey)
{
  Server server;
  server.otherwise (answer_after (std::chrono::milliseconds (0)));
  CORBA::ORB_var orb = make_orb ("sharing");
  CORBA::Object_var a = orb->string_to_object (url (server, "a").c_str ());
  CORBA::Object_var b = orb->string_to_object (url (server, "b").c_str ());
  for (CORBA::Object_ptr target : { a.in (), b.in (), a.in (), b.in () })
    call_ping (target);
  const auto requests = server.requests ();
  ASSERT_EQ (requests.size (), 4u);
  for (size_t i = 0; i != requests.size (); ++i)
    {
      EXPECT_EQ (requests[i].object_key, i % 2 == 0 ? "a" : "b");
      EXPECT_EQ (requests[i].connection, 0u);
    }
  orb->destroy ();
}

TEST (CallPath, AReferenceOutlivesItsDestroyedOrbAndTheEntryItRemembers)
{
  Server server;
  server.otherwise (answer_after (std::chrono::milliseconds (0)));
  CORBA::ORB_var orb = make_orb ("destroyed");
  CORBA::Object_var kept = orb->string_to_object (url (server, "k").c_str ());
  call_ping (kept.in ()); // its endpoint now remembers the ORB's cache entry
  orb->destroy ();
  try
    {
      call_ping (kept.in ());
      ADD_FAILURE () << "a call after destroy went through";
    }
  catch (const CORBA::BAD_INV_ORDER &ex)
    {
      EXPECT_EQ (ex.minor (), CORBA::OMGVMCID | 4);
    }
  // An ORB of the same id afterwards has a cache of its own: a new connection.
  CORBA::ORB_var again = make_orb ("destroyed");
  CORBA::Object_var fresh = again->string_to_object (url (server, "k").c_str ());
  call_ping (fresh.in ());
  EXPECT_EQ (server.connections (), 2u);
  EXPECT_THROW (call_ping (kept.in ()), CORBA::BAD_INV_ORDER);
  again->destroy ();
  // kept, released last, frees the entry of a cache that is gone (ASan: no use after free,
  // no leak).
}
