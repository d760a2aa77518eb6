// The POA's own API: activation and the id/servant/reference conversions with their
// exceptions, child POAs and their policies, destruction, object ids as strings, servant
// counting, _this (), and the references it makes (IIOP 1.2 with ORB type and code sets).
#include "Server_Fixture.h"

#include "tao/IIOP_Profile.h"

#include <gtest/gtest.h>

#include <cstring>

namespace
{
  using namespace echo_test;

  // Each test starts from a running server: the inherited poa is the root POA, and echo refers to
  // servant, which is already active in it.
  class POA_API : public Server_Fixture
  {
  protected:
    // The result is an owned reference that callers put in a POA_var. Policies not named here keep
    // the defaults for child POAs, so implicit activation is off, unlike in the root POA.
    PortableServer::POA_ptr child (const char *name, PortableServer::LifespanPolicyValue life,
                                   PortableServer::IdAssignmentPolicyValue ids)
    {
      // The constructor argument only reserves room. Without the length call below, the sequence
      // would have no elements to assign to.
      CORBA::PolicyList policies (2);
      policies.length (2);
      policies[0] = this->poa->create_lifespan_policy (life);
      policies[1] = this->poa->create_id_assignment_policy (ids);
      // Sharing the parent's manager means the child takes requests whenever the parent does. A
      // nil manager would give the child a new one that starts out holding requests.
      PortableServer::POAManager_var manager = this->poa->the_POAManager ();
      return this->poa->create_POA (name, manager.in (), policies);
    }
  };

  TEST_F (POA_API, ActivationConversionsAndTheirExceptions)
  {
    // This servant stays inactive until servant_to_reference activates it near the end, so the
    // exceptions before that do not come from its own state.
    Echo other;
    // The root POA allows one id per servant, so a second activation is refused instead of
    // producing a second id.
    EXPECT_THROW (this->poa->activate_object (&this->servant),
                  PortableServer::POA::ServantAlreadyActive);
    EXPECT_THROW (this->poa->servant_to_id (nullptr), CORBA::BAD_PARAM);
    PortableServer::ObjectId_var id = this->poa->servant_to_id (&this->servant);
    PortableServer::ObjectId_var again = this->poa->reference_to_id (this->echo.in ());
    EXPECT_EQ (id->length (), again->length ());
    // The lookup returns a raw pointer with a count added for the caller. It is given back by hand
    // here, while by_ref below leaves that to a ServantBase_var.
    PortableServer::Servant found = this->poa->id_to_servant (id.in ());
    EXPECT_EQ (found, &this->servant);
    found->_remove_ref ();
    PortableServer::ServantBase_var by_ref = this->poa->reference_to_servant (this->echo.in ());
    EXPECT_EQ (by_ref.in (), &this->servant);
    // The id decides here: other is not active anywhere, but the slot is still taken by the
    // fixture's servant.
    EXPECT_THROW (this->poa->activate_object_with_id (id.in (), &other),
                  PortableServer::POA::ObjectAlreadyActive);

    // From here on the id is well formed but has no servant, so each lookup must fail with
    // ObjectNotActive and not with a wrong-adapter error.
    this->poa->deactivate_object (id.in ());
    EXPECT_THROW (this->poa->deactivate_object (id.in ()), PortableServer::POA::ObjectNotActive);
    EXPECT_THROW (this->poa->id_to_servant (id.in ()), PortableServer::POA::ObjectNotActive);
    EXPECT_THROW (this->poa->id_to_reference (id.in ()), PortableServer::POA::ObjectNotActive);
    // The root POA activates implicitly.
    CORBA::Object_var implicit = this->poa->servant_to_reference (&other);
    EXPECT_NE (key_of (implicit.in ()), key_of (this->echo.in ()));
    // The id was chosen by the implicit activation, so it has to be asked for. The servant is on
    // the stack and must be deactivated before the test returns, or the POA would keep a pointer
    // to a dead object.
    PortableServer::ObjectId_var other_id = this->poa->servant_to_id (&other);
    this->poa->deactivate_object (other_id.in ());
  }

  TEST_F (POA_API, ServantCountsFollowActivation)
  {
    Echo *heap = new Echo;
    // The _var takes over the count of 1 from construction without adding one. Activation raises
    // it to 2, deactivation brings it back to 1, and the _var deletes the servant at the end of
    // the test.
    PortableServer::ServantBase_var hold (heap);
    EXPECT_EQ (heap->_refcount_value (), 1u);
    PortableServer::ObjectId_var id = this->poa->activate_object (heap);
    EXPECT_EQ (heap->_refcount_value (), 2u);
    this->poa->deactivate_object (id.in ());
    EXPECT_EQ (heap->_refcount_value (), 1u);
  }

