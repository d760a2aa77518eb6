// Time-out policies: which level wins (the reference's over the thread's over the ORB's
// over the -ORB options, for each time-out on its own), what create_policy accepts, and
// that a call on a silent server ends in TIMEOUT when a policy says so.
#include "ScriptedGiopServer.h"

#include "invocation/Call_Timeouts.h"
#include "tao/AnyTypeCode/Any.h"
#include "tao/Messaging/Messaging.h"
#include "tao/ORB.h"
#include "tao/ORB_Core.h"
#include "tao/Stub.h"
#include "tao/SystemException.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>

namespace
{
  /// Milliseconds as TimeBase::TimeT (100 ns units).
  TimeBase::TimeT ms (unsigned long long n)
  {
    // One millisecond is 10,000 units of 100 ns, so ms (300) is 3,000,000.
    return n * 10000u;
  }

  // The Any must carry exactly a TimeT, since create_policy checks the type of the value, as the
  // test with a Long shows. The caller owns the returned policy.
  CORBA::Policy_ptr policy (CORBA::ORB_ptr orb, CORBA::PolicyType type, TimeBase::TimeT value)
  {
    CORBA::Any any;
    any <<= value;
    return orb->create_policy (type, any);
  }

  // Takes over the caller's reference to the policy, because assigning a raw pointer to a slot
  // transfers it. Callers can therefore pass a freshly made policy inline, and the list releases
  // it.
  CORBA::PolicyList one (CORBA::Policy_ptr p)
  {
    CORBA::PolicyList list (1);
    list.length (1);
    list[0] = p;
    return list;
  }

  const CORBA::PolicyType roundtrip_type = Messaging::RELATIVE_RT_TIMEOUT_POLICY_TYPE;
  const CORBA::PolicyType connect_type = TAO::CONNECTION_TIMEOUT_POLICY_TYPE;

  /// One ORB with -ORBConnectTimeout 4000 -ORBRoundTripTimeout 5000, per test.
  class Policies : public ::testing::Test
  {
  protected:
    void SetUp () override
    {
      // ORB_init returns the existing ORB when an id is already in use. A new id per test keeps
      // one test's overrides out of the next.
      static int serial = 0;
      const std::string id = "policies_" + std::to_string (++serial);
      // Counts the program name and two option pairs, but not the terminating nullptr. The strings
      // are writable arrays because ORB_init takes char ** and may rearrange it.
      int argc = 5;
      char prog[] = "policy_test", c[] = "-ORBConnectTimeout", cv[] = "4000",
           r[] = "-ORBRoundTripTimeout", rv[] = "5000";
      char *argv[] = { prog, c, cv, r, rv, nullptr };
      this->orb = CORBA::ORB_init (argc, argv, id.c_str ());
      CORBA::Object_var obj = this->orb->resolve_initial_references ("ORBPolicyManager");
      this->manager = CORBA::PolicyManager::_narrow (obj.in ());
      obj = this->orb->resolve_initial_references ("PolicyCurrent");
      this->current = CORBA::PolicyCurrent::_narrow (obj.in ());
      // A failed ASSERT here skips the test body but not TearDown, hence the nil check there.
      ASSERT_FALSE (CORBA::is_nil (this->manager.in ()));
      ASSERT_FALSE (CORBA::is_nil (this->current.in ()));
      // Port 1 need not answer: most tests only ask which time-outs would apply and send nothing
      // to this reference.
      this->target = this->orb->string_to_object ("corbaloc::127.0.0.1:1/k");
    }

    void TearDown () override
    {
      // The thread's overrides belong to this ORB; clear them for the next test's.
      if (!CORBA::is_nil (this->current.in ()))
        this->current->set_policy_overrides (CORBA::PolicyList (), CORBA::SET_OVERRIDE);
      this->orb->destroy ();
    }

    /// The time-outs a call through @a obj would use: {connect, round trip}.
    std::pair<unsigned long, unsigned long> timeouts (CORBA::Object_ptr obj)
    {
      // Has to come before _stubobj () is dereferenced, because TAO may put off setting up the
      // stub of a reference made from a string.
      CORBA::Object::tao_object_initialize (obj);
      TAO::giop::Call_Settings s;
      // Run on the calling thread, whose own overrides take part in the result.
      TAO::details::fill_call_timeouts (*obj->_stubobj (), *this->orb->orb_core (), s);
      return { s.connect_timeout_ms, s.roundtrip_timeout_ms };
    }

    CORBA::ORB_var orb;
    CORBA::PolicyManager_var manager;
    CORBA::PolicyCurrent_var current;
    CORBA::Object_var target;
  };

  /// Which levels set a policy (0: none) and what a call then uses.
  struct Level_Case
  {
    const char *name;
    // Limits are in milliseconds. The round-trip columns come first here, whereas the expected
    // values below start with connect.
    unsigned orb_rt, thread_rt, object_rt;
    unsigned orb_connect, thread_connect, object_connect;
    unsigned long expect_connect, expect_rt;
  };

