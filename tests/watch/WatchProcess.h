// Runs `tovufm-client watch` in the background for a test: its output goes to files the
// test reads while it runs; the test signals it and waits for its end.
#ifndef TOVUFM_TESTS_WATCH_WATCH_PROCESS_H
#define TOVUFM_TESTS_WATCH_WATCH_PROCESS_H

#include <sys/types.h>

#include <chrono>
#include <functional>
#include <map>
#include <string>
#include <vector>

class WatchProcess
{
public:
  /// Starts @a executable with @a args; the environment is this process's without any
  /// TOVUFM_ variable, plus @a env. Its standard output goes to @a stdout_path when given.
  WatchProcess (const std::string &executable, const std::vector<std::string> &args,
                const std::map<std::string, std::string> &env, const std::string &stdout_path = "");
  /// Kills it when it still runs.
  ~WatchProcess ();
  WatchProcess (const WatchProcess &) = delete;
  WatchProcess &operator= (const WatchProcess &) = delete;

  std::string out () const;
  std::string err () const;
  std::vector<std::string> out_lines () const;

  /// Waits until @a ready holds for the output so far (true) or @a timeout passes (false).
  bool wait_for (const std::function<bool (const std::string &out, const std::string &err)> &ready,
                 std::chrono::milliseconds timeout);

  void signal (int signal_number);
  /// The exit status once it exits within @a timeout; -1 when it was killed for not
  /// exiting, or ended by a signal.
  int wait (std::chrono::milliseconds timeout);
  bool running ();

private:
  std::string dir_;
  pid_t pid_ = -1;
  int status_ = -1;
};

/// A loopback port that was free a moment ago.
unsigned short free_port ();

/// The lines of @a text.
std::vector<std::string> lines_of (const std::string &text);

/// Evaluates the Python expression @a expr with `rows` bound to the list of objects that
/// json.loads makes of each line of @a json_lines (one per line, as a log shipper reads
/// them); throws std::runtime_error when a line does not parse.
std::string json_lines_eval (const std::string &json_lines, const std::string &expr);

#endif
