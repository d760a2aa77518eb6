#include "Interrupt.h"

#include <atomic>
#include <csignal>
#include <ctime>

#include "tao/Call_Abandon.h"

namespace client
{
  namespace
  {

    // Lock-free atomics: written by the handler on whichever thread it runs, read by the
    // others (watch looks at them from a thread of its own).
    std::atomic<int> first_signal{ 0 };
    std::atomic<int> signals_seen{ 0 };
    std::atomic<bool> calls_given_up{ true };
    static_assert (std::atomic<int>::is_always_lock_free && std::atomic<bool>::is_always_lock_free,
                   "the handler may only touch lock-free atomics");
    timespec first_at{}; // the handler's alone: both signals are blocked while it runs

    // timeout(1) and a shell's job control send one signal to the process and to its group:
    // two that come this close together are one request to stop.
    const long same_request_ns = 100 * 1000 * 1000;

    bool close_to_first (const timespec &now)
    {
      const long long ns =
        (now.tv_sec - first_at.tv_sec) * 1000000000LL + (now.tv_nsec - first_at.tv_nsec);
      return ns < same_request_ns;
    }

    extern "C" void note_signal (int number)
    {
      timespec now{};
      clock_gettime (CLOCK_MONOTONIC, &now); // async-signal-safe
      if (signals_seen == 0)
        {
          first_signal = number;
          first_at = now;
          signals_seen = 1;
        }
      else if (close_to_first (now))
        {
          return; // the same request again: the goodbyes may have begun, and must go on
        }
      else
        {
          signals_seen = 2;
        }
      if (calls_given_up)
        TAO::abandon_calls ();
    }

  } // namespace

  void catch_interrupts (bool give_up_calls)
  {
    calls_given_up = give_up_calls;
    struct sigaction action
    {
    };
    action.sa_handler = note_signal;
    sigemptyset (&action.sa_mask);
    // Both signals block each other while the handler runs; interrupted system calls
    // resume (a call given up finds its connection shut down and ends).
    sigaddset (&action.sa_mask, SIGINT);
    sigaddset (&action.sa_mask, SIGTERM);
    action.sa_flags = SA_RESTART;
    sigaction (SIGINT, &action, nullptr);
    sigaction (SIGTERM, &action, nullptr);
    // A reader that goes away (| head) must not end the client before it has ended its
    // query and logged out: a failed write is noticed instead.
    std::signal (SIGPIPE, SIG_IGN);
  }

  bool interrupted ()
  {
    return signals_seen != 0;
  }

  bool hurried ()
  {
    return signals_seen > 1;
  }

  int interrupted_status ()
  {
    const int first = first_signal;
    return 128 + (first ? first : SIGINT);
  }

  void stop_if_interrupted ()
  {
    if (interrupted ())
      throw Interrupted ();
  }

} // namespace client
