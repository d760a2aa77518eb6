// watch --bidir against a simulator that accepts bidirectional GIOP: the consumer's
// reference names 127.0.0.2, where watch does not listen, so every push comes over the
// connection watch opened to the server. Without the server's acceptance the pushes go to
// that address and are lost, as before.
#include "WatchFixture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

using namespace std::chrono_literals;
using namespace watch_fixture;

namespace
{
  /// watch behind an address the server cannot reach.
  std::unique_ptr<WatchProcess> unreachable_watch (const Env &env, Args args)
  {
    args.insert (args.begin (), { "watch", "--bidir", "-ORBListenEndpoints",
                                  "iiop://127.0.0.1:0/hostname_in_ior=127.0.0.2" });
    return std::make_unique<WatchProcess> (TOVUFM_CLIENT_PATH, args, env);
  }

  TEST (WatchBidir, EveryPushArrivesOverTheConnectionWatchOpened)
  {
    // 2000 alarms to resynchronise: pages of 500 whose replies omniORB sends in fragments,
    // reassembled by the thread that reads the connection.
    Simulator sim ({ "--bidir", "--sim-alarms", "2000", "--sim-new-alarm-ms", "20" });
    auto w = unreachable_watch (env_for (sim, "551"), { "--json", "--count", "30" });
    ASSERT_EQ (w->wait (60s), 0) << w->err () << sim.log ();
    EXPECT_TRUE (contains (w->err (), "watch: 30 events received")) << w->err ();
    EXPECT_GE (std::stol (eval (*w, "sum(r['source']=='resync' for r in rows)")), 2000);
    EXPECT_GE (std::stol (eval (*w, "sum(r['source']=='push' for r in rows)")), 1);
    EXPECT_FALSE (contains (sim.log (), "dropped")) << sim.log ();
  }

  TEST (WatchBidir, AServerThatDoesNotAcceptPushesToTheAddressNamed)
  {
    Simulator sim ({ "--sim-alarms", "20", "--sim-new-alarm-ms", "20" });
    auto w = unreachable_watch (env_for (sim, "552"), { "--json", "--no-resync" });
    auto const end = std::chrono::steady_clock::now () + 60s;
    while (!contains (sim.log (), "dropped") && std::chrono::steady_clock::now () < end)
      std::this_thread::sleep_for (50ms);
    ASSERT_TRUE (contains (sim.log (), "dropped")) << sim.log ();
    w->signal (SIGTERM);
    w->wait (30s);
    EXPECT_TRUE (contains (w->err (), "watch: 0 events received")) << w->err ();
  }
}
