// Runs the tovufm-client executable for a test and gathers what it wrote.
#ifndef TOVUFM_TESTS_TOOLS_CLIENT_PROCESS_H
#define TOVUFM_TESTS_TOOLS_CLIENT_PROCESS_H

#include <map>
#include <string>
#include <vector>

struct ClientRun
{
  int status = -1; // exit status; -1 when it did not exit normally
  std::string out;
  std::string err;
  /// The lines of standard error.
  std::vector<std::string> err_lines () const;
};

/// Runs @a executable with @a args. The environment is this process's without any
/// TOVUFM_ variable, plus @a env; @a input is its standard input. Killed after 60 s.
ClientRun
run_client (const std::string &executable, const std::vector<std::string> &args,
            const std::map<std::string, std::string> &env = {}, const std::string &input = "");

/// A client run that a test watches while it runs: its standard output is read as it
/// comes, and it can be sent a signal. Killed by the destructor if still running.
class ClientProcess
{
public:
  ClientProcess (const std::string &executable, const std::vector<std::string> &args,
                 const std::map<std::string, std::string> &env = {});
  ~ClientProcess ();
  ClientProcess (const ClientProcess &) = delete;
  ClientProcess &operator= (const ClientProcess &) = delete;

  /// Reads standard output until it holds a whole line (true) or ends (false); at most 60 s.
  bool wait_for_line ();
  /// Reads standard output until it holds @a text followed by a line end (true) or ends
  /// (false); at most 60 s.
  bool wait_for_line_with (const std::string &text);
  /// What standard output held so far.
  const std::string &output () const { return out_; }
  void signal (int number);
  /// Closes the reading end of standard output, as a reader that has had enough does.
  void close_output ();
  /// Reads the rest of the output, waits for the exit (at most 60 s, then SIGKILL) and
  /// returns the run; out holds everything read, the first lines included.
  ClientRun finish ();

private:
  bool read_some (int timeout_ms);

  int pid_ = -1;
  int out_fd_ = -1;
  std::string err_path_;
  std::string out_;
};

/// Runs python3 with @a program (which reads the file named by sys.argv[1], holding @a
/// input) and returns what it printed, without the final newline; throws
/// std::runtime_error when it fails.
std::string python_eval (const std::string &input, const std::string &program);

/// Evaluates the Python expression @a expr with `d` bound to the JSON document @a json
/// (json.load, which rejects anything that is not valid JSON) and returns what it printed,
/// without the final newline. Throws std::runtime_error when the document does not parse.
std::string json_eval (const std::string &json, const std::string &expr);

#endif
