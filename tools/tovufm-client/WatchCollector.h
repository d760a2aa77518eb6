// The collector behind `tovufm-client watch`: it serves an AlarmConsumer, opens a session
// (log in, subscribe, resynchronise) and keeps it with a hand-shake every heartbeat. When
// anything breaks (a failed call or hand-shake, disconnectConsumer from the server, the
// server gone) it tries again after 1 s, doubling the pause up to 60 s, with a new login,
// subscription and resynchronisation, so no alarm raised meanwhile is missed. A stop
// (SIGINT, SIGTERM, --count, --duration) withdraws the subscription, logs out and writes a
// one-line summary to standard error.
#ifndef TOVUFM_CLIENT_WATCH_COLLECTOR_H
#define TOVUFM_CLIENT_WATCH_COLLECTOR_H

#include <chrono>
#include <string>
#include <vector>

#include "WatchSession.h"

namespace client
{

  struct CollectorSettings
  {
    SessionSettings session;
    std::vector<std::string> orb_args; // argv[0] first
    std::string listen;                // HOST:PORT; "" for the ORB's default
    std::string ior_file;              // where to write the consumer's reference; "" for nowhere
    std::chrono::milliseconds heartbeat{ 30000 };
    long count = 0;                          // pushed events to take; 0 for no limit
    std::chrono::milliseconds duration{ 0 }; // 0 for no limit
    bool json = false;
    bool headers = true; // table: the header row
    std::vector<std::string> columns;
  };

  /// Runs the collector; returns the exit status: 0 after a stop; 1 when a write to the output
  /// failed; 3 when the target is not a fault manager and 4 when the server refuses the very
  /// first session (its login, supplier, subscription or query).
  int run_collector (const CollectorSettings &settings);

} // namespace client

#endif
