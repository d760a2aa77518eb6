// BiDirPolicy::BidirectionalPolicy as TAO users make and give it, and what a POA with
// NORMAL (or none) leaves as it was: no offer, the ordinary connection.
#include "BidirOrb.h"
#include "ScriptedMessages.h"

#include "TovufmC.h"
#include "tao/AnyTypeCode/Any.h"
#include "tao/BiDir_GIOP/BiDirGIOP.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
  using tovufm_test::ScriptedGiopServer;
  using namespace bidir_test;

  // Each value takes the whole round: put in an Any, made by the ORB's generic create_policy,
  // narrowed, read back, then copied and read again.
  TEST (BidirPolicy, MadeByCreatePolicyAndNarrowed)
  {
    BidirOrb orb ({ "-ORBListenEndpoints", "iiop://127.0.0.1:0" }, false);
    for (CORBA::UShort value : { BiDirPolicy::BOTH, BiDirPolicy::NORMAL })
      {
        CORBA::Any any;
        // The loop variable is a CORBA::UShort, so the Any holds an unsigned short, the type this
        // policy asks for; a Long is refused in the next test.
        any <<= value;
        CORBA::Policy_var p =
          orb.orb ()->create_policy (BiDirPolicy::BIDIRECTIONAL_POLICY_TYPE, any);
        EXPECT_EQ (BiDirPolicy::BIDIRECTIONAL_POLICY_TYPE, p->policy_type ());
        BiDirPolicy::BidirectionalPolicy_var b =
          BiDirPolicy::BidirectionalPolicy::_narrow (p.in ());
        // Fatal, because the calls below go through b and a nil reference cannot be read.
        ASSERT_FALSE (CORBA::is_nil (b.in ()));
        EXPECT_EQ (value, b->value ());
        // copy () gives back the base CORBA::Policy, so the copy has to be narrowed as well before
        // its value can be read.
        CORBA::Policy_var copy = b->copy ();
        EXPECT_EQ (value, BiDirPolicy::BidirectionalPolicy_var (
                            BiDirPolicy::BidirectionalPolicy::_narrow (copy.in ()))
                            ->value ());
      }
  }

  TEST (BidirPolicy, RefusedForAValueOrTypeItDoesNotHave)
  {
    BidirOrb orb ({ "-ORBListenEndpoints", "iiop://127.0.0.1:0" }, false);
    struct Case
    {
      const char *what;
      CORBA::Any any;
      CORBA::PolicyErrorCode reason;
    };
    Case cases[3] = { { "a value other than BOTH or NORMAL", {}, CORBA::BAD_POLICY_VALUE },
                      { "a long", {}, CORBA::BAD_POLICY_TYPE },
                      { "nothing", {}, CORBA::BAD_POLICY_TYPE } };
    // The type is right here, so the number alone causes the refusal: NORMAL is 0 and BOTH is 1,
    // which leaves 2 outside.
    cases[0].any <<= CORBA::UShort (2);
    // 1 would be BOTH as an unsigned short, so this case fails on the type and not on the number.
    // The third Any stays empty.
    cases[1].any <<= CORBA::Long (1);
    for (Case &c : cases)
      try
        {
          CORBA::Policy_var p =
            orb.orb ()->create_policy (BiDirPolicy::BIDIRECTIONAL_POLICY_TYPE, c.any);
          ADD_FAILURE () << c.what << ": made";
        }
      catch (const CORBA::PolicyError &e)
        {
          EXPECT_EQ (c.reason, e.reason) << c.what;
        }
  }

  TEST (BidirPolicy, GivenTwiceToCreatePoaIsAnInvalidPolicy)
  {
    BidirOrb orb ({ "-ORBListenEndpoints", "iiop://127.0.0.1:0" }, false);
    CORBA::Object_var object = orb.orb ()->resolve_initial_references ("RootPOA");
    PortableServer::POA_var root = PortableServer::POA::_narrow (object.in ());
    CORBA::Any both;
    both <<= BiDirPolicy::BOTH;
    CORBA::PolicyList policies;
    policies.length (2);
    // The list element takes over the reference create_policy returns, so nothing here has to
    // release it.
    policies[0] = orb.orb ()->create_policy (BiDirPolicy::BIDIRECTIONAL_POLICY_TYPE, both);
    policies[1] = orb.orb ()->create_policy (BiDirPolicy::BIDIRECTIONAL_POLICY_TYPE, both);
    try
      {
        PortableServer::POA_var poa = root->create_POA ("twice", nullptr, policies);
        ADD_FAILURE () << "created";
      }
    catch (const PortableServer::POA::InvalidPolicy &e)
      {
        // The index counts from 0: the first policy is accepted and the second, of the same type,
        // is the one named.
        EXPECT_EQ (1, e.index);
      }
  }

  TEST (BidirPolicy, WithoutBothTheClientOffersNothing)
  {
    ScriptedGiopServer server;
    server.otherwise ([] (const ScriptedGiopServer::Received &r) {
      ScriptedGiopServer::Answer a;
      a.writes = { reply (request_id_of (r)) };
      return a;
    });
    BidirOrb orb ({ "-ORBListenEndpoints", "iiop://127.0.0.1:0/hostname_in_ior=127.0.0.2" }, false);
    CORBA::Object_var object = orb.orb ()->string_to_object (
      ("corbaloc::1.2@127.0.0.1:" + std::to_string (server.port ()) + "/supplier").c_str ());
    // A checked narrow could send an _is_a request of its own and upset the count of two below.
    Tovufm::AlarmSupplier_var supplier = Tovufm::AlarmSupplier::_unchecked_narrow (object.in ());
    supplier->shakeHandWithSupplier ();
    supplier->shakeHandWithSupplier ();
    std::vector<ScriptedGiopServer::Received> const requests = server.requests ();
    // Checked before the loop, which would pass without looking at anything if no request had been
    // recorded.
    ASSERT_EQ (2u, requests.size ());
    for (const ScriptedGiopServer::Received &r : requests)
      EXPECT_FALSE (holds (r.raw, "127.0.0.2"));
  }
}
