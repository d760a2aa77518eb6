// The collector daemon: reads the configuration, opens the state, starts the sinks, the
// HTTP endpoint and one engine session per server, then waits for signals. SIGHUP reads the
// configuration again (added servers start, removed ones unsubscribe and log out, changed
// ones restart, the others are not touched) and opens the JSON Lines file anew; SIGTERM and
// SIGINT stop it: the subscriptions are withdrawn, the sessions logged out, and the sinks
// given a few seconds to deliver what is in the log.
#ifndef TOVUFM_COLLECTOR_DAEMON_H
#define TOVUFM_COLLECTOR_DAEMON_H

#include <string>

namespace collector
{

  /// Exit statuses, as `tovufm-client watch` gives them.
  enum ExitStatus
  {
    exit_stopped = 0,
    exit_state_failed = 1, // the state file (or a sink's file) cannot be used
    exit_usage = 2         // the command line or the configuration
  };

  /// Runs the daemon with the configuration at @a config_path until SIGTERM or SIGINT.
  int run_daemon (const std::string &config_path);

  /// Reads and checks the configuration as run_daemon would, starting nothing; writes what
  /// it found (or the fault) and returns exit_stopped or exit_usage.
  int check_config (const std::string &config_path);

} // namespace collector

#endif
