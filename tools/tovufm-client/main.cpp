// tovufm-client: the fault manager's operations from the command line.
//
//   tovufm-client [OPTIONS] COMMAND [ARGUMENTS] [-ORB... VALUE]
//
// Exit status: 0 done; 1 an unexpected local failure; 2 a usage error (one line naming the
// problem); 3 a CORBA failure (one line: what failed, the reason, exception, minor code,
// completion); 4 the server answered with a result that reports failure (see "results" in
// the output); 5 watch only: alarms came only through a resynchronisation (a gap); 130 ended
// by SIGINT, 143 by SIGTERM (after ending the query and logging out).
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <ctime>
#include <iostream>
#include <stdexcept>
#include <strings.h>

#include "Commands.h"
#include "Completion.h"
#include "ExitStatus.h"
#include "Help.h"
#include "Interrupt.h"
#include "Profiles.h"
#include "RememberedSession.h"
#include "Session.h"
#include "Suggest.h"

namespace client
{
  namespace
  {

    // One-word names are tried first, so a command named by @a first alone wins over a two-word
    // one that begins with it. @a two_words tells run() how many words to remove. The pointer
    // leads into the table that commands() returns, so that table must outlive the call.
    const Command *
    find_command (const std::string &first, const std::string &second, bool &two_words)
    {
      two_words = false;
      for (const auto &c : commands ())
        if (c.name == first)
          return &c;
      for (const auto &c : commands ())
        if (c.name == first + " " + second)
          {
            two_words = true;
            return &c;
          }
      return nullptr;
    }

    std::string joined (const std::vector<std::string> &words)
    {
      std::string out;
      for (const auto &w : words)
        out += (out.empty () ? "" : ", ") + w;
      return out;
    }

    bool takes_value (const std::string &arg)
    {
      const std::string name = arg.substr (0, arg.find ('='));
      if (name.size () != arg.size ())
        return false; // --name=value
      for (const auto *list : { &common_options (), &operator_options () })
        for (const auto &o : *list)
          if (names_option (name, o))
            return o.value_name != nullptr;
      return false;
    }

    // Only the first four characters are compared, in any case: "-orbInitRef" belongs to the ORB,
    // "--ORB" does not.
    bool is_orb_option (const std::string &arg)
    {
      return strncasecmp (arg.c_str (), "-ORB", 4) == 0;
    }

    // -ORB options, each with its value, are the ORB's; the rest is the client's.
    void split_orb_arguments (int argc, char **argv, std::vector<std::string> &orb_args,
                              std::vector<std::string> &rest)
    {
      // The program name stands in for argv[0], which puts option names at the odd indexes 1, 3, 5
      // and each value right after its name. The searches in add_time_outs and add_tls_options
      // step by two and rely on this.
      orb_args = { program };
      for (int i = 1; i < argc; ++i)
        {
          const std::string arg = argv[i];
          if (is_orb_option (arg))
            { // as ORB_init matches them
              orb_args.push_back (arg);
              if (i + 1 >= argc)
                throw UsageError ("ORB option " + arg + " needs a value");
              // The next word is taken as the value whatever it looks like, even one starting with
              // '-' or "--" itself.
              orb_args.push_back (argv[++i]);
            }
          else
            {
              rest.push_back (arg);
            }
        }
    }

    // The client's time-outs unless the ORB options set their own: --timeout SECONDS (default
    // 30) for each call, and at most 10 s of it for connecting.
    void add_time_outs (std::vector<std::string> &orb_args, const ParsedArgs &args)
    {
      long long round_trip_ms = 30000;
      const std::string text = setting (args, "--timeout", nullptr, "");
      if (!text.empty ())
        {
          char *end = nullptr;
          const double seconds = std::strtod (text.c_str (), &end);
          if (text.empty () || *end != '\0' || !(seconds >= 0) || seconds > 86400 * 24
              || text.find_first_not_of ("0123456789.") != std::string::npos)
            throw UsageError ("--timeout: '" + text
                              + "' is not a number of seconds from 0 to 2073600");
          round_trip_ms = static_cast<long long> (seconds * 1000 + 0.5);
          if (round_trip_ms == 0 && seconds > 0)
            round_trip_ms = 1;
        }
      const long long connect_ms =
        round_trip_ms == 0 || round_trip_ms > 10000 ? 10000 : round_trip_ms;
      auto given = [&] (const char *option) {
        for (std::size_t i = 1; i < orb_args.size (); i += 2)
          if (strcasecmp (orb_args[i].c_str (), option) == 0)
            return true;
        return false;
      };
      if (!given ("-ORBRoundTripTimeout"))
        orb_args.insert (orb_args.end (),
                         { "-ORBRoundTripTimeout", std::to_string (round_trip_ms) });
      if (!given ("-ORBConnectTimeout"))
        orb_args.insert (orb_args.end (), { "-ORBConnectTimeout", std::to_string (connect_ms) });
    }

