// tovufm-client against the simulator of the omniORB peer: usage errors, help, completion
// and man page, the output formats of each command, paging, failures reported by the
// server, CORBA failures and time-outs, SIGINT in the middle of a query, the kept session,
// the security token, and corbaname: targets through omniNames.
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "ClientProcess.h"
#include "NamingServiceProcess.h"
#include "PeerProcess.h"
#include "ScriptedGiopServer.h"
#include "FullBacklogListener.h"
#include "SilentListener.h"
#include "tao/Argument.h"
#include "tao/Arg_Traits_T.h"
#include "tao/Basic_Arguments.h"
#include "tao/Invocation_Adapter.h"
#include "tao/Naming_Resolver.h"
#include "tao/ORB.h"
#include "tao/Special_Basic_Arguments.h"
#include "tao/SystemException.h"
#include "tao/UB_String_Arguments.h"

namespace
{

  using Args = std::vector<std::string>;
  using Env = std::map<std::string, std::string>;

  // Number of alarms the shared simulator is started with. Tests compare whole counts with it, so
  // a test that made alarms come or go would upset the others.
  const int kSimAlarms = 400;

  // Runs the client to its end. It adds no settings of its own: unlike ClientTest::env, it
  // supplies no target, user or token.
  ClientRun client (const Args &args, const Env &env = {}, const std::string &input = "")
  {
    return run_client (TOVUFM_CLIENT_PATH, args, env, input);
  }

  /// A closed port: any traffic to it fails with TRANSIENT, which a usage error must not need.
  std::string closed_target ()
  {
    return "corbaloc::127.0.0.1:" + std::to_string (free_loopback_port ()) + "/x";
  }

  // A final newline adds no empty entry, so the size of the result is the number of rows printed.
  std::vector<std::string> lines_of (const std::string &text)
  {
    std::vector<std::string> lines;
    std::istringstream s (text);
    for (std::string line; std::getline (s, line);)
      lines.push_back (line);
    return lines;
  }

  // One wrong command line: args is everything after the program name, and message is searched
  // for, not compared with the whole line.
  struct UsageCase
  {
    Args args;
    const char *message; // a part of the one line on standard error
  };

  // Each row runs the client once and must give status 2, nothing on standard output and a single
  // line on standard error. The target is a closed port, so a command that went as far as calling
  // the server would end with status 3, the CORBA failure, and fail the row.
  TEST (ClientUsage, ErrorsAreOneLineAndExitTwoWithoutTraffic)
  {
    const std::string target = "--target=" + closed_target ();
    // In the rows that start with target the reference is well formed, so the error lies in what
    // follows it. Dates are checked against the calendar as well as for their form: 2024-02-31 and
    // 20230229 have the right shape but name days that do not exist, while 2024-2-01 fails on its
    // shape.
    const UsageCase cases[] = {
      { {}, "no command given" },
      { { target, "frobnicate" }, "unknown command 'frobnicate'" },
      { { target, "query", "--frob" }, "unknown option --frob" },
      { { target, "query", "--page-size" }, "option --page-size needs a value N" },
      { { target, "query", "--page-size", "12x" }, "--page-size: '12x' is not a number" },
      { { target, "query", "--page-size", "0" }, "--page-size must be at least 1" },
      { { target, "query", "--code1", "AB" }, "--code1: 'AB' is not a single character" },
      { { target, "query", "--level", "1,22" },
        "--level: '22' is not a single character or a name (critical, major, minor, warning)" },
      { { target, "query", "--status", "clear" }, "(did you mean 'cleared'?)" },
      { { target, "query", "--from", "2024-13-01" }, "--from: '2024-13-01' is not a valid date" },
      { { target, "query", "--newest", "--severity" },
        "only one of --code2, --newest and --severity" },
      { { target, "query", "--external", "--fdn-contains", "x" }, "no external variant" },
      { { target, "query", "extra" }, "query takes options only ('extra')" },
      { { target, "ack" }, "no alarm serial number (CSN) given" },
      { { target, "ack", "12,x" }, "alarm serial number: 'x' is not a number" },
      { { target, "ack", "99999999999" }, "'99999999999' is not a number" },
      { { target, "comment" }, "comment needs one of: get, add, update" },
      { { target, "comment", "delete", "1" }, "comment: 'delete' is not one of: get, add, update" },
      { { target, "comment", "add", "5" }, "give the alarm's CSN and the comment text" },
      { { target, "explain" }, "give alarm identities NETYPE:ALARMID, or --since SECONDS" },
      { { target, "explain", "1-1001" }, "'1-1001' is not NETYPE:ALARMID" },
      { { target, "stats", "--by", "Colour" }, "--by: 'Colour' is not a StatItem field" },
      { { target, "filter", "set", "frob", "1" }, "'frob' is not add, modify or delete" },
      { { target, "filter", "set", "add", "--param", "novalue" }, "needs one or more FILTER IDs" },
      { { target, "login" }, "needs its Wsid: give --wsid N or set TOVUFM_WSID" },
      { { target, "query", "--no-login" }, "needs its Wsid" },
      { { target, "login", "--wsid", "3", "--no-login" }, "--no-login does not apply to login" },
      { { target, "query", "--wsid", "x" }, "Wsid: 'x' is not a number" },
      { { "query" }, "no target: give --target REF or set TOVUFM_TARGET" },
      { { "--target", "http://example.org/x", "query" },
        "malformed target 'http://example.org/x'" },
      { { "--target", "corbaloc:nonsense", "query" },
        "malformed target 'corbaloc:nonsense': the reference has a malformed address (BAD_PARAM, "
        "minor 0x4f4d0008" },
      { { "--target", "IOR:zz", "query" }, "malformed target 'IOR:zz'" },
      { { "--target", "corbaname::127.0.0.1:1#a//b", "query" }, "malformed target" },
      { { target, "query", "-ORBDebugLevel", "99" }, "ORB option '-ORBDebugLevel 99'" },
      { { target, "query", "-ORBNoSuchOption", "1" }, "ORB option '-ORBNoSuchOption'" },
      { { target, "query", "-ORBDebugLevel" }, "ORB option -ORBDebugLevel needs a value" },
      { { target, "query", "--token-file", "/nonexistent/token" },
        "cannot read the token file /nonexistent/token" },
      // Input that was once dropped or let through.
      { { target, "stats", "--by", "NEFDN,FDN,NEType,AlarmName,AlarmLevel" },
        "--by: at most 4 fields" },
      { { target, "query", "--columns", "Csn,Bogus" },
        "--columns: 'Bogus' is not a field of the records" },
      { { target, "query", "--columns", "NE.NEFdx" }, "(did you mean 'NE.NEFdn'?)" },
      { { target, "query", "--external", "--columns", "Csn" }, "(did you mean 'csn'?)" },
      { { target, "get", "1,,2" }, "alarm serial number: empty item in '1,,2'" },
      { { target, "get", "1," }, "empty item in '1,'" },
      { { target, "query", "--level", ",1" }, "--level: empty item in ',1'" },
      { { target, "query", "--from", "2024-02-31" }, "--from: '2024-02-31' is not a valid date" },
      { { target, "query", "--to", "20230229" }, "--to: '20230229' is not a valid date" },
      { { target, "query", "--from", "2024-2-01" },
        "is not YYYYMMDD[hhmmss] or YYYY-MM-DD[Thh:mm:ss]" },
      { { target, "query", "--from", "2-0-2-4-0-1-0-1" }, "is not YYYYMMDD" },
      { { "--target", "file:///nonexistent/fm.ior", "query" },
        "cannot read the IOR file /nonexistent/fm.ior: No such file or directory" },
      { { "--target", "file:///dev/null", "query" }, "the IOR file /dev/null is empty" },
      // Did you mean.
      { { target, "querry" }, "unknown command 'querry' (did you mean 'query'?)" },
      { { target, "comment", "ad", "5", "x" },
        "'ad' is not one of: get, add, update (did you mean 'add'?)" },
      { { target, "query", "--pagesize", "3" },
        "unknown option --pagesize (did you mean '--page-size'?)" },
      { { target, "stats", "--by", "AlarmLevl" }, "(did you mean 'AlarmLevel'?)" },
      // Output formats and time-outs.
      { { target, "query", "--output", "xml" },
        "--output: 'xml' is not one of table, json, jsonl, csv, ids" },
      { { target, "query", "--json", "--output", "csv" }, "--json is --output json" },
      { { target, "ack", "1", "--output", "csv" }, "ack lists no records (use table or json)" },
      { { target, "explain", "1:1001", "--output", "ids" },
        "the records of explain have no serial numbers" },
      { { target, "stats", "--sort", "size" }, "--sort: 'size' is not name or count" },
      { { target, "query", "--timeout", "-1" }, "--timeout: '-1' is not a number of seconds" },
      { { target, "query", "--timeout", "soon" }, "--timeout: 'soon' is not a number of seconds" },
      { { "--completion", "tcsh" },
        "--completion: 'tcsh' is not a shell this client knows (bash, zsh, fish)" },
    };
    for (const auto &c : cases)
      {
        // The command line goes into the trace, as the rows share the same checks and a failure
        // would not tell which one it came from.
        std::string shown;
        for (const auto &a : c.args)
          shown += a + " ";
        SCOPED_TRACE (shown);
        const ClientRun run = client (c.args);
        EXPECT_EQ (run.status, 2);
        EXPECT_EQ (run.out, "");
        // An ASSERT, so a wrong number of lines ends the whole test and later rows are not tried;
        // the EXPECT checks let the loop go on.
        ASSERT_EQ (run.err_lines ().size (), 1u) << run.err;
        // rfind with position 0 can match at the very start and nowhere else, so a result of 0
        // means "starts with". The tests below use the same form.
        EXPECT_EQ (run.err.rfind ("tovufm-client: ", 0), 0u) << run.err;
        EXPECT_NE (run.err.find (c.message), std::string::npos) << run.err;
      }
  }

