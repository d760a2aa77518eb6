#include "CallGate.h"

#include "tao/Call_Abandon.h"

namespace collector
{

  void CallGate::interrupt (std::chrono::milliseconds goodbye_deadline,
                            const std::function<void ()> &stop_sessions)
  {
    std::lock_guard<std::mutex> lock (mutex_);
    if (interrupted_)
      return;
    interrupted_ = true;
    goodbye_deadline_ = goodbye_deadline;
    // The sessions know they stop before their calls fail, so that a call given up is
    // taken for the stop it is, not for a broken session to open again.
    stop_sessions ();
    TAO::abandon_calls ();
  }

  void CallGate::hurry ()
  {
    std::lock_guard<std::mutex> lock (mutex_);
    hurried_ = true;
    TAO::abandon_calls ();
  }

  bool CallGate::interrupted () const
  {
    std::lock_guard<std::mutex> lock (mutex_);
    return interrupted_;
  }

  bool CallGate::hurried () const
  {
    std::lock_guard<std::mutex> lock (mutex_);
    return hurried_;
  }

  std::chrono::milliseconds CallGate::goodbye_deadline () const
  {
    std::lock_guard<std::mutex> lock (mutex_);
    return goodbye_deadline_;
  }

  bool CallGate::may_say_goodbye ()
  {
    std::lock_guard<std::mutex> lock (mutex_);
    if (hurried_)
      return false;
    if (interrupted_ && !resumed_)
      {
        resumed_ = true;
        TAO::resume_calls ();
      }
    return true;
  }

} // namespace collector
