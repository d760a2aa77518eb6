// An ORB of ours for one bidirectional test: ORB_init with the given -ORB options, a POA
// "callbacks" under the root POA (with BiDirPolicy BOTH when asked), active, and one
// thread in ORB::run. Servants given to activate () must outlive it: its destructor
// destroys the POAs, which give their counts back.
#ifndef TOVUFM_TESTS_BIDIR_BIDIR_ORB_H
#define TOVUFM_TESTS_BIDIR_BIDIR_ORB_H

#include "tao/ORB.h"
#include "tao/PortableServer/PortableServer.h"

#include <string>
#include <thread>
#include <vector>

class BidirOrb
{
public:
  BidirOrb (const std::vector<std::string> &orb_options, bool bidir);
  ~BidirOrb ();
  BidirOrb (const BidirOrb &) = delete;
  BidirOrb &operator= (const BidirOrb &) = delete;

  /// Activates @a servant in "callbacks"; its reference.
  CORBA::Object_ptr activate (PortableServer::Servant servant);

  template <class T> typename T::_ptr_type narrow (const std::string &ior)
  {
    CORBA::Object_var object = this->orb_->string_to_object (ior.c_str ());
    return T::_narrow (object.in ());
  }

  std::string ior (CORBA::Object_ptr object)
  {
    CORBA::String_var text = this->orb_->object_to_string (object);
    return text.in ();
  }

  CORBA::ORB_ptr orb () const { return this->orb_.in (); }

private:
  CORBA::ORB_var orb_;
  PortableServer::POA_var root_;
  PortableServer::POA_var poa_;
  std::thread runner_;
};

#endif /* TOVUFM_TESTS_BIDIR_BIDIR_ORB_H */
