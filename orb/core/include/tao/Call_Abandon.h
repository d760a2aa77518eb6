// Giving up calls in flight, for a client that must stop at once (an operator's Ctrl-C)
// instead of waiting for replies or time-outs.
//
// abandon_calls () shuts down the connection each call of this process is waiting on: the
// call ends at once with COMM_FAILURE, and its connection is closed, so a reply that comes
// late is never taken for another request. Until resume_calls (), every call that starts
// fails with COMM_FAILURE (minor call_abandoned, COMPLETED_NO) before it sends anything.
// A call still connecting (or in its TLS handshake) ends at once the same way.
//
// Both functions are async-signal-safe (atomics and shutdown () only): a SIGINT handler
// may call them.
#ifndef TAO_CALL_ABANDON_H
#define TAO_CALL_ABANDON_H

#include "tao/TAO_Export.h"

namespace TAO
{
  TAO_Export void abandon_calls ();
  TAO_Export void resume_calls ();
}

#endif /* TAO_CALL_ABANDON_H */
