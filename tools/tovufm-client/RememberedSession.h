// Sessions remembered between runs: login stores the Wsid it opened, per profile (or per
// target without one), in $XDG_STATE_HOME/tovufm/ (~/.local/state without it), mode 0600;
// later commands use that session instead of logging in themselves, and logout ends and
// forgets it. A file that cannot be read as one is ignored with a warning, never trusted.
#ifndef TOVUFM_CLIENT_REMEMBERED_SESSION_H
#define TOVUFM_CLIENT_REMEMBERED_SESSION_H

#include <string>

namespace client
{

  struct RememberedSession
  {
    long wsid = 0;
    std::string target;
    std::string since; // when login opened it, ISO 8601 UTC
  };

  /// The file of the session for @a profile ("" for none) and @a target.
  std::string session_path (const std::string &profile, const std::string &target);

  /// Reads the session at @a path into @a out: false when there is none, or when the file
  /// is damaged or for another target (then, unless @a quiet, a warning says so).
  bool recall_session (const std::string &path, const std::string &target, bool quiet,
                       RememberedSession &out);
  /// Stores @a session at @a path (its directories made as needed, mode 0700; the file 0600,
  /// written whole or not at all). A failure is a warning: the session stays open anyway.
  void remember_session (const std::string &path, const RememberedSession &session);
  /// Removes the file at @a path, if any.
  void forget_session (const std::string &path);

} // namespace client

#endif