  // The secret is given joined with an equals sign, as a separate word, and as the value of an
  // option that does not exist. The third case matters because the message for an unknown option
  // quotes what was typed: it may name --frob but not the text after the equals sign.
  TEST (ClientUsage, TheTokenIsRefusedOnTheCommandLineAndNotRepeated)
  {
    for (const Args &args :
         { Args{ "--target", closed_target (), "query", "--token=hunter2-secret" },
           Args{ "--target", closed_target (), "query", "--token", "hunter2-secret" },
           Args{ "--target", closed_target (), "query", "--frob=hunter2-secret" } })
      {
        const ClientRun run = client (args);
        EXPECT_EQ (run.status, 2);
        // Looking for the first part of the secret also catches a message that cuts the value
        // short.
        EXPECT_EQ (run.err.find ("hunter2"), std::string::npos) << run.err;
      }
    // The explanation is expected for --token alone and not for --frob, so it is checked outside
    // the loop.
    const ClientRun run =
      client ({ "--target", closed_target (), "query", "--token=hunter2-secret" });
    EXPECT_NE (run.err.find ("never taken from the command line"), std::string::npos) << run.err;
  }

  TEST (ClientUsage, VersionAndGroupHelp)
  {
    const ClientRun version = client ({ "--version" });
    EXPECT_EQ (version.status, 0);
    EXPECT_EQ (version.out.rfind ("tovufm-client ", 0), 0u) << version.out;
    EXPECT_EQ (lines_of (version.out).size (), 1u);
    // --version takes precedence over a command: this query has no target, which would otherwise
    // be a usage error.
    EXPECT_EQ (client ({ "query", "--level", "1", "--version" }).out, version.out);
    // A group lists its subcommands, asked either way.
    for (const Args &args :
         { Args{ "comment", "--help" }, Args{ "help", "comment" }, Args{ "comment", "-h" } })
      {
        const ClientRun help = client (args);
        EXPECT_EQ (help.status, 0) << help.err;
        EXPECT_EQ (help.out.rfind ("usage: tovufm-client [OPTIONS] comment SUBCOMMAND", 0), 0u)
          << help.out;
        for (const char *sub : { "comment get", "comment add", "comment update" })
          EXPECT_NE (help.out.find (sub), std::string::npos) << sub;
      }
    EXPECT_NE (client ({ "help", "check" }).out.find ("check active"), std::string::npos);
    // The overview names every exit status and the output formats.
    const std::string overview = client ({ "--help" }).out;
    // The leading newline and the fixed spacing tie each status to the start of its row in the
    // table, so a digit elsewhere in the text cannot satisfy the check.
    for (const char *text :
         { "\n  0    done\n", "\n  1    a local failure", "\n  2    a usage error",
           "\n  3    a CORBA failure", "\n  4    a result from the server", "\n  130  interrupted",
           "jsonl", "csv", "ids" })
      EXPECT_NE (overview.find (text), std::string::npos) << text;
  }

  // Takes each command by name and compares three sources: its row in the overview, its own
  // --help, and "help COMMAND". A new command has to be added to names here, or this test does not
  // look at it.
  TEST (ClientUsage, HelpDescribesEveryCommand)
  {
    const ClientRun overview = client ({ "--help" });
    ASSERT_EQ (overview.status, 0);
    const char *const names[] = { "login",       "logout",         "query",        "get",
                                  "ack",         "unack",          "clear",        "confirm",
                                  "unconfirm",   "check current",  "check active", "comment get",
                                  "comment add", "comment update", "explain",      "knowledge",
                                  "stats",       "filter list",    "filter set",   "supplier" };
    for (const char *name : names)
      {
        SCOPED_TRACE (name);
        // The two blanks before the name and the one after it make the match exact: the row of
        // unack does not count for ack, nor that of unconfirm for confirm.
        EXPECT_NE (overview.out.find (std::string ("\n  ") + name + " "), std::string::npos);
        Args args;
        // A name of two words becomes two arguments: "comment get" is passed as comment and get,
        // as a user would type it.
        std::istringstream words (name);
        for (std::string w; words >> w;)
          args.push_back (w);
        args.push_back ("--help");
        const ClientRun help = client (args);
        EXPECT_EQ (help.status, 0);
        EXPECT_EQ (help.out.rfind (std::string ("usage: tovufm-client [OPTIONS] ") + name, 0), 0u)
          << help.out;
        // "help COMMAND" says the same.
        Args via_help = { "help" };
        // The last element of args is --help, which is left out here: "comment get --help" becomes
        // "help comment get".
        via_help.insert (via_help.end (), args.begin (), args.end () - 1);
        EXPECT_EQ (client (via_help).out, help.out);
      }
    for (const char *variable :
         { "TOVUFM_TARGET", "TOVUFM_WSID", "TOVUFM_USER", "TOVUFM_TOKEN", "TOVUFM_TOKEN_FILE" })
      EXPECT_NE (overview.out.find (variable), std::string::npos) << variable;
  }

  // A token keeps the warning about a missing one off standard error, which the tests below
  // compare in full.
  const Env kToken = { { "TOVUFM_TOKEN", "test-token" } };

  TEST (ClientFailure, AnUnreachableServerIsOneLineNamingTheAddress)
  {
    const int port = free_loopback_port ();
    // The port is new in each run, so it is put into both the target and the expected text; the
    // rest of the line can then be compared exactly.
    const ClientRun run = client (
      { "--target", "corbaloc::127.0.0.1:" + std::to_string (port) + "/x", "query" }, kToken);
    // Status 3 stands for a CORBA failure. "Not completed" in the message says that the server
    // cannot have carried out the request, as no connection was made.
    EXPECT_EQ (run.status, 3);
    EXPECT_EQ (run.out, "");
    // The first request is the _is_a of narrowing.
    EXPECT_EQ (
      run.err,
      "tovufm-client: cannot reach 127.0.0.1:" + std::to_string (port)
        + ": connection refused (TRANSIENT, minor 0x54560001, not completed) during _is_a\n");
  }

  // Here the connection succeeds and the reply is missing. The client cannot know whether the
  // server acted on the request, hence "maybe completed", unlike the refused connection above.
  TEST (ClientFailure, ASilentServerTimesOut)
  {
    SilentListener silent;
    const std::string where = "127.0.0.1:" + std::to_string (silent.port ());
    const ClientRun run =
      client ({ "--target", "corbaloc::" + where + "/x", "--timeout", "1", "query" }, kToken);
    EXPECT_EQ (run.status, 3);
    EXPECT_EQ (run.out, "");
    EXPECT_EQ (
      run.err,
      "tovufm-client: no answer in time from " + where
        + ": no reply within the round-trip time-out (TIMEOUT, minor 0x54560006, maybe completed)"
          " during _is_a\n");
    // The ORB's own option wins over --timeout.
    const ClientRun orb = client ({ "--target", "corbaloc::" + where + "/x", "--timeout", "600",
                                    "query", "-ORBRoundTripTimeout", "500" },
                                  kToken);
    // With --timeout 600 in force the run would outlast the 60 s allowed by run_client and come
    // back as -1, so status 3 shows that the shorter ORB option was used.
    EXPECT_EQ (orb.status, 3);
    EXPECT_NE (orb.err.find ("(TIMEOUT, minor 0x54560006"), std::string::npos) << orb.err;
  }

  // A signal gives up the call in flight at once, even one that would wait for ever
  // (--timeout 0), and the document written is whole.
  TEST (ClientInterrupt, ASignalDuringACallToASilentServerEndsTheRunAtOnce)
  {
    // The statuses follow the shell's convention of 128 plus the signal number: SIGINT is 2, which
    // gives 130, and SIGTERM is 15, which gives 143.
    const std::pair<int, int> signals[] = { { SIGINT, 130 }, { SIGTERM, 143 } };
    for (const auto &[signal, status] : signals)
      {
        SCOPED_TRACE (signal);
        // A new listener for each round, so that the wait below sees the connection of this
        // round's client and not one left from the round before.
        SilentListener silent;
        ClientProcess running (TOVUFM_CLIENT_PATH,
                               { "--target",
                                 "corbaloc::127.0.0.1:" + std::to_string (silent.port ()) + "/x",
                                 "--timeout", "0", "query", "--json" },
                               kToken);
        // The signal must not go out before the client is connected. Sent during start-up it could
        // meet the default action, which kills the process and gives status -1.
        ASSERT_TRUE (silent.wait_for_connection ());
        running.signal (signal);
        const ClientRun run = running.finish ();
        EXPECT_EQ (run.status, status) << run.err;
        // json_eval prints Python values, so strings show in single quotes and a pair in
        // parentheses. The empty results object says that no call was answered; a document cut off
        // by the signal would not parse and would make json_eval throw.
        EXPECT_EQ (json_eval (run.out, "(d['command'], d['results'])"), "('query', {})");
        EXPECT_EQ (run.err, "tovufm-client: interrupted; 0 records written\n");
      }
  }

  // The same while the connect itself waits, to a server whose handshake never completes,
  // for two minutes unless given up.
  TEST (ClientInterrupt, ASignalDuringAConnectThatNeverCompletesEndsTheRunAtOnce)
  {
    const std::pair<int, int> signals[] = { { SIGINT, 130 }, { SIGTERM, 143 } };
    for (const auto &[signal, status] : signals)
      {
        SCOPED_TRACE (signal);
        FullBacklogListener unanswered;
        // The connect time-out of 120000 ms is longer than the 60 s finish allows, so the ORB's
        // own time-out cannot end the run in place of the signal.
        ClientProcess running (
          TOVUFM_CLIENT_PATH,
          { "--target", "corbaloc::127.0.0.1:" + std::to_string (unanswered.port ()) + "/x",
            "--timeout", "0", "query", "--json", "-ORBConnectTimeout", "120000" },
          kToken);
        // This waits for the attempt and not for a connection, since none is ever established
        // here.
        ASSERT_TRUE (unanswered.wait_for_connect_attempt ());
        running.signal (signal);
        const ClientRun run = running.finish (); // killed after 60 s: status -1
        EXPECT_EQ (run.status, status) << run.err;
        EXPECT_EQ (json_eval (run.out, "(d['command'], d['results'])"), "('query', {})");
        EXPECT_EQ (run.err, "tovufm-client: interrupted; 0 records written\n");
      }
  }

