// The command line: options of the form --name VALUE, --name=VALUE or --flag, and
// positional words. Every problem is a UsageError, which ends the run with exit status 2
// and its one-line message.
#ifndef TOVUFM_CLIENT_ARGUMENTS_H
#define TOVUFM_CLIENT_ARGUMENTS_H

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace client
{

  class UsageError : public std::runtime_error
  {
  public:
    using std::runtime_error::runtime_error;
  };

  struct OptionSpec
  {
    const char *name;       // "--page-size"
    const char *value_name; // "N"; nullptr for a flag
    const char *help;
    bool repeatable = false;
    const char *short_name = nullptr; // "-o": the same option in one letter
  };

  /// True when @a arg names @a spec: its long name, or its short name when it has one.
  inline bool names_option (const std::string &arg, const OptionSpec &spec)
  {
    return arg == spec.name || (spec.short_name && arg == spec.short_name);
  }

  class ParsedArgs
  {
  public:
    bool has (const std::string &name) const { return values_.count (name) != 0; }
    /// The value of an option given once (or its last value); @a fallback when absent.
    std::string value (const std::string &name, const std::string &fallback = "") const;
    /// Every value of a repeatable option, in order.
    std::vector<std::string> values (const std::string &name) const;
    /// Every value, each also split at commas ("--level 1,2 --level 3" gives 1 2 3); an
    /// empty item ("1,,2") is a UsageError.
    std::vector<std::string> list (const std::string &name) const;

    std::vector<std::string> positional;

  private:
    friend ParsedArgs
    parse_arguments (const std::vector<std::string> &, const std::vector<const OptionSpec *> &);
    std::map<std::string, std::vector<std::string>> values_;
  };

  /// Parses @a args against @a specs. "--" ends the options.
  ParsedArgs parse_arguments (const std::vector<std::string> &args,
                              const std::vector<const OptionSpec *> &specs);

  /// Strict numbers: the whole text, within the type's range; the message names @a what.
  long parse_long (const std::string &text, const std::string &what);
  short parse_short (const std::string &text, const std::string &what);
  /// Exactly one character.
  char parse_char (const std::string &text, const std::string &what);

} // namespace client

#endif
