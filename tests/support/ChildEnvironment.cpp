/*
 * Copies environ entry by entry, dropping names that begin with TOVUFM_, then appends extra
 * unfiltered, so its own TOVUFM_ variables stay.
 */
#include "ChildEnvironment.h"

#include <cstring>

extern char **environ;

std::vector<std::string>
child_environment (const std::map<std::string, std::string> &extra)
{
  std::vector<std::string> envs;
  for (char **e = environ; *e; ++e)
    if (std::strncmp (*e, "TOVUFM_", 7) != 0)
      envs.push_back (*e);
  for (const auto &[k, v] : extra)
    envs.push_back (k + "=" + v);
  return envs;
}
