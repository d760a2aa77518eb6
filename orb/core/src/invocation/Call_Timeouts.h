// The time-outs of one call: for each, the most specific level that sets it wins: the
// reference's overrides, then the calling thread's (PolicyCurrent), then the ORB's
// (ORBPolicyManager), then -ORBConnectTimeout / -ORBRoundTripTimeout.
#ifndef TAO_SRC_INVOCATION_CALL_TIMEOUTS_H
#define TAO_SRC_INVOCATION_CALL_TIMEOUTS_H

#include "giop/GIOP_Client.h"
#include "policy/ORB_Policies.h"
#include "tao/ORB_Core.h"
#include "tao/Stub.h"

namespace TAO
{
  namespace details
  {
    /// fill_call_timeouts () where a policy may be in force.
    TAO_Export void
    fill_call_timeouts_from_policies (const TAO_Stub &stub, const TAO_ORB_Core &core,
                                      giop::Call_Settings &settings);

    /// Sets connect_timeout_ms and roundtrip_timeout_ms of @a settings for a call through
    /// @a stub in @a core. Allocates nothing and takes no lock; while no policy was ever
    /// set anywhere but on other references, it reads the -ORB options alone.
    inline void fill_call_timeouts (const TAO_Stub &stub, const TAO_ORB_Core &core,
                                    giop::Call_Settings &settings)
    {
      if (stub.policy_overrides () || ORB_Policies::any_ever_set ())
        {
          fill_call_timeouts_from_policies (stub, core, settings);
          return;
        }
      settings.connect_timeout_ms = core.options ().connect_timeout_ms;
      settings.roundtrip_timeout_ms = core.options ().roundtrip_timeout_ms;
    }
  }
}

#endif /* TAO_SRC_INVOCATION_CALL_TIMEOUTS_H */