    // TLS settings from --tls-* or TOVUFM_TLS_*, as the ORB's -ORBSSL* options unless those
    // are given. References that offer TLS are always called over it.
    void add_tls_options (std::vector<std::string> &orb_args, const ParsedArgs &args)
    {
      auto given = [&] (const char *option) {
        for (std::size_t i = 1; i < orb_args.size (); i += 2)
          if (strcasecmp (orb_args[i].c_str (), option) == 0)
            return true;
        return false;
      };
      const struct
      {
        const char *option, *variable, *orb_option;
      } files[] = { { "--tls-ca", "TOVUFM_TLS_CA", "-ORBSSLCAFile" },
                    { "--tls-cert", "TOVUFM_TLS_CERT", "-ORBSSLCertFile" },
                    { "--tls-key", "TOVUFM_TLS_KEY", "-ORBSSLPrivateKey" } };
      for (const auto &f : files)
        {
          const std::string value = setting (args, f.option, f.variable, "");
          if (!value.empty () && !given (f.orb_option))
            orb_args.insert (orb_args.end (), { f.orb_option, value });
        }
      const char *required = std::getenv ("TOVUFM_TLS_REQUIRED");
      const std::string required_text = required ? required : "";
      if (required_text != "" && required_text != "0" && required_text != "1")
        throw UsageError ("TOVUFM_TLS_REQUIRED: '" + required_text + "' is neither 0 nor 1");
      const std::string *in_profile = profile_setting ("tls-required");
      const bool tls_required = args.has ("--tls-required") || required_text == "1"
                                || (required_text.empty () && in_profile && *in_profile == "1");
      if (tls_required && !given ("-ORBSSLRequired"))
        orb_args.insert (orb_args.end (), { "-ORBSSLRequired", "1" });
    }

    OutputSettings output_settings (const ParsedArgs &args, const Command &command)
    {
      OutputSettings settings;
      if (args.has ("--json") && args.has ("--output") && args.value ("--output") != "json")
        throw UsageError ("--json is --output json: give only one of them");
      settings.format = args.has ("--json")
                          ? Format::json
                          : parse_format (setting (args, "--output", nullptr, "table"));
      settings.headers = !args.has ("--no-headers");
      if (!settings.headers)
        settings.summaries = args.has ("--quiet") ? Summaries::none : Summaries::error;
      const bool listing_format = settings.format == Format::jsonl || settings.format == Format::csv
                                  || settings.format == Format::ids;
      // A profile's output is for the commands that can give it; the others write tables.
      const bool unfit =
        (listing_format && command.lists == Command::no_records)
        || (settings.format == Format::ids && command.lists != Command::records_with_ids);
      if (unfit && !args.has ("--output"))
        settings.format = Format::table;
      else if (listing_format && command.lists == Command::no_records)
        throw UsageError (std::string ("--output ") + args.value ("--output") + ": " + command.name
                          + " lists no records (use table or json)");
      else if (settings.format == Format::ids && command.lists != Command::records_with_ids)
        throw UsageError (std::string ("--output ids: the records of ") + command.name
                          + " have no serial numbers");
      return settings;
    }

    // Index of the command word in @a rest: the first word that is no common option or its value.
    std::size_t command_position (const std::vector<std::string> &rest, bool &help)
    {
      // May end beyond rest.size(): if the last word is an option that wants a value, both the
      // step here and the loop's own add one. With that option alone, the result is 2 for a size
      // of 1, so callers must compare with >=.
      std::size_t at = 0;
      for (; at < rest.size (); ++at)
        {
          if (rest[at] == "--")
            break;
          // The scan goes on after --help, so that "--help COMMAND" still finds its command. A
          // lone "-" is not an option and stops the scan as the command word.
          if (rest[at] == "--help" || rest[at] == "-h")
            help = true;
          else if (rest[at].size () > 1 && rest[at][0] == '-')
            at += takes_value (rest[at]) ? 1 : 0;
          else
            break;
        }
      return at;
    }

