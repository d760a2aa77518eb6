/*
 * Holds what a reference needs to reach its object: the IOR, the IIOP profiles decoded from it,
 * and the routing built on their addresses. The constructor fills all three once, and comparing
 * and hashing then only read them. Stubs are shared by count, and the last count given back
 * deletes the stub. A stub also holds a count of its ORB core, which therefore outlives it.
 * Equivalence and hash must stay in step, so a change to one needs the same change in the other.
 */
#include "tao/Stub.h"
#include "tao/ORB_Core.h"

#include "invocation/Stub_Routing.h"

#include <cassert>
#include <cstring>
#include <functional>
#include <string>

namespace
{
  bool same_octets (const IOP::OctetSeq &a, const IOP::OctetSeq &b)
  {
    // Equal lengths come first; empty sequences are equal without their buffers being touched.
    return a.length () == b.length ()
           && (a.length () == 0
               || std::memcmp (a.get_buffer (), b.get_buffer (), a.length ()) == 0);
  }

  // Profiles are compared in order, so the same profiles in another order count as different.
  bool same_ior (const IOP::IOR &a, const IOP::IOR &b)
  {
    if (std::strcmp (a.type_id.in (), b.type_id.in ()) != 0
        || a.profiles.length () != b.profiles.length ())
      return false;
    for (CORBA::ULong i = 0; i != a.profiles.length (); ++i)
      if (a.profiles[i].tag != b.profiles[i].tag
          || !same_octets (a.profiles[i].profile_data, b.profiles[i].profile_data))
        return false;
    return true;
  }

  /// Host names compare without regard to case.
  std::string lower (const std::string &s)
  {
    std::string out (s);
    for (char &c : out)
      if (c >= 'A' && c <= 'Z')
        c = static_cast<char> (c - 'A' + 'a');
    return out;
  }
}

TAO_Stub::TAO_Stub (IOP::IOR &&ior, TAO_ORB_Core *orb_core)
  : refcount_ (1), ior_ (std::move (ior)), orb_core_ (orb_core)
{
  // same_ior and hash read the type id as a C string, so it must not stay null.
  if (this->ior_.type_id.in () == nullptr)
    this->ior_.type_id = "";
  for (CORBA::ULong i = 0; i != this->ior_.profiles.length (); ++i)
    {
      TAO::IIOP_Profile p;
      // Profiles that do not decode as IIOP are left out here but stay in the IOR, so marshaling
      // still writes them.
      if (TAO::decode_iiop_profile (this->ior_.profiles[i], p))
        this->iiop_profiles_.push_back (std::move (p));
    }
  this->routing_.reset (new TAO::Stub_Routing (TAO::make_targets (this->iiop_profiles_)));
  if (this->orb_core_ != nullptr)
    this->orb_core_->_incr_refcount ();
}

TAO_Stub::~TAO_Stub ()
{
  if (this->orb_core_ != nullptr)
    this->orb_core_->_decr_refcount ();
}

void
TAO_Stub::_incr_refcount ()
{
  [[maybe_unused]] auto const before = this->refcount_.fetch_add (1, std::memory_order_relaxed);
  assert (before != 0); // a count is taken only from one already held
}

void
TAO_Stub::_decr_refcount ()
{
  auto const before = this->refcount_.fetch_sub (1, std::memory_order_acq_rel);
  assert (before != 0); // each count is given back once
  if (before == 1)
    delete this;
}

CORBA::ULong
TAO_Stub::_refcount_value () const
{
  return this->refcount_.load (std::memory_order_relaxed);
}

bool
TAO_Stub::is_equivalent (const TAO_Stub *other) const
{
  if (other == nullptr)
    return false;
  if (other == this || same_ior (this->ior_, other->ior_))
    return true;
  // Without an IIOP address on both sides, only identical IORs count as equivalent.
  if (this->iiop_profiles_.empty () || other->iiop_profiles_.empty ())
    return false;
  const TAO::IIOP_Profile &a = this->iiop_profiles_.front ();
  const TAO::IIOP_Profile &b = other->iiop_profiles_.front ();
  // The type id is ignored: references to one object under a base and a derived interface are
  // equivalent. Host "A.example" matches "a.example".
  return a.object_key == b.object_key && a.endpoint.port == b.endpoint.port
         && lower (a.endpoint.host) == lower (b.endpoint.host);
}

CORBA::ULong
TAO_Stub::hash (CORBA::ULong maximum) const
{
  // What is_equivalent compares: the first IIOP address and key, or else the whole IOR.
  std::string basis;
  if (!this->iiop_profiles_.empty ())
    {
      const TAO::IIOP_Profile &p = this->iiop_profiles_.front ();
      basis = lower (p.endpoint.host) + ':' + std::to_string (p.endpoint.port) + '/' + p.object_key;
    }
  else
    {
      basis = this->ior_.type_id.in ();
      for (CORBA::ULong i = 0; i != this->ior_.profiles.length (); ++i)
        {
          const IOP::OctetSeq &d = this->ior_.profiles[i].profile_data;
          basis.append (reinterpret_cast<const char *> (d.get_buffer ()), d.length ());
        }
    }
  // Reduced to 0 through maximum, with the sum in 64 bits so that the largest ULong does not wrap
  // to a zero divisor.
  const unsigned long long h = std::hash<std::string> () (basis);
  return static_cast<CORBA::ULong> (h % (static_cast<unsigned long long> (maximum) + 1));
}
