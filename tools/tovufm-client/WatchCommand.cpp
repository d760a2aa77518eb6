// watch: the alarm collector. Its options are checked here, before any traffic; the
// collector itself is in WatchCollector.
#include <cctype>
#include <cmath>
#include <iostream>

#include "Commands.h"
#include "Conditions.h"
#include "Records.h"
#include "Engine.h"
#include "WatchCollector.h"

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

    /// Seconds from 0 (off) to a million.
    std::chrono::milliseconds parse_period (const std::string &text, const char *option)
    {
      return text == "0" ? std::chrono::milliseconds (0) : parse_seconds (text, option);
    }

    /// Octets, with an optional K, M or G (powers of 1024): "64M".
    std::size_t parse_octets (const std::string &text, const char *option)
    {
      std::size_t digits = 0;
      while (digits < text.size () && std::isdigit (static_cast<unsigned char> (text[digits])))
        ++digits;
      const std::string unit = text.substr (digits);
      const int shift = unit.empty () ? 0
                        : unit == "K" ? 10
                        : unit == "M" ? 20
                        : unit == "G" ? 30
                                      : -1;
      const long long number =
        digits > 0 && digits <= 6 ? std::stoll (text.substr (0, digits)) : -1;
      const long long octets = number < 0 || shift < 0 ? -1 : number << shift;
      if (octets < (64 << 10) || octets > (16ll << 30))
        throw UsageError (std::string (option) + ": '" + text
                          + "' is not a size from 64K to 16G (octets, or with K, M or G)");
      return static_cast<std::size_t> (octets);
    }

    void server_settings (Context &ctx, collector::ServerSettings &server)
    {
      const ParsedArgs &a = ctx.args;
      server.name = "watch";
      server.target = target_of (a);
      server.op = ctx.op;
      server.login = ctx.logs_in ();
      const auto conditions = a.values ("--condition");
      server.conditions.length (static_cast<CORBA::ULong> (conditions.size ()));
      for (std::size_t i = 0; i < conditions.size (); ++i)
        server.conditions[static_cast<CORBA::ULong> (i)] = conditions[i].c_str ();
      server.resync = !a.has ("--no-resync");
      server.query = make_query_cond (a);
      const ExFilters ex = make_ex_filters (a);
      server.ex.given = ex.given;
      server.ex.fdn_contains = ex.text1;
      server.ex.name_contains = ex.text2;
      server.ex.numbers = ex.numbers;
      server.page_size = parse_long (a.value ("--page-size", "500"), "--page-size");
      if (server.page_size < 1)
        throw UsageError ("--page-size must be at least 1");
      server.heartbeat = parse_seconds (a.value ("--heartbeat", "30"), "--heartbeat");
      server.resync_every = parse_period (a.value ("--resync-every", "600"), "--resync-every");
      // A first session the server refuses is a matter of settings, not of an outage.
      server.retry_first_failure = false;
    }

    CollectorSettings settings_of (Context &ctx)
    {
      const ParsedArgs &a = ctx.args;
      if (!a.positional.empty ())
        throw UsageError ("watch takes options only ('" + a.positional[0] + "')");
      CollectorSettings s;
      server_settings (ctx, s.server);
      // With the client's time-outs, so that a hung server makes a call fail and the
      // collector try again.
      s.engine.orb_args = ctx.orb_args ();
      s.engine.listen = a.value ("--listen");
      if (a.has ("--listen"))
        {
          try
            {
              collector::listen_endpoint (s.engine.listen); // checks it
            }
          catch (const collector::SettingsError &e)
            {
              throw UsageError (std::string ("--listen: ") + e.what ());
            }
        }
      s.engine.bidir = a.has ("--bidir");
      s.ior_file = a.value ("--ior-file");
      if (a.has ("--queue-limit"))
        s.queue_limit = parse_octets (a.value ("--queue-limit"), "--queue-limit");
      if (a.has ("--count"))
        {
          s.count = parse_long (a.value ("--count"), "--count");
          if (s.count < 1)
            throw UsageError ("--count must be at least 1");
        }
      if (a.has ("--duration"))
        s.duration = parse_seconds (a.value ("--duration"), "--duration");
      s.goodbye_deadline = std::chrono::seconds (Context::goodbye_seconds);
      s.json = json_output (a);
      s.headers = !a.has ("--no-headers");
      s.columns = columns (ctx, watch_columns, to_value (Tovufm::AlmRecord ()));
      return s;
    }

    void run_watch (Context &ctx)
    {
      const CollectorSettings settings = settings_of (ctx);
      ctx.warn_without_token ();
      const CollectorRun run = run_collector (settings);
      // Without a login of its own, the first session is refused only by getAlarmSupplier:
      // a remembered or named session the server no longer knows is said so as by the
      // other commands.
      if (run.refused_with != 0 && !ctx.logs_in ())
        ctx.report.result ("getAlarmSupplier", run.refused_with, true);
      // The collector has written everything, lines and summary, and ended its session
      // itself: the run ends with its status, without the document other commands write.
      ctx.end_with (run.status);
    }

  } // namespace

  void add_watch_commands (std::vector<Command> &out)
  {
    std::vector<OptionSpec> options = {
      { "--condition", "TEXT",
        "a condition string of subscribe (simulator: Level=1,2 Category=2 Type=1 NEType=3 "
        "FDN=NE=7)",
        true },
      { "--listen", "HOST:PORT",
        "where the consumer listens (default: the ORB's default, an ephemeral port; a fixed port "
        "for firewalls)" },
      { "--bidir", nullptr,
        "bidirectional GIOP: offer the connection to the server for its pushes, so that they "
        "arrive where the server cannot reach the listen address (NAT, a firewall); the server "
        "must accept it" },
      { "--heartbeat", "SECONDS",
        "shakeHandWithSupplier and getAlarmSupplier (which proves the session) every SECONDS "
        "(default 30)" },
      { "--resync-every", "SECONDS",
        "resynchronise every SECONDS (default 600; 0: only after a gap) to find what the push "
        "channel missed" },
      { "--queue-limit", "SIZE",
        "octets of pushed alarms waiting for the output (default 64M); when reached, the "
        "subscription is withdrawn until the output drains" },
      { "--count", "N", "stop after N pushed events" },
      { "--duration", "SECONDS", "stop after SECONDS" },
      { "--no-resync", nullptr,
        "print pushed events only, without reading the current alarms first" },
      { "--page-size", "N",
        "alarms per getQueryAlarmData call of the resynchronisation (default 500)" },
      { "--ior-file", "PATH", "write the consumer's reference to PATH" },
      columns_option,
    };
    for (const auto &o : query_condition_options ())
      options.push_back (o);
    out.push_back (
      { "watch", "[OPTIONS]",
        "collect alarms: resynchronise, then print pushed alarms as they come",
        "Logs in, gets the supplier (getAlarmSupplier), serves an AlarmConsumer and subscribes "
        "it with\n"
        "the --condition strings, then reads the current alarms that match the query options (as\n"
        "query does) and prints them, then every pushed alarm as it arrives: one line each, "
        "flushed;\n"
        "--json gives JSON Lines with \"source\": \"resync\" or \"push\" and the eventId of "
        "pushes. An\n"
        "alarm printed before and pushed or read again unchanged is not printed again. Pushes are\n"
        "answered at once and queued for the output (--queue-limit). Every --heartbeat it calls\n"
        "shakeHandWithSupplier and getAlarmSupplier; every --resync-every it resynchronises. When\n"
        "a call fails, the server forgets the session, calls disconnectConsumer or goes away, it\n"
        "tries again after 1 s, doubling the pause up to 60 s: login, withdrawal of the old\n"
        "subscription, subscribe and resynchronisation anew. --count or --duration end it:\n"
        "disconnectSupplier, logout, the rest of the queue, a summary line on standard error,\n"
        "exit status 0. SIGINT or SIGTERM gives up the call in flight, then makes the same\n"
        "goodbyes with 2 s each at most and exits 130 or 143 (a second signal skips the goodbyes\n"
        "still to come). Exit status 5 when a resynchronisation found alarms the pushes had\n"
        "missed, however the run ended. With --bidir the pushes come back over the connection\n"
        "watch opened to the server (bidirectional GIOP 1.2), for a collector behind NAT or a\n"
        "firewall; a server that does not accept the offer pushes to the listen address as\n"
        "before.",
        options, SessionUse::job, run_watch, Command::records_with_ids });
  }

} // namespace client
