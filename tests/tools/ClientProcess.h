// Runs the tovufm-client executable for a test and gathers what it wrote.
#ifndef TOVUFM_TESTS_TOOLS_CLIENT_PROCESS_H
#define TOVUFM_TESTS_TOOLS_CLIENT_PROCESS_H

#include <map>
#include <string>
#include <vector>

struct ClientRun {
  int status = -1;  // exit status; -1 when it did not exit normally
  std::string out;
  std::string err;
  /// The lines of standard error.
  std::vector<std::string> err_lines() const;
};

/// Runs @a executable with @a args. The environment is this process's without any
/// TOVUFM_ variable, plus @a env; @a input is its standard input. Killed after 60 s.
ClientRun run_client(const std::string &executable, const std::vector<std::string> &args,
                     const std::map<std::string, std::string> &env = {}, const std::string &input = "");

/// Evaluates the Python expression @a expr with `d` bound to the JSON document @a json
/// (json.load, which rejects anything that is not valid JSON) and returns what it printed,
/// without the final newline. Throws std::runtime_error when the document does not parse.
std::string json_eval(const std::string &json, const std::string &expr);

#endif
