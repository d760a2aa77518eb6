#include "JsonLinesSink.h"

#include <cerrno>
#include <cstring>

namespace collector
{

  JsonLinesSink::JsonLinesSink (std::string path) : path_ (std::move (path))
  {
    open ();
  }

  JsonLinesSink::~JsonLinesSink ()
  {
    close ();
  }

  void JsonLinesSink::open ()
  {
    if (path_ == "-")
      {
        file_ = stdout;
        return;
      }
    file_ = std::fopen (path_.c_str (), "ae");
    if (!file_)
      throw SinkError (path_ + ": " + std::strerror (errno));
  }

  void JsonLinesSink::close ()
  {
    if (file_ && file_ != stdout)
      std::fclose (file_);
    file_ = nullptr;
  }

  void JsonLinesSink::deliver (const std::vector<Event> &events)
  {
    if (reopen_.exchange (false) || !file_)
      {
        close ();
        open ();
      }
    for (const Event &e : events)
      {
        const std::string line = event_json (e) + '\n';
        if (std::fwrite (line.data (), 1, line.size (), file_) != line.size ())
          break;
      }
    if (std::fflush (file_) != 0 || std::ferror (file_))
      {
        const int error = errno;
        std::clearerr (file_);
        // A file is opened anew for the next try (a disk that was full may have room).
        if (file_ != stdout)
          close ();
        throw SinkError ((path_ == "-" ? std::string ("standard output") : path_) + ": "
                         + std::strerror (error));
      }
  }

} // namespace collector
