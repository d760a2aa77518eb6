// SIGINT and SIGTERM end a run at once and in order. The first signal gives up the call in
// flight (TAO::abandon_calls: its connection is closed, so no late reply is read) and
// notes the signal; the command stops at its next step, ends what it opened
// (endQueryAlarm, logout), each such goodbye with a deadline of its own, writes what it
// has as valid output and exits with 130 (SIGINT) or 143 (SIGTERM). A second signal gives
// up the goodbye in flight and skips those still to come; the output is never cut. Two
// signals within 100 ms (timeout(1) sends one to the process and one to its group) are one.
#ifndef TOVUFM_CLIENT_INTERRUPT_H
#define TOVUFM_CLIENT_INTERRUPT_H

#include <stdexcept>

namespace client
{

  /// Installs the handlers; SIGPIPE is ignored, so a closed output is a failed write. With
  /// @a give_up_calls false the first signal is only noted, for a command (watch) that takes
  /// its signals on a thread of its own and ends its calls itself.
  void catch_interrupts (bool give_up_calls = true);
  /// True once SIGINT or SIGTERM has arrived.
  bool interrupted ();
  /// True once a second one has: the server calls still to come are skipped.
  bool hurried ();
  /// The exit status for the signal that came first: 128 + its number.
  int interrupted_status ();

  /// Thrown by a command that stops early because of a signal.
  class Interrupted : public std::runtime_error
  {
  public:
    Interrupted () : std::runtime_error ("interrupted") {}
  };

  /// Throws Interrupted when a signal has arrived.
  void stop_if_interrupted ();

} // namespace client

#endif
