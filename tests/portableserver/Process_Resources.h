// What the test process holds now, from /proc/self: memory, threads, descriptors. The
// server under test runs in the process, so these are the server's (and the test's).
#ifndef TOVUFM_TEST_PROCESS_RESOURCES_H
#define TOVUFM_TEST_PROCESS_RESOURCES_H

#include <cstddef>
#include <filesystem>
#include <fstream>
#include <string>

namespace echo_test
{
  /// A field of /proc/self/status ("VmRSS:", "Threads:" ...), its number; -1 if absent.
  inline long process_status (const char *field)
  {
    std::ifstream status ("/proc/self/status");
    std::string word;
    while (status >> word)
      if (word == field)
        {
          long n = 0;
          status >> n;
          return n;
        }
    return -1;
  }

  inline long vm_size_kib ()
  {
    return process_status ("VmSize:");
  }
  inline long rss_kib ()
  {
    return process_status ("VmRSS:");
  }
  /// The peak resident memory since the last reset_peak_rss (), in KiB.
  inline long peak_rss_kib ()
  {
    return process_status ("VmHWM:");
  }
  inline long thread_count ()
  {
    return process_status ("Threads:");
  }

  inline void reset_peak_rss ()
  {
    std::ofstream ("/proc/self/clear_refs") << "5";
  }

  inline std::size_t open_descriptors ()
  {
    std::size_t n = 0;
    for (auto it = std::filesystem::directory_iterator ("/proc/self/fd");
         it != std::filesystem::directory_iterator (); ++it)
      ++n;
    return n;
  }
}

#endif /* TOVUFM_TEST_PROCESS_RESOURCES_H */