  /// A fault manager scripted to the octet: _is_a, login and startQueryAlarm are answered
  /// (a GIOP 1.2 little-endian reply, its body at offset 24), every later request never.
  class HangingManager
  {
  public:
    using Server = tovufm_test::ScriptedGiopServer;
    // The replies are used up in the order given, one for each request, so the order here has to
    // be that of the client's first calls.
    HangingManager ()
    {
      server_.then (reply ({ 1 }));                      // _is_a: true
      server_.then (reply ({ 0, 0, 0, 0 }));             // login: 0
      // In a CORBA reply the return value comes before the out parameters. Here each is four
      // octets, lowest first: 0, then 5. The 5 is what the test below expects as outNumber.
      server_.then (reply ({ 0, 0, 0, 0, 5, 0, 0, 0 })); // startQueryAlarm: 0, 5 matches
    }
    std::string target () const
    {
      // The "1.2@" in the address names the GIOP version, which has to agree with the header
      // layout that reply builds.
      return "corbaloc::1.2@127.0.0.1:" + std::to_string (server_.port ()) + "/manager";
    }
    /// Waits (at most 60 s) for the request of @a operation.
    bool wait_for (const std::string &operation) const
    {
      // 6000 rounds with a pause of 10000 microseconds each make up the 60 s.
      for (int i = 0; i < 6000; ++i)
        {
          // The list is fetched anew in each round, so that a request which came in during the
          // pause is seen.
          for (const auto &r : server_.requests ())
            if (r.operation == operation)
              return true;
          ::usleep (10000);
        }
      return false;
    }

  private:
    // Returns a handler that puts a fresh header in front of the body for the request it answers.
    // The body is captured by value, because the handler runs after this function has returned.
    static Server::Script reply (const Server::Octets &body)
    {
      return [body] (const Server::Received &r) {
        // The size field counts what follows the 12-octet GIOP header: three 4-octet fields and
        // the body. For the login reply that is 12 + 4 = 16. The id is copied from the request,
        // since the client matches replies to its calls by it.
        const std::uint32_t size = static_cast<std::uint32_t> (12 + body.size ()),
                            id = r.request_id;
        // The GIOP magic, version 1.2, the flag for little-endian, and the message type for a
        // reply.
        Server::Octets m = { 'G', 'I', 'O', 'P', 1, 2, 1, 1 };
        // Writes each value lowest octet first, so a size of 16 goes out as 16, 0, 0, 0. The size
        // completes the 12-octet header; request id, reply status and an empty service context
        // list take 12 more. The body then starts at 24, a multiple of 8, as GIOP 1.2 requires.
        for (const std::uint32_t v : { size, id, 0u, 0u })
          for (int shift = 0; shift < 32; shift += 8)
            m.push_back (static_cast<std::uint8_t> (v >> shift));
        m.insert (m.end (), body.begin (), body.end ());
        return Server::Answer{ { m } };
      };
    }
    Server server_;
  };

  // The goodbyes after a signal each have 2 s; a second signal gives up the one in flight
  // and skips the rest. Either way the document is whole.
  TEST (ClientInterrupt, GoodbyesHaveADeadlineAndASecondSignalSkipsThem)
  {
    // said is the last part of the line on standard error, which gives the fate of each goodbye in
    // the order in which they are tried.
    const struct
    {
      bool twice;
      const char *said;
    } cases[] = {
      { false, "endQueryAlarm not answered within 2 s, logout not answered within 2 s" },
      { true, "endQueryAlarm given up after a second signal, logout skipped after a second "
              "signal" },
    };
    for (const auto &c : cases)
      {
        SCOPED_TRACE (c.twice);
        // The scripted replies are used up by one run, so each case needs a manager of its own.
        HangingManager manager;
        // --timeout 0 lets ordinary calls wait without limit, so the 2 s in the expected text can
        // come from the handling of the signal alone.
        ClientProcess running (
          TOVUFM_CLIENT_PATH,
          { "--target", manager.target (), "--wsid", "5", "--timeout", "0", "query", "--json" },
          kToken);
        // _is_a, login and startQueryAlarm are answered, so the first call left hanging is
        // getQueryAlarmData. Waiting for it makes sure that the signal arrives while a query is
        // open and there is something to say goodbye to.
        ASSERT_TRUE (manager.wait_for ("getQueryAlarmData"));
        running.signal (SIGINT);
        if (c.twice)
          {
            // The second signal is meant for the goodbye, so it has to wait until endQueryAlarm is
            // in flight.
            ASSERT_TRUE (manager.wait_for ("endQueryAlarm"));
            ::usleep (200000); // not the same request as the first: more than 100 ms later
            running.signal (SIGINT);
          }
        const ClientRun run = running.finish ();
        EXPECT_EQ (run.status, 130) << run.err;
        EXPECT_EQ (run.err,
                   std::string ("tovufm-client: interrupted; 0 records written, ") + c.said + "\n");
        // outNumber is the 5 from the scripted reply although no record was fetched. results lists
        // the answered calls alone, so getQueryAlarmData, endQueryAlarm and logout are absent.
        EXPECT_EQ (json_eval (run.out, "(d['outNumber'], d['almRecords'], d['results'])"),
                   "(5, [], {'login': 0, 'startQueryAlarm': 0})");
      }
  }

  /// Completes @a line (the words typed so far, the last one being completed) with the
  /// generated bash completion script and returns the candidates, sorted and space-separated.
  std::string complete (const std::string &script, const std::string &line)
  {
    // The Python program sources the script in bash, sets COMP_WORDS and COMP_CWORD as bash would
    // for a Tab key, calls the completion function and prints COMPREPLY. The line is split at each
    // blank, so "tovufm-client comment " gives a third, empty word with COMP_CWORD 2. It is pasted
    // into a single-quoted Python literal and so must hold no single quote or backslash.
    const std::string program = "import subprocess,sys,shlex\n"
                                "line="
                                + std::string ("'") + line
                                + "'\n"
                                  "words=line.split(' ')\n"
                                  "cmd='source '+shlex.quote(sys.argv[1])+'; COMP_WORDS=('+' "
                                  "'.join(shlex.quote(w) for w in words)+'); '"
                                  "+'COMP_CWORD='+str(len(words)-1)+'; _tovufm_client; printf "
                                  "\"%s\\\\n\" \"${COMPREPLY[@]}\"'\n"
                                  "out=subprocess.run(['bash','-c',cmd],capture_output=True,text="
                                  "True,check=True).stdout.split()\n"
                                  "print(' '.join(sorted(out)))";
    return python_eval (script, program);
  }

  TEST (ClientUsage, CompletionAndManPageComeFromTheCommandTable)
  {
    const ClientRun script = client ({ "--completion", "bash" });
    ASSERT_EQ (script.status, 0) << script.err;
    // A line ending in a blank asks for everything possible at that place; otherwise the last word
    // is completed. In a comma list the last item alone is completed and the items before it are
    // kept: Csn,NE.NEF gives Csn,NE.NEFdn. The words before the last one matter too, so "--sort "
    // offers its values and not options.
    const struct
    {
      const char *line;
      const char *candidates;
    } cases[] = {
      { "tovufm-client que", "query" },
      { "tovufm-client comment ", "add get update" },
      { "tovufm-client check a", "active" },
      { "tovufm-client query --page", "--page-size" },
      { "tovufm-client --output ", "csv ids json jsonl table" },
      { "tovufm-client stats --sort ", "count name" },
      { "tovufm-client --target IOR:x stats --by", "--by" },
      { "tovufm-client help fi", "filter" },
      { "tovufm-client -o j", "json jsonl" },
      { "tovufm-client query --columns LevelN", "LevelName" },
      { "tovufm-client query --columns Csn,NE.NEF", "Csn,NE.NEFdn" },
      { "tovufm-client query --columns lNEOccurD", "lNEOccurDate" },
      { "tovufm-client --token-file /proc/self/cmdlin", "/proc/self/cmdline" },
    };
    for (const auto &c : cases)
      {
        SCOPED_TRACE (c.line);
        EXPECT_EQ (complete (script.out, c.line), c.candidates);
      }

    // zsh runs the same function; fish has a line for every command word and option.
    const ClientRun zsh = client ({ "--completion", "zsh" });
    EXPECT_EQ (zsh.out.rfind ("#compdef tovufm-client\n", 0), 0u);
    // The whole bash script is looked for inside the zsh one, so zsh gets the very function that
    // was exercised above.
    EXPECT_NE (zsh.out.find (script.out), std::string::npos);
    const ClientRun fish = client ({ "--completion", "fish" });
    ASSERT_EQ (fish.status, 0) << fish.err;
    // In fish, -x stands for an option whose value is not a file name, while -r -F requires a
    // value and offers files for it, which is what --token-file needs.
    for (const char *line :
         { "-n __fish_use_subcommand -a query -d ",
           "-n '__fish_seen_subcommand_from comment' -a add -d ",
           " -l output -s o -x -a 'table json jsonl csv ids' -d ", " -l token-file -r -F -d ",
           "-n '__fish_seen_subcommand_from query' -l page-size -x -d " })
      EXPECT_NE (fish.out.find (line), std::string::npos) << line;

    const ClientRun man = client ({ "--man" });
    ASSERT_EQ (man.status, 0) << man.err;
    // The two positions agree when the first .TH in the page is the expected one. They would also
    // agree if both were missing, which the next check rules out.
    EXPECT_EQ (man.out.find (".TH"), man.out.find (".TH TOVUFM-CLIENT 1"));
    EXPECT_NE (man.out.find (".TH"), std::string::npos);
    const ClientRun overview = client ({ "--help" });
    // Every command of the overview, and every option of a command's help, is in the page.
    const std::size_t from = overview.out.find ("Commands:\n"),
                      to = overview.out.find ("\nCommon options:");
    // A missing "Commands:" heading makes from npos, the largest value, so the test stops here and
    // substr below cannot throw.
    ASSERT_LT (from, to);
    for (const auto &line : lines_of (overview.out.substr (from, to - from)))
      {
        // Commands are indented by exactly two blanks. Lines with less are headings and lines with
        // more are continuations, and neither names a command.
        if (line.rfind ("  ", 0) != 0 || line.size () < 3 || line[2] == ' ')
          continue;
        // The name ends at the next pair of blanks, so single blanks inside it are kept: from a
        // row starting "  comment get  " it takes "comment get".
        const std::string name = line.substr (2, line.find ("  ", 2) - 2);
        SCOPED_TRACE (name);
        EXPECT_NE (man.out.find (".SS \"" + name), std::string::npos);
      }
    // In roff a literal minus is written as \-, so the option names are looked for in that form.
    for (const char *option :
         { "\\-\\-page\\-size", "\\-\\-sort", "\\-\\-output", "\\-\\-timeout", "\\-\\-wsid" })
      EXPECT_NE (man.out.find (option), std::string::npos) << option;
    EXPECT_NE (man.out.find (".SH \"EXIT STATUS\""), std::string::npos);

    // tovufm(7): every code table, row by row, and the sections a consumer's author needs.
    const ClientRun seven = client ({ "--man", "7" });
    ASSERT_EQ (seven.status, 0) << seven.err;
    EXPECT_NE (seven.out.find (".TH TOVUFM 7"), std::string::npos);
    // A code row is the code, a tab and its name; the newline at the end makes sure that the name
    // is complete and not the start of a longer one.
    for (const char *row :
         { "1\tcritical\n", "4\twarning\n", "2\tcommunication\n", "3\tthreshold\n",
           "4\tunacknowledged\n", "0\tactive\n", "1\tno such alarm\n", "\\-1\tnot logged in\n",
           ".SH THREADS", ".SH TIME\\-OUTS", ".SH \"SHUTDOWN ORDER\"" })
      EXPECT_NE (seven.out.find (row), std::string::npos) << row;
  }

