// tovufm-client watch against the simulator: resynchronisation then pushes, each alarm
// once; --count and --duration; SIGINT withdraws the subscription and logs out; an outage
// (the simulator stopped and started again with its alarms) is bridged by a reconnect and
// a new resynchronisation; usage errors come before any traffic; a malformed push is a
// MARSHAL reply and the collector goes on.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "PeerProcess.h"
#include "SilentListener.h"
#include "TovufmC.h"
#include "WatchFixture.h"
#include "WatchProcess.h"
#include "tao/Arg_Traits_T.h"
#include "tao/Argument.h"
#include "tao/Basic_Arguments.h"
#include "tao/CDR.h"
#include "tao/Invocation_Adapter.h"
#include "tao/ORB.h"
#include "tao/Special_Basic_Arguments.h"
#include "tao/SystemException.h"
#include "tao/UB_String_Arguments.h"

namespace
{

  using namespace std::chrono_literals;
  using namespace watch_fixture;

  /// The consumer a watch run serves, from the reference it wrote to @a ior_file.
  Tovufm::AlarmConsumer_ptr consumer_of (const TestOrb &orb, const std::string &ior_file)
  {
    // The reference is cut back to its bare text, without line ends, before it is parsed. The
    // caller owns the returned pointer and keeps it in a _var.
    std::string ior = read_file (ior_file);
    while (!ior.empty () && (ior.back () == '\n' || ior.back () == '\r'))
      ior.pop_back ();
    CORBA::Object_var object = orb->string_to_object (ior.c_str ());
    return Tovufm::AlarmConsumer::_narrow (object.in ());
  }

  TEST (Watch, ResyncThenPushesEachAlarmOnceUpToCount)
  {
    Simulator sim ({ "--sim-alarms", "40", "--sim-new-alarm-ms", "50" });
    // The count applies to events received, not to lines printed, so the output holds the
    // resynchronised alarms on top.
    auto w = watch (env_for (sim, "501"), { "--json", "--count", "20" });
    ASSERT_EQ (w->wait (60s), 0) << w->err ();

    // Every line parses on its own; the resynchronised alarms come first, then the pushes.
    EXPECT_EQ (eval (*w, "all(r['source'] in ('resync','push') for r in rows)"), "True");
    // The key is False for resync and True for push and the sort is stable, so the list equals its
    // sorted form only when no resync row follows a push row.
    EXPECT_EQ (eval (*w, "[r['source'] for r in rows] == sorted((r['source'] for r in rows), "
                         "key=lambda s: s=='push')"),
               "True");
    // A lower bound, because the simulator keeps raising alarms every 50 ms while the client
    // starts and may have more than 40 by the time they are read.
    EXPECT_GE (std::stol (eval (*w, "sum(r['source']=='resync' for r in rows)")), 40);
    // Comparing the two truth values checks both directions: a push has an eventId and a resync
    // row has none.
    EXPECT_EQ (eval (*w, "all(('eventId' in r) == (r['source']=='push') for r in rows)"), "True");
    // The record's fields by name.
    EXPECT_EQ (
      eval (*w,
            "all(isinstance(r['Csn'], int) and r['NE']['NEFdn'].startswith('NE=') for r in rows)"),
      "True");
    // Each alarm once, and none missing up to the last one printed.
    EXPECT_EQ (
      eval (*w,
            "sorted(r['Csn'] for r in rows) == list(range(1, max(r['Csn'] for r in rows) + 1))"),
      "True");
    // Only one is demanded, although 20 events arrive: an event whose alarm the resynchronisation
    // has already printed adds no line.
    EXPECT_GE (std::stol (eval (*w, "sum(r['source']=='push' for r in rows)")), 1);
    EXPECT_TRUE (contains (w->err (), "watch: 20 events received")) << w->err ();
    EXPECT_TRUE (contains (w->err (), "stopped by --count")) << w->err ();
  }

