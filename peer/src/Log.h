// One line per call on stderr. Lines never carry message bodies in full and
// never a security token.
#ifndef TOVUFM_PEER_LOG_H
#define TOVUFM_PEER_LOG_H

#include <string>

namespace peer
{

  // Suppresses the lines of successful calls (mismatches and errors still show).
  void set_quiet (bool quiet);

  // Appends the long result of each call to its "ok" line (sim mode).
  void set_log_results (bool on);
  bool log_results ();

  void log_line (const std::string &operation, const std::string &outcome);

} // namespace peer

#endif
