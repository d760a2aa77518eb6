// The command-line and environment handling both benchmark clients share: options of
// their own taken out of argv before Google Benchmark sees it, and the peer's stringified
// references read from the files it writes. Nothing here depends on an ORB.
#ifndef TOVUFM_BENCH_OPTIONS_H
#define TOVUFM_BENCH_OPTIONS_H

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

namespace bench_options
{
  /// The first line of the file at @a path; empty if it cannot be read.
  inline std::string read_first_line (const std::string &path)
  {
    std::ifstream in (path);
    std::string line;
    std::getline (in, line);
    return line;
  }

  // Takes "--name=value" (or "--name value") out of argv; empty if absent.
  inline std::string take_option (int &argc, char **argv, const char *name)
  {
    const std::string prefix = std::string ("--") + name;
    for (int i = 1; i < argc; ++i)
      {
        std::string value;
        int used = 0;
        if (std::strncmp (argv[i], (prefix + "=").c_str (), prefix.size () + 1) == 0)
          {
            value = argv[i] + prefix.size () + 1;
            used = 1;
          }
        else if (prefix == argv[i] && i + 1 < argc)
          {
            value = argv[i + 1];
            used = 2;
          }
        if (used)
          {
            for (int j = i; j + used <= argc; ++j)
              argv[j] = argv[j + used];
            argc -= used;
            return value;
          }
      }
    return {};
  }

  /// The value of the environment variable @a name; empty if unset.
  inline std::string from_env (const char *name)
  {
    const char *v = std::getenv (name);
    return v ? v : "";
  }
}

#endif /* TOVUFM_BENCH_OPTIONS_H */