    // Options that answer at once, wherever they stand before "--": --version, --completion,
    // --man.
    bool answered_at_once (const std::vector<std::string> &rest)
    {
      for (std::size_t i = 0; i < rest.size () && rest[i] != "--"; ++i)
        {
          const std::string &arg = rest[i];
          if (arg == "--version")
            {
              print_version (std::cout);
              return true;
            }
          if (arg == "--man")
            {
              // --man 7: the interface's page; --man or --man 1: the client's.
              const std::string section = i + 1 < rest.size () ? rest[i + 1] : "";
              if (section == "7")
                write_overview_page (std::cout);
              else
                write_man_page (std::cout);
              return true;
            }
          if (arg == "--completion" || arg.rfind ("--completion=", 0) == 0)
            {
              const std::string shell =
                arg == "--completion" ? (i + 1 < rest.size () ? rest[i + 1] : "") : arg.substr (13);
              const auto &shells = completion_shells ();
              if (std::find (shells.begin (), shells.end (), shell) == shells.end ())
                throw UsageError ("--completion: '" + shell
                                  + "' is not a shell this client knows (bash, zsh, fish)");
              write_completion (std::cout, shell);
              return true;
            }
        }
      return false;
    }

    // If @a first names a group, the message lists its members and, when a second word was given,
    // suggests a near match. Otherwise the suggestion comes from the first words of all commands,
    // with "help" added because run() handles that word itself.
    [[noreturn]] void unknown_command (const std::string &first, const std::string &second)
    {
      const auto members = group_members (first);
      if (!members.empty ())
        throw UsageError (
          first + (second.empty () ? " needs one of: " : ": '" + second + "' is not one of: ")
          + joined (members) + (second.empty () ? "" : did_you_mean (second, members)));
      std::vector<std::string> known = first_words ();
      known.push_back ("help");
      throw UsageError ("unknown command '" + first + "'" + did_you_mean (first, known) + " (see "
                        + program + " --help)");
    }

    // True when standard output is a pipe or socket whose reader has gone (| head): the
    // reader had what it wanted, which is no failure. A full disk still is.
    bool output_reader_gone ()
    {
      pollfd p = { STDOUT_FILENO, POLLOUT, 0 };
      return ::poll (&p, 1, 0) == 1 && (p.revents & (POLLERR | POLLHUP)) != 0;
    }

    // After SIGINT or SIGTERM, or when the output cannot be written in the middle of a query: log
    // out (the query is ended already), write what is left and say what was done.
    int end_interrupted (Context &ctx, Report &report)
    {
      try
        {
          ctx.finish ();
        }
      catch (const CORBA::Exception &)
        {
          // The server is gone; nothing more can be closed.
        }
      const bool output_closed = !report.writable ();
      report.end ();
      report.finish ();
      std::string done = std::to_string (report.listed ())
                         + (report.listed () == 1 ? " record" : " records") + " written";
      if (report.has_result ("endQueryAlarm") || report.has_result ("endExternalQuery"))
        done += ", the query ended";
      if (ctx.logged_out ())
        done += ", logged out";
      for (const auto &missed : ctx.goodbyes_missed ())
        done += ", " + missed;
      if (output_closed && !interrupted () && output_reader_gone ())
        return ok;
      if (output_closed && !interrupted ())
        {
          std::cerr << program << ": cannot write the output (closed or full); " << done << '\n';
          return local_failure;
        }
      std::cerr << program << ": interrupted; " << done << '\n';
      return interrupted_status ();
    }

    // The session of a run: its own (it logs in and out), or one left open by login, named
    // (--no-login --wsid N) or remembered for the profile or target.
    struct SessionChoice
    {
      std::string file; // where login remembers the session it opens
      RememberedSession kept;
      bool remembered = false;
    };

    // watch runs its session, signals and goodbyes itself, on threads of its own.
    bool runs_its_own_session (const Command &command)
    {
      return std::strcmp (command.name, "watch") == 0;
    }

    SessionChoice choose_session (const Command &command, const ParsedArgs &args,
                                  const std::string &target, bool no_login, bool quiet)
    {
      SessionChoice c;
      c.file = session_path (profile_name (), target);
      const char *wsid_variable = std::getenv ("TOVUFM_WSID");
      const bool wsid_named = args.has ("--wsid") || (wsid_variable && *wsid_variable);
      const bool may_use =
        !wsid_named && !no_login
        && (command.session == SessionUse::job || command.session == SessionUse::closes);
      c.remembered = may_use && recall_session (c.file, target, quiet, c.kept);
      return c;
    }

