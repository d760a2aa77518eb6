// login and logout: a session that outlives one run of the client.
#include "Commands.h"
#include "Conditions.h"

namespace client
{
  namespace
  {

    // Names just the first stray word, even when there are several. Both commands call this first,
    // so a mistyped command line fails before any request goes to the server.
    void no_arguments (const Context &ctx, const char *command)
    {
      if (!ctx.args.positional.empty ())
        throw UsageError (std::string (command) + " takes no arguments ('" + ctx.args.positional[0]
                          + "')");
    }

    void run_login (Context &ctx)
    {
      no_arguments (ctx, "login");
      const Tovufm::AlmEfdCond efd = make_efd_cond (ctx.args);
      const CORBA::Long rc =
        call (ctx, "login", [&] { return ctx.manager ()->login (ctx.op, efd); });
      ctx.report.json ().set ("Wsid", ctx.op.Wsid);
      ctx.report.json ().set ("Username", ctx.op.Username.in ());
      const std::string wsid = std::to_string (ctx.op.Wsid);
      if (rc == 0)
        ctx.report.line ("logged in as " + printable (ctx.op.Username.in ()) + " under Wsid " + wsid
                         + "; later commands use this session until logout");
      else
        ctx.report.line ("login returned " + std::to_string (rc));
    }

    void run_logout (Context &ctx)
    {
      // This check must stay ahead of the call, since a logout cannot be taken back once the
      // server has acted on it.
      no_arguments (ctx, "logout");
      const CORBA::Long rc = call (ctx, "logout", [&] { return ctx.manager ()->logout (ctx.op); });
      ctx.report.json ().set ("Wsid", ctx.op.Wsid);
      ctx.report.line (rc == 0 ? "logged out (Wsid " + std::to_string (ctx.op.Wsid) + ")"
                               : "logout returned " + std::to_string (rc));
    }

  } // namespace

  void add_session_commands (std::vector<Command> &out)
  {
    std::vector<OptionSpec> login_options = login_condition_options ();
    out.push_back (
      { "login", "[CONDITION OPTIONS]", "log in and keep the session open (needs a Wsid)",
        "Calls login with the operator's OpInfo and an AlmEfdCond built from the options.\n"
        "Other commands normally log in and out themselves; after this one, they use the\n"
        "session it opened, remembered for the profile (or the target) in\n"
        "$XDG_STATE_HOME/tovufm/, until logout ends and forgets it. --no-login --wsid N names\n"
        "an open session instead.",
        login_options, SessionUse::opens, run_login });
    out.push_back ({ "logout",
                     "",
                     "end the session login opened (the remembered one, or --wsid N)",
                     "",
                     {},
                     SessionUse::closes,
                     run_logout });
  }

} // namespace client
