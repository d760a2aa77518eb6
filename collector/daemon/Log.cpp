#include "Log.h"

#include <cstdio>
#include <mutex>

#include "Value.h"

namespace collector
{

  void log_line (const std::string &text)
  {
    static std::mutex mutex;
    // Text from a server (a reason, a result) cannot move the cursor or forge lines.
    const std::string line = "tovufm-collector: " + client::printable (text) + '\n';
    std::lock_guard<std::mutex> lock (mutex);
    std::fwrite (line.data (), 1, line.size (), stderr);
    std::fflush (stderr);
  }

} // namespace collector
