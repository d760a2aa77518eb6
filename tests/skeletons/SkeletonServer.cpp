/*
 * Starts an ORB on a loopback endpoint and leaves a background thread to serve requests, while the
 * test's own thread activates servants and hands out their references. Teardown runs in a fixed
 * order: stop the loop, join its thread, then destroy the POA and the ORB.
 */
#include "SkeletonServer.h"

#include "tao/SystemException.h"

SkeletonServer::SkeletonServer (const std::string &fragment_size)
{
  static int count = 0;
  // With a fragment size, its own ORB, so that one test may run servers of both kinds.
  std::string id = "skeletons-fragments-" + std::to_string (++count);
  std::string size = fragment_size;
  char arg0[] = "skeletons_test";
  char option[] = "-ORBListenEndpoints";
  // Port 0 lets the system pick a free port, so servers don't collide.
  char endpoint[] = "iiop://127.0.0.1:0";
  char id_option[] = "-ORBId";
  char size_option[] = "-ORBFragmentSize";
  char *argv[] = { arg0, option, endpoint, id_option, &id[0], size_option, &size[0], nullptr };
  int argc = fragment_size.empty () ? 3 : 7;
  // Keeps argv null-terminated at argc: 3 leaves only the endpoint option, 7 adds the id and size
  // pairs.
  if (fragment_size.empty ())
    argv[3] = nullptr;
  this->orb_ = CORBA::ORB_init (argc, argv);

  CORBA::Object_var object = this->orb_->resolve_initial_references ("RootPOA");
  this->poa_ = PortableServer::POA::_narrow (object.in ());
  PortableServer::POAManager_var manager = this->poa_->the_POAManager ();
  manager->activate ();

  // An unowned pointer suffices, since the destructor joins the thread before orb_ releases the
  // ORB.
  CORBA::ORB_ptr orb = this->orb_.in ();
  // A thread the machine starts only after the destructor's shutdown finds BAD_INV_ORDER.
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

SkeletonServer::~SkeletonServer ()
{
  // Makes run() return; without it the join below would block forever.
  this->orb_->shutdown (true);
  if (this->runner_.joinable ())
    this->runner_.join ();
  this->poa_->destroy (true, true);
  this->poa_ = PortableServer::POA::_nil ();
  this->orb_->destroy ();
}

CORBA::Object_ptr
SkeletonServer::activate (PortableServer::Servant servant)
{
  PortableServer::ObjectId_var id = this->poa_->activate_object (servant);
  // The caller owns the returned reference.
  return this->poa_->id_to_reference (id.in ());
}

std::string
SkeletonServer::ior (CORBA::Object_ptr object)
{
  CORBA::String_var text = this->orb_->object_to_string (object);
  return text.in ();
}
