/*
 * Holds the command table, the options shared by commands, and the session that runs around a
 * command's calls. Context::manager connects and logs in on first use. A run then ends that
 * session either through finish, which reports the logout, or through abandon, which keeps an
 * earlier failure as the one reported. logged_in_ decides whether there is anything to log out
 * from, and the interrupt state decides whether and for how long a closing call may run.
 */
#include "Commands.h"

#include <iostream>

#include "tao/Call_Abandon.h"

#include "Conditions.h"
#include "Suggest.h"

namespace client
{

  const OptionSpec columns_option = {
    "--columns", "FIELD,...",
    "table columns: field names of the records (NE.NEFdn for nested ones)", true
  };
  const OptionSpec ne_option = {
    "--ne", "NEFDN", "restrict to one element: the Ne variant of the operation (neText)"
  };

  const std::vector<Command> &commands ()
  {
    // Built on the first call and then kept, so references into it stay valid. The order of the
    // add_ calls is the order in which commands are listed.
    static const std::vector<Command> all = [] {
      std::vector<Command> out;
      add_session_commands (out);
      add_query_commands (out);
      add_handling_commands (out);
      add_comment_commands (out);
      add_knowledge_commands (out);
      add_filter_commands (out);
      add_supplier_commands (out);
      add_watch_commands (out);
      add_config_commands (out);
      return out;
    }();
    return all;
  }

  const std::vector<OptionSpec> &common_options ()
  {
    static const std::vector<OptionSpec> options = {
      { "--target", "REF",
        "the fault manager: IOR:, corbaloc:, corbaname: or file:// (TOVUFM_TARGET)" },
      { "--profile", "NAME", "the settings of this profile of the configuration (TOVUFM_PROFILE)",
        false, "-p" },
      { "--config", "PATH",
        "the configuration file (TOVUFM_CONFIG; default $XDG_CONFIG_HOME/tovufm/config.toml)" },
      { "--output", "table|json|jsonl|csv|ids",
        "the output format (default table; see Output below)", false, "-o" },
      { "--json", nullptr, "the same as --output json" },
      { "--utc", nullptr, "tables: times in UTC (default: local time)" },
      { "--no-headers", nullptr,
        "only the records on standard output: no header rows or titles, summaries on standard "
        "error" },
      { "--timeout", "SECONDS",
        "give up on a call after this long (default 30; 0 waits as long as it takes)" },
      { "--tls-ca", "PEM",
        "trust the TLS servers these CA certificates sign (TOVUFM_TLS_CA; default: the system's)" },
      { "--tls-cert", "PEM",
        "this client's certificate, for TLS servers that ask (TOVUFM_TLS_CERT)" },
      { "--tls-key", "PEM",
        "its private key, not encrypted (TOVUFM_TLS_KEY; default: the --tls-cert file)" },
      { "--tls-required", nullptr,
        "never call over plain IIOP, only over TLS (TOVUFM_TLS_REQUIRED=1)" },
      { "--no-login", nullptr, "use the session a login command left open under --wsid" },
      { "--quiet", nullptr, "no progress, summaries or warnings on standard error", false, "-q" },
      { "--help", nullptr, "show help (for a command: COMMAND --help or help COMMAND)" },
      { "--version", nullptr, "show the version" },
      { "--completion", "bash|zsh|fish", "write the completion script for that shell" },
      { "--man", nullptr,
        "write the manual page (roff); --man 7: tovufm(7), the codes, threads, time-outs and "
        "shutdown order" },
    };
    return options;
  }

  // args, op and report are kept as references, so the caller's objects must outlive the context.
  Context::Context (const ParsedArgs &a, const Tovufm::OpInfo &o, Report &r, bool p,
                    std::vector<std::string> orb_args, std::string target, bool auto_login,
                    bool quiet)
    : args (a), op (o), report (r), progress (p), orb_args_ (std::move (orb_args)),
      target_ (std::move (target)), auto_login_ (auto_login), quiet_ (quiet)
  {
  }

  Tovufm::NorthboundFaultManager_ptr Context::manager ()
  {
    if (!connection_)
      {
        connection_ = std::make_unique<Connection> (orb_args_, target_);
        // Said once the target is known to be a fault manager, before the first call.
        this->warn_without_token ();
      }
    // Skipped once logged in, so repeated calls cost no traffic. If login throws, logged_in_ stays
    // false and neither finish nor abandon tries a logout.
    if (auto_login_ && !logged_in_)
      {
        // An empty AlmEfdCond: the session's alarm selection is not narrowed.
        Tovufm::AlmEfdCond everything;
        calling ("login");
        const CORBA::Long rc = connection_->manager ()->login (op, everything);
        // Recorded before the throw, so the report holds the refusing result code as well.
        report.result ("login", rc, rc != 0);
        if (rc != 0)
          {
            // Stops a later manager() call from trying the refused login again.
            auto_login_ = false;
            throw LoginRefused (rc);
          }
        logged_in_ = true;
      }
    return connection_->manager ();
  }

