// What wakes the collector: a request to stop (SIGINT, SIGTERM, --count, --duration, a
// failed write, a first session given up). Signals are taken by a thread of
// their own with sigtimedwait, so no signal handler runs and no CORBA call is ever made
// from one: the thread only records the stop.
#ifndef TOVUFM_CLIENT_WATCH_SIGNALS_H
#define TOVUFM_CLIENT_WATCH_SIGNALS_H

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

namespace client
{

  class WatchWakeups
  {
  public:
    using Clock = std::chrono::steady_clock;
    enum class Wake
    {
      deadline,
      stop
    };

    /// The first reason given is kept ("" for none to tell).
    void request_stop (const std::string &reason);

    /// Waits until @a deadline or a stop.
    Wake wait_until (Clock::time_point deadline);
    bool stopping () const;
    std::string stop_reason () const;

  private:
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    bool stop_ = false;
    std::string reason_;
  };

  class SignalThread
  {
  public:
    /// Blocks SIGINT and SIGTERM in the calling thread, and so in every thread it starts
    /// later, then takes them on a thread of its own: the first asks @a wakeups to stop, a
    /// second ends the process at once with status 130.
    explicit SignalThread (WatchWakeups &wakeups);
    ~SignalThread ();
    SignalThread (const SignalThread &) = delete;
    SignalThread &operator= (const SignalThread &) = delete;

  private:
    void run (WatchWakeups &wakeups);

    std::atomic<bool> done_{ false };
    std::thread thread_;
  };

} // namespace client

#endif