  TEST (Watch, DurationEndsATableWithItsHeaderOnce)
  {
    // An interval of 0 raises no new alarms here, which makes the number of lines exact.
    Simulator sim ({ "--sim-alarms", "30", "--sim-new-alarm-ms", "0" });
    auto w = watch (env_for (sim, "502"), { "--duration", "1" });
    ASSERT_EQ (w->wait (30s), 0) << w->err ();
    const auto lines = w->out_lines ();
    // One header and 30 alarms.
    ASSERT_EQ (lines.size (), 31u) << w->out ();
    // rfind with position 0 can match only at the start, so this is a starts-with test.
    EXPECT_EQ (lines[0].rfind ("source", 0), 0u) << lines[0];
    // The column title is the only place for this word, as no pushes arrive; a repeated header
    // would make it 2.
    EXPECT_EQ (count_of (w->out (), "eventId"), 1);
    for (std::size_t i = 1; i < lines.size (); ++i)
      EXPECT_EQ (lines[i].rfind ("resync", 0), 0u) << lines[i];
    const auto err = lines_of (w->err ());
    // Standard error holds the closing summary and nothing else, so a stray warning fails the test
    // too.
    ASSERT_EQ (err.size (), 1u) << w->err ();
    EXPECT_TRUE (contains (
      err[0], "0 events received, 30 lines written, 1 resync, 0 reconnects; stopped by duration"))
      << err[0];
  }

  // A table shows codes by name, as query's does; JSON keeps the codes and has the names
  // beside them.
  TEST (Watch, TheTableNamesTheCodesAndJsonKeepsThemBesideTheNames)
  {
    Simulator sim ({ "--sim-alarms", "20", "--sim-new-alarm-ms", "0" });
    auto json = watch (env_for (sim, "527"), { "--json", "--duration", "0.5" });
    ASSERT_EQ (json->wait (30s), 0) << json->err ();
    EXPECT_EQ (eval (*json, "all(r['Level'] in '1234' and r['Restore'] in '01' for r in rows)"),
               "True");
    // The names as the table in Codes.cpp gives them.
    const std::string names =
      eval (*json, "sorted({(r['Csn'], r['LevelName'], r['RestoreName'], r['ConfirmName']) "
                   "for r in rows})");
    EXPECT_EQ (eval (*json, "all(r['LevelName'] in ('critical','major','minor','warning') and "
                            "r['RestoreName'] in ('active','cleared') for r in rows)"),
               "True");

    auto table = watch (env_for (sim, "528"),
                        { "--duration", "0.5", "--columns", "Csn,Level,Restore,Confirm" });
    ASSERT_EQ (table->wait (30s), 0) << table->err ();
    // Resynchronised rows have no eventId: source, Csn and the three names.
    std::string rows = "[";
    const auto lines = table->out_lines ();
    ASSERT_EQ (lines.size (), 21u) << table->out ();
    for (std::size_t i = 1; i < lines.size (); ++i)
      {
        std::istringstream cells (lines[i]);
        std::string source, csn, level, restore, confirm;
        cells >> source >> csn >> level >> restore >> confirm;
        rows += "(" + csn + ", '" + level + "', '" + restore + "', '" + confirm + "'),";
        // Written row by row, yet aligned: the Level column is as wide as its longest name.
        EXPECT_EQ (lines[i].find (restore, lines[i].find (level) + level.size ()),
                   lines[0].find ("Restore"))
          << lines[0] << "\n"
          << lines[i];
      }
    rows += "]";
    EXPECT_EQ (json_lines_eval ("{}\n", "sorted(set(" + rows + "))"), names);
  }

  TEST (Watch, SigintWithdrawsTheSubscriptionAndLogsOut)
  {
    Simulator sim ({ "--sim-alarms", "10", "--sim-new-alarm-ms", "0" });
    auto w = watch (env_for (sim, "503"), {});
    ASSERT_TRUE (w->wait_for (
      [] (const std::string &out, const std::string &) { return lines_of (out).size () == 11; },
      20s))
      << w->out () << w->err ();
    w->signal (SIGINT);
    ASSERT_EQ (w->wait (20s), 130) << w->err ();
    const std::string log = sim.log ();
    const auto withdrawn = log.find ("disconnectSupplier ok 1 subscription(s) ended");
    ASSERT_NE (withdrawn, std::string::npos) << log;
    EXPECT_NE (log.find ("logout ok result 0", withdrawn), std::string::npos) << log;
    EXPECT_TRUE (contains (w->err (), "stopped by SIGINT")) << w->err ();
  }

