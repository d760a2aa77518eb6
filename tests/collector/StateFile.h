// A state file in a fresh temporary directory, removed with it.
#ifndef TOVUFM_TESTS_COLLECTOR_STATE_FILE_H
#define TOVUFM_TESTS_COLLECTOR_STATE_FILE_H

#include <cstdlib>
#include <filesystem>
#include <string>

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

} // namespace collector_test

#endif
