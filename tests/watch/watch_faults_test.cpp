// tovufm-client watch through the faults that made it go deaf without a word: the server
// killed and started again (with its alarms) between two heartbeats, the reader of the
// output paused past the server's push time-out, a network cut, a server that hangs
// longer than the round-trip time-out, a subscription the server drops without a word
// (found by the periodic resynchronisation and made anew). After each, every alarm the simulator
// holds (up to the last one printed) is printed once with the content the simulator holds, and the
// simulator holds one subscription for the collector.
#include <gtest/gtest.h>

#include <unistd.h>

#include <thread>

#include "TovufmC.h"
#include "FaultTools.h"
#include "WatchFixture.h"

namespace
{

  using namespace std::chrono_literals;
  using namespace watch_fixture;
  using namespace fault_tools;

  /// The first fault of @a watch_jsonl against the simulator's alarms now, or "ok": every
  /// Csn up to the highest printed is printed exactly once, with the record the simulator
  /// holds for it.
  std::string compare_with_store (const Simulator &sim, const std::string &watch_jsonl)
  {
    WatchProcess query (TOVUFM_CLIENT_PATH, { "query", "--output", "jsonl" }, env_for (sim, "690"));
    if (query.wait (60s) != 0)
      return "query failed: " + query.err ();
    // Rows with "source" are watch's, the others the simulator's.
    return json_lines_eval (watch_jsonl + query.out (), R"((lambda w, s: (lambda seen, count:
        next((f'Csn {c} printed {n} times' for c, n in count.items() if n != 1), None)
        or next((f'Csn {c} never printed' for c in range(1, max(seen) + 1) if c not in seen),
                None)
        or next((f'Csn {r["Csn"]} printed as {r} but held as {s.get(r["Csn"])}' for r in w
                 if {k: v for k, v in r.items() if k not in ('source', 'eventId')}
                    != s.get(r['Csn'])), None)
        or 'ok')(set(r['Csn'] for r in w), __import__('collections').Counter(r['Csn'] for r in w)))
      ([r for r in rows if 'source' in r], {r['Csn']: r for r in rows if 'source' not in r}))");
  }

  bool wait_until (const std::function<bool ()> &done, std::chrono::milliseconds timeout)
  {
    const auto end = std::chrono::steady_clock::now () + timeout;
    while (!done ())
      {
        if (std::chrono::steady_clock::now () > end)
          return false;
        std::this_thread::sleep_for (50ms);
      }
    return true;
  }

  /// Waits until the simulator has logged @a subscribes subscriptions in all, holds one and
  /// @a more pushes were printed since; then checks that it still holds one a moment later.
  void expect_subscribed_again (Simulator &sim, WatchProcess &w, long subscribes, long more)
  {
    ASSERT_TRUE (
      wait_until ([&] { return count_of (sim.log (), "subscribe ok") >= subscribes; }, 60s))
      << w.err () << sim.state ();
    const long before = count_of (w.out (), "\"push\"");
    ASSERT_TRUE (w.wait_for (
      [&] (const std::string &out, const std::string &) {
        return sim.subscriptions () == 1 && count_of (out, "\"push\"") >= before + more;
      },
      60s))
      << "subscriptions: " << sim.subscriptions () << "\n"
      << w.err ();
    std::this_thread::sleep_for (500ms);
    EXPECT_EQ (sim.subscriptions (), 1) << sim.log ();
  }

  void stop_and_compare (const Simulator &sim, WatchProcess &w)
  {
    w.signal (SIGINT);
    const int status = w.wait (30s);
    // 5: the resynchronisation after the fault brought alarms no push did.
    EXPECT_TRUE (status == 130 || status == 5) << status << "\n" << w.err ();
    EXPECT_EQ (compare_with_store (sim, w.out ()), "ok") << w.err ();
  }

  TEST (WatchFaults, ACrashAndRestartBetweenHeartbeatsIsNoticed)
  {
    const std::string port = std::to_string (free_port ());
    const TempDir dir;
    const Args sim_args = { "--port",       port, "--state-file",       dir.file ("state"),
                            "--sim-alarms", "20", "--sim-new-alarm-ms", "50" };
    auto first = std::make_unique<Simulator> (sim_args);
    const Env env = env_for (*first, "520");
    // No periodic resync: the heartbeat alone must notice.
    auto w = watch (env, { "--json", "--heartbeat", "1", "--resync-every", "0" });
    ASSERT_TRUE (w->wait_for (
      [] (const std::string &out, const std::string &) { return count_of (out, "\"push\"") >= 3; },
      20s))
      << w->err ();
    // Back on the same port with the same references and alarms before the next heartbeat,
    // so shakeHandWithSupplier succeeds; the session and the subscription are gone.
    first->crash ();
    first.reset ();
    Simulator second (sim_args);
    expect_subscribed_again (second, *w, 1, 5);
    EXPECT_TRUE (contains (w->err (), "the server no longer knows the session")) << w->err ();
    stop_and_compare (second, *w);
    EXPECT_TRUE (contains (w->err (), "found only by a resync")) << w->err ();
  }

  /// Pushes printed after the last alarm of a resynchronisation later than the first (the
  /// first ends before any push is printed). Pushes that come during a resynchronisation
  /// wait for its end, so one that follows it says it has ended.
  long pushes_after_a_later_resync (const std::string &out)
  {
    const std::size_t last = out.rfind ("\"source\":\"resync\"");
    const std::size_t first_push = out.find ("\"source\":\"push\"");
    if (last == std::string::npos || first_push == std::string::npos || last < first_push)
      return 0;
    return count_of (out.substr (last), "\"push\"");
  }

  TEST (WatchFaults, AReaderPausedPastThePushTimeOutWithdrawsAndResyncs)
  {
    Simulator sim (
      { "--sim-alarms", "20", "--sim-new-alarm-ms", "20", "--sim-new-alarm-batch", "10" });
    const TempDir dir;
    const std::string fifo = dir.file ("out");
    PausableReader reader (fifo);
    WatchProcess w (TOVUFM_CLIENT_PATH,
                    { "watch", "--listen", "127.0.0.1:0", "--json", "--queue-limit", "1M" },
                    env_for (sim, "521"), fifo);
    ASSERT_TRUE (wait_until ([&] { return count_of (reader.text (), "\"push\"") >= 3; }, 20s))
      << w.err ();
    // The simulator gives a push 5 s; the reader sleeps longer than that once the queue is
    // full.
    reader.pause (true);
    ASSERT_TRUE (
      w.wait_for ([] (const std::string &,
                      const std::string &err) { return contains (err, "does not keep up"); },
                  30s))
      << w.err ();
    std::this_thread::sleep_for (6s);
    EXPECT_EQ (sim.subscriptions (), 0) << sim.log ();
    reader.pause (false);
    // Subscribed again, the resynchronisation over, and no new withdrawal.
    ASSERT_TRUE (wait_until (
      [&] {
        const std::string err = w.err ();
        return count_of (err, "has drained") == count_of (err, "does not keep up")
               && sim.subscriptions () == 1 && pushes_after_a_later_resync (reader.text ()) >= 5;
      },
      60s))
      << w.err ();
    w.signal (SIGINT);
    EXPECT_EQ (w.wait (30s), 5) << w.err ();
    std::this_thread::sleep_for (200ms); // the reader takes the last lines
    // The server never had a push time out: the collector withdrew openly.
    EXPECT_FALSE (contains (sim.log (), "dropped")) << sim.log ();
    EXPECT_TRUE (contains (w.err (), " for a full queue, ")) << w.err ();
    EXPECT_EQ (compare_with_store (sim, reader.text ()), "ok") << w.err ();
  }

  TEST (WatchFaults, ANetworkCutLongerThanThePushTimeOutIsBridged)
  {
    const std::string why_not = private_network ();
    if (!why_not.empty ())
      GTEST_SKIP () << "no private network namespace with nftables: " << why_not;
    Simulator sim ({ "--sim-alarms", "20", "--sim-new-alarm-ms", "20" });
    auto w = watch (env_for (sim, "522"), { "--json", "--heartbeat", "1", "-ORBRoundTripTimeout",
                                            "1500", "-ORBConnectTimeout", "1000" });
    ASSERT_TRUE (w->wait_for (
      [] (const std::string &out, const std::string &) { return count_of (out, "\"push\"") >= 3; },
      20s))
      << w->err ();
    // Every packet in the namespace is dropped, both ways, for longer than the
    // simulator's push time-out (5 s).
    ASSERT_EQ (std::system ("nft add table inet watch_cut && nft 'add chain inet watch_cut input "
                            "{ type filter hook input priority 0; policy drop; }'"),
               0);
    std::this_thread::sleep_for (7s);
    ASSERT_EQ (std::system ("nft delete table inet watch_cut"), 0);
    expect_subscribed_again (sim, *w, 2, 5);
    stop_and_compare (sim, *w);
  }

  TEST (WatchFaults, AHangLongerThanTheRoundTripTimeOutLeavesOneSubscription)
  {
    Simulator sim ({ "--sim-alarms", "20", "--sim-new-alarm-ms", "50" });
    auto w = watch (env_for (sim, "523"),
                    { "--json", "--heartbeat", "0.5", "-ORBRoundTripTimeout", "1000" });
    ASSERT_TRUE (w->wait_for (
      [] (const std::string &out, const std::string &) { return count_of (out, "\"push\"") >= 3; },
      20s))
      << w->err ();
    sim.signal (SIGSTOP);
    ASSERT_TRUE (w->wait_for (
      [] (const std::string &, const std::string &err) { return contains (err, "trying again"); },
      20s))
      << w->err ();
    std::this_thread::sleep_for (2s);
    sim.signal (SIGCONT);
    // The subscription of the session that timed out is withdrawn before the new one.
    expect_subscribed_again (sim, *w, 2, 5);
    stop_and_compare (sim, *w);
  }

  TEST (WatchFaults, ASubscriptionDroppedSilentlyIsFoundByTheResyncAndMadeAnew)
  {
    Simulator sim ({ "--sim-alarms", "20", "--sim-new-alarm-ms", "50" });
    auto w =
      watch (env_for (sim, "524"), { "--json", "--heartbeat", "0.5", "--resync-every", "1" });
    ASSERT_TRUE (w->wait_for (
      [] (const std::string &out, const std::string &) { return count_of (out, "\"push\"") >= 3; },
      20s))
      << w->err ();
    // The session's own supplier, withdrawn behind watch's back: the server ends the
    // subscription and tells nobody; heartbeats still succeed.
    TestOrb orb;
    Tovufm::NorthboundFaultManager_var manager = manager_of (orb, sim);
    const Tovufm::OpInfo op = operator_of (524, "collector");
    Tovufm::AlarmSupplier_var supplier;
    ASSERT_EQ (manager->getAlarmSupplier (op, supplier.out ()), 0);
    supplier->disconnectSupplier ();
    ASSERT_EQ (sim.subscriptions (), 0);
    ASSERT_TRUE (w->wait_for (
      [] (const std::string &, const std::string &err) {
        return contains (err, "a resync found alarms that no push brought: subscribing again");
      },
      30s))
      << w->err ();
    expect_subscribed_again (sim, *w, 2, 5);
    w->signal (SIGINT);
    EXPECT_EQ (w->wait (30s), 5) << w->err ();
    EXPECT_EQ (compare_with_store (sim, w->out ()), "ok") << w->err ();
  }

} // namespace
