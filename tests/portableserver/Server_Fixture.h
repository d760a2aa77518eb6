// An ORB serving on 127.0.0.1 (an ephemeral port unless a test names one), its root POA
// active, and a way to reach the port its references carry.
#ifndef TOVUFM_TEST_SERVER_FIXTURE_H
#define TOVUFM_TEST_SERVER_FIXTURE_H

#include "Echo_Servant.h"

#include "tao/ORB.h"
#include "tao/Stub.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace echo_test
{
  /// An ORB listening on @a endpoint, or on the default endpoint when it is empty.
  inline CORBA::ORB_ptr
  make_orb (const std::string &id, const std::string &endpoint, std::vector<std::string> extra = {})
  {
    std::vector<std::string> args = { "test", "-ORBId", id };
    if (!endpoint.empty ())
      args.insert (args.end (), { "-ORBListenEndpoints", endpoint });
    args.insert (args.end (), extra.begin (), extra.end ());
    std::vector<char *> argv;
    for (std::string &a : args)
      argv.push_back (&a[0]);
    int argc = static_cast<int> (argv.size ());
    return CORBA::ORB_init (argc, argv.data ());
  }

  inline PortableServer::POA_ptr root_poa (CORBA::ORB_ptr orb)
  {
    CORBA::Object_var obj = orb->resolve_initial_references ("RootPOA");
    return PortableServer::POA::_narrow (obj.in ());
  }

  // Reads the first IIOP profile, which carries the port actually bound when the endpoint asked
  // for port 0. With no profile, at (0) throws std::out_of_range.
  inline unsigned short port_of (CORBA::Object_ptr obj)
  {
    return obj->_stubobj ()->iiop_profiles ().at (0).endpoint.port;
  }

  inline std::string key_of (CORBA::Object_ptr obj)
  {
    return obj->_stubobj ()->iiop_profiles ().at (0).object_key;
  }

  /// Activates @a orb's root POA, given in @a poa, with @a servant in it; the port and
  /// object key of the servant's reference.
  inline void serve (CORBA::ORB_ptr orb, PortableServer::Servant servant,
                     PortableServer::POA_var &poa, unsigned short &port, std::string &key)
  {
    poa = root_poa (orb);
    PortableServer::POAManager_var manager = poa->the_POAManager ();
    manager->activate ();
    PortableServer::ObjectId_var id = poa->activate_object (servant);
    CORBA::Object_var ref = poa->id_to_reference (id.in ());
    port = port_of (ref.in ());
    key = key_of (ref.in ());
  }

  class Server_Fixture : public ::testing::Test
  {
  protected:
    void SetUp () override
    {
      // The count gives every fixture in the process its own ORB id (server-1, server-2), because
      // ORB_init returns the existing ORB for an id already in use.
      static int count = 0;
      // A limit the tests can pass: 1 MiB.
      this->orb = make_orb ("server-" + std::to_string (++count), "iiop://127.0.0.1:0",
                            { "-ORBMaxMessageSize", "1048576" });
      this->poa = root_poa (this->orb.in ());
      PortableServer::POAManager_var manager = this->poa->the_POAManager ();
      manager->activate ();
      PortableServer::ObjectId_var id = this->poa->activate_object (&this->servant);
      this->echo = this->poa->id_to_reference (id.in ());
    }

    // The references go before the ORB is destroyed. The servant is declared first, so it is
    // destructed after the three _var members that could still lead to it.
    void TearDown () override
    {
      this->echo = CORBA::Object::_nil ();
      this->poa = PortableServer::POA::_nil ();
      this->orb->destroy ();
    }

    Echo servant;
    CORBA::ORB_var orb;
    PortableServer::POA_var poa;
    CORBA::Object_var echo;
  };
}

#endif /* TOVUFM_TEST_SERVER_FIXTURE_H */
