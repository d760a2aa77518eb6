// Runs one program of the omniORB side for a test: reads the first line it prints, waits
// for its exit with a time limit, and ends it when the test is done.
#ifndef TOVU_TESTS_IDL_COMPILER_CHILD_PROGRAM_H
#define TOVU_TESTS_IDL_COMPILER_CHILD_PROGRAM_H

#include <sys/types.h>

#include <string>
#include <vector>

class ChildProgram
{
public:
  /// Starts @a argv[0] with @a argv; its standard output comes through a pipe.
  explicit ChildProgram (const std::vector<std::string> &argv);
  /// SIGTERM, then SIGKILL when it has not exited within seconds.
  ~ChildProgram ();

  ChildProgram (const ChildProgram &) = delete;
  ChildProgram &operator= (const ChildProgram &) = delete;

  /// The next line of its output without the newline, or "" when it ended first or
  /// nothing came within @a seconds.
  std::string read_line (int seconds = 30);

  /// Its exit status, or -1 when it did not exit normally within @a seconds (it is then
  /// killed).
  int wait (int seconds = 60);

private:
  pid_t pid_ = -1;
  int output_ = -1;
  std::string pending_;
};

#endif
