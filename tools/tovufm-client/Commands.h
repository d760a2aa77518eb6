// The subcommands. Each one calls its operations through the context and fills the report;
// main() handles the session around it, the output and the exit status.
#ifndef TOVUFM_CLIENT_COMMANDS_H
#define TOVUFM_CLIENT_COMMANDS_H

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "Arguments.h"
#include "Interrupt.h"
#include "Report.h"
#include "Session.h"
#include "TovufmC.h"

namespace client
{

  /// How a command uses the server's session, which is tied to OpInfo.Wsid.
  enum class SessionUse
  {
    job,    // logs in, does its job, logs out (or, with --no-login, uses an open session)
    opens,  // login: leaves the session open for later runs with --no-login
    closes, // logout: ends such a session
    none,   // config: no server at all
  };

  /// The server refused the automatic login; the run ends with the server-result status.
  class LoginRefused : public std::runtime_error
  {
  public:
    explicit LoginRefused (long result)
      : std::runtime_error ("login returned " + std::to_string (result) + "; nothing was done")
    {
    }
  };

  /// What a command works with. The connection and the automatic login are made when the
  /// first operation is called, so a command checks all its arguments before any traffic.
  class Context
  {
  public:
    Context (const ParsedArgs &args, const Tovufm::OpInfo &op, Report &report, bool progress,
             std::vector<std::string> orb_args, std::string target, bool auto_login,
             bool quiet = false);

    const ParsedArgs &args;
    const Tovufm::OpInfo &op;
    Report &report;
    /// Long page runs show their progress on standard error.
    const bool progress;

    /// The fault manager, connected (and logged in, for a job) on first use.
    Tovufm::NorthboundFaultManager_ptr manager ();
    CORBA::ORB_ptr orb ();
    /// The warning on standard error for a run without a security token (unless --quiet),
    /// for the first call to the server.
    void warn_without_token () const;

    /// Ends the automatic session, if one was opened, recording logout's result.
    void finish ();
    /// Ends it after a failure: logs out only when @a server_reachable, and drops any error
    /// of that logout, so the first failure stays the one reported.
    void abandon (bool server_reachable);
    /// True when the command logs in and out itself, false when it uses a session left open
    /// (named with --no-login --wsid, or remembered).
    bool logs_in () const { return auto_login_; }
    /// True once finish() has logged out.
    bool logged_out () const { return logged_out_; }

    /// Before a call that ends what was opened (endQueryAlarm, logout): whether to make it.
    /// After a signal, the first such call lets calls run again, each bounded by
    /// goodbye_seconds; after a second signal none is made, and @a operation is noted.
    bool may_say_goodbye (const char *operation);
    /// Notes that the goodbye @a operation failed after a signal (given up by a second
    /// one, or without an answer in time).
    void goodbye_failed (const char *operation, const CORBA::SystemException &e);
    /// The goodbyes not made and why ("logout skipped after a second signal"), in order.
    const std::vector<std::string> &goodbyes_missed () const { return goodbyes_missed_; }
    static constexpr int goodbye_seconds = 2;
    /// For a command that writes its whole output and ends its session itself (watch): the
    /// run ends with @a status, without the report's document.
    void end_with (int status) { own_status_ = status; }
    const std::optional<int> &own_status () const { return own_status_; }
    /// The ORB's options (argv[0] first), for a command that starts an ORB of its own.
    const std::vector<std::string> &orb_args () const { return orb_args_; }

  private:
    std::vector<std::string> orb_args_;
    std::string target_;
    bool auto_login_;
    bool quiet_;
    bool logged_in_ = false;
    bool logged_out_ = false;
    bool goodbyes_begun_ = false;
    std::vector<std::string> goodbyes_missed_;
    std::optional<int> own_status_;
    std::unique_ptr<Connection> connection_;
  };

  /// What the result of an operation says. Most operations return 0 for success; for a
  /// few the simulator returns a count (matches left), which is no failure.
  enum class ResultMeaning
  {
    zero_is_success,
    count
  };

  struct Command
  {
    const char *name;     // "query", or "comment get" for a command of a group
    const char *synopsis; // the arguments after the name
    const char *summary;  // one line for the overview
    const char *details;  // more lines for the command's --help (may be empty)
    std::vector<OptionSpec> options;
    SessionUse session;
    void (*run) (Context &);
    /// The output formats beyond table and json it offers: those of a listing (jsonl, csv),
    /// and ids when its records carry serial numbers.
    enum Lists
    {
      no_records,
      records,
      records_with_ids
    } lists = no_records;
  };

  /// Every command, in the order of the overview.
  const std::vector<Command> &commands ();

  /// The options every command takes (--target, --output, ...).
  const std::vector<OptionSpec> &common_options ();

  /// Calls one operation: names it for an error line, runs it and records its result. After
  /// SIGINT or SIGTERM no new operation starts (Interrupted is thrown instead).
  template <class Call>
  CORBA::Long call (Context &ctx, const char *operation, Call &&invoke,
                    ResultMeaning meaning = ResultMeaning::zero_is_success)
  {
    stop_if_interrupted ();
    ctx.manager ();
    calling (operation);
    const CORBA::Long rc = invoke ();
    ctx.report.result (operation, rc, meaning == ResultMeaning::count ? rc < 0 : rc != 0);
    return rc;
  }

  /// The same for an operation that ends what was opened (endQueryAlarm): it runs after a
  /// signal too, with a deadline of its own; its failure then is noted, not thrown.
  template <class Call> void call_closing (Context &ctx, const char *operation, Call &&invoke)
  {
    if (!ctx.may_say_goodbye (operation))
      return;
    ctx.manager ();
    calling (operation);
    CORBA::Long rc = 0;
    try
      {
        rc = invoke ();
      }
    catch (const CORBA::SystemException &e)
      {
        if (!interrupted ())
          throw;
        ctx.goodbye_failed (operation, e);
        return;
      }
    ctx.report.result (operation, rc, rc != 0);
  }

  /// True, after saying so, when standard input gave no alarm serial numbers: the command
  /// then calls nothing (not even login) and ends with success.
  bool no_alarms_given (Context &ctx, const Tovufm::LGSeq &csns);

  /// Option lists shared by several commands.
  extern const OptionSpec columns_option;
  extern const OptionSpec ne_option;

  /// The columns of a records table: --columns when given, else @a defaults. Every column
  /// must be a member path of @a sample (a record as to_value makes it): a UsageError names
  /// the first that is not.
  std::vector<std::string>
  columns (const Context &ctx, const std::vector<std::string> &defaults, const Value &sample);

  // The command groups, one file each.
  void add_session_commands (std::vector<Command> &out);
  void add_query_commands (std::vector<Command> &out);
  void add_handling_commands (std::vector<Command> &out);
  void add_comment_commands (std::vector<Command> &out);
  void add_knowledge_commands (std::vector<Command> &out);
  void add_filter_commands (std::vector<Command> &out);
  void add_supplier_commands (std::vector<Command> &out);
  void add_watch_commands (std::vector<Command> &out);
  void add_config_commands (std::vector<Command> &out);

} // namespace client

#endif
