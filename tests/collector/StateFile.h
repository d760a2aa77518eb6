// What the collector's tests share: a temporary directory, an alarm, waiting for a
// condition, reading a file whole.
#ifndef TOVUFM_TESTS_COLLECTOR_STATE_FILE_H
#define TOVUFM_TESTS_COLLECTOR_STATE_FILE_H

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <thread>

#include "TovufmC.h"

namespace collector_test
{

  class TempDir
  {
  public:
    TempDir ()
    {
      std::string pattern =
        (std::filesystem::temp_directory_path () / "collector.XXXXXX").string ();
      path_ = mkdtemp (pattern.data ());
    }
    ~TempDir () { std::filesystem::remove_all (path_); }
    std::string file (const std::string &name) const { return (path_ / name).string (); }

  private:
    std::filesystem::path path_;
  };

  /// An alarm with the fields the tests vary; the rest as a server would fill them.
  inline Tovufm::AlmRecord
  alarm (CORBA::Long csn, char level = '1', char restore = '0', const char *fdn = "NE=1")
  {
    Tovufm::AlmRecord r;
    r.Csn = csn;
    r.Category = '1';
    r.FDN = fdn;
    r.NE.NEType = 5;
    r.NE.NEFdn = "NE=1";
    r.Level = level;
    r.Restore = restore;
    r.Confirm = '0';
    r.Type = '2';
    r.DevCsn = csn + 1000;
    r.Id = 77;
    r.LinkType = 0;
    r.ReasonId = 3;
    return r;
  }

  /// Waits until @a done holds (true) or @a limit passes (false); generous limits, since
  /// the tests run beside many builds.
  inline bool eventually (const std::function<bool ()> &done,
                          std::chrono::seconds limit = std::chrono::seconds (60))
  {
    const auto deadline = std::chrono::steady_clock::now () + limit;
    while (!done ())
      {
        if (std::chrono::steady_clock::now () > deadline)
          return false;
        std::this_thread::sleep_for (std::chrono::milliseconds (20));
      }
    return true;
  }

  inline std::string slurp (const std::string &path)
  {
    std::ifstream in (path, std::ios::binary);
    return std::string (std::istreambuf_iterator<char> (in), {});
  }

} // namespace collector_test

#endif
