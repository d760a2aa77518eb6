// Runs the omniORB driver (peer/driver) once against the references in a directory and
// gives its exit status and what it printed.
#ifndef TOVUFM_TESTS_SKELETONS_DRIVER_PROCESS_H
#define TOVUFM_TESTS_SKELETONS_DRIVER_PROCESS_H

#include <string>
#include <vector>

struct DriverRun
{
  /// The exit status, or -1 when the driver did not exit normally (killed after the
  /// time limit, or not started).
  int status = -1;
  std::string output;
};

/// Writes manager.ior, supplier.ior and consumer.ior into a fresh directory, runs
/// "tovufm_peer_driver --ior-dir DIR" with @a args, waits at most @a seconds, and removes
/// the directory again.
DriverRun run_driver (const std::string &manager_ior, const std::string &supplier_ior,
                      const std::string &consumer_ior, const std::vector<std::string> &args,
                      int seconds = 60);

#endif /* TOVUFM_TESTS_SKELETONS_DRIVER_PROCESS_H */
