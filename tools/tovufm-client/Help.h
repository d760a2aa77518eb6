// Everything the client says about itself, made from the one command table: --help for the
// overview, a group and a command, and the man page (the completion scripts, in
// Completion.h, are made from the same table). What one shows, the others show too.
#ifndef TOVUFM_CLIENT_HELP_H
#define TOVUFM_CLIENT_HELP_H

#include <ostream>
#include <string>
#include <vector>

#include "Commands.h"

namespace client
{

  extern const char *const program;

  void print_overview (std::ostream &out);
  void print_command_help (std::ostream &out, const Command &command);
  /// The commands of a group ("comment": get, add, update).
  void print_group_help (std::ostream &out, const std::string &group);
  void print_version (std::ostream &out);

  /// tovufm-client.1 in roff (man(7)).
  void write_man_page (std::ostream &out);
  /// tovufm.7: what the codes mean, the thread model, time-outs, the shutdown order.
  void write_overview_page (std::ostream &out);
  /// @a text for roff: backslashes and hyphens escaped, no line starting a request.
  std::string roff_text (const std::string &text);
  /// The first words of the commands ("query", "comment"), each once, in table order.
  std::vector<std::string> first_words ();
  /// The members of a group ("get", "add", "update" for "comment"); empty when @a word is
  /// no group.
  std::vector<std::string> group_members (const std::string &word);

} // namespace client

#endif