  /// TovufmTest::PeerControl::failNext, stubbed by hand.
  void fail_next (CORBA::ORB_ptr orb, const std::string &control_ior, const char *operation,
                  const char *exception, CORBA::ULong minor, CORBA::Char completion)
  {
    CORBA::Object_var control = orb->string_to_object (control_ior.c_str ());
    // The first slot of the argument list is reserved for the return value, even for an operation
    // that returns nothing. The in arguments follow in the order in which the operation declares
    // them.
    TAO::RetArgument result;
    TAO::Arg_Traits<CORBA::Char *>::in_arg_val op (operation);
    TAO::Arg_Traits<CORBA::Char *>::in_arg_val name (exception);
    TAO::Arg_Traits<CORBA::ULong>::in_arg_val code (minor);
    // The character is passed through the to_char wrapper, which tells TAO to marshal it as a
    // CORBA char and not as another one-octet type.
    TAO::Arg_Traits<ACE_InputCDR::to_char>::in_arg_val how (completion);
    TAO::Argument *args[] = { &result, &op, &name, &code, &how };
    // 5 counts the return slot and the four in arguments, and 8 is the length of "failNext"; both
    // have to change along with the call. TAO_CO_NONE asks for a remote call, not a collocated
    // one.
    TAO::Invocation_Adapter call (control.in (), args, 5, "failNext", 8, TAO::TAO_CO_NONE);
    // The null list with count 0 says that the operation declares no user exceptions.
    call.invoke (nullptr, 0);
  }

  // One simulator for the suite; every run logs in under its own Wsid (its process id), so
  // runs do not share sessions unless a test asks for it.
  class ClientTest : public ::testing::Test
  {
  protected:
    // Starts the simulator and an ORB once for all tests of the suite. The ORB belongs to the test
    // process and makes the calls that the client does not: arming a failure and binding a name.
    // The directory comes first, because the peer's log goes into it.
    static void SetUpTestSuite ()
    {
      dir_ = new std::string (make_dir ());
      PeerProcess::Options options;
      options.mode = "sim";
      options.extra_args = { "--sim-alarms", std::to_string (kSimAlarms), "--sim-new-alarm-ms",
                             "0" };
      options.stderr_path = *dir_ + "/peer.log";
      peer_ = new PeerProcess (TOVUFM_PEER_PATH, options);
      // ORB_init takes argc by reference and may remove the options it uses, so it gets writable
      // local arguments and not literals.
      int argc = 1;
      char name[] = "client_test";
      char *argv[] = { name, nullptr };
      orb_ = CORBA::ORB_init (argc, argv, "client_test");
    }
    static void TearDownTestSuite ()
    {
      // Taken down in the reverse order: the ORB while the peer is still there, then the peer, and
      // last the directory that holds the peer's log.
      orb_->destroy ();
      orb_ = CORBA::ORB::_nil ();
      delete peer_;
      peer_ = nullptr;
      std::system (("rm -rf '" + *dir_ + "'").c_str ());
      delete dir_;
    }
    static std::string make_dir ()
    {
      // mkdtemp fills in the X's and returns a pointer to this local array; the conversion to
      // std::string copies the name before the array goes away.
      char pattern[] = "/tmp/tovufm-client-test-dir-XXXXXX";
      return ::mkdtemp (pattern);
    }

    // Adds the usual settings to a test's own. emplace leaves a key that is already present alone,
    // so the test's value wins: with TOVUFM_USER set to alice, alice stays and just the target and
    // the token are added.
    static Env env (Env extra = {})
    {
      extra.emplace ("TOVUFM_TARGET", peer_->manager_ior ());
      extra.emplace ("TOVUFM_USER", "tester");
      extra.emplace ("TOVUFM_TOKEN", "test-token");
      return extra;
    }
    /// A run that must succeed; returns its standard output.
    static std::string ok (const Args &args, const Env &extra = {})
    {
      // Standard error has to be empty as well, so an unexpected warning or a summary fails the
      // calling test even when the status is 0. The checks are EXPECTs, and the output is returned
      // in either case.
      const ClientRun run = client (args, env (extra));
      EXPECT_EQ (run.status, 0) << run.err;
      EXPECT_EQ (run.err, "");
      return run.out;
    }
    // Reads the log as it stands at this moment, with the traces of all earlier tests of the suite
    // in it.
    static std::string peer_log ()
    {
      std::ifstream in (*dir_ + "/peer.log");
      std::ostringstream s;
      s << in.rdbuf ();
      return s.str ();
    }
    /// The csns of a query's JSON document, in order.
    static std::vector<long>
    csns (const std::string &json, const char *list = "almRecords", const char *field = "Csn")
    {
      // Python joins the chosen field of the chosen list with blanks, and the loop reads the
      // numbers back in the same order. An empty list prints an empty line and gives an empty
      // vector.
      std::vector<long> out;
      std::istringstream s (json_eval (json, std::string ("' '.join(str(r['") + field
                                               + "']) for r in d['" + list + "'])"));
      for (long v; s >> v;)
        out.push_back (v);
      return out;
    }

    // Shared by all tests of the suite, so one test sees the alarms as earlier ones left them.
    // That is why the tests ask for alarms in a suitable state and do not rely on fixed serial
    // numbers.
    static std::string *dir_;
    static PeerProcess *peer_;
    static CORBA::ORB_var orb_;
  };

  std::string *ClientTest::dir_;
  PeerProcess *ClientTest::peer_;
  CORBA::ORB_var ClientTest::orb_;

  TEST_F (ClientTest, QueryPagesThroughEveryMatchWhateverThePageSize)
  {
    // 5000 is more than all the alarms of the simulator, so one page can hold every match. This
    // run is the reference for the runs with small pages.
    const std::string all = ok ({ "query", "--level", "1", "--json", "--page-size", "5000" });
    const std::vector<long> expected = csns (all);
    const long matches = std::stol (json_eval (all, "d['outNumber']"));
    // The window taken further down reaches index 16, so there have to be more matches than that;
    // an ASSERT stops the test before the iterators could run past the end.
    ASSERT_GT (matches, 20);
    ASSERT_EQ (static_cast<long> (expected.size ()), matches);
    EXPECT_EQ (json_eval (all, "all(r['Level'] == '1' for r in d['almRecords'])"), "True");
    // A page size of 1 costs one call for each record, while 7 and 64 also try pages that need not
    // divide the number of matches evenly.
    for (const char *page : { "1", "7", "64" })
      {
        SCOPED_TRACE (page);
        const std::string doc = ok ({ "query", "--level", "1", "--json", "--page-size", page });
        EXPECT_EQ (csns (doc), expected);
        // After the last page, Start has moved up to MaxCount: both equal the number of matches.
        EXPECT_EQ (json_eval (doc, "d['bufferInfo']"), "{'MaxCount': " + std::to_string (matches)
                                                         + ", 'Start': " + std::to_string (matches)
                                                         + "}");
        // getQueryAlarmData has a single entry however many pages were fetched. The entries are
        // sorted by name here, so this check says nothing about the order of the calls.
        EXPECT_EQ (json_eval (doc, "sorted(d['results'].items())"),
                   "[('endQueryAlarm', 0), ('getQueryAlarmData', 0), ('login', 0), ('logout', 0), "
                   "('startQueryAlarm', 0)]");
        EXPECT_EQ (json_eval (doc, "d['command']"), "query");
      }
    // Ascending csn by default (code2 0), newest first with --newest.
    EXPECT_TRUE (std::is_sorted (expected.begin (), expected.end ()));
    // Reversing the newest-first list must give the ascending one exactly, which also shows that
    // --newest neither drops nor repeats an alarm.
    std::vector<long> newest = csns (ok ({ "query", "--level", "1", "--json", "--newest" }));
    std::reverse (newest.begin (), newest.end ());
    EXPECT_EQ (newest, expected);

    // A window of the same query.
    const std::vector<long> window = csns (ok (
      { "query", "--level", "1", "--json", "--offset", "5", "--limit", "12", "--page-size", "5" }));
    // Offset 5 and limit 12 cover the indexes 5 to 16, hence the end at begin + 17. With pages of
    // 5 the window needs 5 + 5 + 2, so the limit falls inside the third page.
    EXPECT_EQ (window, std::vector<long> (expected.begin () + 5, expected.begin () + 17));
    // A limit of 0 is valid and gives an empty list; it does not mean "no limit".
    EXPECT_EQ (csns (ok ({ "query", "--level", "1", "--json", "--limit", "0" })),
               std::vector<long> ());
  }

  TEST_F (ClientTest, QueryConditionsReachTheServer)
  {
    // The simulator applies Status, Category and FDN prefixes; the counts must add up.
    auto count = [] (const Args &extra) {
      // With --limit 0 no record is listed, but outNumber still holds the number of matches, so
      // counting stays cheap.
      Args args = { "query", "--json", "--limit", "0" };
      args.insert (args.end (), extra.begin (), extra.end ());
      return std::stol (json_eval (ok (args), "d['outNumber']"));
    };
    EXPECT_EQ (count ({}), kSimAlarms);
    // The two counts add up to the whole only while each alarm has one of these two statuses.
    EXPECT_EQ (count ({ "--status", "1" }) + count ({ "--status", "2" }), kSimAlarms);
    // Several values may be given as a comma list or by repeating the option; using one way for
    // each half shows that both collect every value.
    EXPECT_EQ (count ({ "--category", "1,2" }) + count ({ "--category", "3", "--category", "4" }),
               kSimAlarms);
    // NE=1 is a prefix of NE=10 .. NE=19 too; NE=7, of NE=7 alone.
    EXPECT_EQ (count ({ "--fdn", "NE=7," }) + count ({ "--fdn", "NE=1" }),
               count ({ "--fdn", "NE=7,", "--fdn", "NE=1" }));
    const std::string ex = ok ({ "query", "--json", "--fdn-contains", "NE=3,", "--limit", "50" });
    // results keeps the order of the calls, so index 1 is the call after login: --fdn-contains
    // makes the client use the EX variant.
    EXPECT_EQ (json_eval (ex, "list(d['results'])[1]"), "startQueryAlarmEX");
    EXPECT_EQ (json_eval (ex, "all('NE=3,' in r['FDN'] for r in d['almRecords'])"), "True");
  }

