// The start of a TAO server program, for the server-side idiom tests: an ORB listening on
// 127.0.0.1 (ephemeral port), its root POA and the POA manager active.
#ifndef TOVUFM_TESTS_COMPAT_SERVER_ORB_H
#define TOVUFM_TESTS_COMPAT_SERVER_ORB_H

#include "tao/ORB.h"
#include "tao/PortableServer/PortableServer.h"

#include <string>
#include <vector>

namespace compat_test
{
  struct Server_Orb
  {
    explicit Server_Orb (const std::string &id)
    {
      std::vector<std::string> args = { "server", "-ORBId", id, "-ORBListenEndpoints",
                                        "iiop://127.0.0.1:0" };
      std::vector<char *> argv;
      for (std::string &a : args)
        argv.push_back (&a[0]);
      int argc = static_cast<int> (argv.size ());
      this->orb = CORBA::ORB_init (argc, argv.data ());
      CORBA::Object_var obj = this->orb->resolve_initial_references ("RootPOA");
      this->root_poa = PortableServer::POA::_narrow (obj.in ());
      this->manager = this->root_poa->the_POAManager ();
      this->manager->activate ();
    }

    ~Server_Orb () { this->orb->destroy (); }

    Server_Orb (const Server_Orb &) = delete;
    Server_Orb &operator= (const Server_Orb &) = delete;

    CORBA::ORB_var orb;
    PortableServer::POA_var root_poa;
    PortableServer::POAManager_var manager;
  };
}

#endif /* TOVUFM_TESTS_COMPAT_SERVER_ORB_H */
