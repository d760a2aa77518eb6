/*
 * Brings up an ORB on a loopback port, registers three member servants under fixed names, and
 * takes it down again. The constructor reads the chosen port back from a reference it makes
 * itself; object keys are read the same way on request. Requests are served by a thread only if
 * asked for, and the destructor ends that thread before the POA and ORB go.
 */
#include "Fuzz_Server.h"

#include "tao/IIOP_Profile.h"
#include "tao/Stub.h"

#include <cstdlib>

namespace
{
  // The result lives in the stub of obj, so callers copy the field they need while they still hold
  // the reference. A reference without an IIOP profile aborts the process.
  const TAO::IIOP_Profile &first_profile (CORBA::Object_ptr obj)
  {
    TAO_Stub *stub = obj == nullptr ? nullptr : obj->_stubobj ();
    if (stub == nullptr || stub->iiop_profiles ().empty ())
      std::abort ();
    return stub->iiop_profiles ().front ();
  }
}

tovufm_fuzz::Fuzz_Server::Fuzz_Server (bool run)
  : manager_ (log_), supplier_ (log_), consumer_ (log_)
{
  // Port 0 lets the system pick a free one, so the real number is known only from a profile.
  int argc = 3;
  char arg0[] = "fuzz_server", option[] = "-ORBListenEndpoints", endpoint[] = "iiop://127.0.0.1:0";
  char *argv[] = { arg0, option, endpoint, nullptr };
  this->orb_ = CORBA::ORB_init (argc, argv, "fuzz_server");

  CORBA::Object_var object = this->orb_->resolve_initial_references ("RootPOA");
  PortableServer::POA_var root = PortableServer::POA::_narrow (object.in ());
  PortableServer::POAManager_var manager = root->the_POAManager ();
  CORBA::PolicyList policies (2);
  policies.length (2);
  policies[0] = root->create_lifespan_policy (PortableServer::PERSISTENT);
  policies[1] = root->create_id_assignment_policy (PortableServer::USER_ID);
  this->poa_ = root->create_POA ("fuzz", manager.in (), policies);
  const std::pair<const char *, PortableServer::Servant> servants[] = {
    { "manager", &this->manager_ },
    { "supplier", &this->supplier_ },
    { "consumer", &this->consumer_ }
  };
  for (const auto &s : servants)
    {
      PortableServer::ObjectId_var id = PortableServer::string_to_ObjectId (s.first);
      this->poa_->activate_object_with_id (id.in (), s.second);
    }
  manager->activate ();
  PortableServer::ObjectId_var id = PortableServer::string_to_ObjectId ("manager");
  CORBA::Object_var ref = this->poa_->id_to_reference (id.in ());
  this->port_ = first_profile (ref.in ()).endpoint.port;
  if (run)
    {
      // The thread borrows the pointer without a count; orb_ outlives it because the destructor
      // joins first.
      CORBA::ORB_ptr orb = this->orb_.in ();
      this->runner_ = std::thread ([orb] { orb->run (); });
    }
}

tovufm_fuzz::Fuzz_Server::~Fuzz_Server ()
{
  // Makes run return, without which the join would block forever.
  this->orb_->shutdown (true);
  if (this->runner_.joinable ())
    this->runner_.join ();
  // Waits for running calls, since the servants are members and die right after this body.
  this->poa_->destroy (true, true);
  this->orb_->destroy ();
}

std::string
tovufm_fuzz::Fuzz_Server::object_key (const char *name) const
{
  PortableServer::ObjectId_var id = PortableServer::string_to_ObjectId (name);
  CORBA::Object_var ref = this->poa_->id_to_reference (id.in ());
  return first_profile (ref.in ()).object_key;
}