  TEST_F (ClientTest, QueryTableIsAlignedUnderItsHeaders)
  {
    // 9 rows in pages of 4 make three pages, 4 + 4 + 1. With the header before the rows and the
    // summary after them the output has 11 lines.
    const std::string out = ok ({ "query", "--level", "2", "--limit", "9", "--page-size", "4" });
    auto lines = lines_of (out);
    ASSERT_EQ (lines.size (), 11u);
    // The summary follows the rows, which are written as they arrive.
    EXPECT_NE (lines.back ().find ("alarms match; 9 fetched from index 0 in 3 pages"),
               std::string::npos)
      << lines.back ();
    // Moves every index up by one: the header is now lines[1], the rows are lines[2] to lines[10],
    // and the summary is lines[11], outside the loops below.
    lines.insert (lines.begin (), "");
    const std::string &header = lines[1];
    EXPECT_EQ (header.rfind ("Csn", 0), 0u);
    for (const char *column :
         { "Level", "Category", "Type", "Restore", "Confirm", "Id", "FDN", "Operator" })
      {
        const auto at = header.find (column);
        ASSERT_NE (at, std::string::npos) << column;
        for (size_t i = 2; i < 11; ++i)
          {
            // Every row has a cell starting in this column: a blank before it, text at it
            // (Operator may be empty, and is last).
            if (std::string (column) == "Operator" && lines[i].size () <= at)
              continue;
            // Makes sure that the row reaches this column before it is indexed. Csn is not in the
            // list of columns, because it starts at 0 and the look at position at - 1 needs
            // something before it.
            ASSERT_GT (lines[i].size (), at) << lines[i];
            EXPECT_EQ (lines[i][at - 1], ' ') << lines[i];
            EXPECT_NE (lines[i][at], ' ') << column << ": " << lines[i];
          }
      }
    // --level 2 selects major alarms alone. Comparing six characters takes in the blank after the
    // five letters, so a longer word would not pass.
    for (size_t i = 2; i < 11; ++i)
      EXPECT_EQ (lines[i].substr (header.find ("Level"), 6), "major ");
    // Chosen columns, nested fields by their path.
    const auto chosen = lines_of (ok ({ "query", "--limit", "2", "--columns", "NE.NEFdn,Csn" }));
    // The columns come in the order asked for, so NE.NEFdn leads although Csn is the first column
    // by default.
    EXPECT_EQ (chosen[0].rfind ("NE.NEFdn", 0), 0u);
    EXPECT_EQ (chosen[1].rfind ("NE=", 0), 0u);
    // Without headers: the rows alone (the summary goes to standard error).
    const auto bare =
      lines_of (ok ({ "query", "--limit", "2", "--columns", "Csn", "--no-headers", "--quiet" }));
    // Exactly two lines: --no-headers removes the header and --quiet the summary.
    ASSERT_EQ (bare.size (), 2u);
    EXPECT_GT (std::stol (bare[0]), 0);
  }

  TEST_F (ClientTest, ExternalQueryPagesByTheCountAndMatchesTheAlarmQuery)
  {
    const std::vector<long> alarms = csns (ok ({ "query", "--json", "--limit", "30" }));
    // 30 records in pages of 8 need four pages, 8 + 8 + 8 + 6, so the external query also has to
    // carry its position from one page to the next.
    const std::string doc =
      ok ({ "query", "--external", "--json", "--limit", "30", "--page-size", "8" });
    // The external records have their own names for the list and the serial number, which is why
    // csns takes both as parameters.
    EXPECT_EQ (csns (doc, "externalRecords", "csn"), alarms);
    EXPECT_EQ (json_eval (doc, "d['outNumber']"), std::to_string (kSimAlarms));
    EXPECT_EQ (
      json_eval (doc, "[k for k in d['results']]"),
      "['login', 'startExternalQuery', 'getExternalQueryData', 'endExternalQuery', 'logout']");
  }

  TEST_F (ClientTest, AcknowledgeTwoAlarmsThenAgain)
  {
    // Acknowledging succeeds only for alarms that are not acknowledged yet, so the test picks two
    // by status.
    const std::vector<long> two =
      csns (ok ({ "query", "--status", "1,4", "--limit", "2", "--json" }));
    ASSERT_EQ (two.size (), 2u);
    const std::string list = std::to_string (two[0]) + "," + std::to_string (two[1]);
    // This run acts as alice and not as the tester that env supplies; the records read back must
    // name alice as the operator.
    const std::string out = ok ({ "ack", std::to_string (two[0]), std::to_string (two[1]) },
                                { { "TOVUFM_USER", "alice" } });
    EXPECT_EQ (out, "acknowledgeAlarm 2 alarms: result 0\n");
    const std::string shown = ok ({ "get", list, "--json" });
    EXPECT_EQ (json_eval (shown, "[(r['Confirm'], r['Operator']) for r in d['almRecords']]"),
               "[('1', 'alice'), ('1', 'alice')]");
    // Twice: the server reports both as already acknowledged (result 2): exit status 4.
    const ClientRun again = client ({ "ack", list, "--json" }, env ());
    EXPECT_EQ (again.status, 4);
    EXPECT_EQ (json_eval (again.out, "d['results']['acknowledgeAlarm']"), "2");
    // The result of the call is not 0, so the client exits with 4 and explains it alarm by alarm,
    // in the order in which the serial numbers were given.
    EXPECT_EQ (again.err, "tovufm-client: acknowledgeAlarm returned 2: " + std::to_string (two[0])
                            + " already acknowledged; " + std::to_string (two[1])
                            + " already acknowledged\n");
    EXPECT_EQ (json_eval (again.out, "[(r['csn'], r['reason']) for r in d['failedAlarms']]"),
               "[(" + std::to_string (two[0]) + ", 'already acknowledged'), ("
                 + std::to_string (two[1]) + ", 'already acknowledged')]");
    // Of an unknown alarm and one acknowledged now, only the unknown one is named.
    const ClientRun unknown = client ({ "unack", list, "99999" }, env ());
    EXPECT_EQ (unknown.status, 4);
    EXPECT_EQ (unknown.out, "deAcknowledgeNeAlarm 3 alarms: result 1\nfailed:\ncsn    reason\n"
                            "99999  no such alarm\n");
    // Succeeds only because the unack above took effect for the two known alarms although it ended
    // with status 4: one unknown serial number does not hold back the others.
    ok ({ "ack", list });
    // Undone through the Ne variant, from standard input.
    const ClientRun undo = client ({ "unack", "-" }, env (),
                                   std::to_string (two[0]) + "\n" + std::to_string (two[1]) + "\n");
    // With "-" the serial numbers come from standard input, one on each line. This run also leaves
    // both alarms unacknowledged again, as the test found them.
    EXPECT_EQ (undo.status, 0) << undo.err;
    EXPECT_EQ (
      json_eval (ok ({ "get", list, "--json" }), "[r['Confirm'] for r in d['almRecords']]"),
      "['0', '0']");
  }

  TEST_F (ClientTest, FailureReportsOfClearConfirmAndUnconfirm)
  {
    const std::vector<long> one =
      csns (ok ({ "query", "--status", "1,4", "--limit", "1", "--json" }));
    ASSERT_EQ (one.size (), 1u);
    const std::string csn = std::to_string (one[0]);
    const std::string confirmed = ok ({ "confirm", csn, "--json" });
    EXPECT_EQ (json_eval (confirmed, "d['errInfos']"), "[]");
    const ClientRun twice = client ({ "confirm", csn, "99999", "--json" }, env ());
    EXPECT_EQ (twice.status, 4);
    // The errors are grouped by code, each with its own list of serial numbers: code 1 for the
    // unknown alarm and code 2 for the one confirmed a moment ago.
    EXPECT_EQ (json_eval (twice.out, "d['errInfos']"),
               "[{'errCode': 1, 'errCodeName': 'no such alarm', 'csnSeq': [99999]}, {'errCode': 2, "
               "'errCodeName': 'already in that state', 'csnSeq': ["
                 + csn + "]}]");
    // The same groups on one line. The call returned 2 here, where no alarm could be confirmed.
    EXPECT_EQ (twice.err, "tovufm-client: confirmAlarm returned 2: 99999 no such alarm; " + csn
                            + " already in that state\n");
    const ClientRun table = client ({ "unconfirm", csn, "99999" }, env ());
    EXPECT_EQ (table.status, 4);
    // Of the two alarms one could be unconfirmed, so the call returns 1, and the table lists only
    // the alarm that failed.
    EXPECT_EQ (table.out,
               "unConfirmAlarm 2 alarms: result 1\nfailed:\ncsn    reason\n99999  no such alarm\n");
    // Nothing undoes this clear, so later tests must not count on this alarm being open.
    ok ({ "clear", csn });
    const ClientRun cleared = client ({ "check", "current", csn, "--json" }, env ());
    EXPECT_EQ (cleared.status, 4);
    // A cleared alarm is still known to the server: it is reported with a reason of its own, not
    // as an alarm that does not exist.
    EXPECT_EQ (json_eval (cleared.out, "d['failReasons']"),
               "[{'csn': " + csn + ", 'errorCode': 4, 'errorCodeName': 'cleared'}]");
    const ClientRun wrong_ne = client ({ "clear", csn, "--ne", "NE=no-such", "--json" }, env ());
    EXPECT_EQ (json_eval (wrong_ne.out, "(d['neText'], d['errInfos'][0]['errCode'])"),
               "('NE=no-such', 3)");
  }

