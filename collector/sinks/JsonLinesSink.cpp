#include "JsonLinesSink.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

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
    resume_after_last_line ();
    file_ = std::fopen (path_.c_str (), "ae");
    if (!file_)
      throw SinkError (path_ + ": " + std::strerror (errno));
  }

  void JsonLinesSink::resume_after_last_line ()
  {
    struct stat st;
    if (::stat (path_.c_str (), &st) != 0 || !S_ISREG (st.st_mode) || st.st_size == 0)
      return; // new, or a pipe: nothing to look back at
    std::FILE *in = std::fopen (path_.c_str (), "re");
    if (!in)
      return;
    // A line is far shorter than this; the last whole one lies within it.
    const long tail = static_cast<long> (std::min<off_t> (st.st_size, 1 << 20));
    std::string text (static_cast<std::size_t> (tail), '\0');
    const bool read = std::fseek (in, -tail, SEEK_END) == 0
                      && std::fread (text.data (), 1, text.size (), in) == text.size ();
    std::fclose (in);
    if (!read)
      return;
    const auto end = text.rfind ('\n');
    if (end + 1 != text.size ())
      {
        // Half a line, from a crash in the middle of a write: its events follow again.
        if (end == std::string::npos && st.st_size > tail)
          return; // no line this sink writes is that long: not its file
        const off_t whole =
          st.st_size - tail + (end == std::string::npos ? 0 : static_cast<off_t> (end + 1));
        if (::truncate (path_.c_str (), whole) != 0)
          throw SinkError (path_ + ": " + std::strerror (errno));
        if (end == std::string::npos)
          return;
      }
    const auto begin = text.rfind ('\n', end == 0 ? std::string::npos : end - 1);
    const std::string last = text.substr (begin == std::string::npos ? 0 : begin + 1);
    static const std::string lead = "{\"seq\":";
    if (last.compare (0, lead.size (), lead) == 0)
      written_ = std::max<std::int64_t> (written_, std::atoll (last.c_str () + lead.size ()));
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
    // One write for the batch, not one per line.
    buffer_.clear ();
    std::int64_t written = written_;
    for (const Event &e : events)
      {
        if (e.seq <= written_)
          continue; // written before a crash, its position not saved
        append_event_json (buffer_, e);
        buffer_ += '\n';
        written = e.seq;
      }
    const bool whole = std::fwrite (buffer_.data (), 1, buffer_.size (), file_) == buffer_.size ();
    // The buffer of a flood is not kept for ever.
    if (buffer_.capacity () > (4u << 20))
      std::string ().swap (buffer_);
    if (!whole || std::fflush (file_) != 0 || std::ferror (file_))
      {
        const int error = errno;
        std::clearerr (file_);
        // A file is opened anew for the next try (a disk that was full may have room).
        if (file_ != stdout)
          close ();
        throw SinkError ((path_ == "-" ? std::string ("standard output") : path_) + ": "
                         + std::strerror (error));
      }
    written_ = written;
  }

} // namespace collector
