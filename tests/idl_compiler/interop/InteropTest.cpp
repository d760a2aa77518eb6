// Stubs and skeletons that tovu_idl generated from Interop.idl against omniORB's, which
// omniidl generated from the same IDL: our client calls every operation and attribute of
// an omniORB server, and an omniORB client calls every one of a servant on our skeleton,
// directly and through its tie template.
#include "InteropS.h"

#include "PeerCalls.inc"
#include "PeerServant.inc"

#include "ChildProgram.h"
#include "SkeletonServer.h"

#include "tao/ORB.h"
#include "tao/SystemException.h"

#include <gtest/gtest.h>

namespace
{
  /// The creator's count on a servant, given up at the end of the test (after the
  /// server, declared before, has let go of its own).
  template <class T> struct Owned
  {
    explicit Owned (T *servant) : p (servant) {}
    ~Owned () { this->p->_remove_ref (); }
    Owned (const Owned &) = delete;
    Owned &operator= (const Owned &) = delete;
    T *p;
  };

  /// Activates @a servant on @a server; gives its reference as a string and in @a reference.
  std::string
  activate (SkeletonServer &server, PortableServer::Servant servant, Interop::Peer_var &reference)
  {
    CORBA::Object_var object = server.activate (servant);
    reference = Interop::Peer::_narrow (object.in ());
    return server.ior (object.in ());
  }

  TEST (IdlInterop, OurClientCallsEveryOperationOfAnOmniOrbServer)
  {
    ChildProgram server ({ TOVU_INTEROP_OMNI_SERVER });
    const std::string ior = server.read_line ();
    ASSERT_FALSE (ior.empty ());

    int argc = 1;
    char arg0[] = "idl_interop_test";
    char *argv[] = { arg0, nullptr };
    CORBA::ORB_var orb = CORBA::ORB_init (argc, argv);
    {
      CORBA::Object_var object = orb->string_to_object (ior.c_str ());
      Interop::Peer_var peer = Interop::Peer::_narrow (object.in ());
      ASSERT_FALSE (CORBA::is_nil (peer.in ()));
      EXPECT_EQ (call_every_operation (peer.in ()), "");

      // The reference's identity as our stubs see it, down the diamond.
      EXPECT_TRUE (peer->_is_a ("IDL:tovu.test/Interop/Base:1.0"));
      EXPECT_STREQ (peer->_interface_repository_id (), "IDL:tovu.test/Interop/Peer:1.0");
      Interop::Calls_var calls = Interop::Calls::_narrow (peer.in ());
      ASSERT_FALSE (CORBA::is_nil (calls.in ()));
      Interop::Base_ptr base = calls.in ();
      EXPECT_EQ (base->counter (), interop_values::counter);
    }
    orb->destroy ();
  }

  TEST (IdlInterop, AnOmniOrbClientCallsEveryOperationOfOurServant)
  {
    SkeletonServer server;
    Owned<PeerLogic<POA_Interop::Peer>> servant (new PeerLogic<POA_Interop::Peer>);
    Interop::Peer_var self;
    const std::string ior = activate (server, servant.p, self);
    servant.p->self_reference (self.in ());

    ChildProgram client ({ TOVU_INTEROP_OMNI_CLIENT, ior });
    EXPECT_EQ (client.wait (), 0);
  }

  TEST (IdlInterop, AnOmniOrbClientCallsEveryOperationThroughATie)
  {
    // The tied object outlives the server, which serves the tie until its end.
    PeerLogic<NoBase> implementation;
    SkeletonServer server;
    Owned<POA_Interop::Peer_tie<PeerLogic<NoBase>>> tie (
      new POA_Interop::Peer_tie<PeerLogic<NoBase>> (implementation));
    Interop::Peer_var self;
    const std::string ior = activate (server, tie.p, self);
    implementation.self_reference (self.in ());
    EXPECT_EQ (tie.p->_tied_object (), &implementation);
    EXPECT_FALSE (tie.p->_is_owner ());

    ChildProgram client ({ TOVU_INTEROP_OMNI_CLIENT, ior });
    EXPECT_EQ (client.wait (), 0);
    EXPECT_EQ (implementation.counter (), interop_values::counter);
  }

  TEST (IdlInterop, OurClientCallsEveryOperationOfOurServant)
  {
    SkeletonServer server;
    Owned<PeerLogic<POA_Interop::Peer>> servant (new PeerLogic<POA_Interop::Peer>);
    Interop::Peer_var self;
    activate (server, servant.p, self);
    servant.p->self_reference (self.in ());

    EXPECT_EQ (call_every_operation (self.in ()), "");
    EXPECT_TRUE (self->_is_a ("IDL:tovu.test/Interop/Other:1.0"));
    EXPECT_FALSE (self->_is_a ("IDL:tovu.test/Interop/Unknown:1.0"));
  }
}