  TEST_F (ClientTest, CommentsKeepEveryCharacterAndJsonStaysValid)
  {
    const std::string csn =
      std::to_string (csns (ok ({ "query", "--limit", "1", "--json", "--newest" }))[0]);
    // Holds what breaks careless quoting: a quote, a backslash, a newline, a tab, control
    // characters and the octet e9, which is not valid UTF-8 by itself. Each \x escape is followed
    // by a character that is not a hex digit or by the end of the literal, as C++ would otherwise
    // read on into the next letters.
    const std::string text = "say \"hi\" \\ back\n\ttab \x01 bell\x07 esc\x1b[31m caf\xe9";
    ok ({ "comment", "add", csn, text, "--number", "42" });
    const std::string doc = ok ({ "comment", "get", csn, "--json" });
    // The octets that are not UTF-8 are read as ISO 8859-1.
    EXPECT_EQ (
      json_eval (
        doc,
        "d['outText1'] == 'say \"hi\" \\\\ back\\n\\ttab \\x01 bell\\x07 esc\\x1b[31m caf\\xe9'"),
      "True");
    // 42 was given with --number and tester is the user that env supplies, so both were stored
    // along with the text.
    EXPECT_EQ (json_eval (doc, "(d['outNumber'], d['outText2'], d['number1'])"),
               "(42, 'tester', " + csn + ")");
    // In a table no control character reaches the terminal.
    const std::string table = ok ({ "comment", "get", csn });
    EXPECT_EQ (table.find ('\x1b'), std::string::npos);
    EXPECT_EQ (table.find ('\x07'), std::string::npos);
    // The table writes a control character as \x and two hex digits, so the newline becomes \x0a
    // and the row stays on one line. The octet e9 is put out as the UTF-8 pair c3 a9, while the
    // backslash is not doubled.
    EXPECT_NE (
      table.find ("say \"hi\" \\ back\\x0a\\x09tab \\x01 bell\\x07 esc\\x1b[31m caf\xc3\xa9"),
      std::string::npos)
      << table;
    ok ({ "comment", "update", csn, "second", "--number", "7" });
    // An update replaces the text and the number together.
    EXPECT_EQ (
      json_eval (ok ({ "comment", "get", csn, "--json" }), "(d['outNumber'], d['outText1'])"),
      "(7, 'second')");
    const ClientRun twice = client ({ "comment", "add", csn, "again" }, env ());
    // An alarm holds one comment, so a second add is refused by the server with status 4, and the
    // text has to be changed with update.
    EXPECT_EQ (twice.status, 4);
  }

  TEST_F (ClientTest, ExplanationsKnowledgeStatisticsFiltersAndTheSupplier)
  {
    const std::string exp = ok ({ "explain", "1:1001,2:1003", "--json" });
    EXPECT_EQ (json_eval (exp, "[(e['Alm']['NEType'], e['Alm']['AlmID']) for e in d['almExps']]"),
               "[(1, 1001), (2, 1003)]");
    EXPECT_EQ (json_eval (exp, "all(e['AlmName'] and e['Reasons'] for e in d['almExps'])"), "True");
    ok ({ "knowledge", "3:1005", "reseat the board" });
    const std::string known = ok ({ "explain", "3:1005", "--json" });
    // Entries whose OperationType is K are the ones added through knowledge. Filtering on it
    // leaves out the reasons that the explanation had before.
    EXPECT_EQ (
      json_eval (known,
                 "[r['Exp'] for r in d['almExps'][0]['Reasons'] if r['OperationType'] == 'K']"),
      "['reseat the board']");
    EXPECT_EQ (json_eval (ok ({ "explain", "--since", "0", "--json" }), "len(d['almExps'])"), "60");

    const std::string stats = ok ({ "stats", "--by", "AlarmLevel", "--json" });
    // Each alarm falls into exactly one level, so the groups must add up to all alarms.
    EXPECT_EQ (json_eval (stats, "sum(d['statResult']['Data'])"), std::to_string (kSimAlarms));
    EXPECT_EQ (json_eval (stats, "d['statResult']['Item1s']"), "['1', '2', '3', '4']");
    // In statItem a field that is grouped by holds '1' and the others '0'; the request is shown
    // along with its result.
    EXPECT_EQ (
      json_eval (stats, "(d['groupBy'], d['statItem']['AlarmLevel'], d['statItem']['NEType'])"),
      "(['AlarmLevel'], '1', '0')");
    // Field names are accepted in any case and put into the spelling of StatItem in the header.
    const auto table = lines_of (ok ({ "stats", "--by", "category,alarmlevel" }));
    // Grouped in the field order of StatItem, whatever the order of --by.
    EXPECT_EQ (table[0], "AlarmLevel  Category       count");
    EXPECT_EQ (table[1].rfind ("critical    equipment      ", 0), 0u) << table[1];
    EXPECT_EQ (table.back (), "total: " + std::to_string (kSimAlarms));
    // The comma after NE=5 ends the number, so NE=50 would not match and a single group remains.
    const std::string ex = ok ({ "stats", "--by", "NEFDN", "--fdn-contains", "NE=5,", "--json" });
    EXPECT_EQ (json_eval (ex, "(list(d['results'])[1], d['statResult']['Item1s'])"),
               "('statisticAlarmEX', ['NE=5'])");

    // Each --param adds one rule, and a comma inside it separates values: Level=1,2 is one rule
    // with two values. Both filters, 71 and 72, get the same rules.
    ok ({ "filter", "set", "add", "71", "72", "--param", "Level=1,2", "--param", "NEType=3" });
    const std::string listed = ok ({ "filter", "list", "--json", "--name", "Level" });
    EXPECT_EQ (json_eval (listed, "[c['FilterID'] for c in d['filterConds']]"), "[71, 72]");
    EXPECT_EQ (json_eval (listed, "d['filterConds'][0]['FilterRule']"),
               "[{'name': 'Level', 'value': ['1', '2']}, {'name': 'NEType', 'value': ['3']}]");
    // The table joins the values with a bar and the rules with a semicolon, since commas already
    // stand for value lists on the command line.
    EXPECT_NE (ok ({ "filter", "list" }).find ("71        Level=1|2; NEType=3"), std::string::npos);
    const ClientRun again = client ({ "filter", "set", "add", "71", "--json" }, env ());
    EXPECT_EQ (again.status, 4);
    // Filter 71 exists already, so adding it again fails; the server names the filter it refused
    // as a string.
    EXPECT_EQ (json_eval (again.out, "d['failInfos']"), "[{'reason': 1, 'strObject': '71'}]");
    ok ({ "filter", "set", "delete", "71", "72" });
    // The empty list shows that both deletions worked. It also requires that no other test of the
    // suite leaves a filter behind.
    EXPECT_EQ (json_eval (ok ({ "filter", "list", "--json" }), "d['filterConds']"), "[]");

    const std::string supplier = ok ({ "supplier", "--json" });
    EXPECT_EQ (json_eval (supplier, "(d['supplier'][:4], d['shakeHandWithSupplier'])"),
               "('IOR:', 'ok')");
    // Looks into the simulator's log, so that the handshake is confirmed by the side that received
    // it and not just by the client.
    EXPECT_NE (peer_log ().find ("shakeHandWithSupplier ok"), std::string::npos);
  }

  // What a script reads: with --no-headers, standard output holds the records and nothing
  // else; short options stand for their long names; nothing to do is no failure.
  TEST_F (ClientTest, PipesAndScriptsSeeOnlyRecordsOnStandardOutput)
  {
    const std::string doc = ok ({ "query", "--level", "1", "--json" });
    const std::size_t matches = std::stoul (json_eval (doc, "d['outNumber']"));
    const ClientRun rows = client ({ "query", "--level", "1", "--no-headers" }, env ());
    EXPECT_EQ (rows.status, 0) << rows.err;
    EXPECT_EQ (lines_of (rows.out).size (), matches);
    // Without headers the summary goes to standard error. It says "1 page", so the default page
    // size has to hold every alarm of level 1.
    EXPECT_EQ (rows.err, "query A: " + std::to_string (matches) + " alarms match; "
                           + std::to_string (matches) + " fetched from index 0 in 1 page\n");
    const ClientRun quiet = client ({ "query", "--level", "1", "--no-headers", "-q" }, env ());
    EXPECT_EQ (quiet.out, rows.out);
    EXPECT_EQ (quiet.err, "");
    // An option value may follow a blank or an equals sign, for the short and for the long name
    // alike; the four spellings in these checks must be read the same way.
    EXPECT_EQ (ok ({ "query", "--level", "1", "-o", "ids" }),
               ok ({ "query", "--level", "1", "--output=ids" }));
    EXPECT_EQ (ok ({ "query", "--level", "1", "-o=csv" }),
               ok ({ "query", "--level", "1", "--output", "csv" }));

    // Groups of coded fields are named as the records' codes are.
    const std::string levels = ok ({ "stats", "--by", "AlarmLevel,NEType", "-o", "jsonl" });
    // AlarmLevel is a code with names, so AlarmLevelName stands beside it. NEType has no names,
    // hence no NETypeName field in the rows.
    EXPECT_EQ (python_eval (levels, "import json,sys\n"
                                    "rows=[json.loads(l) for l in open(sys.argv[1])]\n"
                                    "print(sorted({(r['AlarmLevel'], r['AlarmLevelName']) for r in "
                                    "rows}), 'NETypeName' in rows[0])"),
               "[('1', 'critical'), ('2', 'major'), ('3', 'minor'), ('4', 'warning')] False");

    // An empty list on standard input (what is left to acknowledge is nothing): no call,
    // not even to a server that is not there, and success.
    for (const char *command : { "ack", "clear", "confirm", "unconfirm", "get" })
      {
        SCOPED_TRACE (command);
        const ClientRun none =
          client ({ "--target", closed_target (), command, "-", "--json" }, kToken, "\n");
        EXPECT_EQ (none.status, 0) << none.err;
        // The empty results object shows that not even a login was tried.
        EXPECT_EQ (json_eval (none.out, "(d['alarmCsns'], d['results'])"), "([], {})");
      }
  }

