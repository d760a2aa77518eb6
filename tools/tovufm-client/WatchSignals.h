// What wakes the collector: a request to stop (SIGINT, SIGTERM, --count, --duration, a
// failed write, a first session given up). SIGINT and SIGTERM are noted by the client's
// handler (Interrupt.h: two within 100 ms are one), which makes no call; a thread of their
// own looks at what it noted and tells the collector, which gives up its calls and says
// its goodbyes in order.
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
    /// Looks every few milliseconds at the signals the client's handler noted: at the
    /// first, @a on_first (the stop); at a second one, @a on_second (the goodbyes skipped).
    SignalThread (std::function<void ()> on_first, std::function<void ()> on_second);
    ~SignalThread ();
    SignalThread (const SignalThread &) = delete;
    SignalThread &operator= (const SignalThread &) = delete;

  private:
    void run ();

    std::function<void ()> on_first_, on_second_;
    std::atomic<bool> done_{ false };
    std::thread thread_;
  };

} // namespace client

#endif
