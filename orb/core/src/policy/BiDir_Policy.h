// BiDirPolicy::BidirectionalPolicy as ORB::create_policy makes it.
#ifndef TAO_SRC_POLICY_BIDIR_POLICY_H
#define TAO_SRC_POLICY_BIDIR_POLICY_H

#include "tao/BiDir_GIOP/BiDirGIOP.h"

namespace TAO
{
  namespace details
  {
    /// A new policy holding @a value; nil unless it is BOTH or NORMAL.
    CORBA::Policy_ptr make_bidir_policy (BiDirPolicy::BidirectionalPolicyValue value);
    /// Whether @a policy is a BidirectionalPolicy of BOTH.
    bool is_bidir_both (CORBA::Policy_ptr policy);
  }
}

#endif /* TAO_SRC_POLICY_BIDIR_POLICY_H */
