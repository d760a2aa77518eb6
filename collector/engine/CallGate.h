// Giving up the engine's calls at once, for a collector that must stop now (an operator's
// signal). TAO::abandon_calls acts on every call of the process: the gate orders it with
// the goodbyes, so that calls are let run again only for the goodbyes, each bounded by a
// short deadline, and never again after a second request to hurry.
#ifndef TOVUFM_COLLECTOR_ENGINE_CALL_GATE_H
#define TOVUFM_COLLECTOR_ENGINE_CALL_GATE_H

#include <chrono>
#include <functional>
#include <mutex>

namespace collector
{

  class CallGate
  {
  public:
    /// Runs @a stop_sessions (which tells every session to stop), then gives up the calls
    /// in flight; the goodbyes that follow are bounded by @a goodbye_deadline each. Only
    /// the first interrupt counts.
    void interrupt (std::chrono::milliseconds goodbye_deadline,
                    const std::function<void ()> &stop_sessions);
    /// Gives up the goodbye in flight; those still to come are skipped.
    void hurry ();

    bool interrupted () const;
    bool hurried () const;
    std::chrono::milliseconds goodbye_deadline () const;

    /// Before a goodbye (disconnectSupplier, logout): false when it is to be skipped.
    /// After an interrupt, the first goodbye lets calls run again.
    bool may_say_goodbye ();

  private:
    mutable std::mutex mutex_;
    bool interrupted_ = false, hurried_ = false, resumed_ = false;
    std::chrono::milliseconds goodbye_deadline_{ 0 };
  };

} // namespace collector

#endif