  TEST (Watch, AFailedWriteEndsTheRunInOrder)
  {
    Simulator sim ({ "--sim-alarms", "10", "--sim-new-alarm-ms", "0" });
    Env env = env_for (sim, "512");
    // Constructed directly because watch() has no parameter for the output path. Writes to
    // /dev/full fail with "no space left on device".
    WatchProcess w (TOVUFM_CLIENT_PATH, { "watch", "--listen", "127.0.0.1:0" }, env, "/dev/full");
    // The status is 1, unlike the 2 of usage errors, but the withdrawal and logout checked below
    // still have to happen.
    EXPECT_EQ (w.wait (20s), 1) << w.err ();
    EXPECT_TRUE (contains (
      w.err (), "0 lines written, 1 resync, 0 reconnects; stopped by a failed write to the output"))
      << w.err ();
    const std::string log = sim.log ();
    const auto withdrawn = log.find ("disconnectSupplier ok 1 subscription(s) ended");
    ASSERT_NE (withdrawn, std::string::npos) << log;
    EXPECT_NE (log.find ("logout ok result 0", withdrawn), std::string::npos) << log;
  }

  TEST (Watch, NoLoginUsesTheSessionLeftOpenAndLeavesItOpen)
  {
    Simulator sim ({ "--sim-alarms", "5", "--sim-new-alarm-ms", "0" });
    const Env env = env_for (sim, "513");
    // A separate client run opens the session, and the watch run finds it again through the same
    // environment.
    WatchProcess login (TOVUFM_CLIENT_PATH, { "login" }, env);
    ASSERT_EQ (login.wait (20s), 0) << login.err ();
    auto w = watch (env, { "--no-login", "--duration", "1" });
    ASSERT_EQ (w->wait (20s), 0) << w->err ();
    // The header and 5 alarms.
    EXPECT_EQ (w->out_lines ().size (), 6u) << w->out ();
    // The log is copied before the logout command below runs, so a logout found in it could only
    // come from the watch run.
    const std::string log = sim.log ();
    EXPECT_EQ (count_of (log, "login ok"), 1) << log;
    EXPECT_EQ (count_of (log, "logout"), 0) << log;
    // The subscription belongs to the watch run and is withdrawn even though the session stays.
    EXPECT_EQ (count_of (log, "disconnectSupplier ok 1 subscription(s) ended"), 1) << log;
    WatchProcess logout (TOVUFM_CLIENT_PATH, { "logout" }, env);
    EXPECT_EQ (logout.wait (20s), 0) << logout.err ();
  }

  TEST (Watch, AStopWhileTheServerIsGoneEndsWithoutWaiting)
  {
    Simulator sim ({ "--sim-alarms", "2", "--sim-new-alarm-ms", "0" });
    auto w = watch (env_for (sim, "514"), {});
    ASSERT_TRUE (w->wait_for (
      [] (const std::string &out, const std::string &) { return lines_of (out).size () == 3; },
      20s))
      << w->err ();
    sim.kill ();
    w->signal (SIGTERM);
    ASSERT_EQ (w->wait (20s), 143) << w->err ();
    // The withdrawal finds nobody there; logout is not tried on top of it.
    const auto err = lines_of (w->err ());
    ASSERT_EQ (err.size (), 2u) << w->err ();
    EXPECT_TRUE (contains (err[0], "during disconnectSupplier; logout not tried")) << err[0];
    EXPECT_TRUE (contains (err[1], "stopped by SIGTERM")) << err[1];
  }

  TEST (Watch, OneCollectorLeavingKeepsTheOthersSubscription)
  {
    Simulator sim ({ "--sim-alarms", "5", "--sim-new-alarm-ms", "100" });
    auto leaving = watch (env_for (sim, "504"), { "--json", "--no-resync" });
    auto staying = watch (env_for (sim, "505"), { "--json", "--no-resync" });
    auto pushes = [] (const std::string &out, const std::string &) {
      return count_of (out, "\"push\"") >= 2;
    };
    ASSERT_TRUE (leaving->wait_for (pushes, 20s)) << leaving->err ();
    ASSERT_TRUE (staying->wait_for (pushes, 20s)) << staying->err ();
    leaving->signal (SIGTERM);
    ASSERT_EQ (leaving->wait (20s), 143) << leaving->err ();
    const long before = count_of (staying->out (), "\"push\"");
    EXPECT_TRUE (staying->wait_for (
      [before] (const std::string &out, const std::string &) {
        return count_of (out, "\"push\"") >= before + 3;
      },
      20s))
      << staying->err ();
    staying->signal (SIGTERM);
    EXPECT_EQ (staying->wait (20s), 143);
  }

