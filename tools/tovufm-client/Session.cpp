#include "Session.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>

#include "Profiles.h"
#include "tao/Minor_Codes.h"

namespace client
{
  namespace
  {

    const char *env (const char *name)
    {
      const char *v = std::getenv (name);
      return v && *v ? v : nullptr;
    }

    std::string option_or_env (const ParsedArgs &args, const char *option, const char *variable,
                               const std::string &fallback)
    {
      return setting (args, option, variable, fallback);
    }

    bool starts_with_nocase (const std::string &s, const char *prefix)
    {
      const std::size_t n = std::strlen (prefix);
      if (s.size () < n)
        return false;
      for (std::size_t i = 0; i < n; ++i)
        if (std::tolower (static_cast<unsigned char> (s[i])) != prefix[i])
          return false;
      return true;
    }

    // A long reference is cut for messages: the start tells which one it was.
    std::string shortened (const std::string &target)
    {
      return target.size () <= 48 ? target : target.substr (0, 45) + "...";
    }

    std::string current_op;

    // A file:// target names a file the ORB reads; one that is missing or unreadable is said
    // so plainly, with the system's reason.
    void check_reference_file (const std::string &target)
    {
      if (!starts_with_nocase (target, "file://"))
        return;
      const std::string path = target.substr (7);
      const int fd = ::open (path.c_str (), O_RDONLY | O_CLOEXEC);
      char first = 0;
      const ssize_t n = fd < 0 ? -1 : ::read (fd, &first, 1);
      const int error = errno;
      if (fd >= 0)
        ::close (fd);
      if (n < 0)
        throw UsageError ("cannot read the IOR file " + path + ": " + std::strerror (error));
      if (n == 0)
        throw UsageError ("the IOR file " + path + " is empty");
    }

  } // namespace

  const std::vector<OptionSpec> &operator_options ()
  {
    static const std::vector<OptionSpec> options = {
      { "--wsid", "N",
        "OpInfo.Wsid: the workstation session (TOVUFM_WSID; default: the process id)" },
      { "--domain", "TEXT", "OpInfo.Domain (TOVUFM_DOMAIN; default empty)" },
      { "--user", "NAME", "OpInfo.Username (TOVUFM_USER; default $USER)" },
      { "--userid", "N", "OpInfo.Userid (TOVUFM_USERID; default 0)" },
      { "--terminal", "NAME", "OpInfo.Terminal (TOVUFM_TERMINAL; default the host name)" },
      { "--token-file", "PATH",
        "file holding OpInfo.Token (TOVUFM_TOKEN_FILE; else the text of TOVUFM_TOKEN)" },
    };
    return options;
  }

  Tovufm::OpInfo make_op_info (const ParsedArgs &args, bool wsid_required)
  {
    Tovufm::OpInfo op;
    const std::string wsid = option_or_env (args, "--wsid", "TOVUFM_WSID", "");
    if (wsid.empty () && wsid_required)
      throw UsageError (
        "a session kept over several runs needs its Wsid: give --wsid N or set TOVUFM_WSID");
    op.Wsid = wsid.empty () ? static_cast<CORBA::Long> (::getpid ()) : parse_long (wsid, "Wsid");
    op.Domain = option_or_env (args, "--domain", "TOVUFM_DOMAIN", "").c_str ();
    const char *login_name = env ("USER");
    op.Username =
      option_or_env (args, "--user", "TOVUFM_USER", login_name ? login_name : "operator").c_str ();
    op.Userid = parse_long (option_or_env (args, "--userid", "TOVUFM_USERID", "0"), "Userid");
    char host[256] = "";
    if (::gethostname (host, sizeof host - 1) != 0)
      host[0] = '\0';
    op.Terminal = option_or_env (args, "--terminal", "TOVUFM_TERMINAL", host).c_str ();

    const std::string token = read_token (args);
    op.Token.length (static_cast<CORBA::ULong> (token.size ()));
    for (std::size_t i = 0; i < token.size (); ++i)
      op.Token[static_cast<CORBA::ULong> (i)] = static_cast<CORBA::Octet> (token[i]);
    return op;
  }