  TEST_F (POA_API, ChildPOAsPoliciesAndDestruction)
  {
    PortableServer::POA_var user =
      this->child ("users", PortableServer::TRANSIENT, PortableServer::USER_ID);
    CORBA::String_var name = user->the_name ();
    EXPECT_STREQ (name.in (), "users");
    PortableServer::POA_var parent = user->the_parent ();
    EXPECT_EQ (parent.in (), this->poa.in ());
    PortableServer::POA_var found = this->poa->find_POA ("users", false);
    EXPECT_EQ (found.in (), user.in ());
    EXPECT_THROW (this->poa->find_POA ("nobody", false), PortableServer::POA::AdapterNonExistent);
    EXPECT_THROW (this->child ("users", PortableServer::TRANSIENT, PortableServer::USER_ID),
                  PortableServer::POA::AdapterAlreadyExists);
    EXPECT_THROW (user->activate_object (&this->servant), PortableServer::POA::WrongPolicy);
    EXPECT_THROW (user->create_reference (echo_id), PortableServer::POA::WrongPolicy);
    Echo mine;
    EXPECT_THROW (user->servant_to_reference (&mine), PortableServer::POA::ServantNotActive);

    PortableServer::ObjectId_var id = PortableServer::string_to_ObjectId ("alice");
    user->activate_object_with_id (id.in (), &mine);
    CORBA::Object_var ref = user->id_to_reference (id.in ());
    EXPECT_EQ (add (ref.in (), 20, 22), 42);
    // A reference of another POA is WrongAdapter.
    EXPECT_THROW (this->poa->reference_to_id (ref.in ()), PortableServer::POA::WrongAdapter);
    EXPECT_THROW (user->reference_to_id (this->echo.in ()), PortableServer::POA::WrongAdapter);

    CORBA::PolicyList unknown (1);
    unknown.length (1);
    EXPECT_THROW (this->poa->create_POA ("bad", nullptr, unknown),
                  PortableServer::POA::InvalidPolicy);

    user->destroy (false, true);
    EXPECT_EQ (mine._refcount_value (), 1u);
    EXPECT_THROW (add (ref.in (), 1, 2), CORBA::OBJECT_NOT_EXIST);
    EXPECT_THROW (user->the_POAManager (), CORBA::OBJECT_NOT_EXIST);
    EXPECT_THROW (this->poa->find_POA ("users", false), PortableServer::POA::AdapterNonExistent);
    // The name is free again, and the new POA's references are not the old one's.
    PortableServer::POA_var reborn =
      this->child ("users", PortableServer::TRANSIENT, PortableServer::USER_ID);
    reborn->activate_object_with_id (id.in (), &mine);
    EXPECT_THROW (add (ref.in (), 1, 2), CORBA::OBJECT_NOT_EXIST);
    reborn->destroy (false, false);
  }

  TEST_F (POA_API, ObjectIdsAndStrings)
  {
    PortableServer::ObjectId_var id = PortableServer::string_to_ObjectId ("consumer-7");
    // The ten characters are the whole id; the terminating NUL is not part of it.
    ASSERT_EQ (id->length (), 10u);
    EXPECT_EQ ((*id)[0], 'c');
    CORBA::String_var back = PortableServer::ObjectId_to_string (id.in ());
    EXPECT_STREQ (back.in (), "consumer-7");
    // Octets 'a', 0 would read as just "a" in a C string. The conversion has to refuse them, since
    // the way back would give a different id.
    PortableServer::ObjectId with_nul;
    with_nul.length (2);
    with_nul[0] = 'a';
    with_nul[1] = 0;
    EXPECT_THROW (PortableServer::ObjectId_to_string (with_nul), CORBA::BAD_PARAM);
  }

  TEST_F (POA_API, ThisGivesTheActiveReferenceOrActivates)
  {
    // For a servant that is already active no second id is made, so the key equals that of the
    // fixture's reference.
    CORBA::Object_var self = this->servant._this_object_for_test ();
    EXPECT_EQ (key_of (self.in ()), key_of (this->echo.in ()));
    Echo fresh;
    CORBA::Object_var made = fresh._this_object_for_test ();
    EXPECT_EQ (add (made.in (), 3, 4), 7);
    // _this activated fresh behind the scenes, so the test must find the id and undo that before
    // the stack servant goes away.
    PortableServer::ObjectId_var id = this->poa->servant_to_id (&fresh);
    this->poa->deactivate_object (id.in ());
  }

