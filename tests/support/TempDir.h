// A scratch directory for a test's files. Header-only, as PeerProcess.cpp, which uses it,
// is also built on its own into programs that do not link the test support library.
#ifndef TOVUFM_TESTS_SUPPORT_TEMP_DIR_H
#define TOVUFM_TESTS_SUPPORT_TEMP_DIR_H

#include <cstdlib>
#include <string>
#include <vector>

/// Makes a new directory "$TMPDIR/NAME-XXXXXX" (/tmp when TMPDIR is unset or empty) and
/// returns its path; an empty string, with errno set, if mkdtemp fails.
inline std::string
make_temp_dir (const std::string &name)
{
  const char *tmp = std::getenv ("TMPDIR");
  std::string pattern = std::string (tmp && *tmp ? tmp : "/tmp") + "/" + name + "-XXXXXX";
  std::vector<char> buffer (pattern.begin (), pattern.end ());
  buffer.push_back ('\0');
  if (!::mkdtemp (buffer.data ()))
    return std::string ();
  return buffer.data ();
}

#endif