  TEST (Watch, AnOutageIsBridgedByReconnectAndResync)
  {
    const std::string port = std::to_string (free_port ());
    const TempDir dir;
    const std::string state = dir.file ("state");
    const Args sim_args = { "--port",       port, "--state-file",       state,
                            "--sim-alarms", "20", "--sim-new-alarm-ms", "100" };
    auto first = std::make_unique<Simulator> (sim_args);
    const Env env = env_for (*first, "506");
    auto w = watch (env, { "--json", "--heartbeat", "0.5" });
    ASSERT_TRUE (w->wait_for (
      [] (const std::string &out, const std::string &) { return count_of (out, "\"push\"") >= 3; },
      20s))
      << w->err ();
    first->stop ();
    first.reset ();
    // While nothing listens on the port, the collector tries and waits; then the simulator is
    // back with its alarms, the same references and new alarms raised before the collector is
    // subscribed again: only the new resynchronisation can bring those.
    std::this_thread::sleep_for (1500ms);
    Simulator second (sim_args);
    ASSERT_TRUE (w->wait_for (
      [] (const std::string &, const std::string &err) { return contains (err, "trying again"); },
      5s))
      << w->err ();
    const long printed = static_cast<long> (w->out_lines ().size ());
    ASSERT_TRUE (w->wait_for (
      [printed] (const std::string &out, const std::string &) {
        return static_cast<long> (lines_of (out).size ()) >= printed + 3
               && count_of (out, "\"resync\"") > 20;
      },
      30s))
      << w->err ();
    std::this_thread::sleep_for (500ms);
    w->signal (SIGINT);
    // Alarms were raised while nobody listened: the run tells that it had a gap.
    ASSERT_EQ (w->wait (20s), 5) << w->err ();

    // Every alarm the simulator holds, up to the last one printed, is in the output once.
    const std::string csns = eval (*w, "sorted(r['Csn'] for r in rows)");
    EXPECT_EQ (
      eval (*w,
            "sorted(r['Csn'] for r in rows) == list(range(1, max(r['Csn'] for r in rows) + 1))"),
      "True")
      << csns;
    EXPECT_TRUE (contains (w->err (), "2 resyncs, 1 reconnect, ")) << w->err ();
    EXPECT_TRUE (contains (w->err (), " found only by a resync; stopped by SIGINT")) << w->err ();
  }

  struct UsageCase
  {
    // The options after "watch"; message is a part of the single error line they must produce.
    Args args;
    const char *message;
  };

