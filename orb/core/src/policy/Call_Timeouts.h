// The time-outs of one call: for each, the most specific level that sets it wins: the
// reference's overrides, then the calling thread's (PolicyCurrent), then the ORB's
// (ORBPolicyManager), then -ORBConnectTimeout / -ORBRoundTripTimeout.
#ifndef TAO_SRC_POLICY_CALL_TIMEOUTS_H
#define TAO_SRC_POLICY_CALL_TIMEOUTS_H

#include "giop/GIOP_Client.h"

class TAO_Stub;
class TAO_ORB_Core;

namespace TAO
{
  namespace details
  {
    /// Sets connect_timeout_ms and roundtrip_timeout_ms of @a settings for a call through
    /// @a stub in @a core. Allocates nothing and takes no lock.
    TAO_Export void fill_call_timeouts (const TAO_Stub &stub, const TAO_ORB_Core &core,
                                        giop::Call_Settings &settings);
  }
}

#endif /* TAO_SRC_POLICY_CALL_TIMEOUTS_H */
