// watch: the alarm collector. Its options are checked here, before any traffic; the
// collector itself is in WatchCollector.
#include <cmath>
#include <cstdlib>
#include <iostream>

#include "Commands.h"
#include "Conditions.h"
#include "Records.h"
#include "WatchCollector.h"
#include "WatchEndpoint.h"

namespace client
{
  namespace
  {

    // The table columns used unless the options choose others. WatchFeed puts "source" and
    // "eventId" in front of the columns it is given, so neither belongs in this list.
    const std::vector<std::string> watch_columns = { "Csn",  "Level",   "Category",
                                                     "Type", "Restore", "Confirm",
                                                     "Id",   "FDN",     "Operator" };

    /// Seconds as given ("30", "0.5"), from a tenth to a million.
    std::chrono::milliseconds parse_seconds (const std::string &text, const char *option)
    {
      // strtod leaves end at the first character it did not use, so "30s" stops at the "s" and is
      // refused below. Empty text has to be tested by itself: there end already points at the
      // terminating null. The isfinite test is needed for "nan", which would pass both range
      // comparisons because each of them is false for it.
      char *end = nullptr;
      const double seconds = std::strtod (text.c_str (), &end);
      if (text.empty () || *end != '\0' || !std::isfinite (seconds) || seconds < 0.1
          || seconds > 1e6)
        throw UsageError (std::string (option) + ": '" + text
                          + "' is not a number of seconds from 0.1 to 1000000");
      // Rounded, not truncated, so that a product a hair below a whole number does not lose a
      // millisecond. "0.5" gives 500 ms, and the largest value, 1000000, gives 1000000000 ms.
      return std::chrono::milliseconds (static_cast<long long> (std::llround (seconds * 1000)));
    }

    // --json, --output json and --output jsonl all give JSON Lines: a stream has no end to
    // close a document at.
    bool json_output (const ParsedArgs &args)
    {
      // --output wins when both options are given: "--json --output table" prints a table, and
      // --json counts only when --output is absent.
      if (!args.has ("--output"))
        return args.has ("--json");
      const std::string format = args.value ("--output");
      if (format == "json" || format == "jsonl")
        return true;
      if (format == "table")
        return false;
      throw UsageError ("--output " + format
                        + ": watch writes table rows or JSON Lines (table, json or jsonl)");
    }

    // Turns the parsed options into one CollectorSettings and throws a UsageError at the first bad
    // one, so run_collector starts only with settings that passed these checks.
    CollectorSettings settings_of (Context &ctx)
    {
      const ParsedArgs &a = ctx.args;
      if (!a.positional.empty ())
        throw UsageError ("watch takes options only ('" + a.positional[0] + "')");
      CollectorSettings s;
      SessionSettings &session = s.session;
      session.target = target_of (a);
      session.op = ctx.op;
      session.login = !a.has ("--no-login");
      const auto conditions = a.values ("--condition");
      // A CORBA sequence has to be given its length before its elements are assigned. Each
      // assignment from a const char * makes the sequence's own copy, so the strings in the local
      // vector may go away afterwards.
      session.conditions.length (static_cast<CORBA::ULong> (conditions.size ()));
      for (std::size_t i = 0; i < conditions.size (); ++i)
        session.conditions[static_cast<CORBA::ULong> (i)] = conditions[i].c_str ();
      session.resync = !a.has ("--no-resync");
      session.query = make_query_cond (a);
      session.ex = make_ex_filters (a);
      session.page_size = parse_long (a.value ("--page-size", "500"), "--page-size");
      // A page size of 0 or less could not move the resynchronisation forward, since it is the
      // number of alarms asked for in each getQueryAlarmData call.
      if (session.page_size < 1)
        throw UsageError ("--page-size must be at least 1");

      // With the client's time-outs, so that a hung server makes a call fail and the
      // collector try again.
      s.orb_args = ctx.orb_args ();
      s.listen = a.value ("--listen");
      // Tests for the option, not for a non-empty value: an explicit empty --listen is refused by
      // listen_endpoint, while a missing one keeps "" and with it the ORB's default. The endpoint
      // string is dropped here because WatchEndpoint builds it again from s.listen.
      if (a.has ("--listen"))
        listen_endpoint (s.listen); // checks it
      s.ior_file = a.value ("--ior-file");
      s.heartbeat = parse_seconds (a.value ("--heartbeat", "30"), "--heartbeat");
      // In the settings 0 stands for no limit, so an explicit "--count 0" is refused; otherwise it
      // would silently mean an endless run.
      if (a.has ("--count"))
        {
          s.count = parse_long (a.value ("--count"), "--count");
          if (s.count < 1)
            throw UsageError ("--count must be at least 1");
        }
      // parse_seconds accepts nothing below 0.1, so a given duration is at least 100 ms and cannot
      // be mistaken for the 0 that means no limit.
      if (a.has ("--duration"))
        s.duration = parse_seconds (a.value ("--duration"), "--duration");
      s.json = json_output (a);
      s.headers = !a.has ("--no-headers");
      s.columns = columns (ctx, watch_columns, to_value (Tovufm::AlmRecord ()));
      return s;
    }

