/*
 * Keeps one session per profile, or per target when no profile is given, in a small key=value text
 * file. session_path picks the file, recall_session reads it back and remember_session replaces
 * it. What ties them together is the file's form: recall_session accepts just what
 * remember_session produces, a regular file of the user's own with no group or other access,
 * holding a 32-bit wsid and the expected target.
 */
#include "RememberedSession.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <iostream>
#include <sstream>

#include "Help.h"

namespace client
{
  namespace
  {

    const char *env (const char *name)
    {
      // An empty variable counts as unset, so an empty XDG_STATE_HOME falls back to HOME rather
      // than giving "/tovufm".
      const char *v = std::getenv (name);
      return v && *v ? v : nullptr;
    }

    std::string state_directory ()
    {
      if (const char *v = env ("XDG_STATE_HOME"))
        return std::string (v) + "/tovufm";
      const char *home = env ("HOME");
      return std::string (home ? home : ".") + "/.local/state/tovufm";
    }

    // A file name that holds nothing of the name but safe characters, and stays one per name.
    std::string file_name_of (const std::string &kind, const std::string &name)
    {
      // The hash covers the whole name, while the readable part is cut to 32 bytes and has its
      // other characters replaced. "a/b" and "a_b" both read as "a_b", and the digits keep their
      // files apart.
      std::uint64_t hash = 14695981039346656037ULL; // FNV-1a
      for (const unsigned char c : name)
        hash = (hash ^ c) * 1099511628211ULL;
      std::string safe;
      for (const char c : name.substr (0, 32))
        safe += std::isalnum (static_cast<unsigned char> (c)) || c == '-' || c == '_' ? c : '_';
      char digits[24];
      std::snprintf (digits, sizeof digits, "%016llx", static_cast<unsigned long long> (hash));
      return kind + "-" + safe + "-" + digits + ".session";
    }

    void warn (const std::string &text)
    {
      std::cerr << program << ": warning: " << text << '\n';
    }

    bool make_directories (const std::string &path)
    {
      // Creates one level per turn: "/home/u/x" tries "/home", "/home/u", then the whole path when
      // find gives npos, which also ends the loop. Levels that exist are passed over through
      // EEXIST.
      for (std::size_t at = 1; at != std::string::npos;)
        {
          at = path.find ('/', at + 1);
          const std::string part = path.substr (0, at);
          if (::mkdir (part.c_str (), 0700) != 0 && errno != EEXIST)
            return false;
        }
      return true;
    }

    // Reads at most a few KiB: a session file is three short lines.
    bool read_small_file (const std::string &path, std::string &text, bool &private_file)
    {
      // O_NOFOLLOW makes the open fail when the last component is a symbolic link; recall_session
      // then reports no session, without a warning.
      const int fd = ::open (path.c_str (), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
      if (fd < 0)
        return false;
      struct stat st
      {
      };
      // Checked on the open descriptor, not on the path, so the answer is about the very file that
      // is read below.
      private_file = ::fstat (fd, &st) == 0 && S_ISREG (st.st_mode) && st.st_uid == ::getuid ()
                     && (st.st_mode & 077) == 0;
      char buffer[4096];
      ssize_t n = 0;
      while ((n = ::read (fd, buffer, sizeof buffer)) < 0 && errno == EINTR)
        ;
      ::close (fd);
      text.assign (buffer, n > 0 ? static_cast<std::size_t> (n) : 0);
      return true;
    }

  } // namespace

  std::string session_path (const std::string &profile, const std::string &target)
  {
    return state_directory () + "/"
           + (profile.empty () ? file_name_of ("target", target)
                               : file_name_of ("profile", profile));
  }

  bool recall_session (const std::string &path, const std::string &target, bool quiet,
                       RememberedSession &out)
  {
    std::string text;
    bool private_file = false;
    if (!read_small_file (path, text, private_file))
      return false;
    RememberedSession s;
    bool has_wsid = false;
    std::istringstream lines (text);
    for (std::string line; std::getline (lines, line);)
      {
        const std::size_t eq = line.find ('=');
        // Splits at the first '=', so a target may itself contain one. A line without '=' is all
        // key, with an empty value.
        const std::string key = line.substr (0, eq),
                          value = eq == std::string::npos ? "" : line.substr (eq + 1);
        if (key == "wsid")
          {
            char *end = nullptr;
            errno = 0;
            const long long v = std::strtoll (value.c_str (), &end, 10);
            // The whole value must be a number in 32-bit range: "12x" leaves end at 'x', and
            // "2147483648" is one too large.
            has_wsid =
              !value.empty () && *end == '\0' && errno == 0 && v >= INT32_MIN && v <= INT32_MAX;
            s.wsid = static_cast<long> (v);
          }
        else if (key == "target")
          s.target = value;
        else if (key == "since")
          s.since = value;
      }
    // Comes before the target comparison, so nothing from a file others could write is used. A
    // missing "since" is accepted.
    if (!private_file || !has_wsid || s.target.empty ())
      {
        if (!quiet)
          warn ("ignoring the session file " + path
                + (private_file ? " (damaged)" : " (not yours alone: mode and owner)"));
        return false;
      }
    if (s.target != target)
      {
        if (!quiet)
          warn ("ignoring the session remembered for another target in " + path);
        return false;
      }
    // Assigned only on success; on every false return the caller's out is unchanged.
    out = s;
    return true;
  }

  void remember_session (const std::string &path, const RememberedSession &session)
  {
    // The path needs a slash, as those of session_path have; without one the whole path would be
    // taken for the directory.
    const std::string directory = path.substr (0, path.rfind ('/'));
    const std::string temporary = path + ".new";
    std::ostringstream text;
    text << "wsid=" << session.wsid << "\ntarget=" << session.target << "\nsince=" << session.since
         << "\n";
    const std::string octets = text.str ();
    bool ok = make_directories (directory);
    if (ok)
      {
        ::unlink (temporary.c_str ());
        // O_EXCL insists on a new file, which is why a leftover ".new" is unlinked first. Mode
        // 0600 from the start satisfies the check in recall_session.
        const int fd =
          ::open (temporary.c_str (), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
        ok =
          fd >= 0
          && ::write (fd, octets.data (), octets.size ()) == static_cast<ssize_t> (octets.size ());
        // The data reaches the disk before the rename, so a crash should not leave the final name
        // on a half-written file. The trailing ok keeps an earlier failed or short write.
        ok = fd >= 0 && ::fsync (fd) == 0 && ok;
        if (fd >= 0)
          ::close (fd);
        ok = ok && ::rename (temporary.c_str (), path.c_str ()) == 0;
        if (!ok)
          ::unlink (temporary.c_str ());
      }
    if (!ok)
      warn ("cannot remember the session in " + path + ": " + std::strerror (errno)
            + "; give --no-login --wsid " + std::to_string (session.wsid) + " to use it");
  }

  void forget_session (const std::string &path)
  {
    ::unlink (path.c_str ());
  }

} // namespace client
