/*
 * Starts an ORB on a thread of its own and takes it down again in the reverse order. The
 * constructor builds the policy and the POA before it activates the manager and starts the thread;
 * the destructor ends that thread before it destroys POAs and ORB.
 */
#include "BidirOrb.h"

#include "tao/AnyTypeCode/Any.h"
#include "tao/BiDir_GIOP/BiDirGIOP.h"
#include "tao/SystemException.h"

#include <atomic>

BidirOrb::BidirOrb (const std::vector<std::string> &orb_options, bool bidir)
{
  // Each its own ORB: several live in one test.
  static std::atomic<unsigned> serial{ 0 };
  std::vector<std::string> args = { "bidir_test", "-ORBId", "bidir-" + std::to_string (serial++) };
  args.insert (args.end (), orb_options.begin (), orb_options.end ());
  std::vector<char *> argv;
  // The pointers lead into the strings of args, so args must not change until ORB_init returns.
  for (std::string &a : args)
    argv.push_back (&a[0]);
  argv.push_back (nullptr);
  int argc = static_cast<int> (args.size ());
  this->orb_ = CORBA::ORB_init (argc, argv.data ());

  CORBA::Object_var object = this->orb_->resolve_initial_references ("RootPOA");
  this->root_ = PortableServer::POA::_narrow (object.in ());
  PortableServer::POAManager_var manager = this->root_->the_POAManager ();
  CORBA::PolicyList policies;
  if (bidir)
    {
      CORBA::Any both;
      both <<= BiDirPolicy::BOTH;
      policies.length (1);
      policies[0] = this->orb_->create_policy (BiDirPolicy::BIDIRECTIONAL_POLICY_TYPE, both);
    }
  this->poa_ = this->root_->create_POA ("callbacks", manager.in (), policies);
  manager->activate ();

  CORBA::ORB_ptr orb = this->orb_.in ();
  this->runner_ = std::thread ([orb] {
    try
      {
        // An object destroyed at once may shut the ORB down before this thread gets here; run then
        // throws BAD_INV_ORDER, which uncaught would terminate the process.
        orb->run ();
      }
    catch (const CORBA::BAD_INV_ORDER &)
      {
      }
  });
}

BidirOrb::~BidirOrb ()
{
  // Waits for running requests, so the destructor must not run inside an upcall.
  this->orb_->shutdown (true);
  if (this->runner_.joinable ())
    this->runner_.join ();
  this->root_->destroy (true, true);
  this->orb_->destroy ();
}

CORBA::Object_ptr
BidirOrb::activate (PortableServer::Servant servant)
{
  PortableServer::ObjectId_var id = this->poa_->activate_object (servant);
  return this->poa_->id_to_reference (id.in ());
}
