/*
 * Writes call outcomes to stderr, flushed one at a time under a mutex so that lines of concurrent
 * calls do not mix, with two atomic switches that any thread may flip.
 */
#include "Log.h"

#include <atomic>
#include <cstdio>
#include <mutex>

namespace peer
{
  namespace
  {
    std::atomic<bool> quiet_calls{ false };
    std::atomic<bool> results_logged{ false };
    std::mutex log_mutex;
  } // namespace

  void set_quiet (bool quiet)
  {
    quiet_calls = quiet;
  }

  void set_log_results (bool on)
  {
    results_logged = on;
  }
  bool log_results ()
  {
    return results_logged;
  }

  void log_line (const std::string &operation, const std::string &outcome)
  {
    // Matches the prefix, so "ok 3 event(s)" is dropped too.
    if (quiet_calls && outcome.compare (0, 2, "ok") == 0)
      return;
    std::lock_guard<std::mutex> lock (log_mutex);
    std::fprintf (stderr, "tovufm_peer: %s %s\n", operation.c_str (), outcome.c_str ());
    std::fflush (stderr);
  }

} // namespace peer