    // The command to log in again, with the profile when there is one.
    std::string login_command ()
    {
      return std::string (program)
             + (profile_name ().empty () ? "" : " --profile " + profile_name ()) + " login";
    }

    // After the command: login remembers the session it opened, logout forgets it, and a
    // session the server no longer knows (result -1) is said so, with the way back.
    void
    settle_session (const Command &command, const SessionChoice &session, const Tovufm::OpInfo &op,
                    const std::string &target, const Report &report, bool no_login)
    {
      const bool unknown = report.returned (-1);
      if (command.session == SessionUse::opens && report.has_result ("login")
          && !report.server_failed ())
        {
          char since[32] = "";
          const std::time_t now = std::time (nullptr);
          std::tm tm{};
          gmtime_r (&now, &tm);
          std::strftime (since, sizeof since, "%Y-%m-%dT%H:%M:%SZ", &tm);
          remember_session (session.file, { op.Wsid, target, since });
        }
      else if (command.session == SessionUse::closes && (!report.server_failed () || unknown))
        {
          // Only the session logged out of is forgotten, not another one remembered here.
          RememberedSession kept;
          if (session.remembered
              || (recall_session (session.file, target, true, kept) && kept.wsid == op.Wsid))
            forget_session (session.file);
        }
      else if (unknown && session.remembered)
        {
          forget_session (session.file);
          std::cerr << program << ": the server no longer knows the session remembered here (Wsid "
                    << op.Wsid << ", logged in " << session.kept.since
                    << "); log in again: " << login_command () << '\n';
        }
      else if (unknown && no_login)
        {
          std::cerr << program << ": the server does not know the session under Wsid " << op.Wsid
                    << " (ended or timed out); log in again: " << program << " login --wsid "
                    << op.Wsid << '\n';
        }
    }

    // A command that calls no server: no target, operator or ORB.
    int run_local (const Command &command, const ParsedArgs &args)
    {
      const Tovufm::OpInfo nobody{};
      Report report (command.name, output_settings (args, command), std::cout);
      Context ctx (args, nobody, report, false, {}, "", false, args.has ("--quiet"));
      command.run (ctx);
      report.finish ();
      return ok;
    }

    int run_command (const Command &command, const std::vector<std::string> &rest,
                     std::vector<std::string> orb_args)
    {
      std::vector<const OptionSpec *> specs;
      for (const auto *list : { &common_options (), &operator_options (), &command.options })
        for (const auto &o : *list)
          specs.push_back (&o);
      const ParsedArgs args = parse_arguments (rest, specs);
      choose_profile (args);
      if (command.session == SessionUse::none)
        return run_local (command, args);

      const bool no_login = args.has ("--no-login");
      if (no_login && command.session != SessionUse::job)
        throw UsageError (std::string ("--no-login does not apply to ") + command.name);
      const OutputSettings settings = output_settings (args, command);
      const std::string target = target_of (args);
      const bool quiet = args.has ("--quiet");
      const SessionChoice session = choose_session (command, args, target, no_login, quiet);
      Tovufm::OpInfo op = make_op_info (args, (command.session != SessionUse::job || no_login)
                                                && !session.remembered);
      if (session.remembered)
        op.Wsid = static_cast<CORBA::Long> (session.kept.wsid);
      add_time_outs (orb_args, args);
      add_tls_options (orb_args, args);
      // Rows written to the terminal show the progress themselves; a progress line between
      // them would only break them up.
      const bool progress =
        !quiet
        && (args.has ("--progress")
            || (::isatty (STDERR_FILENO) == 1 && ::isatty (STDOUT_FILENO) != 1));

      Report report (command.name, settings, std::cout);
      Context ctx (args, op, report, progress, orb_args, target,
                   command.session == SessionUse::job && !no_login && !session.remembered, quiet);
      catch_interrupts (!runs_its_own_session (command));
      try
        {
          command.run (ctx);
          if (ctx.own_status ())
            {
              std::cout.flush ();
              settle_session (command, session, op, target, report, no_login);
              return *ctx.own_status ();
            }
          ctx.finish ();
        }
      catch (const LoginRefused &e)
        {
          report.finish ();
          std::cerr << program << ": " << e.what () << '\n';
          return server_result;
        }
      catch (const Interrupted &)
        {
          return end_interrupted (ctx, report);
        }
      catch (const CORBA::SystemException &e)
        {
          // The call a signal gave up.
          if (interrupted ())
            return end_interrupted (ctx, report);
          ctx.abandon (server_reachable (e));
          report.abandon ();
          throw;
        }
      catch (...)
        {
          ctx.abandon (true);
          report.abandon ();
          throw;
        }
      if (interrupted ())
        return end_interrupted (ctx, report);
      report.finish ();
      if (!report.writable () && !output_reader_gone ())
        throw std::runtime_error ("cannot write the output (closed or full)");
      if (report.server_failed ())
        std::cerr << program << ": " << report.failures () << '\n';
      settle_session (command, session, op, target, report, no_login);
      return report.server_failed () ? server_result : ok;
    }