  // In the last case the thread's connect limit of 60 beats the ORB's 700, and the reference's
  // round trip of 100 beats the option's 5000, giving {60, 100}. In "each_time_out_on_its_own"
  // connect comes from the reference (50) while round trip still comes from the ORB (300).
  const Level_Case level_cases[] = {
    { "options_only", 0, 0, 0, 0, 0, 0, 4000, 5000 },
    { "orb_over_options", 300, 0, 0, 0, 0, 0, 4000, 300 },
    { "thread_over_orb", 300, 200, 0, 0, 0, 0, 4000, 200 },
    { "object_over_thread", 300, 200, 100, 0, 0, 0, 4000, 100 },
    { "object_over_orb", 300, 0, 100, 0, 0, 0, 4000, 100 },
    { "each_time_out_on_its_own", 300, 0, 0, 0, 0, 50, 50, 300 },
    { "connect_from_thread_round_trip_from_object", 0, 0, 100, 700, 60, 0, 60, 100 },
  };

  // Adds the parameter to the plain fixture by a second base, so that the TEST_F cases can go on
  // using Policies without one.
  class Policy_Levels : public Policies, public ::testing::WithParamInterface<Level_Case>
  {
  };
}

TEST_P (Policy_Levels, TheMostSpecificLevelWins)
{
  const Level_Case &c = GetParam ();
  // Serves both levels, since PolicyCurrent is itself a PolicyManager. ADD_OVERRIDE matters: with
  // SET_OVERRIDE the connect policy would wipe out the round trip set just before it.
  auto set_at = [&] (CORBA::PolicyManager_ptr m, unsigned rt, unsigned conn) {
    if (rt != 0)
      m->set_policy_overrides (one (policy (this->orb.in (), roundtrip_type, ms (rt))),
                               CORBA::ADD_OVERRIDE);
    if (conn != 0)
      m->set_policy_overrides (one (policy (this->orb.in (), connect_type, ms (conn))),
                               CORBA::ADD_OVERRIDE);
  };
  set_at (this->manager.in (), c.orb_rt, c.orb_connect);
  set_at (this->current.in (), c.thread_rt, c.thread_connect);
  // The _var releases what it holds when it is reassigned below, so it needs a reference of its
  // own beside the fixture's.
  CORBA::Object_var obj = CORBA::Object::_duplicate (this->target.in ());
  // The call returns a new reference carrying the override. The connect step below builds on that
  // one, so both can apply together.
  if (c.object_rt != 0)
    obj = obj->_set_policy_overrides (
      one (policy (this->orb.in (), roundtrip_type, ms (c.object_rt))), CORBA::ADD_OVERRIDE);
  if (c.object_connect != 0)
    obj = obj->_set_policy_overrides (
      one (policy (this->orb.in (), connect_type, ms (c.object_connect))), CORBA::ADD_OVERRIDE);
  const auto t = this->timeouts (obj.in ());
  EXPECT_EQ (t.first, c.expect_connect);
  EXPECT_EQ (t.second, c.expect_rt);
  // The reference the overrides were set on keeps its own settings.
  if (c.object_rt == 0 && c.object_connect == 0)
    return;
  const auto plain = this->timeouts (this->target.in ());
  // The expectation without the reference's level: for 300, 200 and 100 it is the thread's 200,
  // and with neither ORB nor thread set it is the option's 5000.
  EXPECT_EQ (plain.second, c.thread_rt != 0 ? c.thread_rt : c.orb_rt != 0 ? c.orb_rt : 5000u);
}

INSTANTIATE_TEST_SUITE_P (Table, Policy_Levels, ::testing::ValuesIn (level_cases),
                          [] (const ::testing::TestParamInfo<Level_Case> &i) {
                            return std::string (i.param.name);
                          });

TEST_F (Policies, SetOverrideReplacesAndAddOverrideKeepsOtherTypes)
{
  CORBA::Object_var obj = this->target->_set_policy_overrides (
    one (policy (this->orb.in (), connect_type, ms (70))), CORBA::SET_OVERRIDE);
  CORBA::Object_var both = obj->_set_policy_overrides (
    one (policy (this->orb.in (), roundtrip_type, ms (80))), CORBA::ADD_OVERRIDE);
  EXPECT_EQ (this->timeouts (both.in ()), std::make_pair (70ul, 80ul));
  // SET_OVERRIDE drops the connect override of 70 as well, so connect falls back to the option's
  // 4000.
  CORBA::Object_var replaced = both->_set_policy_overrides (
    one (policy (this->orb.in (), roundtrip_type, ms (90))), CORBA::SET_OVERRIDE);
  EXPECT_EQ (this->timeouts (replaced.in ()), std::make_pair (4000ul, 90ul));

  // Left empty, the type list asks for the overrides of every type.
  CORBA::PolicyTypeSeq all;
  CORBA::PolicyList_var own = both->_get_policy_overrides (all);
  EXPECT_EQ (own->length (), 2u);
}

