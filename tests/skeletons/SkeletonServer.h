// Our ORB serving servants on 127.0.0.1 for one test: the root POA, active, with one thread
// in ORB::run.
//
//   SkeletonServer server;
//   CORBA::Object_var ref = server.activate (&servant);    // servant outlives the server
//   ...                                                     // destructor: shutdown, destroy
#ifndef TOVUFM_TESTS_SKELETONS_SKELETON_SERVER_H
#define TOVUFM_TESTS_SKELETONS_SKELETON_SERVER_H

#include "tao/ORB.h"
#include "tao/PortableServer/PortableServer.h"

#include <string>
#include <thread>

class SkeletonServer
{
public:
  /// @a fragment_size: the -ORBFragmentSize the server sends its replies with (empty:
  /// the default).
  explicit SkeletonServer (const std::string &fragment_size = std::string ());
  ~SkeletonServer ();

  SkeletonServer (const SkeletonServer &) = delete;
  SkeletonServer &operator= (const SkeletonServer &) = delete;

  /// Activates @a servant in the root POA and gives its reference.
  CORBA::Object_ptr activate (PortableServer::Servant servant);

  /// The stringified reference of @a object.
  std::string ior (CORBA::Object_ptr object);

  CORBA::ORB_ptr orb () const { return this->orb_.in (); }

private:
  CORBA::ORB_var orb_;
  PortableServer::POA_var poa_;
  std::thread runner_;
};

#endif /* TOVUFM_TESTS_SKELETONS_SKELETON_SERVER_H */
