/*
 * Implements the bidirectional policy as an immutable local object holding one value.
 * make_bidir_policy () lets only BOTH and NORMAL through, and is_bidir_both () later reads the
 * value back from a plain policy pointer.
 */
#include "policy/BiDir_Policy.h"
#include "policy/Local_Interface.h"

namespace
{
  // The interface's own id must come first, as _interface_repository_id () returns that entry; the
  // closing null is where _is_a ()'s search stops.
  const char *const bidir_ids[] = { "IDL:omg.org/BiDirPolicy/BidirectionalPolicy:1.0",
                                    "IDL:omg.org/CORBA/Policy:1.0", "IDL:omg.org/CORBA/Object:1.0",
                                    nullptr };

  class Bidir_Policy : public virtual BiDirPolicy::BidirectionalPolicy
  {
  public:
    explicit Bidir_Policy (BiDirPolicy::BidirectionalPolicyValue value) : value_ (value) {}
    CORBA::PolicyType policy_type () override { return BiDirPolicy::BIDIRECTIONAL_POLICY_TYPE; }
    CORBA::Policy_ptr copy () override { return new Bidir_Policy (this->value_); }
    BiDirPolicy::BidirectionalPolicyValue value () override { return this->value_; }

  private:
    const BiDirPolicy::BidirectionalPolicyValue value_;
  };
}

TAO_LOCAL_INTERFACE_DEFINE (BiDirPolicy, BidirectionalPolicy, bidir_ids)

CORBA::Policy_ptr
TAO::details::make_bidir_policy (BiDirPolicy::BidirectionalPolicyValue value)
{
  if (value != BiDirPolicy::BOTH && value != BiDirPolicy::NORMAL)
    return nullptr;
  return new Bidir_Policy (value);
}

bool
TAO::details::is_bidir_both (CORBA::Policy_ptr policy)
{
  // The cast gives null for a nil policy and for one of another kind, so both answer false.
  auto *const p = dynamic_cast<BiDirPolicy::BidirectionalPolicy *> (policy);
  return p != nullptr && p->value () == BiDirPolicy::BOTH;
}