    // Finds the command among the words, answers requests for help, and hands the remaining words
    // to run_command. Help and version output never reach the code that makes a Context, so they
    // need no target.
    int run (int argc, char **argv)
    {
      std::vector<std::string> orb_args, rest;
      split_orb_arguments (argc, argv, orb_args, rest);

      bool help = false;
      std::size_t at = command_position (rest, help);
      if (answered_at_once (rest))
        return ok;
      // Also reached when "--" comes before any command word; what follows it is not searched for
      // one.
      if (at >= rest.size () || rest[at] == "--")
        {
          if (help)
            {
              print_overview (std::cout);
              return ok;
            }
          throw UsageError ("no command given (see " + std::string (program) + " --help)");
        }
      std::string first = rest[at];
      if (first == "help")
        {
          // With "help" removed, @a at points to the word after it, so "help A B" continues
          // exactly like "A B --help".
          rest.erase (rest.begin () + static_cast<long> (at));
          if (at >= rest.size ())
            {
              print_overview (std::cout);
              return ok;
            }
          first = rest[at];
          help = true;
        }
      // A word starting with '-' is an option, not the second half of a command name.
      std::string second = at + 1 < rest.size () ? rest[at + 1] : "";
      if (!second.empty () && second[0] == '-')
        second.clear ();
      bool two_words = false;
      const Command *command = find_command (first, second, two_words);
      // command_position stopped at the command word, so --help after it is looked for here. Words
      // behind "--" are plain arguments and do not count.
      for (std::size_t i = at; i < rest.size () && rest[i] != "--"; ++i)
        if (rest[i] == "--help" || rest[i] == "-h")
          help = true;
      // Only a group name standing alone gets the group's help; with a wrong second word,
      // unknown_command names the mistake even if --help was given.
      if (!command && help && !group_members (first).empty () && second.empty ())
        {
          print_group_help (std::cout, first);
          return ok;
        }
      if (!command)
        unknown_command (first, second);
      // Options before the command stay in place: with at = 1 and a two-word command, "--quiet A B
      // 5" becomes "--quiet 5".
      rest.erase (rest.begin () + static_cast<long> (at),
                  rest.begin () + static_cast<long> (at + (two_words ? 2 : 1)));
      if (help)
        {
          print_command_help (std::cout, *command);
          return ok;
        }
      return run_command (*command, rest, orb_args);
    }

  } // namespace
} // namespace client

// Turns each kind of exception into one line on standard error and an exit status. Handlers are
// tried in order, so derived types must stay above their bases: SystemException before
// CORBA::Exception, and std::exception last.
int
main (int argc, char **argv)
{
  using namespace client;
  try
    {
      return run (argc, argv);
    }
  catch (const UsageError &e)
    {
      std::cerr << program << ": " << e.what () << '\n';
      return usage;
    }
  catch (const CORBA::SystemException &e)
    {
      std::cerr << program << ": " << describe (e, current_operation ()) << '\n';
      return corba_failure;
    }
  catch (const TargetError &e)
    {
      // An unsuitable target shares the status of a CORBA failure, but its message is complete and
      // needs no operation name.
      std::cerr << program << ": " << e.what () << '\n';
      return corba_failure;
    }
  catch (const CORBA::Exception &e)
    {
      // User exceptions arrive here, since system exceptions were taken above.
      std::cerr << program << ": " << current_operation () << ": " << e._info () << '\n';
      return corba_failure;
    }
  catch (const std::exception &e)
    {
      std::cerr << program << ": " << e.what () << '\n';
      return local_failure;
    }
}
