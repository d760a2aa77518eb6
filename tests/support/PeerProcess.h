// Starts the omniORB test peer for one test and stops it again.
//
//   PeerProcess peer(TOVUFM_PEER_PATH);          // waits for "ready"
//   auto manager = orb->string_to_object(peer.manager_ior().c_str());
//   ...                                           // destructor: SIGTERM, then SIGKILL
//
// Plain C++17 and POSIX; no ORB.
#ifndef TOVUFM_TESTS_SUPPORT_PEER_PROCESS_H
#define TOVUFM_TESTS_SUPPORT_PEER_PROCESS_H

#include <sys/types.h>

#include <chrono>
#include <string>
#include <vector>

class PeerProcess
{
public:
  struct Options
  {
    std::string mode = "check";          // "check" or "sim"
    std::vector<std::string> extra_args; // e.g. {"--quiet"} or "-ORBtraceLevel", "10"
    std::string stderr_path;             // empty: inherit; else the peer's stderr goes there
    std::chrono::milliseconds ready_timeout{ 10000 };
  };

  // Starts `executable` with a fresh temporary IOR directory and waits for its
  // ready file. Throws std::runtime_error if it exits or is not ready in time.
  explicit PeerProcess (const std::string &executable);
  PeerProcess (const std::string &executable, const Options &options);
  ~PeerProcess ();

  PeerProcess (const PeerProcess &) = delete;
  PeerProcess &operator= (const PeerProcess &) = delete;

  const std::string &manager_ior () const { return manager_ior_; }
  const std::string &supplier_ior () const { return supplier_ior_; }
  const std::string &consumer_ior () const { return consumer_ior_; }
  const std::string &echo_ior () const { return echo_ior_; }
  const std::string &control_ior () const { return control_ior_; }
  const std::string &ior_dir () const { return dir_; }
  pid_t pid () const { return pid_; }

  // True while the process has not exited.
  bool running ();

  // For a failure's message: "still runs", "exited with status 1", "was killed by signal 11
  // (Segmentation fault)", or that its end was not seen.
  std::string describe ();

  // SIGTERM, up to `grace` for the exit, then SIGKILL. Returns the wait status
  // of the exit (as from waitpid), -1 if it is unknown. Idempotent.
  int stop (std::chrono::milliseconds grace = std::chrono::milliseconds (5000));

private:
  void start (const std::string &executable, const Options &options);
  std::string read_ior (const char *name) const;
  void remove_dir ();

  std::string dir_;
  pid_t pid_ = -1;
  int status_ = -1;
  std::string manager_ior_, supplier_ior_, consumer_ior_, echo_ior_, control_ior_;
};

#endif
