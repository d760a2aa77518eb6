// The policies set at one level (a reference, a thread, an ORB), at most one per type,
// with the time-outs they prescribe worked out once, when they are set, so that a call
// reads two numbers instead of asking each policy. Not locked: the owner guards it.
#ifndef TAO_SRC_POLICY_POLICY_SET_H
#define TAO_SRC_POLICY_POLICY_SET_H

#include "tao/PolicyC.h"

#include <vector>

namespace TAO
{
  /// Milliseconds; -1 where the level sets nothing.
  struct Timeout_Overrides
  {
    long long connect_ms = -1;
    long long roundtrip_ms = -1;
  };

  class Policy_Set
  {
  public:
    /// Stores copies of @a policies: with SET_OVERRIDE instead of all held ones, with
    /// ADD_OVERRIDE instead of those of the same types. BAD_PARAM for a nil policy or two
    /// of one type, leaving the set as it was.
    void set (const CORBA::PolicyList &policies, CORBA::SetOverrideType how);

    /// The policy of @a type (a new count), or nil.
    CORBA::Policy_ptr get (CORBA::PolicyType type) const;
    /// Copies of the policies of the types in @a types, or of all for an empty @a types.
    CORBA::PolicyList *list (const CORBA::PolicyTypeSeq &types) const;

    const Timeout_Overrides &timeouts () const { return this->timeouts_; }
    bool empty () const { return this->policies_.empty (); }

  private:
    std::vector<CORBA::Policy_var> policies_;
    Timeout_Overrides timeouts_;
  };
}

#endif /* TAO_SRC_POLICY_POLICY_SET_H */
