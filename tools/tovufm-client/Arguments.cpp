/*
 * Parses the command line in one pass and turns single texts into numbers or characters.
 * parse_arguments matches the words against the option specs and stores each value under the long
 * option name, so lookups in ParsedArgs need only that name. The converters take a plain text and
 * a label for their messages and know nothing of options. Bad input is thrown as a UsageError
 * where it is found, so a partly filled ParsedArgs is not returned.
 */
#include "Arguments.h"

#include <cerrno>
#include <climits>
#include <cstdlib>

#include "Report.h"
#include "Suggest.h"

namespace client
{

  // An option given as --name= has an empty value, and that is returned rather than the fallback.
  std::string ParsedArgs::value (const std::string &name, const std::string &fallback) const
  {
    auto it = values_.find (name);
    return it == values_.end () || it->second.empty () ? fallback : it->second.back ();
  }

  std::vector<std::string> ParsedArgs::values (const std::string &name) const
  {
    auto it = values_.find (name);
    return it == values_.end () ? std::vector<std::string> () : it->second;
  }

  std::vector<std::string> ParsedArgs::list (const std::string &name) const
  {
    std::vector<std::string> out;
    for (const auto &v : values (name))
      for (auto &part : split_items (v, name))
        out.push_back (part);
    return out;
  }

  ParsedArgs parse_arguments (const std::vector<std::string> &args,
                              const std::vector<const OptionSpec *> &specs)
  {
    ParsedArgs parsed;
    bool options_done = false;
    for (std::size_t i = 0; i < args.size (); ++i)
      {
        const std::string &arg = args[i];
        if (options_done || arg.size () < 2 || arg[0] != '-' || arg == "-")
          {
            parsed.positional.push_back (arg);
            continue;
          }
        if (arg == "--")
          {
            options_done = true;
            continue;
          }
        // Only the name is ever repeated in a message: a value may be something secret that
        // was put on the command line by mistake.
        const std::size_t eq = arg.find ('=');
        const OptionSpec *spec = nullptr;
        // The loop runs on after a match, so if two specs share a name the later one wins.
        for (const OptionSpec *s : specs)
          if (names_option (arg.substr (0, eq), *s))
            spec = s;
        // Values are kept under the long name, whichever name was given.
        const std::string name = spec ? std::string (spec->name) : arg.substr (0, eq);
        if (!spec)
          {
            if (name == "--token")
              throw UsageError (
                "the token is never taken from the command line (other users can "
                "read it there): set TOVUFM_TOKEN or TOVUFM_TOKEN_FILE, or give --token-file");
            std::vector<std::string> names;
            for (const OptionSpec *s : specs)
              names.push_back (s->name);
            throw UsageError ("unknown option " + name + did_you_mean (name, names)
                              + " (see --help)");
          }
        std::string value;
        if (spec->value_name)
          {
            if (eq != std::string::npos)
              {
                // Only the first '=' splits: --target=a=b gives "a=b".
                value = arg.substr (eq + 1);
              }
            else
              {
                if (i + 1 >= args.size ())
                  throw UsageError ("option " + name + " needs a value " + spec->value_name);
                // The next word is taken as it is, even if it starts with '-', and i moves past it
                // so that it is not parsed again.
                value = args[++i];
              }
          }
        else if (eq != std::string::npos)
          {
            throw UsageError ("option " + name + " takes no value");
          }
        // A flag stores an empty text here, which makes has() true and lets a repeat be noticed.
        // "-o json --output csv" counts as a repeat too, since both use one slot.
        auto &slot = parsed.values_[name];
        if (!slot.empty () && !spec->repeatable)
          throw UsageError ("option " + name + " given more than once");
        slot.push_back (value);
      }
    return parsed;
  }

  long parse_long (const std::string &text, const std::string &what)
  {
    // strtoll sets errno on overflow but does not clear it on success.
    errno = 0;
    char *end = nullptr;
    const long long v = std::strtoll (text.c_str (), &end, 10);
    // Empty text leaves end at the terminator, so it needs its own test. strtoll skips leading
    // blanks, hence the search for them.
    if (text.empty () || *end != '\0' || errno == ERANGE || v < INT32_MIN || v > INT32_MAX
        || text.find_first_of (" \t") != std::string::npos)
      throw UsageError (what + ": '" + text + "' is not a number from " + std::to_string (INT32_MIN)
                        + " to " + std::to_string (INT32_MAX));
    return static_cast<long> (v);
  }

  short parse_short (const std::string &text, const std::string &what)
  {
    // 40000 passes parse_long and is refused below with the short range; 3000000000 is refused
    // inside it with the wider one.
    const long v = parse_long (text, what);
    if (v < SHRT_MIN || v > SHRT_MAX)
      throw UsageError (what + ": '" + text + "' is not a number from " + std::to_string (SHRT_MIN)
                        + " to " + std::to_string (SHRT_MAX));
    return static_cast<short> (v);
  }

  char parse_char (const std::string &text, const std::string &what)
  {
    if (text.size () != 1)
      throw UsageError (what + ": '" + text + "' is not a single character");
    return text[0];
  }

} // namespace client