  TEST_F (ClientTest, ASessionKeptOverSeveralRuns)
  {
    // Each run is a new process, and by default the Wsid is its process id. A fixed Wsid is what
    // lets one run use the session that another one opened.
    const Env session = { { "TOVUFM_WSID", "777001" } };
    EXPECT_NE (ok ({ "login" }, session).find ("under Wsid 777001"), std::string::npos);
    const std::string doc = ok ({ "query", "--no-login", "--limit", "3", "--json" }, session);
    // With --no-login the run neither opens nor closes a session, so login and logout are both
    // absent from the results.
    EXPECT_EQ (json_eval (doc, "list(d['results'])"),
               "['startQueryAlarm', 'getQueryAlarmData', 'endQueryAlarm']");
    // The Wsid comes from the option here and from the variable above; both have to name the same
    // session.
    EXPECT_EQ (ok ({ "logout", "--wsid", "777001" }), "logged out (Wsid 777001)\n");
    const ClientRun gone = client ({ "query", "--no-login", "--json" }, env (session));
    EXPECT_EQ (gone.status, 4);
    EXPECT_EQ (json_eval (gone.out, "d['results']"), "{'startQueryAlarm': -1}");
    // Two lines: the first gives the call and its result, the second tells the user how to get a
    // new session under the same Wsid.
    EXPECT_EQ (gone.err, "tovufm-client: startQueryAlarm returned -1 (not logged in)\n"
                         "tovufm-client: the server does not know the session under Wsid 777001 "
                         "(ended or timed out); log in again: tovufm-client login --wsid 777001\n");
  }

  TEST_F (ClientTest, ServerExceptionsAreOneLineAndTheSessionIsClosed)
  {
    // Arms the simulator to raise this exception at the next getAlmsByCsns. The 'M' appears in the
    // client's message as "maybe completed".
    fail_next (orb_.in (), peer_->control_ior (), "getAlmsByCsns", "NO_PERMISSION", 0x54560042,
               'M');
    const ClientRun run = client ({ "get", "1", "--wsid", "777002" }, env ());
    EXPECT_EQ (run.status, 3);
    EXPECT_EQ (run.out, "");
    ASSERT_EQ (run.err_lines ().size (), 1u) << run.err;
    EXPECT_EQ (run.err.rfind ("tovufm-client: ", 0), 0u) << run.err;
    EXPECT_NE (run.err.find ("getAlmsByCsns"), std::string::npos) << run.err;
    EXPECT_NE (run.err.find ("(NO_PERMISSION, minor 0x54560042, maybe completed)"),
               std::string::npos)
      << run.err;
    // The automatic session was ended: the Wsid has none any more.
    const ClientRun after = client ({ "get", "1", "--no-login", "--wsid", "777002" }, env ());
    // 777002 was fixed above so that this run can ask for the same session. Status 4 shows that
    // the server no longer knows it; had the failed run kept it open, this call would be served.
    EXPECT_EQ (after.status, 4);

    // A target that is no fault manager.
    const ClientRun control =
      client ({ "query" }, { { "TOVUFM_TARGET", peer_->control_ior () }, { "TOVUFM_TOKEN", "t" } });
    EXPECT_EQ (control.status, 3);
    // The control object exists and can be reached, so the error is about its type and not about
    // the connection.
    EXPECT_NE (control.err.find ("is not a NorthboundFaultManager"), std::string::npos)
      << control.err;
    EXPECT_EQ (control.err_lines ().size (), 1u);
  }

  TEST_F (ClientTest, RunningWithoutATokenIsSaidOnStandardError)
  {
    const std::string warning =
      "tovufm-client: warning: no security token (set TOVUFM_TOKEN or TOVUFM_TOKEN_FILE); "
      "the server may refuse the calls\n";
    // env supplies a token, which is taken out again here. A token set for the test process itself
    // does not get through either, because run_client drops this process's TOVUFM_ variables.
    Env none = env ();
    none.erase ("TOVUFM_TOKEN");
    const ClientRun run = client ({ "get", "1" }, none);
    // The missing token is worth a warning only: the simulator serves the call and the status
    // stays 0.
    EXPECT_EQ (run.status, 0);
    EXPECT_EQ (run.err, warning);
    EXPECT_EQ (client ({ "get", "1", "--quiet" }, none).err, "");
    // watch too, before its own lines (its summary follows).
    const Args watch = { "watch", "--listen", "127.0.0.1:0", "--duration", "0.5", "--no-resync" };
    const ClientRun watched = client (watch, none);
    EXPECT_EQ (watched.status, 0) << watched.err;
    // Compares just the beginning, as watch writes lines of its own after the warning.
    EXPECT_EQ (watched.err.compare (0, warning.size (), warning), 0) << watched.err;
    // Searching from position 1 skips the copy at the start, so a hit would mean that the warning
    // was printed twice.
    EXPECT_EQ (watched.err.find (warning, 1), std::string::npos) << watched.err;
    Args quiet = watch;
    quiet.push_back ("--quiet");
    EXPECT_EQ (client (quiet, none).err.find ("no security token"), std::string::npos);
  }

  TEST_F (ClientTest, TheTokenIsSentButNeverShown)
  {
    // The checks look for the last part of this value, which the token file contains as well, so
    // they find a leak from either source.
    const std::string secret = "tok-3f9c-SECRET";
    const std::string file = *dir_ + "/token";
    std::ofstream (file) << "file-" << secret << "\n";
    ::chmod (file.c_str (), 0600);
    // The runs cover the token from the variable, from a file named by a variable and from a file
    // named by an option, with table and JSON output. -ORBDebugLevel 10 makes the ORB log its
    // traffic, where a token could turn up, and the last run takes the path of a failed
    // connection.
    const std::vector<std::pair<Args, Env>> runs = {
      { { "query", "--limit", "3", "-ORBDebugLevel", "10" }, { { "TOVUFM_TOKEN", secret } } },
      { { "query", "--limit", "3", "--json", "-ORBDebugLevel", "10" },
        { { "TOVUFM_TOKEN_FILE", file } } },
      { { "get", "1", "--token-file", file, "--json" }, { { "TOVUFM_TOKEN", secret } } },
      { { "login" }, { { "TOVUFM_TOKEN", secret } } }, // usage error: no Wsid
      { { "--target", closed_target (), "query", "-ORBConnectTimeout", "500", "-ORBDebugLevel",
          "10" },
        { { "TOVUFM_TOKEN", secret } } },
    };
    for (const auto &[args, extra] : runs)
      {
        const ClientRun run = client (args, env (extra));
        // The runs end differently, such as with 2 for the login without a Wsid, so only an end
        // other than by a signal or the 60 s limit is asked for.
        EXPECT_NE (run.status, -1);
        EXPECT_EQ (run.out.find ("SECRET"), std::string::npos) << run.out;
        EXPECT_EQ (run.err.find ("SECRET"), std::string::npos) << run.err;
      }
    EXPECT_EQ (peer_log ().find ("SECRET"), std::string::npos);
  }

  TEST_F (ClientTest, CorbanameTargetsResolveThroughANamingService)
  {
    // Declared outside the try block so that the naming service lives until the end of the test;
    // it has to be running for every query below.
    std::unique_ptr<NamingServiceProcess> names;
    try
      {
        names = std::make_unique<NamingServiceProcess> (TOVUFM_OMNINAMES_PATH);
      }
    catch (const std::exception &e)
      {
        // Where omniNames cannot be started the test is skipped and not failed, with the reason in
        // the test log.
        GTEST_SKIP () << e.what ();
      }
    CORBA::Object_var root = orb_->string_to_object (names->root_url ().c_str ());
    CORBA::Object_var manager = orb_->string_to_object (peer_->manager_ior ().c_str ());
    // In a stringified name the dot separates id and kind, so "fault.manager" is one component
    // with the id fault and the kind manager. The tests below have to use the same spelling.
    TAO::Naming::rebind (root.in (), TAO::Naming::string_to_name ("fault.manager"), manager.in ());
    const std::string base = "corbaname::127.0.0.1:" + std::to_string (names->port ());

    // The target given here takes the place of the simulator's IOR, since env does not overwrite
    // it. The client thus learns the manager's address from the naming service alone.
    const std::string doc =
      ok ({ "query", "--limit", "3", "--json" }, { { "TOVUFM_TARGET", base + "#fault.manager" } });
    EXPECT_EQ (csns (doc).size (), 3u);
    // corbaname:rir: holds no address; the naming service is the one given with -ORBInitRef. The
    // --target option also has to win over TOVUFM_TARGET, which ok sets.
    const std::string rir =
      ok ({ "--target", "corbaname:rir:#fault.manager", "query", "--limit", "1", "--json",
            "-ORBInitRef", "NameService=" + names->root_url () });
    EXPECT_EQ (csns (rir).size (), 1u);

    const ClientRun missing = client ({ "--target", base + "#fault.other", "query" }, env ());
    // The naming service answers, but the name is not bound. That counts as a CORBA failure with
    // status 3, and the message gives the name and not an address.
    EXPECT_EQ (missing.status, 3);
    EXPECT_EQ (
      missing.err,
      "tovufm-client: name \"fault.other\": nothing is bound to \"fault.other\" (OBJECT_NOT_EXIST, "
      "minor 0x54560201, not completed) during string_to_object\n");
  }

