// `tovufm-client watch` on the collector engine: one server, its pushes queued and
// written by a thread of their own (WatchFeed), a stop on SIGINT, SIGTERM, --count,
// --duration or a failed write, then the goodbyes (disconnectSupplier, logout), the rest
// of the queue and a one-line summary on standard error.
#ifndef TOVUFM_CLIENT_WATCH_COLLECTOR_H
#define TOVUFM_CLIENT_WATCH_COLLECTOR_H

#include <chrono>
#include <string>
#include <vector>

#include "ServerSettings.h"

namespace client
{

  struct CollectorSettings
  {
    collector::ServerSettings server;
    collector::EngineSettings engine;
    std::string ior_file;                // where to write the consumer's reference; "" for nowhere
    std::size_t queue_limit = 64u << 20; // octets waiting to be printed
    long count = 0;                      // pushed events to take; 0 for no limit
    std::chrono::milliseconds duration{ 0 }; // 0 for no limit
    /// After a signal, each goodbye (disconnectSupplier, logout) waits this long at most.
    std::chrono::milliseconds goodbye_deadline{ 2000 };
    bool json = false;
    bool headers = true; // table: the header row
    std::vector<std::string> columns;
  };

  /// How a run of the collector ended.
  struct CollectorRun
  {
    int status;
    /// The result with which the server refused the very first session; 0 when it did not.
    long refused_with = 0;
  };

  /// Runs the collector; its status: 0 after a stop; 130 or 143 after SIGINT
  /// or SIGTERM (the calls in flight given up, then the goodbyes with goodbye_deadline
  /// each; a second signal skips those still to come); 1 when a write to the output
  /// failed; 3 when the target is not a fault manager, 4 when the server refuses the very
  /// first session (its login, supplier, subscription or query); 5 when pushes were missed:
  /// a resynchronisation after a gap brought alarms no push did (or, without
  /// resynchronisation, the subscription was broken or withdrawn at some time). A target
  /// that cannot be read on the first try is a UsageError.
  CollectorRun run_collector (const CollectorSettings &settings);

} // namespace client

#endif