TEST_F (Policies, GetPolicyGivesTheOneInForceAndNarrowsToItsInterface)
{
  this->manager->set_policy_overrides (one (policy (this->orb.in (), roundtrip_type, ms (300))),
                                       CORBA::SET_OVERRIDE);
  CORBA::Policy_var p = this->target->_get_policy (roundtrip_type);
  Messaging::RelativeRoundtripTimeoutPolicy_var rt =
    Messaging::RelativeRoundtripTimeoutPolicy::_narrow (p.in ());
  ASSERT_FALSE (CORBA::is_nil (rt.in ()));
  EXPECT_EQ (rt->relative_expiry (), ms (300));
  EXPECT_EQ (rt->policy_type (), roundtrip_type);
  EXPECT_TRUE (CORBA::is_nil (TAO::ConnectionTimeoutPolicy::_narrow (p.in ())));
  // The 4000 from the command line governs calls but is not a policy, so asking for one gives nil.
  CORBA::Policy_var none = this->target->_get_policy (connect_type);
  EXPECT_TRUE (CORBA::is_nil (none.in ()));
}

TEST_F (Policies, ThreadOverridesStayWithTheirThread)
{
  this->current->set_policy_overrides (one (policy (this->orb.in (), roundtrip_type, ms (20))),
                                       CORBA::SET_OVERRIDE);
  unsigned long elsewhere = 0;
  // The new thread shares the ORB but has no overrides, so it gets the option's 5000. Joining
  // before the result is read keeps the two threads from racing on it.
  std::thread other ([&] { elsewhere = this->timeouts (this->target.in ()).second; });
  other.join ();
  EXPECT_EQ (elsewhere, 5000ul);
  EXPECT_EQ (this->timeouts (this->target.in ()).second, 20ul);
}

TEST_F (Policies, ShortAndHugeValuesAreClampedNotLost)
{
  // Part of a millisecond is rounded up, so 10001 units become 2 ms, and zero becomes 1 ms. The
  // largest TimeT is capped at 2147483647, the highest signed 32-bit value.
  const struct
  {
    TimeBase::TimeT value;
    unsigned long ms;
  } cases[] = { { 0, 1 },
                { 1, 1 },
                { 10000, 1 },
                { 10001, 2 },
                { ms (1500), 1500 },
                { ~static_cast<TimeBase::TimeT> (0), 2147483647ul } };
  for (const auto &c : cases)
    {
      SCOPED_TRACE (c.value);
      CORBA::Object_var obj = this->target->_set_policy_overrides (
        one (policy (this->orb.in (), roundtrip_type, c.value)), CORBA::SET_OVERRIDE);
      EXPECT_EQ (this->timeouts (obj.in ()).second, c.ms);
    }
}

TEST_F (Policies, CreatePolicyRefusesOtherTypesAndOtherValues)
{
  CORBA::Any any;
  // The value is a valid TimeT, so only the unknown type can be the reason for the refusal.
  any <<= ms (1);
  try
    {
      CORBA::Policy_var p = this->orb->create_policy (12345, any);
      ADD_FAILURE () << "made";
    }
  catch (const CORBA::PolicyError &e)
    {
      EXPECT_EQ (e.reason, CORBA::UNSUPPORTED_POLICY);
    }
  CORBA::Any wrong;
  // Here the type is known but the Any holds a Long instead of a TimeT, which gives a different
  // reason code.
  wrong <<= static_cast<CORBA::Long> (5);
  try
    {
      CORBA::Policy_var p = this->orb->create_policy (roundtrip_type, wrong);
      ADD_FAILURE () << "made";
    }
  catch (const CORBA::PolicyError &e)
    {
      EXPECT_EQ (e.reason, CORBA::BAD_POLICY_TYPE);
    }
  CORBA::PolicyList with_nil (1);
  // Setting the length creates one slot, which stays nil.
  with_nil.length (1);
  EXPECT_THROW (this->manager->set_policy_overrides (with_nil, CORBA::SET_OVERRIDE),
                CORBA::BAD_PARAM);
}

TEST_F (Policies, ASilentServerGivesTimeoutAtTheObjectsLimit)
{
  tovufm_test::ScriptedGiopServer silent; // reads requests and never answers
  const std::string url = "corbaloc::127.0.0.1:" + std::to_string (silent.port ()) + "/k";
  CORBA::Object_var obj = this->orb->string_to_object (url.c_str ());
  // This limit of 100 ms beats the ORB's 5000 for calls through this reference only.
  CORBA::Object_var limited = obj->_set_policy_overrides (
    one (policy (this->orb.in (), roundtrip_type, ms (100))), CORBA::SET_OVERRIDE);
  try
    {
      limited->_non_existent ();
      ADD_FAILURE () << "answered";
    }
  catch (const CORBA::TIMEOUT &e)
    {
      // The request had gone out, so the client can't tell whether the server carried it out.
      EXPECT_EQ (e.completed (), CORBA::COMPLETED_MAYBE);
    }
  // A timed-out request must not be sent again.
  EXPECT_EQ (silent.requests ().size (), 1u);
}
