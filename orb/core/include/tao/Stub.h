// TAO_Stub: what an evaluated reference knows of its object. It keeps the IOR as it came
// (so the reference marshals unchanged), the IIOP profiles decoded from it, and the
// invocation targets built from those once, at construction, so a call builds none.
// Counted: references that share a stub (narrowing) each hold a count.
#ifndef TAO_STUB_H
#define TAO_STUB_H

#include "tao/TAO_Export.h"
#include "tao/IOP_IORC.h"
#include "tao/IIOP_Profile.h"

#include <atomic>
#include <memory>
#include <vector>

class TAO_ORB_Core;

namespace TAO
{
  class Stub_Routing;
  class Policy_Set;
}

class TAO_Export TAO_Stub
{
public:
  /// Takes the IOR over; @a orb_core (may be null) gets a count. Profiles that are not
  /// IIOP or do not decode are kept but not used for invocations.
  TAO_Stub (IOP::IOR &&ior, TAO_ORB_Core *orb_core);

  void _incr_refcount ();
  void _decr_refcount ();
  CORBA::ULong _refcount_value () const;

  const char *type_id () const { return this->ior_.type_id.in (); }
  const IOP::IOR &ior () const { return this->ior_; }
  /// The IIOP profiles that decoded, in IOR order.
  const std::vector<TAO::IIOP_Profile> &iiop_profiles () const { return this->iiop_profiles_; }
  TAO_ORB_Core *orb_core () const { return this->orb_core_; }

  /// Same object: identical IORs, or the same first IIOP address and object key.
  bool is_equivalent (const TAO_Stub *other) const;
  /// In [0, maximum]; equal for equivalent stubs.
  CORBA::ULong hash (CORBA::ULong maximum) const;

  /// Where invocations go, including location forwards learnt on the way.
  TAO::Stub_Routing &routing () const { return *this->routing_; }

  /// The policies _set_policy_overrides gave the reference this stub was made for (null:
  /// none). Set before the stub is shared and never changed afterwards.
  const std::shared_ptr<const TAO::Policy_Set> &policy_overrides () const
  {
    return this->policy_overrides_;
  }
  void policy_overrides (std::shared_ptr<const TAO::Policy_Set> overrides)
  {
    this->policy_overrides_ = std::move (overrides);
  }

private:
  ~TAO_Stub ();
  TAO_Stub (const TAO_Stub &) = delete;
  TAO_Stub &operator= (const TAO_Stub &) = delete;

  std::atomic<CORBA::ULong> refcount_;
  IOP::IOR ior_;
  std::vector<TAO::IIOP_Profile> iiop_profiles_;
  TAO_ORB_Core *orb_core_;
  std::unique_ptr<TAO::Stub_Routing> routing_;
  std::shared_ptr<const TAO::Policy_Set> policy_overrides_;
};

#endif /* TAO_STUB_H */
