// POA policies as TAO servers combine them: which lists create_POA accepts and which it
// refuses with InvalidPolicy (and the index it names), and what the accepted ones do to
// the operations that depend on them.
#include "Server_Orb.h"

#include "TovufmS.h"
#include "tao/LocalObject.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <vector>

namespace
{
  using PS = PortableServer::POA;

  /// A policy that claims to be a lifespan policy but is not one.
  class Impostor_Policy : public virtual CORBA::Policy, public virtual CORBA::LocalObject
  {
  public:
    // The class implements only CORBA::Policy, so code that trusts this type number and then
    // narrows to the lifespan interface gets nil. The table expects create_POA to refuse it at
    // index 0.
    CORBA::PolicyType policy_type () override { return PortableServer::LIFESPAN_POLICY_ID; }
    CORBA::Policy_ptr copy () override { return new Impostor_Policy; }
  };

  // Policies are made by a POA, but the table below is built during static initialization, before
  // the suite has a server. Each entry therefore holds a function that the test later calls with
  // the root POA, and the caller owns what it returns.
  typedef std::function<CORBA::Policy_ptr (PortableServer::POA_ptr)> Make_Policy;

  /// The policy a POA's @a create makes of @a value.
  template <class Value, class Policy>
  Make_Policy make (Policy *(PortableServer::POA::*create) (Value), Value value)
  {
    // Both captures are by value because the returned function outlives this call. The typed
    // policy pointer converts to CORBA::Policy_ptr on return.
    return [create, value] (PortableServer::POA_ptr poa) -> CORBA::Policy_ptr {
      return (poa->*create) (value);
    };
  }

  Make_Policy thread (PortableServer::ThreadPolicyValue v)
  {
    return make (&PS::create_thread_policy, v);
  }
  Make_Policy lifespan (PortableServer::LifespanPolicyValue v)
  {
    return make (&PS::create_lifespan_policy, v);
  }
  Make_Policy uniqueness (PortableServer::IdUniquenessPolicyValue v)
  {
    return make (&PS::create_id_uniqueness_policy, v);
  }
  Make_Policy assignment (PortableServer::IdAssignmentPolicyValue v)
  {
    return make (&PS::create_id_assignment_policy, v);
  }
  Make_Policy activation (PortableServer::ImplicitActivationPolicyValue v)
  {
    return make (&PS::create_implicit_activation_policy, v);
  }
  Make_Policy retention (PortableServer::ServantRetentionPolicyValue v)
  {
    return make (&PS::create_servant_retention_policy, v);
  }
  Make_Policy processing (PortableServer::RequestProcessingPolicyValue v)
  {
    return make (&PS::create_request_processing_policy, v);
  }
  // This puts a nil slot into the list handed to create_POA, which is why the clean-up loop in the
  // test checks for nil before it calls destroy.
  const Make_Policy nil_policy = [] (PortableServer::POA_ptr) { return CORBA::Policy::_nil (); };
  // Makes a new object per call, because the test destroys the policies of its list when the case
  // ends.
  const Make_Policy impostor = [] (PortableServer::POA_ptr) { return new Impostor_Policy; };

  // No index can be negative, so a single int field can hold either outcome.
  const int accepted = -1;

  struct Combination
  {
    const char *name;
    std::vector<Make_Policy> policies;
    int invalid_index; // accepted, or the index InvalidPolicy names
  };

