/*
 * Lets a thread sleep until a deadline or a stop, and turns noted signals into callbacks. One
 * mutex guards the stop flag and its reason; the flag is never cleared. SignalThread polls on its
 * own thread, so both callbacks run there.
 */
#include "WatchSignals.h"

#include "Interrupt.h"

namespace client
{

  void WatchWakeups::request_stop (const std::string &reason)
  {
    {
      std::lock_guard<std::mutex> lock (mutex_);
      if (stop_)
        return;
      stop_ = true;
      reason_ = reason;
    }
    wake_.notify_all ();
  }

  WatchWakeups::Wake WatchWakeups::wait_until (Clock::time_point deadline)
  {
    std::unique_lock<std::mutex> lock (mutex_);
    // The predicate hides spurious wake-ups, and a stop already set wins even over a deadline that
    // has passed.
    return wake_.wait_until (lock, deadline, [this] { return stop_; }) ? Wake::stop
                                                                       : Wake::deadline;
  }

  bool WatchWakeups::stopping () const
  {
    std::lock_guard<std::mutex> lock (mutex_);
    return stop_;
  }

  std::string WatchWakeups::stop_reason () const
  {
    std::lock_guard<std::mutex> lock (mutex_);
    return reason_;
  }

  SignalThread::SignalThread (std::function<void ()> on_first, std::function<void ()> on_second)
    : on_first_ (std::move (on_first)), on_second_ (std::move (on_second))
  {
    thread_ = std::thread ([this] { run (); });
  }

  SignalThread::~SignalThread ()
  {
    // The join can last one 20 ms sleep, or as long as a running callback.
    done_ = true;
    if (thread_.joinable ())
      thread_.join ();
  }

  void SignalThread::run ()
  {
    bool first_told = false, second_told = false;
    while (!done_ && !second_told)
      {
        if (!first_told && interrupted ())
          {
            first_told = true;
            on_first_ ();
          }
        // No else here: if both signals are already noted, one pass runs both callbacks, in order.
        if (first_told && hurried ())
          {
            second_told = true;
            on_second_ ();
          }
        std::this_thread::sleep_for (std::chrono::milliseconds (20));
      }
  }

} // namespace client
