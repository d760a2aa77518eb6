// Our ORB serving servants on 127.0.0.1 for one test: the root POA, active, with one thread
// in ORB::run; the destructor shuts the ORB down and destroys the POA, which lets go of the
// servants.
#ifndef TOVU_TESTS_IDL_COMPILER_OUR_SERVER_H
#define TOVU_TESTS_IDL_COMPILER_OUR_SERVER_H

#include "tao/ORB.h"
#include "tao/PortableServer/PortableServer.h"
#include "tao/SystemException.h"

#include <string>
#include <thread>

class OurServer
{
public:
  OurServer ()
  {
    int argc = 3;
    char arg0[] = "idl_compiler_test";
    char option[] = "-ORBListenEndpoints";
    char endpoint[] = "iiop://127.0.0.1:0";
    char *argv[] = { arg0, option, endpoint, nullptr };
    this->orb_ = CORBA::ORB_init (argc, argv);
    CORBA::Object_var object = this->orb_->resolve_initial_references ("RootPOA");
    this->poa_ = PortableServer::POA::_narrow (object.in ());
    PortableServer::POAManager_var manager = this->poa_->the_POAManager ();
    manager->activate ();
    CORBA::ORB_ptr orb = this->orb_.in ();
    this->runner_ = std::thread ([orb] {
      try
        {
          orb->run ();
        }
      catch (const CORBA::BAD_INV_ORDER &)
        {
        }
    });
  }

  ~OurServer ()
  {
    this->orb_->shutdown (true);
    this->runner_.join ();
    this->poa_->destroy (true, true);
    this->orb_->destroy ();
  }

  OurServer (const OurServer &) = delete;
  OurServer &operator= (const OurServer &) = delete;

  /// Activates @a servant in the root POA and gives its reference.
  CORBA::Object_ptr activate (PortableServer::Servant servant)
  {
    PortableServer::ObjectId_var id = this->poa_->activate_object (servant);
    return this->poa_->id_to_reference (id.in ());
  }

  /// The stringified reference of @a object.
  std::string ior (CORBA::Object_ptr object)
  {
    CORBA::String_var text = this->orb_->object_to_string (object);
    return text.in ();
  }

private:
  CORBA::ORB_var orb_;
  PortableServer::POA_var poa_;
  std::thread runner_;
};

#endif
