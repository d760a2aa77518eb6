#include "WatchSignals.h"

#include <pthread.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>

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

  namespace
  {

    sigset_t stop_signals ()
    {
      sigset_t set;
      sigemptyset (&set);
      sigaddset (&set, SIGINT);
      sigaddset (&set, SIGTERM);
      return set;
    }

  } // namespace

  SignalThread::SignalThread (WatchWakeups &wakeups)
  {
    const sigset_t set = stop_signals ();
    pthread_sigmask (SIG_BLOCK, &set, nullptr);
    // A closed output is a failed write the collector answers, not the end of the process.
    std::signal (SIGPIPE, SIG_IGN);
    thread_ = std::thread ([this, &wakeups] { run (wakeups); });
  }

  SignalThread::~SignalThread ()
  {
    done_ = true;
    if (thread_.joinable ())
      thread_.join ();
  }

  void SignalThread::run (WatchWakeups &wakeups)
  {
    const sigset_t set = stop_signals ();
    // A short time-out lets the thread see that the collector is done.
    const timespec tick = { 0, 100 * 1000 * 1000 };
    bool stopping = false;
    while (!done_)
      {
        const int signal_number = sigtimedwait (&set, nullptr, &tick);
        // One that came before the signals were blocked went to the client's handler.
        if (signal_number < 0 && !stopping && interrupted ())
          {
            stopping = true;
            wakeups.request_stop ("a signal");
          }
        if (signal_number < 0)
          continue; // EAGAIN (time-out) or EINTR
        if (stopping)
          std::_Exit (130); // asked twice: the user will not wait for the goodbyes
        stopping = true;
        wakeups.request_stop (signal_number == SIGINT ? "SIGINT" : "SIGTERM");
      }
  }

} // namespace client