  std::string read_token (const ParsedArgs &args)
  {
    // The flag, then the environment (a file, or the token itself), then the profile.
    std::string path = args.value ("--token-file");
    if (path.empty ())
      if (const char *v = env ("TOVUFM_TOKEN_FILE"))
        path = v;
    if (path.empty ())
      if (const char *v = std::getenv ("TOVUFM_TOKEN"))
        return v;
    if (path.empty ())
      if (const std::string *p = profile_setting ("token-file"))
        path = *p;
    if (path.empty ())
      return "";
    const int fd = ::open (path.c_str (), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
      throw UsageError ("cannot read the token file " + path + ": " + std::strerror (errno));
    struct stat st
    {
    };
    const bool open_to_others =
      ::fstat (fd, &st) == 0 && S_ISREG (st.st_mode) && (st.st_mode & (S_IRGRP | S_IROTH)) != 0;
    // A token is small; a huge file is a mistake, not a token.
    const std::size_t limit = 64 * 1024;
    std::string token (limit + 1, '\0');
    std::size_t held = 0;
    while (!open_to_others && held < token.size ())
      {
        const ssize_t n = ::read (fd, &token[held], token.size () - held);
        if (n < 0 && errno == EINTR)
          continue;
        if (n <= 0)
          break;
        held += static_cast<std::size_t> (n);
      }
    ::close (fd);
    if (open_to_others)
      {
        char mode[8];
        std::snprintf (mode, sizeof mode, "%04o", static_cast<unsigned> (st.st_mode & 07777));
        throw UsageError ("the token file " + path + " can be read by others (mode " + mode
                          + "): make it yours alone with chmod 600 " + path);
      }
    token.resize (held);
    if (token.size () > limit)
      throw UsageError ("the token file " + path + " is larger than 64 KiB");
    if (!token.empty () && token.back () == '\n')
      token.pop_back ();
    if (!token.empty () && token.back () == '\r')
      token.pop_back ();
    return token;
  }

  std::string target_of (const ParsedArgs &args)
  {
    const std::string target = setting (args, "--target", "TOVUFM_TARGET", "");
    if (target.empty ())
      throw UsageError ("no target: give --target REF or set TOVUFM_TARGET");
    if (!starts_with_nocase (target, "ior:") && !starts_with_nocase (target, "corbaloc:")
        && !starts_with_nocase (target, "corbaname:") && !starts_with_nocase (target, "file://"))
      throw UsageError ("malformed target '" + shortened (target)
                        + "': expected IOR:, corbaloc:, corbaname: or file://");
    return target;
  }

  Connection::Connection (std::vector<std::string> orb_args, const std::string &target)
  {
    std::vector<char *> argv;
    for (auto &a : orb_args)
      argv.push_back (&a[0]);
    argv.push_back (nullptr);
    int argc = static_cast<int> (orb_args.size ());
    calling ("ORB_init");
    try
      {
        orb_ = CORBA::ORB_init (argc, argv.data ());
      }
    catch (const CORBA::BAD_PARAM &e)
      {
        const std::string where = e._tao_where ();
        if (where.empty ())
          throw UsageError ("an -ORB option is unknown, lacks its value or has one out of range");
        throw UsageError ("ORB option '" + where + "': unknown, without its value or out of range");
      }
    // ORB_init leaves what it does not know; the client passes it nothing else.
    if (argc > 1)
      throw UsageError (std::string ("not an ORB option: ") + argv[1]);

    check_reference_file (target);
    calling ("string_to_object");
    CORBA::Object_var obj;
    try
      {
        obj = orb_->string_to_object (target.c_str ());
      }
    catch (const CORBA::SystemException &e)
      {
        // A reference that cannot be read is the caller's mistake; a name service that cannot
        // be reached or does not know the name is a CORBA failure like any other.
        const bool malformed = e.completed () == CORBA::COMPLETED_NO
                               && (dynamic_cast<const CORBA::BAD_PARAM *> (&e)
                                   || dynamic_cast<const CORBA::INV_OBJREF *> (&e));
        if (malformed)
          throw UsageError ("malformed target '" + shortened (target)
                            + "': " + reason_and_facts (e));
        throw;
      }
    if (CORBA::is_nil (obj.in ()))
      throw UsageError ("the target '" + shortened (target) + "' is a nil reference");
    calling ("_is_a"); // the request narrowing may send
    manager_ = Tovufm::NorthboundFaultManager::_narrow (obj.in ());
    if (CORBA::is_nil (manager_.in ()))
      throw TargetError ("the target '" + shortened (target) + "' is not a "
                         + "NorthboundFaultManager (IDL:Tovufm/NorthboundFaultManager:1.0)");
  }

  Connection::~Connection ()
  {
    manager_ = Tovufm::NorthboundFaultManager::_nil ();
    if (!CORBA::is_nil (orb_.in ()))
      {
        try
          {
            orb_->destroy ();
          }
        catch (const CORBA::Exception &)
          {
            // Destroying twice or after a failure: nothing left to release.
          }
      }
  }

  void calling (const char *operation)
  {
    current_op = operation;
  }
  const std::string &current_operation ()
  {
    return current_op;
  }
} // namespace client