  TEST (Watch, UsageErrorsComeBeforeAnyTraffic)
  {
    Simulator sim ({ "--sim-alarms", "5", "--sim-new-alarm-ms", "0" });
    // A port that is taken.
    const int taken = ::socket (AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl (INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    ASSERT_EQ (::bind (taken, reinterpret_cast<sockaddr *> (&address), sizeof address), 0);
    ASSERT_EQ (::listen (taken, 1), 0);
    ASSERT_EQ (::getsockname (taken, reinterpret_cast<sockaddr *> (&address), &length), 0);
    const std::string busy = "127.0.0.1:" + std::to_string (ntohs (address.sin_port));

    const UsageCase cases[] = {
      { { "--listen", busy }, "cannot listen on 127.0.0.1:" },
      { { "--listen", "192.0.2.1:4000" },
        "cannot listen on 192.0.2.1:4000" }, // an address of no interface here
      { { "--listen", "localhost" }, "--listen: 'localhost' is not HOST:PORT" },
      { { "--listen", "127.0.0.1:70000" }, "--listen: the port '70000' is not 0 to 65535" },
      { { "--listen", "::1:4000" }, "an IPv6 address goes in brackets" },
      { { "--heartbeat", "0" }, "--heartbeat: '0' is not a number of seconds" },
      { { "--duration", "soon" }, "--duration: 'soon' is not a number of seconds" },
      { { "--count", "0" }, "--count must be at least 1" },
      { { "--page-size", "0" }, "--page-size must be at least 1" },
      { { "--level", "12" }, "--level: '12' is not a single character" },
      { { "now" }, "watch takes options only ('now')" },
      // The ORB and the target as the other commands start and resolve them.
      { { "-ORBNoSuchOption", "1" }, "ORB option '-ORBNoSuchOption'" },
      { { "--target", "file:///nonexistent/fm.ior" },
        "cannot read the IOR file /nonexistent/fm.ior: No such file or directory" },
      { { "--target", "file:///dev/null" }, "the IOR file /dev/null is empty" },
      { { "--target", "corbaloc:nonsense" },
        "malformed target 'corbaloc:nonsense': the reference has a malformed address" },
    };
    for (const auto &c : cases)
      {
        Args args = { "watch" };
        args.insert (args.end (), c.args.begin (), c.args.end ());
        WatchProcess w (TOVUFM_CLIENT_PATH, args, env_for (sim, "507"));
        EXPECT_EQ (w.wait (20s), 2) << c.message << "\n" << w.err ();
        const auto err = lines_of (w.err ());
        ASSERT_EQ (err.size (), 1u) << c.message << "\n" << w.err ();
        EXPECT_TRUE (contains (err[0], c.message)) << err[0];
        EXPECT_EQ (w.out (), "");
      }
    ::close (taken);
    EXPECT_FALSE (contains (sim.log (), "login")) << sim.log ();
  }

  // A signal gives up the call in flight at once, even one that would wait for ever
  // (--timeout 0); two that come together, as timeout(1) sends them, are one.
  TEST (WatchInterrupt, ASignalDuringACallToASilentServerEndsTheRunAtOnce)
  {
    struct Case
    {
      int signal;
      int times;
      int status;
      const char *name;
    };
    const Case cases[] = {
      { SIGINT, 1, 130, "SIGINT" },
      { SIGTERM, 1, 143, "SIGTERM" },
      { SIGTERM, 2, 143, "SIGTERM" },
    };
    for (const auto &c : cases)
      {
        SCOPED_TRACE (std::string (c.name) + " x" + std::to_string (c.times));
        SilentListener silent;
        const Env env = { { "TOVUFM_TARGET",
                            "corbaloc::127.0.0.1:" + std::to_string (silent.port ()) + "/x" },
                          { "TOVUFM_TOKEN", "watch-token" } };
        auto w = watch (env, { "--json", "--timeout", "0" });
        ASSERT_TRUE (silent.wait_for_connection ());
        for (int i = 0; i < c.times; ++i)
          w->signal (c.signal);
        EXPECT_EQ (w->wait (20s), c.status) << w->err ();
        EXPECT_EQ (w->out (), "");
        const auto err = lines_of (w->err ());
        ASSERT_EQ (err.size (), 1u) << w->err ();
        EXPECT_TRUE (contains (err[0], std::string ("0 lines written, 0 resyncs, 0 reconnects; "
                                                    "stopped by ")
                                         + c.name + ": no goodbye made"))
          << err[0];
      }
  }

  // The first signal bounds each goodbye; a second one gives up the one in flight and skips
  // the rest, and says so, while every line received stays printed whole.
  TEST (WatchInterrupt, ASecondSignalSkipsTheGoodbyesStillToCome)
  {
    Simulator sim ({ "--sim-alarms", "3", "--sim-new-alarm-ms", "0" });
    auto w = watch (env_for (sim, "526"), { "--json" });
    ASSERT_TRUE (w->wait_for (
      [] (const std::string &out, const std::string &) { return lines_of (out).size () == 3; },
      20s))
      << w->err ();
    sim.signal (SIGSTOP); // disconnectSupplier will wait
    w->signal (SIGINT);
    std::this_thread::sleep_for (500ms);
    w->signal (SIGINT);
    const int status = w->wait (20s);
    sim.signal (SIGCONT);
    EXPECT_EQ (status, 130) << w->err ();
    EXPECT_EQ (eval (*w, "len(rows)"), "3");
    const auto err = lines_of (w->err ());
    ASSERT_EQ (err.size (), 2u) << w->err ();
    EXPECT_TRUE (contains (err[0], "disconnectSupplier given up after a second signal; logout "
                                   "skipped after a second signal"))
      << err[0];
    EXPECT_TRUE (contains (err[1], "stopped by SIGINT: no goodbye made")) << err[1];
  }

  /// A pushAlarm body that claims a thousand events and holds none.
  class TruncatedEvents : public TAO::InArgument
  {
  public:
    // A CDR sequence begins with its length as an unsigned long. The receiver reads 1000, then
    // reaches the end of the message at the first event.
    CORBA::Boolean marshal (TAO_OutputCDR &cdr) override { return cdr.write_ulong (1000); }
  };

  TEST (Watch, AMalformedPushIsMarshalAndAPushFromAnyoneIsPrinted)
  {
    Simulator sim ({ "--sim-alarms", "3", "--sim-new-alarm-ms", "0" });
    const TempDir dir;
    const std::string ior_file = dir.file ("consumer.ior");
    auto w = watch (env_for (sim, "508"), { "--json", "--ior-file", ior_file });
    ASSERT_TRUE (w->wait_for (
      [] (const std::string &out, const std::string &) { return lines_of (out).size () == 3; },
      20s))
      << w->err ();

    TestOrb orb;
    Tovufm::AlarmConsumer_var consumer = consumer_of (orb, ior_file);
    ASSERT_FALSE (CORBA::is_nil (consumer.in ()));

    TAO::RetArgument result;
    TruncatedEvents events;
    TAO::Argument *args[] = { &result, &events };
    TAO::Invocation_Adapter call (consumer.in (), args, 2, "pushAlarm", 9, TAO::TAO_CO_NONE);
    EXPECT_THROW (call.invoke (nullptr, 0), CORBA::MARSHAL);

    Tovufm::AlarmEventSeq pushed;
    pushed.length (1);
    pushed[0].eventId = 4242;
    pushed[0].alarm.Csn = 999999;
    pushed[0].alarm.FDN = "NE=99,Shelf=1";
    EXPECT_NO_THROW (consumer->pushAlarm (pushed));
    EXPECT_NO_THROW (consumer->shakeHandWithConsumer ());
    EXPECT_TRUE (
      w->wait_for ([] (const std::string &out,
                       const std::string &) { return contains (out, "\"eventId\":4242"); },
                   10s))
      << w->out ();
    consumer = Tovufm::AlarmConsumer::_nil ();

    w->signal (SIGINT);
    EXPECT_EQ (w->wait (20s), 130) << w->err ();
    EXPECT_EQ (eval (*w, "[(r['source'], r['Csn']) for r in rows][-1]"), "('push', 999999)");
  }

  TEST (Watch, APushDuringTheGoodbyesIsPrintedAndCountedBeforeTheSummary)
  {
    Simulator sim ({ "--sim-alarms", "3", "--sim-new-alarm-ms", "0" });
    const TempDir dir;
    const std::string ior_file = dir.file ("consumer.ior");
    auto w = watch (env_for (sim, "515"),
                    { "--json", "--ior-file", ior_file, "-ORBRoundTripTimeout", "2000" });
    ASSERT_TRUE (w->wait_for (
      [] (const std::string &out, const std::string &) { return lines_of (out).size () == 3; },
      20s))
      << w->err ();
    TestOrb orb;
    Tovufm::AlarmConsumer_var consumer = consumer_of (orb, ior_file);
    // The server hangs: the goodbyes (disconnectSupplier) wait for their time-out, and a push
    // comes meanwhile.
    sim.signal (SIGSTOP);
    w->signal (SIGINT);
    std::this_thread::sleep_for (300ms);
    Tovufm::AlarmEventSeq pushed;
    pushed.length (1);
    pushed[0].eventId = 777777;
    pushed[0].alarm.Csn = 999999;
    bool taken = true;
    try
      {
        consumer->pushAlarm (pushed);
      }
    catch (const CORBA::SystemException &)
      {
        taken = false;
      }
    EXPECT_EQ (w->wait (20s), 130) << w->err ();
    sim.signal (SIGCONT);
    // The withdrawal timed out, so the push came during the goodbyes (on a machine loaded
    // enough to let them end first, there is nothing to tell).
    if (!contains (w->err (), "disconnectSupplier not answered within 2 s"))
      GTEST_SKIP () << "the goodbyes ended before the push came:\n" << w->err ();
    EXPECT_TRUE (taken);
    EXPECT_EQ (eval (*w, "[r.get('eventId') for r in rows][-1]"), "777777") << w->out ();
    const auto err = lines_of (w->err ());
    ASSERT_FALSE (err.empty ());
    EXPECT_TRUE (contains (err.back (), "1 event received, 4 lines written")) << w->err ();
  }

  TEST (Watch, AnAlarmPushedAgainUnchangedIsPrintedOnce)
  {
    Simulator sim ({ "--sim-alarms", "3", "--sim-new-alarm-ms", "0" });
    const TempDir dir;
    const std::string ior_file = dir.file ("consumer.ior");
    auto w = watch (env_for (sim, "510"), { "--json", "--ior-file", ior_file });
    ASSERT_TRUE (w->wait_for (
      [] (const std::string &out, const std::string &) { return lines_of (out).size () == 3; },
      20s))
      << w->err ();

    // The record exactly as the resynchronisation read it, from the simulator.
    TestOrb orb;
    Tovufm::NorthboundFaultManager_var manager = manager_of (orb, sim);
    const Tovufm::OpInfo op = operator_of (610, "tester");
    ASSERT_EQ (manager->login (op, Tovufm::AlmEfdCond ()), 0);
    Tovufm::LGSeq csns;
    csns.length (1);
    csns[0] = 2;
    Tovufm::AlmRecordSeq_var found;
    ASSERT_EQ (manager->getAlmsByCsns (op, csns, found.out ()), 0);
    ASSERT_EQ (found->length (), 1u);
    manager->logout (op);

    Tovufm::AlarmConsumer_var consumer = consumer_of (orb, ior_file);
    auto push = [&] (CORBA::Long event_id, const Tovufm::AlmRecord &alarm) {
      Tovufm::AlarmEventSeq events;
      events.length (1);
      events[0].eventId = event_id;
      events[0].alarm = alarm;
      consumer->pushAlarm (events);
    };
    Tovufm::AlmRecord alarm = found[0];
    push (1, alarm); // as resynchronised: not again
    alarm.Confirm = alarm.Confirm == '1' ? '0' : '1';
    push (2, alarm);                     // changed: printed
    push (3, alarm);                     // as printed last: not again
    Tovufm::AlmRecord marker = found[0]; // every field set, as a server sends it
    marker.Csn = 999999;
    push (4, marker);
    ASSERT_TRUE (w->wait_for (
      [] (const std::string &out, const std::string &) { return contains (out, "\"Csn\":999999"); },
      10s))
      << w->out ();
    w->signal (SIGINT);
    ASSERT_EQ (w->wait (20s), 130) << w->err ();
    EXPECT_EQ (eval (*w, "[(r['source'], r.get('eventId'), r['Csn']) for r in rows]"),
               "[('resync', None, 1), ('resync', None, 2), ('resync', None, 3), ('push', 2, 2), "
               "('push', 4, 999999)]");
    EXPECT_TRUE (contains (w->err (), "4 events received, 5 lines written")) << w->err ();
  }

  TEST (Watch, AFailedHandshakeIsFollowedByANewSession)
  {
    Simulator sim ({ "--sim-alarms", "4", "--sim-new-alarm-ms", "0" });
    auto w = watch (env_for (sim, "511"), { "--json", "--heartbeat", "0.3" });
    ASSERT_TRUE (w->wait_for (
      [] (const std::string &out, const std::string &) { return lines_of (out).size () == 4; },
      20s))
      << w->err ();
    TestOrb orb;
    fail_next (orb, sim.control_ior (), "shakeHandWithSupplier", "COMM_FAILURE");
    ASSERT_TRUE (w->wait_for (
      [&sim] (const std::string &, const std::string &) {
        return count_of (sim.log (), "subscribe ok") == 2;
      },
      20s))
      << w->err () << sim.log ();
    ASSERT_TRUE (w->wait_for (
      [&sim] (const std::string &, const std::string &) {
        return count_of (sim.log (), "endQueryAlarm ok") == 2;
      },
      20s))
      << sim.log ();
    w->signal (SIGINT);
    ASSERT_EQ (w->wait (20s), 130) << w->err ();
    EXPECT_TRUE (contains (w->err (), "shakeHandWithSupplier failed (COMM_FAILURE, minor "
                                      "0x00000000, not completed); trying again in 1 s"))
      << w->err ();
    // The second resynchronisation finds nothing new.
    EXPECT_EQ (lines_of (w->out ()).size (), 4u) << w->out ();
    EXPECT_TRUE (contains (w->err (), "4 lines written, 2 resyncs, 1 reconnect;")) << w->err ();
  }

  TEST (Watch, FdnConditionsMatchWholeRelativeNames)
  {
    // 400 alarms on NE=1 .. NE=40: a string prefix would bring NE=10 .. NE=19 too.
    Simulator sim ({ "--sim-alarms", "400", "--sim-new-alarm-ms", "20" });
    // With one new alarm every 20 ms, about 100 are raised during the 2 seconds, so pushes can be
    // filtered as well as the first 400.
    auto w = watch (env_for (sim, "509"),
                    { "--json", "--fdn", "NE=1", "--condition", "FDN=NE=1", "--duration", "2" });
    ASSERT_EQ (w->wait (30s), 0) << w->err ();
    EXPECT_GT (std::stol (eval (*w, "len(rows)")), 0);
    // A set reduces the rows to their distinct names, so a single row from NE=10 would make the
    // list differ.
    EXPECT_EQ (eval (*w, "sorted(set(r['NE']['NEFdn'] for r in rows))"), "['NE=1']");
  }

  TEST (Simulator, AQueryPassesOverAlarmsDroppedSinceItOpened)
  {
    // The store keeps 100 alarms and raises 100 new ones every 10 ms: by the time the
    // pages are read, every alarm the query matched has been dropped.
    Simulator sim ({ "--sim-alarms", "100", "--sim-max-alarms", "100", "--sim-new-alarm-ms", "10",
                     "--sim-new-alarm-batch", "100" });
    TestOrb orb;
    Tovufm::NorthboundFaultManager_var manager = manager_of (orb, sim);
    const Tovufm::OpInfo op = operator_of (611, "tester");
    ASSERT_EQ (manager->login (op, Tovufm::AlmEfdCond ()), 0);
    CORBA::Long matches = 0;
    ASSERT_EQ (manager->startQueryAlarm (op, 'Q', '0', '1', Tovufm::QueryCond (), matches), 0);
    EXPECT_GE (matches, 100);
    std::this_thread::sleep_for (300ms);
    Tovufm::AlmRecordSeq_var page;
    Tovufm::BufferInfo buffer{ 0, 0 };
    ASSERT_EQ (manager->getQueryAlarmData (op, 'Q', 0, 50, page.out (), buffer), 0);
    EXPECT_EQ (page->length (), 0u);
    EXPECT_EQ (buffer.Start, matches) << "every one looked at, none held";
    EXPECT_EQ (manager->endQueryAlarm (op, 'Q'), 0);
    EXPECT_EQ (manager->logout (op), 0);
  }

  TEST (Simulator, ASubscriptionWhileItStopsIsRefused)
  {
    // Its own calls wait as long as it takes: telling the silent consumer of the end holds
    // the stop until the listener goes.
    Simulator sim (
      { "--sim-alarms", "3", "--sim-new-alarm-ms", "0", "-ORBclientCallTimeOutPeriod", "0" });
    auto silent = std::make_unique<SilentListener> ();
    TestOrb orb;
    Tovufm::NorthboundFaultManager_var manager = manager_of (orb, sim);
    const Tovufm::OpInfo op = operator_of (612, "tester");
    ASSERT_EQ (manager->login (op, Tovufm::AlmEfdCond ()), 0);
    Tovufm::AlarmSupplier_var supplier;
    ASSERT_EQ (manager->getAlarmSupplier (op, supplier.out ()), 0);
    const std::string silent_address =
      "corbaloc::127.0.0.1:" + std::to_string (silent->port ()) + "/x";
    CORBA::Object_var object = orb->string_to_object (silent_address.c_str ());
    Tovufm::AlarmConsumer_var consumer = Tovufm::AlarmConsumer::_unchecked_narrow (object.in ());
    ASSERT_EQ (supplier->subscribe (consumer.in (), Tovufm::CONDSeq ()), 1);

    sim.signal (SIGTERM);
    ASSERT_TRUE (silent->wait_for_connection ()) << sim.state ();
    // The subscribers are being told: a subscription taken now would never be.
    EXPECT_THROW (supplier->subscribe (consumer.in (), Tovufm::CONDSeq ()), CORBA::TRANSIENT);
    silent.reset ();
    const int status = sim.stop ();
    EXPECT_TRUE (WIFEXITED (status) && WEXITSTATUS (status) == 0) << sim.state ();
    EXPECT_TRUE (contains (sim.log (), "subscribe raised TRANSIENT")) << sim.log ();
    EXPECT_FALSE (contains (sim.log (), "subscription 2")) << sim.log ();
  }

  TEST (Simulator, ADamagedStateFileStopsItsStart)
  {
    const TempDir dir;
    const std::string state = dir.file ("state");
    {
      // The temporary stream closes at the end of the statement, so the text is on file before the
      // simulator reads it.
      std::ofstream (state) << "not a state file";
    }
    // The exception leaves the Simulator constructor while its peer is being created; the members
    // already built, its folder among them, are still destroyed.
    EXPECT_THROW (Simulator ({ "--state-file", state }), std::runtime_error);
  }

} // namespace
