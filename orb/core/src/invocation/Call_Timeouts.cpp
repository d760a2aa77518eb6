/*
 * Settles a call's two time-outs by offering the policy levels to take () from the most to the
 * least specific. The order of those calls is the precedence, since a value once set is not
 * replaced.
 */
#include "invocation/Call_Timeouts.h"
#include "policy/ORB_Policies.h"
#include "tao/ORB_Core.h"
#include "tao/Stub.h"

namespace
{
  /// Fills what @a level sets and is still open (-1) in @a t.
  void take (TAO::Timeout_Overrides &t, const TAO::Timeout_Overrides &level)
  {
    // Each time-out is settled by itself: if the reference sets only connect_ms to 500 and the ORB
    // sets 2000 and 8000, the result is 500 and 8000.
    if (t.connect_ms < 0)
      t.connect_ms = level.connect_ms;
    if (t.roundtrip_ms < 0)
      t.roundtrip_ms = level.roundtrip_ms;
  }
}

void
TAO::details::fill_call_timeouts_from_policies (const TAO_Stub &stub, const TAO_ORB_Core &core,
                                                giop::Call_Settings &settings)
{
  Timeout_Overrides t;
  if (const Policy_Set *object = stub.policy_overrides ().get ())
    take (t, object->timeouts ());
  if (const ORB_Policies *orb = core.policies ().get ())
    {
      if (const Policy_Set *thread = orb->thread_set_if_any ())
        take (t, thread->timeouts ());
      take (t, orb->timeouts ());
    }
  // Zero counts as set; only a negative value falls back to the option.
  settings.connect_timeout_ms = t.connect_ms >= 0 ? static_cast<unsigned long> (t.connect_ms)
                                                  : core.options ().connect_timeout_ms;
  settings.roundtrip_timeout_ms = t.roundtrip_ms >= 0 ? static_cast<unsigned long> (t.roundtrip_ms)
                                                      : core.options ().roundtrip_timeout_ms;
}
