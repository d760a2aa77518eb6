// tovufm-collector against simulators: what a restart of the collector or of a server
// finds is emitted as new, changed or "absent after resync" and nothing else; pushes reach
// the JSON Lines once and the mirror holds the server's alarms; SIGHUP adds and removes
// servers; /metrics and the exit statuses of bad configurations and damaged states.
#include <signal.h>

#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <set>

#include <gtest/gtest.h>
#include <httplib.h>

#include "DaemonFixture.h"
#include "NatsServer.h"
#include "PeerProcess.h"
#include "Sqlite.h"
#include "StateFile.h"
#include "WatchFixture.h"
#include "WatchProcess.h"

namespace
{
  using collector_test::eventually;
  using collector_test::slurp;
  using collector_test::TempDir;
  using namespace std::chrono_literals;

  // The parts of a JSON Lines event that these tests compare. A csn of -1 or an empty string means
  // that the line had no such field.
  struct Line
  {
    std::string kind;
    int csn = -1;
    std::string server;
  };

  // Each line of text gives one entry, even if no pattern matches, so the size of the result is
  // the number of lines. A file that does not exist yet gives an empty vector, which lets the
  // tests poll before the sink has written.
  std::vector<Line> parse_lines (const std::string &path)
  {
    // Static because the tests poll by parsing the whole file again and again, and compiling a
    // std::regex is slow.
    static const std::regex kind (R"re("kind":"(\w+)")re"), csn (R"re("Csn":(-?\d+))re"),
      server (R"re("server":"([^"]+)")re");
    std::ifstream in (path);
    std::vector<Line> out;
    for (std::string text; std::getline (in, text);)
      {
        Line l;
        std::smatch m;
        if (std::regex_search (text, m, kind))
          l.kind = m[1];
        if (std::regex_search (text, m, csn))
          l.csn = std::stoi (m[1]);
        if (std::regex_search (text, m, server))
          l.server = m[1];
        out.push_back (l);
      }
    return out;
  }

  /// One simulator on a fixed port, its manager's reference kept in a file of the test's
  /// own, so that it stays valid over restarts of the simulator.
  class Simulator
  {
  public:
    Simulator (const TempDir &dir, const std::string &name, int alarms, int new_alarm_ms)
      : port_ (collector_test::free_port ()), ior_ (dir.file (name + ".ior"))
    {
      start (alarms, new_alarm_ms);
    }
    // Call stop() before starting again. The new process is made before the assignment to peer_
    // destroys the old one, so otherwise two of them would want the same port for a moment.
    void start (int alarms, int new_alarm_ms)
    {
      PeerProcess::Options o;
      o.mode = "sim";
      o.extra_args = { "--quiet",
                       "--port",
                       std::to_string (port_),
                       "--sim-alarms",
                       std::to_string (alarms),
                       "--sim-new-alarm-ms",
                       std::to_string (new_alarm_ms),
                       "--sim-new-alarm-batch",
                       "5" };
      peer_ = std::make_unique<PeerProcess> (TOVUFM_PEER_PATH, o);
      // The temporary stream is closed at the end of the statement, so the reference is completely
      // written before a collector is pointed at the file.
      std::ofstream (ior_) << peer_->manager_ior () << '\n';
    }
    void stop () { peer_.reset (); }
    // Needs a running simulator: after stop() peer_ is empty and must not be dereferenced.
    // target() depends on the file name alone and can be used at either time.
    const std::string &control_ior () const { return peer_->control_ior (); }
    std::string target () const { return "file://" + ior_; }

  private:
    int port_;
    std::string ior_;
    std::unique_ptr<PeerProcess> peer_;
  };

  using daemon_fixture::Collector;

  struct Server
  {
    std::string name, target;
  };

  std::string config_text (const TempDir &dir, const std::vector<Server> &servers,
                           const std::string &extra = "")
  {
    // The extra text has to come before the first table header. In TOML a key such as http written
    // after [sink.jsonl] would belong to that table and not to the top level.
    std::string text = "state = \"" + dir.file ("state.db") + "\"\nlisten = \"127.0.0.1:0\"\n"
                       + extra + "[sink.jsonl]\npath = \"" + dir.file ("events.jsonl") + "\"\n";
    // The Wsid comes from a hash of the name and lies between 4100 and 5099. It needs to be stable
    // just within one test run, which std::hash guarantees.
    for (const auto &s : servers)
      text += "[[server]]\nname = \"" + s.name + "\"\ntarget = \""
              + s.target
              // The same server keeps its Wsid in every configuration.
              + "\"\nwsid = " + std::to_string (4100 + std::hash<std::string> () (s.name) % 1000)
              + "\nuser = \"collector\"\nheartbeat = 1\nresync-every = 0\n";
    return text;
  }

  // Writes to the same path each time, replacing what was there. The reload test relies on this:
  // it rewrites the file under a running collector and then sends SIGHUP.
  std::string write_config (const TempDir &dir, const std::vector<Server> &servers,
                            const std::string &extra = "")
  {
    const std::string path = dir.file ("collector.toml");
    std::ofstream (path) << config_text (dir, servers, extra);
    return path;
  }

  // Reads the state database directly, without asking the collector, and gives the Restore text by
  // Csn: "0" for an alarm not cleared, "1" for a cleared one.
  std::map<int, std::string> mirror (const std::string &state, const std::string &server)
  {
    collector::Database db (state, false);
    // As in SQLite itself, parameters are numbered from 1 and result columns from 0.
    collector::Statement s (db, "SELECT csn, restore FROM alarms WHERE server = ?");
    s.bind (1, server);
    std::map<int, std::string> out;
    while (s.step ())
      out[static_cast<int> (s.integer (0))] = s.text (1);
    return out;
  }

  // Kinds that do not occur are left out of the map. Comparing the whole map with an expected one
  // therefore also proves that no other kind was emitted. With from, lines checked earlier are
  // skipped.
  std::map<std::string, int> count_kinds (const std::vector<Line> &lines, std::size_t from = 0)
  {
    std::map<std::string, int> out;
    for (std::size_t i = from; i < lines.size (); ++i)
      ++out[lines[i].kind];
    return out;
  }

  // Returns void because ASSERT_EQ requires it. A failed assertion leaves this helper but not the
  // calling test, which goes on with the failure recorded.
  void run_client (const std::string &target, const std::vector<std::string> &args)
  {
    std::vector<std::string> all = { "--target", target, "--wsid", "999", "--quiet" };
    all.insert (all.end (), args.begin (), args.end ());
    WatchProcess client (TOVUFM_CLIENT_PATH, all, {});
    ASSERT_EQ (client.wait (60s), 0) << client.err ();
  }

  // Three collector runs share one state file and one JSON Lines file, which grows from 200 lines
  // to 203 and then to 256. Each run must add just the differences from what the run before
  // recorded.
  TEST (CollectorDaemon, RestartsFindNewChangedAndAbsentButRepeatNothing)
  {
    TempDir dir;
    Simulator sim (dir, "sim", 200, 0);
    const auto config = write_config (dir, { { "s1", sim.target () } });
    const auto jsonl = dir.file ("events.jsonl");
    {
      Collector collector (config);
      ASSERT_TRUE (collector.log_has ("server s1: resync complete, 200 alarms, 200 new"))
        << collector.log ();
      // The log line tells of the resync, not of the sink, so the file is polled until the lines
      // have arrived.
      ASSERT_TRUE (eventually ([&] { return parse_lines (jsonl).size () == 200; }));
      EXPECT_EQ (collector.stop (), 0) << collector.log ();
    }
    EXPECT_EQ (count_kinds (parse_lines (jsonl)), (std::map<std::string, int>{ { "new", 200 } }));
    EXPECT_EQ (mirror (dir.file ("state.db"), "s1").size (), 200u);

    // Cleared while the collector was away: changed, and only those.
    const auto before_clear = mirror (dir.file ("state.db"), "s1");
    // The map is ordered by Csn, so these are the three lowest alarms not yet cleared. Alarms that
    // are already cleared are passed over, since clearing them would change nothing.
    std::vector<int> cleared;
    for (const auto &[csn, restore] : before_clear)
      if (restore == "0" && cleared.size () < 3)
        cleared.push_back (csn);
    ASSERT_EQ (cleared.size (), 3u);
    run_client (sim.target (),
                { "clear", std::to_string (cleared[0]) + "," + std::to_string (cleared[1]) + ","
                             + std::to_string (cleared[2]) });
    {
      Collector collector (config);
      ASSERT_TRUE (collector.log_has ("server s1: resync complete, 200 alarms, 0 new, 3 changed, 0 "
                                      "absent after resync"))
        << collector.log ();
      ASSERT_TRUE (eventually ([&] { return parse_lines (jsonl).size () == 203; }));
      EXPECT_EQ (collector.stop (), 0);
    }
    auto lines = parse_lines (jsonl);
    std::set<int> changed;
    // The first 200 lines belong to the first run; what follows is the work of the second.
    for (std::size_t i = 200; i < lines.size (); ++i)
      {
        EXPECT_EQ (lines[i].kind, "changed");
        changed.insert (lines[i].csn);
      }
    EXPECT_EQ (changed, std::set<int> (cleared.begin (), cleared.end ()));
    EXPECT_EQ (mirror (dir.file ("state.db"), "s1").at (cleared[0]), "1");

    // The server comes back with 150 of its alarms, the cleared ones raised again.
    sim.stop ();
    // Starting with 150 alarms drops 50 of the 200, and the three cleared ones are active again.
    sim.start (150, 0);
    {
      Collector collector (config);
      ASSERT_TRUE (collector.log_has ("server s1: resync complete, 150 alarms, 0 new"))
        << collector.log ();
      // 203 earlier lines, 50 absent and 3 changed make 256.
      ASSERT_TRUE (eventually ([&] { return parse_lines (jsonl).size () == 256; }))
        << collector.log ();
      EXPECT_EQ (collector.stop (), 0);
    }
    lines = parse_lines (jsonl);
    EXPECT_EQ (count_kinds (lines, 203),
               (std::map<std::string, int>{ { "absent", 50 }, { "changed", 3 } }));
    // The simulator numbers its alarms from 1, so with 150 left the missing ones are 151 to 200.
    // An absent line with a lower Csn would be about an alarm the server still holds.
    for (std::size_t i = 203; i < lines.size (); ++i)
      EXPECT_TRUE (lines[i].kind != "absent" || lines[i].csn > 150) << lines[i].csn;
    EXPECT_EQ (mirror (dir.file ("state.db"), "s1").size (), 150u);
  }

  // Unlike the restarts above, one collector stays up throughout and has to find the difference by
  // itself when it reconnects.
  TEST (CollectorDaemon, AlarmsGoneWhileTheServerWasDownAreAbsentAfterItsReturn)
  {
    TempDir dir;
    Simulator sim (dir, "sim", 100, 0);
    Collector collector (write_config (dir, { { "s1", sim.target () } }));
    ASSERT_TRUE (collector.log_has ("server s1: resync complete, 100 alarms, 100 new"))
      << collector.log ();
    // Down for a while, back with 60 of its alarms: the collector notices by its heartbeat,
    // logs in, subscribes and resynchronises again.
    sim.stop ();
    // The loss has to be seen before the simulator is started again. A quick return could fall
    // between two heartbeats, and the test would then exercise another path.
    ASSERT_TRUE (collector.log_has ("server s1: lost")) << collector.log ();
    sim.start (60, 0);
    ASSERT_TRUE (collector.log_has ("server s1: resync complete, 60 alarms, 0 new, 0 changed, 40 "
                                    "absent after resync"))
      << collector.log ();
    EXPECT_EQ (collector.stop (), 0);
    EXPECT_EQ (mirror (dir.file ("state.db"), "s1").size (), 60u);
    const auto lines = parse_lines (dir.file ("events.jsonl"));
    // The 60 alarms that survived must not show up a second time, neither as new nor as changed.
    EXPECT_EQ (count_kinds (lines),
               (std::map<std::string, int>{ { "absent", 40 }, { "new", 100 } }));
  }

  TEST (CollectorDaemon, PushesOnceServersAddedAndRemovedByReloadMetrics)
  {
    TempDir dir;
    // One starts without alarms and two with 10, so the second server's resync has something to
    // report besides its pushes.
    Simulator one (dir, "one", 0, 20);
    Simulator two (dir, "two", 10, 20);
    // The port is chosen here and not by the collector, so that the test knows where to ask for
    // the metrics.
    const int http_port = collector_test::free_port ();
    const std::string http = "http = \"127.0.0.1:" + std::to_string (http_port) + "\"\n";
    const auto config = write_config (dir, { { "one", one.target () } }, http);
    const auto jsonl = dir.file ("events.jsonl");
    Collector collector (config);
    ASSERT_TRUE (eventually ([&] { return parse_lines (jsonl).size () >= 100; }))
      << collector.log ();

    // The file must be complete before the signal, since SIGHUP makes the collector read it again.
    write_config (dir, { { "one", one.target () }, { "two", two.target () } }, http);
    collector.signal (SIGHUP);
    ASSERT_TRUE (collector.log_has ("server two: resync complete, ")) << collector.log ();
    ASSERT_TRUE (eventually ([&] {
      int pushes = 0;
      // The condition adds 1 or 0 per line. Lines from the resync are left out, so this shows that
      // the added server is really subscribed.
      for (const auto &l : parse_lines (jsonl))
        pushes += l.server == "two" && l.kind == "push";
      return pushes >= 50;
    }));

    httplib::Client client ("127.0.0.1", http_port);
    auto metrics = client.Get ("/metrics");
    // The result is empty if no response came, so it is checked before the body is used.
    ASSERT_TRUE (metrics);
    EXPECT_NE (metrics->body.find ("tovufm_collector_server_state{server=\"two\",state=\"up\"} 1"),
               std::string::npos)
      << metrics->body;
    EXPECT_NE (metrics->body.find ("tovufm_collector_sink_up{sink=\"jsonl\"} 1"),
               std::string::npos);
    auto health = client.Get ("/healthz");
    ASSERT_TRUE (health);
    EXPECT_EQ (health->status, 200);

    write_config (dir, { { "two", two.target () } }, http);
    collector.signal (SIGHUP);
    ASSERT_TRUE (collector.log_has ("server one: stopped")) << collector.log ();
    // Stopped before the comparison, so that neither the JSON Lines nor the mirror moves while
    // they are read.
    EXPECT_EQ (collector.stop (), 0) << collector.log ();

    // Every event once; the mirror holds what each server pushed or had.
    const auto lines = parse_lines (jsonl);
    std::map<std::string, std::multiset<int>> seen;
    for (const auto &l : lines)
      seen[l.server].insert (l.csn);
    for (const auto &[server, csns] : seen)
      {
        // The rows of the server removed by the reload are expected to be there still: its alarms
        // are compared just like those of the one that stayed.
        const auto rows = mirror (dir.file ("state.db"), server);
        for (int csn : csns)
          {
            // An alarm is pushed when raised and again when acknowledged or cleared.
            EXPECT_TRUE (rows.count (csn)) << server << ' ' << csn;
          }
        // Together with the loop above this makes the two sets equal: each emitted Csn has a row,
        // and there is no row for a Csn that was never emitted.
        EXPECT_EQ (rows.size (), std::set<int> (csns.begin (), csns.end ()).size ()) << server;
      }
    // The reloads did not touch the server that stayed.
    const std::string log = collector.log ();
    // Each of these must occur exactly once. A second occurrence would mean that a reload had
    // restarted a session or logged it in again.
    for (const char *once :
         { "server two: started", "server two: logged_in", "server one: started" })
      {
        const auto first = log.find (once);
        EXPECT_NE (first, std::string::npos) << once;
        EXPECT_EQ (log.find (once, first + 1), std::string::npos) << once << '\n' << log;
      }
  }

  TEST (CollectorDaemon, AServerRefusingTheLoginIsRetriedWithBackoffAndHoldsNoOtherBack)
  {
    TempDir dir;
    Simulator good (dir, "good", 20, 50), refusing (dir, "refusing", 20, 0);
    const int http_port = collector_test::free_port ();
    const std::string http = "http = \"127.0.0.1:" + std::to_string (http_port) + "\"\n";
    // The first three logins are refused.
    {
      watch_fixture::TestOrb orb;
      // The refusals must be in place before the collector starts, or its first login would get
      // through and no pause would be seen.
      for (int i = 0; i < 3; ++i)
        watch_fixture::fail_next (orb, refusing.control_ior (), "login", "NO_PERMISSION");
    }
    const auto config =
      write_config (dir, { { "refusing", refusing.target () }, { "good", good.target () } }, http);
    const auto jsonl = dir.file ("events.jsonl");
    Collector collector (config);
    // Each pause twice the one before.
    ASSERT_TRUE (collector.log_has ("server refusing: retrying in 4000 ms", 30s))
      << collector.log ();
    // Down, counted, until the login after the last pause.
    httplib::Client client ("127.0.0.1", http_port);
    // This request has to fall into the 4000 ms pause just logged. After it the fourth login
    // succeeds, and the server would no longer be reported as down.
    auto metrics = client.Get ("/metrics");
    ASSERT_TRUE (metrics);
    for (const char *line : { "tovufm_collector_server_state{server=\"refusing\",state=\"down\"} 1",
                              "tovufm_collector_server_state{server=\"good\",state=\"up\"} 1" })
      EXPECT_NE (metrics->body.find (line), std::string::npos) << line << '\n' << metrics->body;
    const std::regex reconnects (
      R"re(tovufm_collector_reconnects_total\{server="refusing"\} (\d+))re");
    std::smatch m;
    ASSERT_TRUE (std::regex_search (metrics->body, m, reconnects)) << metrics->body;
    // Three refused logins have to be counted by now, one before each of the pauses of 1000, 2000
    // and 4000 ms.
    EXPECT_GE (std::stoi (m[1]), 3);
    const std::string log = collector.log ();
    const auto first = log.find ("server refusing: retrying in 1000 ms");
    const auto second = log.find ("server refusing: retrying in 2000 ms");
    EXPECT_NE (first, std::string::npos) << log;
    EXPECT_LT (first, second) << log;
    EXPECT_NE (log.find ("server refusing: lost: login failed (NO_PERMISSION"), std::string::npos)
      << log;
    // Meanwhile the other server was resynchronised and its pushes recorded.
    EXPECT_TRUE (collector.log_has ("server good: resync complete, ")) << log;
    ASSERT_TRUE (eventually ([&] {
      int pushes = 0;
      for (const auto &l : parse_lines (jsonl))
        pushes += l.server == "good" && l.kind == "push";
      return pushes >= 10;
    }));
    // The login after the third refusal is let in.
    ASSERT_TRUE (collector.log_has ("server refusing: resync complete, 20 alarms", 30s))
      << collector.log ();
    // After the delayed login the mirror is as complete as if the server had let the collector in
    // at once.
    EXPECT_EQ (mirror (dir.file ("state.db"), "refusing").size (), 20u);
    EXPECT_EQ (collector.stop (), 0) << collector.log ();
  }

  // The two collectors share the server name and the stream but nothing else. They send the same
  // events, and JetStream's duplicate window has to reduce these to one message each.
  TEST (CollectorDaemon, TwoCollectorsOnTheSameServerPutEachEventIntoTheStreamOnce)
  {
    if (collector_test::NatsServer::program ().empty ())
      GTEST_SKIP () << "nats-server is not installed";
    TempDir dir;
    collector_test::NatsServer nats (dir.file (""));
    Simulator sim (dir, "sim", 20, 20);
    // Each collector gets its own state file and its own Wsid, so that they are separate clients
    // to the server. The name s1 has to be the same in both, because it is part of the message
    // ids.
    auto config = [&] (const std::string &name, int wsid) {
      const std::string path = dir.file (name + ".toml");
      std::ofstream (path) << "state = \"" << dir.file (name + ".db")
                           << "\"\nlisten = \"127.0.0.1:0\"\n[[server]]\nname = \"s1\"\n"
                           << "target = \"" << sim.target () << "\"\nwsid = " << wsid
                           << "\nheartbeat = 1\nresync-every = 0\n[sink.nats]\nurl = \""
                           << nats.url () << "\"\nstream = \"FM\"\n";
      return path;
    };
    auto pushes = [&] {
      std::map<long, int> ids; // eventId -> messages
      // rfind with position 0 tests for a prefix. That prefix is 18 characters long, so the number
      // starts at offset 18: "tovufm.s1.push s1:42" gives 42.
      for (const auto &m : collector_test::stream_messages (nats.url (), "FM"))
        if (m.rfind ("tovufm.s1.push s1:", 0) == 0)
          ++ids[std::stol (m.substr (18))];
      return ids;
    };
    // Held by pointer so that it can be destroyed in the middle of the test, while b lives on to
    // the end.
    auto a = std::make_unique<Collector> (config ("a", 5001));
    Collector b (config ("b", 5002));
    ASSERT_TRUE (eventually ([&] { return pushes ().size () >= 200; })) << b.log ();
    // One of them dies in the flood; the other goes on alone.
    a->signal (SIGKILL);
    // The status is ignored, as a process ended by SIGKILL cannot exit cleanly. Waiting makes sure
    // that it is gone before the stream is counted.
    a->wait ();
    a.reset ();
    // Counted once a is dead, so the 200 further events asked for below must come from b.
    const std::size_t at_kill = pushes ().size ();
    ASSERT_TRUE (eventually ([&] { return pushes ().size () >= at_kill + 200; })) << b.log ();
    EXPECT_EQ (b.stop (), 0) << b.log ();

    // Not empty after the waits above, so the first and last ids can be read. The ids must be
    // consecutive: if they ran from 5 to 9, there would have to be 9 - 5 + 1 = 5 of them.
    const auto ids = pushes ();
    for (const auto &[id, copies] : ids)
      EXPECT_EQ (copies, 1) << id;
    // No event missing between the first and the last in the stream.
    EXPECT_EQ (static_cast<long> (ids.size ()), ids.rbegin ()->first - ids.begin ()->first + 1);
    // What both resyncs found is in it once.
    std::set<std::string> found;
    std::size_t resynced = 0;
    for (const auto &m : collector_test::stream_messages (nats.url (), "FM"))
      if (m.rfind ("tovufm.s1.new ", 0) == 0)
        {
          ++resynced;
          // The set keeps distinct ids while resynced counts messages, so the two differ as soon
          // as one id is in the stream twice.
          found.insert (m.substr (m.find (' ') + 1));
        }
    // At least the 20 alarms the simulator began with. There may be more, because it goes on
    // raising alarms while the collectors log in.
    EXPECT_GE (resynced, 20u);
    EXPECT_EQ (found.size (), resynced);
  }

  // Status 2 stands for a configuration that is refused and status 1 for a state file that cannot
  // be used. In both cases the collector has to end by itself.
  TEST (CollectorDaemon, BadConfigurationsAndDamagedStatesStartNothing)
  {
    TempDir dir;
    struct Case
    {
      std::string text;
      int status;
      std::string message;
    };
    // All cases name the same damaged file, so the comparison at the end covers the refused
    // configurations as well.
    const auto state = dir.file ("state.db");
    const Case cases[] = {
      { "state = \"" + state + "\"\n[[server]]\nname = \"a\"\ntarget = \"corbaloc::h:1/x\"\n", 2,
        "collector.toml:2: server[0].wsid: missing" },
      { "state = \"" + state + "\"\nhttp = 9\n", 2, "collector.toml:2: http: must be a string" },
      { "state = \"" + state + "\"\n[[server]]\nname = \"a\"\ntarget = \"nowhere\"\nwsid = 3\n", 2,
        "server a: " },
      { "state = \"" + state + "\"\n", 1, "damaged or not an SQLite database" },
    };
    std::ofstream (state) << "this is no database, and must stay as it is\n";
    for (const auto &c : cases)
      {
        SCOPED_TRACE (c.text);
        const auto path = dir.file ("collector.toml");
        std::ofstream (path) << c.text;
        Collector collector (path);
        // Waits without sending a signal: the process must exit on its own.
        EXPECT_EQ (collector.wait (), c.status);
        EXPECT_NE (collector.log ().find (c.message), std::string::npos) << collector.log ();
        // The check looks at the configuration alone. The last case, which is valid but names a
        // damaged state, passes with 0, and the other three give 2 as in a real start.
        WatchProcess check (TOVUFM_COLLECTOR_PATH, { "--check-config", "--config", path }, {});
        EXPECT_EQ (check.wait (60s), c.status == 1 ? 0 : 2) << check.err ();
      }
    // Written once before the loop and compared after four starts and four checks: a damaged state
    // is reported but neither repaired nor replaced.
    EXPECT_EQ (slurp (state), "this is no database, and must stay as it is\n");
  }

} // namespace