  // When two listed policies conflict, the expected index is that of the later one: USER_ID and
  // IMPLICIT_ACTIVATION give 1 in either order. When a listed policy conflicts with a default, the
  // listed one is named: USE_DEFAULT_SERVANT alone gives 0, because the default is UNIQUE_ID. In
  // "implicit_without_retain" the clash is complete at index 1, so the processing policy at index
  // 2 is not the one named.
  const Combination combinations[] = {
    { "defaults", {}, accepted },
    { "persistent_user_ids",
      { lifespan (PortableServer::PERSISTENT), assignment (PortableServer::USER_ID) },
      accepted },
    { "default_servant_only",
      { uniqueness (PortableServer::MULTIPLE_ID), retention (PortableServer::NON_RETAIN),
        processing (PortableServer::USE_DEFAULT_SERVANT) },
      accepted },
    { "default_servant_behind_the_map",
      { processing (PortableServer::USE_DEFAULT_SERVANT),
        uniqueness (PortableServer::MULTIPLE_ID) },
      accepted },
    { "locator",
      { retention (PortableServer::NON_RETAIN), processing (PortableServer::USE_SERVANT_MANAGER) },
      accepted },
    { "activator",
      { processing (PortableServer::USE_SERVANT_MANAGER), assignment (PortableServer::USER_ID) },
      accepted },
    { "single_thread_implicit",
      { thread (PortableServer::SINGLE_THREAD_MODEL),
        activation (PortableServer::IMPLICIT_ACTIVATION) },
      accepted },
    { "main_thread_multiple_ids",
      { thread (PortableServer::MAIN_THREAD_MODEL), uniqueness (PortableServer::MULTIPLE_ID) },
      accepted },
    { "all_seven",
      { thread (PortableServer::ORB_CTRL_MODEL), lifespan (PortableServer::TRANSIENT),
        uniqueness (PortableServer::UNIQUE_ID), assignment (PortableServer::SYSTEM_ID),
        activation (PortableServer::NO_IMPLICIT_ACTIVATION), retention (PortableServer::RETAIN),
        processing (PortableServer::USE_ACTIVE_OBJECT_MAP_ONLY) },
      accepted },
    { "implicit_with_user_ids",
      { activation (PortableServer::IMPLICIT_ACTIVATION), assignment (PortableServer::USER_ID) },
      1 },
    { "user_ids_then_implicit",
      { assignment (PortableServer::USER_ID), activation (PortableServer::IMPLICIT_ACTIVATION) },
      1 },
    { "implicit_without_retain",
      { activation (PortableServer::IMPLICIT_ACTIVATION), retention (PortableServer::NON_RETAIN),
        processing (PortableServer::USE_SERVANT_MANAGER) },
      1 },
    { "non_retain_with_the_map_only_by_default",
      { lifespan (PortableServer::PERSISTENT), retention (PortableServer::NON_RETAIN) },
      1 },
    { "map_only_then_non_retain",
      { processing (PortableServer::USE_ACTIVE_OBJECT_MAP_ONLY),
        retention (PortableServer::NON_RETAIN) },
      1 },
    { "default_servant_with_unique_ids_by_default",
      { processing (PortableServer::USE_DEFAULT_SERVANT) },
      0 },
    { "unique_ids_then_default_servant",
      { uniqueness (PortableServer::UNIQUE_ID), thread (PortableServer::ORB_CTRL_MODEL),
        processing (PortableServer::USE_DEFAULT_SERVANT) },
      2 },
    { "one_type_twice",
      { lifespan (PortableServer::TRANSIENT), lifespan (PortableServer::PERSISTENT) },
      1 },
    { "nil_policy", { assignment (PortableServer::USER_ID), nil_policy }, 1 },
    { "policy_of_the_right_type_but_not_its_interface", { impostor }, 0 },
  };

  // GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the
  // namespace of Combination. A failing case then prints its name rather than raw bytes.
  void PrintTo (const Combination &c, std::ostream *os)
  {
    *os << c.name;
  }

  class Policy_Combinations : public ::testing::TestWithParam<Combination>
  {
  protected:
    // One server serves the whole suite. That works because an accepted case destroys its child
    // POA and a refused one leaves none behind, so the cases don't affect each other.
    static void SetUpTestSuite () { server_ = new compat_test::Server_Orb ("poa_policies"); }
    static void TearDownTestSuite ()
    {
      delete server_;
      server_ = nullptr;
    }
    static compat_test::Server_Orb *server_;
  };

  compat_test::Server_Orb *Policy_Combinations::server_ = nullptr;
}