  TEST_F (ClientTest, EveryOutputFormatParsesWithTheToolAnIntegratorUses)
  {
    const Args query = { "query", "--level", "1", "--limit", "25", "--page-size", "7" };
    // Adds options to the common query, so that every format is asked for the same 25 records in
    // pages of 7, 7, 7 and 4.
    auto with = [&] (Args extra) {
      Args args = query;
      args.insert (args.end (), extra.begin (), extra.end ());
      return ok (args);
    };
    const std::string json = with ({ "--output", "json" });
    const std::vector<long> expected = csns (json);
    ASSERT_EQ (expected.size (), 25u);
    // Compared character for character, so the document must hold nothing that changes from one
    // run to the next, such as a time or a process id.
    EXPECT_EQ (with ({ "--json" }), json);
    // MaxCount is larger than 25, so the limit and not the end of the matches stopped the query;
    // endQueryAlarm still had to be called.
    EXPECT_EQ (
      json_eval (json,
                 "(d['fetched'], d['results']['endQueryAlarm'], d['bufferInfo']['MaxCount'] > 25)"),
      "(25, 0, True)");

    const std::string jsonl = with ({ "--output", "jsonl" });
    // Each line is parsed as a document of its own, and the serial numbers must come in the same
    // order as in the JSON document.
    EXPECT_EQ (
      python_eval (
        jsonl, "import json,sys\n"
               "rows=[json.loads(l) for l in open(sys.argv[1],encoding='utf-8')]\n"
               "print(' '.join(str(r['Csn']) for r in rows), all(r['Level']=='1' for r in rows))"),
      json_eval (json, "' '.join(str(r['Csn']) for r in d['almRecords'])") + " True");

    // newline='' leaves line ends to Python's csv module, which needs this to keep a line break
    // inside a quoted field. The program prints the header, the number of rows without it, the
    // serial numbers and the set of levels.
    const char *csv_program =
      "import csv,sys\n"
      "rows=list(csv.reader(open(sys.argv[1],encoding='utf-8',newline='')))\n"
      "print(rows[0], len(rows)-1, ' '.join(r[0] for r in rows[1:]), set(r[1] for r in rows[1:]))";
    const std::string ids = json_eval (json, "' '.join(str(r['Csn']) for r in d['almRecords'])");
    EXPECT_EQ (
      python_eval (with ({ "--output", "csv", "--columns", "Csn,Level,FDN,Paras" }), csv_program),
      "['Csn', 'Level', 'FDN', 'Paras'] 25 " + ids + " {'1'}");
    // Headless CSV: the same rows, nothing before them.
    const std::string headless =
      with ({ "--output", "csv", "--no-headers", "--columns", "Csn,Level" });
    // Without the header the first row is already a record, so no row is skipped here.
    EXPECT_EQ (
      python_eval (headless,
                   "import csv,sys\n"
                   "print(' '.join(r[0] for r in csv.reader(open(sys.argv[1],newline=''))))"),
      ids);

    // ids feed a handling command through a pipe.
    const std::string open_ids =
      ok ({ "query", "--status", "1,4", "--limit", "3", "--output", "ids" });
    ASSERT_EQ (lines_of (open_ids).size (), 3u) << open_ids;
    const ClientRun acked = client ({ "ack", "-", "--json" }, env (), open_ids);
    EXPECT_EQ (acked.status, 0) << acked.err;
    // Rebuilds the text that was piped in. The final newline is added because python_eval removes
    // it, and the comparison then checks both the values and their order.
    std::string acked_ids =
      json_eval (acked.out, "'\\n'.join(str(c) for c in d['alarmCsns'])") + "\n";
    EXPECT_EQ (acked_ids, open_ids);
    // Undoes the acknowledgement, so that later tests find these alarms open.
    EXPECT_EQ (client ({ "unack", "-" }, env (), open_ids).status, 0);

    // A failure with JSON output: stderr and the exit status, nothing on stdout.
    const ClientRun failed =
      client ({ "get", "1", "--json", "--wsid", "777003", "--no-login" }, env ());
    EXPECT_EQ (failed.status, 4);
    // The server's refusal still gives a complete document, with the -1 of the call in its
    // results.
    EXPECT_EQ (json_eval (failed.out, "d['results']"), "{'getAlmsByCsns': -1}");
    // at(0) looks at the first line alone, as a hint about the ended session may follow it.
    EXPECT_EQ (failed.err_lines ().at (0),
               "tovufm-client: getAlmsByCsns returned -1 (not logged in)");
  }

  TEST_F (ClientTest, StatisticsSortNamesWithNumbersAsNumbers)
  {
    const std::string by_name =
      ok ({ "stats", "--by", "NEFDN", "--sort", "name", "--output", "csv" });
    const std::string names =
      python_eval (by_name, "import csv,sys\n"
                            "rows=list(csv.reader(open(sys.argv[1],newline='')))[1:]\n"
                            "print(' '.join(r[0] for r in rows))");
    std::istringstream words (names);
    // The numbers are compared as integers, because text order would put NE=10 before NE=2, and
    // that is what --sort name must not do.
    std::vector<int> numbers;
    for (std::string w; words >> w;)
      {
        // Checks the prefix before three characters are cut off and the rest is handed to stoi,
        // which would throw on anything that is no number.
        ASSERT_EQ (w.rfind ("NE=", 0), 0u) << w;
        numbers.push_back (std::stoi (w.substr (3)));
      }
    // More than ten different names are needed for at least one of two digits; with single digits
    // alone, text order and number order would be the same.
    ASSERT_GT (numbers.size (), 10u) << names;
    EXPECT_TRUE (std::is_sorted (numbers.begin (), numbers.end ())) << names;
    const std::string by_count =
      ok ({ "stats", "--by", "NEFDN", "--sort", "count", "--output", "jsonl" });
    // Sorting by count puts the largest group first, and the sum makes sure that no group was lost
    // on the way.
    const std::string counts =
      python_eval (by_count, "import json,sys\n"
                             "c=[json.loads(l)['count'] for l in open(sys.argv[1])]\n"
                             "print(c == sorted(c, reverse=True), sum(c))");
    EXPECT_EQ (counts, "True " + std::to_string (kSimAlarms));
  }

  TEST (ClientInterrupt, ASignalInTheMiddleOfPagingEndsTheQueryLogsOutAndKeepsTheRows)
  {
    // The temporary string lives until the end of this statement, by which time the name that
    // mkdtemp returned has been copied into dir.
    const std::string dir = ::mkdtemp (std::string ("/tmp/tovufm-client-sigint-XXXXXX").data ());
    PeerProcess::Options options;
    options.mode = "sim";
    // 20000 alarms fetched one at a time keep the query busy long enough for a signal to arrive in
    // the middle. This test has a simulator of its own, so its counts of log lines are not mixed
    // with those of other tests.
    options.extra_args = { "--sim-alarms", "20000", "--sim-new-alarm-ms", "0" };
    options.stderr_path = dir + "/peer.log";
    PeerProcess peer (TOVUFM_PEER_PATH, options);
    const Env env = { { "TOVUFM_TARGET", peer.manager_ior () },
                      { "TOVUFM_TOKEN", "t" },
                      { "TOVUFM_WSID", "4242" } };
    // Counts the lines of the simulator's log that contain text, however often it occurs in one
    // line.
    auto peer_log_count = [&] (const std::string &text) {
      std::ifstream in (dir + "/peer.log");
      int n = 0;
      for (std::string line; std::getline (in, line);)
        n += line.find (text) != std::string::npos ? 1 : 0;
      return n;
    };

    const struct
    {
      const char *format;
      int signal, status;
    } runs[] = { { "jsonl", SIGINT, 130 }, { "json", SIGTERM, 143 } };
    for (const auto &[format, signal, status] : runs)
      {
        SCOPED_TRACE (format);
        // The log grows over the rounds, so the counts are taken before each run and the checks
        // look at the difference.
        const int ended = peer_log_count ("endQueryAlarm"), logged_out = peer_log_count ("logout");
        ClientProcess running (TOVUFM_CLIENT_PATH,
                               { "query", "--page-size", "1", "--output", format }, env);
        // The first line of output shows that the client has got past its start-up, so the signal
        // meets a run that is under way.
        ASSERT_TRUE (running.wait_for_line ());
        running.signal (signal);
        const ClientRun run = running.finish ();
        EXPECT_EQ (run.status, status) << run.err;
        long rows = 0;
        if (std::string (format) == "jsonl")
          {
            // Every line has to parse, so a last record cut off by the signal would make
            // python_eval throw.
            rows = std::stol (python_eval (
              run.out, "import json,sys\nprint(len([json.loads(l) for l in open(sys.argv[1])]))"));
          }
        else
          {
            rows = std::stol (json_eval (run.out, "len(d['almRecords'])"));
            // fetched must equal the number of records in the document, and both goodbyes must
            // have been answered with 0.
            EXPECT_EQ (
              json_eval (run.out,
                         "(d['fetched'], d['results']['endQueryAlarm'], d['results']['logout'])"),
              "(" + std::to_string (rows) + ", 0, 0)");
          }
        EXPECT_GE (rows, 1);
        // Fewer than all alarms, which shows that the signal and not the end of the matches
        // stopped the query.
        EXPECT_LT (rows, 20000);
        EXPECT_EQ (run.err, "tovufm-client: interrupted; " + std::to_string (rows)
                              + (rows == 1 ? " record" : " records")
                              + " written, the query ended, logged out\n");
        // The simulator saw the query ended and the session closed.
        EXPECT_EQ (peer_log_count ("endQueryAlarm"), ended + 1);
        EXPECT_EQ (peer_log_count ("logout"), logged_out + 1);
        const ClientRun after = client ({ "get", "1", "--no-login", "--json" }, env);
        EXPECT_EQ (after.status, 4) << after.err;
        // The environment gives the same Wsid as before, so "not logged in" shows that the
        // interrupted run closed its session.
        EXPECT_EQ (json_eval (after.out, "d['results']"), "{'getAlmsByCsns': -1}");
      }

    // The signal twice at once, as timeout(1) sends it (to the process and to its group):
    // one request to stop, with every goodbye, and the document whole.
    {
      ClientProcess running (TOVUFM_CLIENT_PATH, { "query", "--page-size", "1", "--json" }, env);
      ASSERT_TRUE (running.wait_for_line ());
      // No pause between the two signals, unlike the 200 ms in
      // GoodbyesHaveADeadlineAndASecondSignalSkipsThem, where the second one counts as a new
      // request and skips the goodbyes.
      running.signal (SIGINT);
      running.signal (SIGINT);
      const ClientRun run = running.finish ();
      EXPECT_EQ (run.status, 130) << run.err;
      const long rows = std::stol (json_eval (run.out, "len(d['almRecords'])"));
      EXPECT_EQ (json_eval (run.out, "d['fetched']"), std::to_string (rows));
      const std::string written =
        std::to_string (rows) + (rows == 1 ? " record" : " records") + " written";
      // The line is the same as after a single signal, so neither goodbye was given up.
      EXPECT_EQ (run.err,
                 "tovufm-client: interrupted; " + written + ", the query ended, logged out\n");
    }

    // A reader that stops reading (| head -1) ends the query and the session the same way,
    // quietly and with success, as it had all it wanted.
    const int ended = peer_log_count ("endQueryAlarm"), logged_out = peer_log_count ("logout");
    ClientProcess running (TOVUFM_CLIENT_PATH, { "query", "--page-size", "1", "--output", "ids" },
                           env);
    ASSERT_TRUE (running.wait_for_line ());
    // No signal is sent here: the client finds out when a later write to the pipe fails. finish
    // reads nothing more after this and just waits for the exit.
    running.close_output ();
    const ClientRun run = running.finish ();
    // Death by SIGPIPE would show as -1, so 0 means that the client handled the closed pipe itself
    // and had time to end the query and log out.
    EXPECT_EQ (run.status, 0) << run.err;
    EXPECT_EQ (run.err, "");
    EXPECT_EQ (peer_log_count ("endQueryAlarm"), ended + 1);
    EXPECT_EQ (peer_log_count ("logout"), logged_out + 1);
    std::system (("rm -rf '" + dir + "'").c_str ());
  }

} // namespace
