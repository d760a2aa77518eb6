// The omniORB side of the interop test as a server: serves one Interop::Peer on
// 127.0.0.1 (an ephemeral port), prints its IOR on a line of its own and runs until
// it is terminated.
#include "Interop.hh"

#include "PeerServant.inc"

#include <csignal>
#include <iostream>
#include <unistd.h>

int
main (int argc, char **argv)
{
  const char *options[][2] = { { "endPoint", "giop:tcp:127.0.0.1:" }, { nullptr, nullptr } };
  CORBA::ORB_var orb = CORBA::ORB_init (argc, argv, "omniORB4", options);
  CORBA::Object_var root = orb->resolve_initial_references ("RootPOA");
  PortableServer::POA_var poa = PortableServer::POA::_narrow (root.in ());

  PeerLogic<POA_Interop::Peer> *servant = new PeerLogic<POA_Interop::Peer>;
  PortableServer::ObjectId_var id = poa->activate_object (servant);
  CORBA::Object_var object = poa->id_to_reference (id.in ());
  Interop::Peer_var self = Interop::Peer::_narrow (object.in ());
  servant->self_reference (self.in ());
  servant->_remove_ref ();

  poa->the_POAManager ()->activate ();
  CORBA::String_var ior = orb->object_to_string (object.in ());
  std::cout << ior.in () << std::endl;

  orb->run ();
  return 0;
}
