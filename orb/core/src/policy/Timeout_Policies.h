// The two time-out policies ORB::create_policy makes, and what a policy's time-out means
// in milliseconds for the transport.
#ifndef TAO_SRC_POLICY_TIMEOUT_POLICIES_H
#define TAO_SRC_POLICY_TIMEOUT_POLICIES_H

#include "tao/PolicyC.h"
#include "tao/TimeBaseC.h"

namespace TAO
{
  namespace details
  {
    /// A new policy of @a type (Messaging::RELATIVE_RT_TIMEOUT_POLICY_TYPE or
    /// TAO::CONNECTION_TIMEOUT_POLICY_TYPE) with the time-out @a value; nil for another type.
    CORBA::Policy_ptr make_timeout_policy (CORBA::PolicyType type, TimeBase::TimeT value);

    /// @a value (100 ns units) in whole milliseconds, at least 1 and at most 2^31 - 1.
    unsigned long timeout_ms (TimeBase::TimeT value);

    /// @a policy's time-out in milliseconds, when it is a policy of @a type; -1 otherwise.
    long long timeout_ms_of (CORBA::Policy_ptr policy, CORBA::PolicyType type);
  }
}

#endif /* TAO_SRC_POLICY_TIMEOUT_POLICIES_H */
