// tovufm-collector through the faults that made watch go deaf, each against one of two
// servers while the other goes on: a crash and restart between heartbeats, the JSON Lines
// sink blocked past the server's push time-out (pushes are answered after the commit, not
// after the sinks), a network cut, a hang longer than the round-trip time-out. Afterwards
// each server holds one subscription, the mirror holds what it holds and each alarm is in
// the JSON Lines once.
#include <functional>
#include <set>
#include <sstream>
#include <thread>

#include <gtest/gtest.h>

#include "DaemonFixture.h"
#include "FaultTools.h"

namespace
{
  using namespace daemon_fixture;
  using collector_test::eventually;

  constexpr Simulator::Rate raising{ 20, 50, 5 };
  constexpr Simulator::Rate quiet{ 20, 0, 1 };

  long count_of (const std::string &text, const std::string &part)
  {
    long n = 0;
    for (auto at = text.find (part); at != std::string::npos; at = text.find (part, at + 1))
      ++n;
    return n;
  }

  long subscribes (const Simulator &sim)
  {
    return count_of (sim.log (), "subscribe ok");
  }

  /// Where the JSON Lines go: a file, or a FIFO whose reader the test pauses.
  class Output
  {
  public:
    Output (const TempDir &dir, bool paused_reader) : path_ (dir.file ("events.jsonl"))
    {
      if (paused_reader)
        reader_ = std::make_unique<fault_tools::PausableReader> (path_);
    }
    const std::string &path () const { return path_; }
    fault_tools::PausableReader *reader () { return reader_.get (); }
    std::vector<Line> lines () const
    {
      if (!reader_)
        return read_lines (path_);
      std::istringstream in (reader_->text ());
      return parse_lines (in);
    }

  private:
    std::string path_;
    std::unique_ptr<fault_tools::PausableReader> reader_;
  };

  struct Run
  {
    Simulator &faulty;
    Collector &collector;
    Output &output;
    const std::string &state;
  };

  struct Case
  {
    const char *name;
    bool paused_reader;
    std::string extra_config;
    /// Makes the fault; what it returns is skipped ("" to go on).
    std::function<std::string (Run &)> fault;
    bool resubscribes;           // the fault ends the faulty server's subscription
    bool bystander_resubscribes; // the fault reaches the other server too
  };

  void run_case (const Case &c)
  {
    SCOPED_TRACE (c.name);
    TempDir dir;
    Simulator faulty (dir, "faulty", raising), bystander (dir, "bystander", raising);
    Output output (dir, c.paused_reader);
    const auto config =
      write_config (dir, { &faulty, &bystander }, { output.path (), "" }, c.extra_config);
    Collector collector (config);
    const std::string state = dir.file ("state.db");
    ASSERT_TRUE (eventually ([&] { return mirror (state, "faulty").size () >= 40; }))
      << collector.log ();

    Run run{ faulty, collector, output, state };
    const std::string skipped = c.fault (run);
    if (!skipped.empty ())
      GTEST_SKIP () << skipped;

    // Subscribed again (or still), pushes recorded since, and one subscription each.
    const long subscribes_after = c.resubscribes ? 2 : 1;
    ASSERT_TRUE (eventually ([&] { return subscribes (faulty) >= subscribes_after; }))
      << collector.log ();
    const std::size_t before = mirror (state, "faulty").size ();
    ASSERT_TRUE (eventually ([&] {
      return faulty.subscriptions () == 1 && mirror (state, "faulty").size () >= before + 20;
    }))
      << faulty.subscriptions () << '\n'
      << collector.log ();
    std::this_thread::sleep_for (500ms);
    EXPECT_EQ (faulty.subscriptions (), 1) << faulty.log ();
    EXPECT_EQ (bystander.subscriptions (), 1) << bystander.log ();
    if (!c.resubscribes)
      {
        EXPECT_EQ (subscribes (faulty), 1) << faulty.log ();
      }
    if (!c.bystander_resubscribes)
      {
        EXPECT_EQ (subscribes (bystander), 1) << bystander.log ();
      }

    // Quiet, so that what they hold stays put.
    for (Simulator *s : { &faulty, &bystander })
      {
        s->stop ();
        s->start (quiet);
      }
    const Held held = held_by ({ &faulty, &bystander });
    EXPECT_TRUE (eventually ([&] { return mirrors_differing (state, held).empty (); }))
      << mirrors_differing (state, held) << '\n'
      << collector.log ();
    std::vector<Line> lines;
    EXPECT_TRUE (eventually ([&] {
      lines = output.lines ();
      return lines_fault (held, lines).empty ();
    }))
      << lines_fault (held, lines);
    EXPECT_EQ (collector.stop (), 0) << collector.log ();
  }

  std::string crash_between_heartbeats (Run &r)
  {
    // Back on the same port with the same references and alarms before the next heartbeat;
    // the session and the subscription are gone.
    r.faulty.crash ();
    r.faulty.start (raising);
    return "";
  }

