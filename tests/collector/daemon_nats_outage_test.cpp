// tovufm-collector while its NATS server is stopped for 30 s during a flood from several
// servers: once it is back, the stream holds every event the JSON Lines hold, once each
// (JetStream's duplicate window drops what is sent again), in each server's order.
#include <thread>

#include <gtest/gtest.h>

#include "DaemonFixture.h"

namespace
{
  using namespace daemon_fixture;
  using collector_test::eventually;

  // A flood a loaded two-core machine under a sanitizer still takes.
  constexpr Simulator::Rate flooding{ 20, 100, 3 };
  constexpr Simulator::Rate quiet{ 20, 0, 1 };

  /// Server -> the ids of its events in the order given.
  std::map<std::string, std::vector<std::string>> per_server (const std::vector<std::string> &ids)
  {
    std::map<std::string, std::vector<std::string>> out;
    for (const auto &id : ids)
      {
        const auto space = id.find (' ');
        out[id.substr (space + 1, id.find (':', space) - space - 1)].push_back (id);
      }
    return out;
  }

  TEST (CollectorNatsOutage, ThirtySecondsWithoutNatsInAFloodLoseReorderAndRepeatNothing)
  {
    if (collector_test::NatsServer::program ().empty ())
      GTEST_SKIP () << "nats-server is not installed";
    TempDir dir;
    collector_test::NatsServer nats (dir.file (""));
    std::vector<std::unique_ptr<Simulator>> sims;
    std::vector<const Simulator *> servers;
    for (int i = 0; i < 4; ++i)
      {
        sims.push_back (std::make_unique<Simulator> (dir, "s" + std::to_string (i), flooding));
        servers.push_back (sims.back ().get ());
      }
    const auto jsonl = dir.file ("events.jsonl");
    Collector collector (write_config (dir, servers, { jsonl, nats.url () }));
    ASSERT_TRUE (eventually ([&] { return stream_ids (nats.url ()).size () >= 200; }))
      << collector.log ();

    nats.stop ();
    const std::size_t at_stop = count_lines (jsonl);
    std::this_thread::sleep_for (std::chrono::seconds (30));
    // The other sinks and the mirror went on meanwhile.
    EXPECT_GT (count_lines (jsonl), at_stop + 500) << collector.log ();
    nats.start ();
    std::this_thread::sleep_for (std::chrono::seconds (3));

    for (auto &s : sims)
      {
        s->stop ();
        s->start (quiet);
      }
    const Held held = held_by (servers);
    const std::string state = dir.file ("state.db");
    ASSERT_TRUE (eventually ([&] { return mirrors_differing (state, held).empty (); }))
      << mirrors_differing (state, held) << '\n'
      << collector.log ();
    std::vector<Line> lines;
    ASSERT_TRUE (eventually ([&] {
      lines = read_lines (jsonl);
      return lines_fault (held, lines).empty ();
    }))
      << lines_fault (held, lines);
    std::vector<std::string> expected;
    for (const auto &l : lines)
      expected.push_back (l.kind + " " + message_id_of (l));
    std::vector<std::string> streamed;
    EXPECT_TRUE (eventually ([&] {
      streamed = stream_ids (nats.url ());
      return streamed.size () >= expected.size ();
    }))
      << streamed.size () << " of " << expected.size () << " streamed\n"
      << collector.log ();
    EXPECT_EQ (collector.stop (), 0) << collector.log ();
    EXPECT_EQ (streamed.size (), expected.size ());
    const auto streamed_by_server = per_server (streamed),
               expected_by_server = per_server (expected);
    for (const auto &[server, ids] : expected_by_server)
      EXPECT_TRUE (streamed_by_server.count (server) && streamed_by_server.at (server) == ids)
        << server;
  }

} // namespace
