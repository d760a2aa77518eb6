// Completion scripts for bash, zsh and fish, made from the command table like --help: the
// commands, their options, the values of options with a fixed set of them, the field
// names of --columns, file names where an option takes a file, and the profiles of the
// configuration (asked of the client itself when completing).
#ifndef TOVUFM_CLIENT_COMPLETION_H
#define TOVUFM_CLIENT_COMPLETION_H

#include <ostream>
#include <string>
#include <vector>

namespace client
{

  /// The shells a script is written for: "bash", "zsh", "fish".
  const std::vector<std::string> &completion_shells ();
  /// Writes the script for @a shell (one of completion_shells ()).
  void write_completion (std::ostream &out, const std::string &shell);

} // namespace client

#endif
