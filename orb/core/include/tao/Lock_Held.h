// A function whose name ends in _locked runs under a lock its caller holds. It takes the
// caller's guard as the proof and checks, in builds with assertions, that the guard holds
// the very mutex the function's data is under: a call from a path that forgot the lock,
// or took another object's, stops there instead of racing. The ORB core and the
// PortableServer library share it.
#ifndef TAO_LOCK_HELD_H
#define TAO_LOCK_HELD_H

#include <cassert>
#include <mutex>

namespace TAO
{
  /// The guard a _locked function is given.
  using Held_Lock = std::unique_lock<std::mutex>;

  inline void
  assert_held ([[maybe_unused]] const Held_Lock &held, [[maybe_unused]] const std::mutex &mutex)
  {
    assert (held.owns_lock () && held.mutex () == &mutex);
  }
}

#endif /* TAO_LOCK_HELD_H */
