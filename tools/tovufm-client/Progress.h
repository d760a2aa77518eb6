// Progress of a long page run on standard error: one line rewritten in place on a terminal,
// a line per page otherwise (when asked for with --progress).
#ifndef TOVUFM_CLIENT_PROGRESS_H
#define TOVUFM_CLIENT_PROGRESS_H

#include <string>

namespace client
{

  class Progress
  {
  public:
    Progress (bool enabled, std::string what);
    ~Progress ();
    /// @a done of @a total fetched; total < 0 when unknown.
    void update (long done, long total);

  private:
    bool enabled_;
    bool terminal_;
    bool shown_ = false;
    std::string what_;
  };

} // namespace client

#endif