  TEST_F (POA_API, ReferencesCarryAnIiop12ProfileWithOrbTypeAndCodeSets)
  {
    const IOP::IOR &ior = this->echo->_stubobj ()->ior ();
    EXPECT_STREQ (ior.type_id.in (), echo_id);
    ASSERT_EQ (ior.profiles.length (), 1u);
    TAO::IIOP_Profile p;
    ASSERT_TRUE (TAO::decode_iiop_profile (ior.profiles[0], p));
    EXPECT_EQ (p.major, 1);
    EXPECT_EQ (p.minor, 2);
    EXPECT_EQ (p.endpoint.host, "127.0.0.1");
    EXPECT_NE (p.endpoint.port, 0);
    bool orb_type = false;
    for (CORBA::ULong i = 0; i != p.components.length (); ++i)
      orb_type = orb_type || p.components[i].tag == IOP::TAG_ORB_TYPE;
    EXPECT_TRUE (orb_type);
    ASSERT_TRUE (p.has_code_sets);
    EXPECT_EQ (p.char_code_sets.native, 0x00010001u);
    EXPECT_EQ (p.wchar_code_sets.native, 0x00010109u);
    // The components as they travel (this machine's byte order, little-endian here).
    ASSERT_EQ (p.components.length (), 2u);
    const CORBA::Octet orb_type_octets[] = { 1, 0, 0, 0, 0, 0, 0x56, 0x54 };
    const CORBA::Octet code_sets[] = { 1, 0, 0, 0, 1, 0, 1, 0, 0, 0, 0, 0, 9, 1, 1, 0, 0, 0, 0, 0 };
    ASSERT_EQ (p.components[0].component_data.length (), sizeof orb_type_octets);
    EXPECT_EQ (std::memcmp (p.components[0].component_data.get_buffer (), orb_type_octets,
                            sizeof orb_type_octets),
               0);
    ASSERT_EQ (p.components[1].component_data.length (), sizeof code_sets);
    EXPECT_EQ (
      std::memcmp (p.components[1].component_data.get_buffer (), code_sets, sizeof code_sets), 0);
  }

  TEST (Endpoints, HostnameInIorAndSeveralEndpoints)
  {
    CORBA::ORB_var orb = make_orb ("endpoints", "iiop://127.0.0.1:0/hostname_in_ior=far.example",
                                   { "-ORBListenEndpoints", "iiop://127.0.0.1:0" });
    PortableServer::POA_var poa = root_poa (orb.in ());
    // No servant is needed, since only the profiles in the reference are inspected.
    CORBA::Object_var ref = poa->create_reference (echo_id);
    // Each endpoint gives one profile, in the order given to the ORB. The option changes the host
    // of its own endpoint only.
    const auto &profiles = ref->_stubobj ()->iiop_profiles ();
    ASSERT_EQ (profiles.size (), 2u);
    EXPECT_EQ (profiles[0].endpoint.host, "far.example");
    EXPECT_EQ (profiles[1].endpoint.host, "127.0.0.1");
    EXPECT_NE (profiles[0].endpoint.port, profiles[1].endpoint.port);
    orb->destroy ();
  }

  TEST (Endpoints, DottedDecimalAddressesNameTheBoundAddress)
  {
    for (const char *dotted : { "0", "1" })
      {
        // The setting becomes part of the ORB id, so each round has an ORB of its own.
        CORBA::ORB_var orb = make_orb (std::string ("dotted-") + dotted, "iiop://localhost:0",
                                       { "-ORBDottedDecimalAddresses", dotted });
        PortableServer::POA_var poa = root_poa (orb.in ());
        CORBA::Object_var ref = poa->create_reference (echo_id);
        std::string const host = ref->_stubobj ()->iiop_profiles ().at (0).endpoint.host;
        // localhost may resolve to IPv4 or IPv6, so either loopback address is right.
        if (dotted[0] == '1')
          EXPECT_TRUE (host == "127.0.0.1" || host == "::1") << host;
        else
          EXPECT_EQ (host, "localhost");
        orb->destroy ();
      }
  }

  TEST (Endpoints, MalformedEndpointIsBadParam)
  {
    // In order: a wrong protocol, a port above 65535, an unknown option and an unclosed IPv6
    // bracket.
    for (const char *bad : { "http://127.0.0.1:1", "iiop://127.0.0.1:99999",
                             "iiop://127.0.0.1:1/colour=blue", "iiop://[::1" })
      {
        CORBA::ORB_var orb = make_orb ("bad-endpoint", bad);
        // The endpoint is judged when the root POA is obtained. make_orb stands outside the check
        // because it must succeed.
        EXPECT_THROW (root_poa (orb.in ()), CORBA::BAD_PARAM) << bad;
        // Every round uses the same ORB id, so the old ORB must be gone before the next one is
        // made with a different endpoint.
        orb->destroy ();
      }
  }
}
