#include "Interrupt.h"

#include <csignal>

#include "tao/Call_Abandon.h"

namespace client
{
  namespace
  {

    volatile std::sig_atomic_t first_signal = 0;
    volatile std::sig_atomic_t signals_seen = 0;
    volatile std::sig_atomic_t calls_given_up = 1;

    extern "C" void note_signal (int number)
    {
      if (signals_seen == 0)
        first_signal = number;
      if (signals_seen < 2)
        signals_seen = signals_seen + 1;
      if (calls_given_up)
        TAO::abandon_calls ();
    }

  } // namespace

  void catch_interrupts (bool give_up_calls)
  {
    calls_given_up = give_up_calls ? 1 : 0;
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
    return 128 + (first_signal ? first_signal : SIGINT);
  }

  void stop_if_interrupted ()
  {
    if (interrupted ())
      throw Interrupted ();
  }

} // namespace client
