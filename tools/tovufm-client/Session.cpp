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

    // A variable set to the empty string counts as not set, so callers fall through to their next
    // source.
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

    // One value for the whole program, holding the last name given to calling; it is not cleared
    // when an operation succeeds.
    std::string current_op;

  } // namespace

  const std::vector<OptionSpec> &operator_options ()
  {
    // The option names are spelled again in make_op_info and read_token, so a rename has to be
    // made in both places.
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
    // Checked before the process id is used as a default, since the next run would have a
    // different id and could not name the session.
    if (wsid.empty () && wsid_required)
      throw UsageError (
        "a session kept over several runs needs its Wsid: give --wsid N or set TOVUFM_WSID");
    op.Wsid = wsid.empty () ? static_cast<CORBA::Long> (::getpid ()) : parse_long (wsid, "Wsid");
    // The std::string is a temporary that dies with this statement. That is fine because assigning
    // a const char * to a CORBA string member copies the text; the same holds for the fields
    // below.
    op.Domain = option_or_env (args, "--domain", "TOVUFM_DOMAIN", "").c_str ();
    // An empty USER is treated like a missing one and leads to "operator".
    const char *login_name = env ("USER");
    op.Username =
      option_or_env (args, "--user", "TOVUFM_USER", login_name ? login_name : "operator").c_str ();
    op.Userid = parse_long (option_or_env (args, "--userid", "TOVUFM_USERID", "0"), "Userid");
    char host[256] = "";
    // One byte less than the buffer is offered, so the last byte stays zero and a cut-off name is
    // still terminated. If the call fails, the default is an empty name.
    if (::gethostname (host, sizeof host - 1) != 0)
      host[0] = '\0';
    op.Terminal = option_or_env (args, "--terminal", "TOVUFM_TERMINAL", host).c_str ();

    const std::string token = read_token (args);
    // The length has to be set before elements are assigned, as a CORBA sequence does not grow by
    // indexing. Copying by count rather than as a C string keeps zero octets in the token.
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
    try
      {
        check_target_form (target);
      }
    catch (const SetupError &e)
      {
        throw UsageError (e.what ());
      }
    return target;
  }

  Connection::Connection (std::vector<std::string> orb_args, const std::string &target)
  {
    calling ("ORB_init");
    try
      {
        orb_ = start_orb (std::move (orb_args));
        manager_ = resolve_manager (orb_.in (), target, calling);
      }
    catch (const SetupError &e)
      {
        throw UsageError (e.what ());
      }
  }

  Connection::~Connection ()
  {
    // The object reference is released while its ORB still exists; destroy comes after.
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
    // Copies the text, so the argument need not outlive the call.
    current_op = operation;
  }
  const std::string &current_operation ()
  {
    // The reference follows later calls to calling; copy the string to keep a name.
    return current_op;
  }
} // namespace client