  void Context::warn_without_token () const
  {
    if (op.Token.length () == 0 && !quiet_)
      std::cerr
        << "tovufm-client: warning: no security token (set TOVUFM_TOKEN or TOVUFM_TOKEN_FILE); "
           "the server may refuse the calls\n";
  }

  CORBA::ORB_ptr Context::orb ()
  {
    // Makes sure connection_ exists before it is used below; for a job this logs in as well.
    manager ();
    return connection_->orb ();
  }

  void Context::finish ()
  {
    if (!logged_in_)
      return;
    // Cleared before the call, so that if logout throws, a following abandon does not log out a
    // second time.
    logged_in_ = false;
    if (!may_say_goodbye ("logout"))
      return;
    calling ("logout");
    CORBA::Long rc = 0;
    try
      {
        // Goes through connection_ because manager() would log in again here: logged_in_ is
        // already false while auto_login_ is still true. For the same reason manager() must not be
        // called after finish().
        rc = connection_->manager ()->logout (op);
      }
    catch (const CORBA::SystemException &e)
      {
        // Without a signal the error is an ordinary failure for the caller; after one it is only
        // noted as a missed goodbye.
        if (!interrupted ())
          throw;
        goodbye_failed ("logout", e);
        return;
      }
    report.result ("logout", rc, rc != 0);
    logged_out_ = true;
  }

  bool Context::may_say_goodbye (const char *operation)
  {
    if (!interrupted ())
      return true;
    if (hurried ())
      {
        goodbyes_missed_.push_back (std::string (operation) + " skipped after a second signal");
        return false;
      }
    // Done once, at the first goodbye after a signal. The deadline is set before calls are let run
    // again, so that a resumed call cannot wait without limit. Without a connection there is
    // nothing to bound, and the flag stays clear for a later goodbye.
    if (!goodbyes_begun_ && connection_)
      {
        goodbyes_begun_ = true;
        bound_calls (connection_->orb (), std::chrono::seconds (goodbye_seconds));
        TAO::resume_calls ();
        // A second signal that came while calls were let run again must still stop them.
        if (hurried ())
          TAO::abandon_calls ();
      }
    return true;
  }

  void Context::goodbye_failed (const char *operation, const CORBA::SystemException &e)
  {
    std::string why = " failed (" + std::string (e._name ()) + ")";
    // The second signal is tested first, because it explains the failure whatever exception came
    // of it. A time-out gives "logout not answered within 2 s"; other errors are named by their
    // CORBA exception.
    if (hurried ())
      why = " given up after a second signal";
    else if (dynamic_cast<const CORBA::TIMEOUT *> (&e))
      why = " not answered within " + std::to_string (goodbye_seconds) + " s";
    goodbyes_missed_.push_back (operation + why);
  }

  void Context::abandon (bool server_reachable)
  {
    if (!logged_in_)
      return;
    logged_in_ = false;
    if (!server_reachable)
      return;
    // Copied before the logout and set again after it, so the error line names the operation that
    // failed and not this one.
    const std::string failed_in = current_operation ();
    try
      {
        connection_->manager ()->logout (op);
      }
    catch (const CORBA::Exception &)
      {
        // The failure that ended the command is the one to report.
      }
    calling (failed_in.c_str ());
  }

  bool no_alarms_given (Context &ctx, const Tovufm::LGSeq &csns)
  {
    if (csns.length () != 0)
      return false;
    // The JSON document gets its alarmCsns member even though nothing was called.
    ctx.report.json ().set ("alarmCsns", csn_list (csns));
    ctx.report.line ("no alarm serial numbers on standard input; nothing done");
    return true;
  }

  namespace
  {

    // Appends the paths depth first, a parent before its members: an object NE holding NEFdn gives
    // "NE" and "NE.NEFdn". Only objects are entered, so the elements of other kinds of value add
    // no paths.
    void member_paths (const Value &v, const std::string &prefix, std::vector<std::string> &out)
    {
      for (const auto &[key, member] : v.members ())
        {
          out.push_back (prefix + key);
          if (member.kind () == Value::Kind::object)
            member_paths (member, prefix + key + ".", out);
        }
    }

  } // namespace

  std::vector<std::string>
  columns (const Context &ctx, const std::vector<std::string> &defaults, const Value &sample)
  {
    // Only columns the user chose are checked against the sample; the defaults are returned
    // unchecked, so they must fit the records. The list of known paths is built only when a name
    // fails, for the suggestion.
    const auto chosen = ctx.args.list ("--columns");
    for (const auto &column : chosen)
      if (!sample.find_path (column))
        {
          std::vector<std::string> known;
          member_paths (sample, "", known);
          throw UsageError ("--columns: '" + column + "' is not a field of the records"
                            + did_you_mean (column, known));
        }
    return chosen.empty () ? defaults : chosen;
  }

} // namespace client