  std::string sink_blocked_past_the_push_time_out (Run &r)
  {
    // The pipe fills, the sink's write blocks; the simulator gives a push 5 s.
    r.output.reader ()->pause (true);
    const std::size_t before = mirror (r.state, "faulty").size ();
    std::this_thread::sleep_for (7s);
    // Pushes were still answered and recorded.
    EXPECT_GE (mirror (r.state, "faulty").size (), before + 50);
    EXPECT_EQ (r.faulty.subscriptions (), 1);
    r.output.reader ()->pause (false);
    EXPECT_EQ (count_of (r.faulty.log (), "dropped"), 0) << r.faulty.log ();
    return "";
  }

  std::string network_cut (Run &)
  {
    // Every packet in the namespace is dropped, both ways, for longer than the simulator's
    // push time-out (5 s).
    if (std::system ("nft add table inet collector_cut && nft 'add chain inet collector_cut "
                     "input { type filter hook input priority 0; policy drop; }'")
        != 0)
      return "nft cannot add a table here";
    std::this_thread::sleep_for (7s);
    EXPECT_EQ (std::system ("nft delete table inet collector_cut"), 0);
    return "";
  }

  std::string hang_past_the_round_trip_time_out (Run &r)
  {
    r.faulty.pause ();
    EXPECT_TRUE (r.collector.log_has ("server faulty: lost")) << r.collector.log ();
    std::this_thread::sleep_for (2s);
    r.faulty.resume ();
    return "";
  }

  TEST (CollectorFaults, ACrashAndRestartBetweenHeartbeatsIsNoticed)
  {
    run_case ({ "crash", false, "", crash_between_heartbeats, true, false });
  }

  TEST (CollectorFaults, ASinkBlockedPastThePushTimeOutHoldsNoPushBack)
  {
    run_case ({ "blocked sink", true, "", sink_blocked_past_the_push_time_out, false, false });
  }

  TEST (CollectorFaults, ANetworkCutLongerThanThePushTimeOutIsBridged)
  {
    const std::string why_not = fault_tools::private_network ();
    if (!why_not.empty ())
      GTEST_SKIP () << "no private network namespace with nftables: " << why_not;
    run_case ({ "network cut", false, "timeout = 2\n", network_cut, true, true });
  }

  TEST (CollectorFaults, AHangLongerThanTheRoundTripTimeOutLeavesOneSubscription)
  {
    run_case ({ "hang", false, "timeout = 1\n", hang_past_the_round_trip_time_out, true, false });
  }

  /// Runs the CLI against @a target with @a args; its exit status.
  int run_client (const std::string &target, const std::vector<std::string> &args)
  {
    std::vector<std::string> all = { "--target", target, "--wsid", "999", "--quiet" };
    all.insert (all.end (), args.begin (), args.end ());
    WatchProcess client (TOVUFM_CLIENT_PATH, all, {});
    return client.wait (60s);
  }

  TEST (CollectorFaults, AlarmsClearedWhileTheServerWasDownAreChangedOnItsReturn)
  {
    TempDir dir;
    Simulator sim (dir, "s1", quiet);
    const auto jsonl = dir.file ("events.jsonl");
    Collector collector (write_config (dir, { &sim }, { jsonl, "" }));
    ASSERT_TRUE (collector.log_has ("server s1: resync complete, 20 alarms, 20 new"))
      << collector.log ();
    sim.stop ();
    ASSERT_TRUE (collector.log_has ("server s1: lost")) << collector.log ();
    // Meanwhile the server's operators clear three of its alarms: the same store, served
    // where the collector does not look.
    std::vector<long> cleared;
    for (const auto &[csn, record] : mirror (dir.file ("state.db"), "s1"))
      if (record.find ("\"Restore\":\"0\"") != std::string::npos && cleared.size () < 3)
        cleared.push_back (csn);
    ASSERT_EQ (cleared.size (), 3u);
    {
      PeerProcess::Options o;
      o.mode = "sim";
      o.stderr_path = dir.file ("elsewhere.log");
      o.extra_args = { "--quiet", "--state-file", sim.state_file (), "--sim-new-alarm-ms", "0" };
      PeerProcess elsewhere (TOVUFM_PEER_PATH, o);
      ASSERT_EQ (
        run_client (elsewhere.manager_ior (),
                    { "clear", std::to_string (cleared[0]) + "," + std::to_string (cleared[1]) + ","
                                 + std::to_string (cleared[2]) }),
        0);
    }
    sim.start (quiet);
    ASSERT_TRUE (collector.log_has ("server s1: resync complete, 20 alarms, 0 new, 3 changed, 0 "
                                    "absent after resync"))
      << collector.log ();
    const Held held = held_by ({ &sim });
    EXPECT_TRUE (
      eventually ([&] { return mirrors_differing (dir.file ("state.db"), held).empty (); }));
    std::vector<Line> lines;
    ASSERT_TRUE (eventually ([&] {
      lines = read_lines (jsonl);
      return lines.size () >= 23;
    }));
    EXPECT_EQ (collector.stop (), 0) << collector.log ();
    std::set<long> changed;
    for (std::size_t i = 20; i < lines.size (); ++i)
      {
        EXPECT_EQ (lines[i].kind, "changed");
        changed.insert (lines[i].csn);
      }
    EXPECT_EQ (lines.size (), 23u);
    EXPECT_EQ (changed, std::set<long> (cleared.begin (), cleared.end ()));
  }

} // namespace
