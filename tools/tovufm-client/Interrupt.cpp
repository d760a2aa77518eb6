#include "Interrupt.h"

#include <csignal>

namespace client
{
  namespace
  {

    volatile std::sig_atomic_t signal_seen = 0;

    extern "C" void note_signal (int)
    {
      signal_seen = 1;
    }

  } // namespace

  void catch_interrupts ()
  {
    struct sigaction action
    {
    };
    action.sa_handler = note_signal;
    sigemptyset (&action.sa_mask);
    // Interrupted system calls resume (the ORB retries those that do not); the handler is
    // reset, so a second signal takes the default action and ends the process.
    action.sa_flags = SA_RESTART | SA_RESETHAND;
    sigaction (SIGINT, &action, nullptr);
    sigaction (SIGTERM, &action, nullptr);
    // A reader that goes away (| head) must not end the client before it has ended its
    // query and logged out: a failed write is noticed instead.
    std::signal (SIGPIPE, SIG_IGN);
  }

  bool interrupted ()
  {
    return signal_seen != 0;
  }

  void stop_if_interrupted ()
  {
    if (interrupted ())
      throw Interrupted ();
  }

} // namespace client
