// SIGINT and SIGTERM end a run in order: the handler only notes the signal; the command
// checks the note between calls (a page loop between pages), ends its query, logs out,
// writes what it has and exits with status 130. A call in progress completes or ends by
// its time-out first. A second signal ends the process at once.
#ifndef TOVUFM_CLIENT_INTERRUPT_H
#define TOVUFM_CLIENT_INTERRUPT_H

#include <stdexcept>

namespace client
{

  /// Installs the handlers; SIGPIPE is ignored, so a closed output is a failed write.
  void catch_interrupts ();
  /// True once SIGINT or SIGTERM has arrived.
  bool interrupted ();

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
