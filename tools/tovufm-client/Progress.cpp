/*
 * Writes counts to standard error: update() sets shown_ once it first prints, after which even the
 * final page is reported, and the destructor then ends the terminal's rewritten line with a
 * newline.
 */
#include "Progress.h"

#include <unistd.h>

#include <cstdio>

namespace client
{

  Progress::Progress (bool enabled, std::string what)
    : enabled_ (enabled), terminal_ (::isatty (STDERR_FILENO) == 1), what_ (std::move (what))
  {
  }

  Progress::~Progress ()
  {
    if (shown_ && terminal_)
      std::fputc ('\n', stderr);
  }

  void Progress::update (long done, long total)
  {
    // A run that ends with its first page needs no progress.
    if (!enabled_ || (!shown_ && total >= 0 && done >= total))
      return;
    shown_ = true;
    // A total of 0 counts as 100%, which avoids dividing by it; 500 of 2000 gives 25%.
    if (total >= 0)
      std::fprintf (stderr, "%stovufm-client: %ld of %ld %s (%ld%%)%s", terminal_ ? "\r" : "", done,
                    total, what_.c_str (), total > 0 ? done * 100 / total : 100L,
                    terminal_ ? "" : "\n");
    else
      std::fprintf (stderr, "%stovufm-client: %ld %s%s", terminal_ ? "\r" : "", done,
                    what_.c_str (), terminal_ ? "" : "\n");
    std::fflush (stderr);
  }

} // namespace client