    // Does not return after a run: it ends the process with the collector's status. Only an
    // exception, such as a UsageError from settings_of, goes back to the caller.
    void run_watch (Context &ctx)
    {
      const CollectorSettings settings = settings_of (ctx);
      const int status = run_collector (settings);
      // The collector has written everything, lines and summary: the run ends here, without
      // the document other commands write at their end.
      std::cout.flush ();
      // std::exit does not destroy the local objects of the functions still active, here or in the
      // callers. Whatever must be closed or logged out has to be finished inside run_collector.
      std::exit (status);
    }

  } // namespace

  void add_watch_commands (std::vector<Command> &out)
  {
    // The command's own options. An option added here has an effect only once settings_of reads
    // it; --condition is read there with values(), which yields every occurrence and not just one.
    std::vector<OptionSpec> options = {
      { "--condition", "TEXT",
        "a condition string of subscribe (simulator: Level=1,2 Category=2 Type=1 NEType=3 "
        "FDN=NE=7)",
        true },
      { "--listen", "HOST:PORT",
        "where the consumer listens (default: the ORB's default, an ephemeral port; a fixed port "
        "for firewalls)" },
      { "--heartbeat", "SECONDS", "shakeHandWithSupplier every SECONDS (default 30)" },
      { "--count", "N", "stop after N pushed events" },
      { "--duration", "SECONDS", "stop after SECONDS" },
      { "--no-resync", nullptr,
        "print pushed events only, without reading the current alarms first" },
      { "--page-size", "N",
        "alarms per getQueryAlarmData call of the resynchronisation (default 500)" },
      { "--ior-file", "PATH", "write the consumer's reference to PATH" },
      columns_option,
    };
    // The shared query options are added before the Command below is built from this vector; any
    // added later would not be part of the entry.
    for (const auto &o : query_condition_options ())
      options.push_back (o);
    out.push_back (
      { "watch", "[OPTIONS]",
        "collect alarms: resynchronise, then print pushed alarms as they come",
        "Logs in, gets the supplier (getAlarmSupplier), serves an AlarmConsumer and subscribes it "
        "with\n"
        "the --condition strings, then reads the current alarms that match the query options (as\n"
        "query does) and prints them, then every pushed alarm as it arrives: one line each, "
        "flushed;\n"
        "--json gives JSON Lines with \"source\": \"resync\" or \"push\" and the eventId of "
        "pushes. An\n"
        "alarm printed before and pushed or read again unchanged is not printed again. Every\n"
        "--heartbeat it calls shakeHandWithSupplier. When a call or hand-shake fails, the server\n"
        "calls disconnectConsumer or goes away, it tries again after 1 s, doubling the pause up "
        "to\n"
        "60 s: login, subscribe and resynchronisation anew. SIGINT, SIGTERM, --count or "
        "--duration\n"
        "end it: disconnectSupplier, logout, a summary line on standard error, exit status 0.",
        options, SessionUse::job, run_watch, Command::records_with_ids });
  }

} // namespace client
