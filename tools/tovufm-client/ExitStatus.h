// The client's exit statuses, with their meanings for --help and the manual page: one
// table, so that what the client does and what it says it does cannot drift apart.
#ifndef TOVUFM_CLIENT_EXIT_STATUS_H
#define TOVUFM_CLIENT_EXIT_STATUS_H

namespace client
{

  enum ExitStatus
  {
    ok = 0,
    local_failure = 1,
    usage = 2,
    corba_failure = 3,
    server_result = 4,
    missed_alarms = 5, // watch: the push channel missed alarms that a resync found
    by_sigint = 130,   // 128 + the signal's number
    by_sigterm = 143,
  };

  struct ExitStatusMeaning
  {
    ExitStatus status;
    const char *meaning;
  };

  inline constexpr ExitStatusMeaning exit_statuses[] = {
    { ok, "done" },
    { local_failure, "a local failure (out of memory, an output that cannot be written, ...)" },
    { usage, "a usage error: one line on standard error names the problem" },
    { corba_failure, "a CORBA failure: one line names what failed, the reason and the exception" },
    { server_result,
      "a result from the server other than success (0); see \"results\" in the output" },
    { missed_alarms,
      "watch: alarms came only through a resynchronisation (the push channel missed them)" },
    { by_sigint, "interrupted by SIGINT, after ending the query and logging out" },
    { by_sigterm, "interrupted by SIGTERM, the same way" },
  };

} // namespace client

#endif
