// The omniORB side of the interop test as a client: makes every call on the
// Interop::Peer whose IOR is its argument; exits 0 when every value came back right,
// else 1 with the failed step on standard error.
#include "Interop.hh"

#include "PeerCalls.inc"

#include <iostream>

int
main (int argc, char **argv)
{
  CORBA::ORB_var orb = CORBA::ORB_init (argc, argv, "omniORB4");
  if (argc != 2)
    {
      std::cerr << "usage: " << argv[0] << " IOR\n";
      return 2;
    }
  try
    {
      CORBA::Object_var object = orb->string_to_object (argv[1]);
      Interop::Peer_var peer = Interop::Peer::_narrow (object.in ());
      if (CORBA::is_nil (peer.in ()))
        {
          std::cerr << "not an Interop::Peer\n";
          return 1;
        }
      const std::string failed = call_every_operation (peer.in ());
      orb->destroy ();
      if (!failed.empty ())
        {
          std::cerr << "failed: " << failed << '\n';
          return 1;
        }
      return 0;
    }
  catch (const CORBA::Exception &e)
    {
      std::cerr << "exception: " << e._name () << '\n';
      return 1;
    }
}