TEST_P (Policy_Combinations, CreatePoaAcceptsWhatCorbaAllowsAndNamesTheOffendingPolicy)
{
  const Combination &c = GetParam ();
  // A borrowed pointer: the server's root_poa keeps the reference, so it is not released here.
  PortableServer::POA_ptr root = server_->root_poa.in ();
  CORBA::PolicyList policies (static_cast<CORBA::ULong> (c.policies.size ()));
  // The constructor argument only reserves room. The length has to be set before the slots can be
  // assigned and before create_POA sees them.
  policies.length (static_cast<CORBA::ULong> (c.policies.size ()));
  // Assigning a raw pointer to a slot hands its reference to the list.
  for (CORBA::ULong i = 0; i != policies.length (); ++i)
    policies[i] = c.policies[i](root);
  try
    {
      PortableServer::POA_var child = root->create_POA (c.name, server_->manager.in (), policies);
      // Reached only when create_POA did not throw, so a case that expects an index fails here.
      EXPECT_EQ (c.invalid_index, accepted) << "accepted";
      // Neither etherealizes nor waits, as no object was activated and no request was sent to this
      // child.
      child->destroy (false, false);
    }
  catch (const PS::InvalidPolicy &e)
    {
      // The index is unsigned in the exception. The cast makes it comparable with the int field,
      // where a refused case that should have been accepted shows up as a mismatch with -1.
      EXPECT_EQ (static_cast<int> (e.index), c.invalid_index);
      // Nothing was made: the name is free.
      EXPECT_THROW (PortableServer::POA_var (root->find_POA (c.name, false)),
                    PS::AdapterNonExistent);
    }
  // Placed after the try block so that the policies are destroyed whether the POA was made or
  // refused.
  for (CORBA::ULong i = 0; i != policies.length (); ++i)
    if (!CORBA::is_nil (policies[i].in ()))
      policies[i]->destroy ();
}

// The generated test names come from the table, so a new entry needs a unique name made of
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P (Table, Policy_Combinations, ::testing::ValuesIn (combinations),
                          [] (const ::testing::TestParamInfo<Combination> &info) {
                            return std::string (info.param.name);
                          });

TEST (PoaPolicies, EachPolicyReportsItsTypeAndValue)
{
  // A plain TEST has no access to the suite's shared server, so it starts one under its own ORB
  // id.
  compat_test::Server_Orb server ("poa_policy_values");
  PortableServer::POA_ptr root = server.root_poa.in ();
  PortableServer::ThreadPolicy_var t =
    root->create_thread_policy (PortableServer::SINGLE_THREAD_MODEL);
  EXPECT_EQ (t->policy_type (), PortableServer::THREAD_POLICY_ID);
  EXPECT_EQ (t->value (), PortableServer::SINGLE_THREAD_MODEL);
  PortableServer::IdUniquenessPolicy_var u =
    root->create_id_uniqueness_policy (PortableServer::MULTIPLE_ID);
  // Compared with the number itself, here and for the types below, so that a changed constant
  // would not go unnoticed.
  EXPECT_EQ (u->policy_type (), 18u);
  EXPECT_EQ (u->value (), PortableServer::MULTIPLE_ID);
  PortableServer::ImplicitActivationPolicy_var a =
    root->create_implicit_activation_policy (PortableServer::IMPLICIT_ACTIVATION);
  EXPECT_EQ (a->policy_type (), 20u);
  PortableServer::ServantRetentionPolicy_var r =
    root->create_servant_retention_policy (PortableServer::NON_RETAIN);
  EXPECT_EQ (r->policy_type (), 21u);
  PortableServer::RequestProcessingPolicy_var p =
    root->create_request_processing_policy (PortableServer::USE_SERVANT_MANAGER);
  EXPECT_EQ (p->policy_type (), 22u);
  // The copy has to keep the derived interface as well as the value, which is why it is narrowed
  // before the value is read.
  CORBA::Policy_var copy = p->copy ();
  PortableServer::RequestProcessingPolicy_var narrowed =
    PortableServer::RequestProcessingPolicy::_narrow (copy.in ());
  ASSERT_FALSE (CORBA::is_nil (narrowed.in ()));
  EXPECT_EQ (narrowed->value (), PortableServer::USE_SERVANT_MANAGER);
  // Narrowing to another policy interface yields nil rather than an exception. The temporary _var
  // would release the reference if one came back after all.
  EXPECT_TRUE (CORBA::is_nil (
    PortableServer::ThreadPolicy_var (PortableServer::ThreadPolicy::_narrow (copy.in ())).in ()));
}
