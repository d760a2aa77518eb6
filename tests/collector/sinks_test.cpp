// The sinks: the JSON of an event, JSON Lines reopened for logrotate, a feeder that delivers
// the event log in order across failures and restarts, and NATS JetStream dropping what it
// was given twice and catching up after being down.
#include <fstream>
#include <thread>

#include <gtest/gtest.h>
#include <nats/nats.h>

#include "EventLog.h"
#include "JsonLinesSink.h"
#include "NatsServer.h"
#include "NatsSink.h"
#include "SinkFeeder.h"
#include "StateFile.h"
#include "Store.h"

namespace
{
  using namespace collector;
  using collector_test::alarm;
  using collector_test::eventually;
  using collector_test::TempDir;

  std::vector<std::string> lines_of (const std::string &path)
  {
    std::ifstream in (path);
    std::vector<std::string> out;
    for (std::string line; std::getline (in, line);)
      out.push_back (line);
    return out;
  }

  void push_alarms (Store &store, const std::string &server, int first, int count)
  {
    std::vector<Push> batch;
    for (int i = first; i < first + count; ++i)
      batch.push_back (Push{ i, alarm_row (alarm (i)) });
    store.record_pushes (server, batch);
  }

  TEST (CollectorSinks, EventJsonLeadsWithTheEventThenTheRecord)
  {
    Event push;
    push.seq = 7;
    push.time = 1700000000123;
    push.server = "north";
    push.kind = "push";
    push.csn = 12;
    push.has_event_id = true;
    push.event_id = 99;
    push.record = "{\"Csn\":12,\"Level\":\"1\"}";
    EXPECT_EQ (event_json (push), "{\"seq\":7,\"time\":\"2023-11-14T22:13:20.123Z\","
                                  "\"server\":\"north\",\"kind\":\"push\",\"eventId\":99,"
                                  "\"Csn\":12,\"Level\":\"1\"}");
    EXPECT_EQ (nats_subject (push), "tovufm.north.push");
    Event absent = push;
    absent.kind = "absent";
    absent.has_event_id = false;
    absent.hash = "00ff";
    EXPECT_EQ (event_json (absent),
               "{\"seq\":7,\"time\":\"2023-11-14T22:13:20.123Z\","
               "\"server\":\"north\",\"kind\":\"absent\","
               "\"event\":\"absent after resync\",\"Csn\":12,\"Level\":\"1\"}");
    EXPECT_EQ (absent.message_id (), "north:12:00ff:absent");
    absent.kind = "changed";
    EXPECT_EQ (absent.message_id (), "north:12:00ff");
  }

  TEST (CollectorSinks, JsonLinesFileIsOpenedAnewAfterRotation)
  {
    TempDir dir;
    const auto path = dir.file ("events.jsonl");
    Event e;
    e.server = "a";
    e.kind = "new";
    e.record = "{\"Csn\":1}";
    JsonLinesSink sink (path);
    e.seq = 1;
    sink.deliver ({ e });
    std::rename (path.c_str (), (path + ".1").c_str ());
    e.seq = 2;
    sink.deliver ({ e }); // still the renamed file, until told
    sink.reopen ();
    e.seq = 3;
    sink.deliver ({ e });
    EXPECT_EQ (lines_of (path + ".1").size (), 2u);
    const auto fresh = lines_of (path);
    ASSERT_EQ (fresh.size (), 1u);
    EXPECT_EQ (fresh[0].rfind ("{\"seq\":3,", 0), 0u);
    EXPECT_THROW (JsonLinesSink (dir.file ("no/such/dir.jsonl")), SinkError);
  }

  /// What a FlakySink was given; outlives the sink, which its feeder owns.
  struct Delivered
  {
    std::mutex mutex;
    std::vector<std::int64_t> seqs;
    std::vector<std::int64_t> taken ()
    {
      std::lock_guard<std::mutex> lock (mutex);
      return seqs;
    }
  };

  /// Fails its first @a failures deliveries, then keeps what it is given.
  class FlakySink : public Sink
  {
  public:
    FlakySink (int failures, Delivered &out) : failures_ (failures), out_ (out) {}
    std::string name () const override { return "flaky"; }
    void deliver (const std::vector<Event> &events) override
    {
      if (failures_-- > 0)
        throw SinkError ("not now");
      std::lock_guard<std::mutex> lock (out_.mutex);
      for (const auto &e : events)
        out_.seqs.push_back (e.seq);
    }

  private:
    int failures_;
    Delivered &out_;
  };

  TEST (CollectorSinks, FeederDeliversInOrderAcrossFailuresAndRestarts)
  {
    TempDir dir;
    const auto path = dir.file ("c.db");
    Store store (path);
    push_alarms (store, "a", 1, 50); // before the feeder: caught up at its start
    std::vector<std::string> logged;
    std::mutex log_mutex;
    auto log = [&] (const std::string &line) {
      std::lock_guard<std::mutex> lock (log_mutex);
      logged.push_back (line);
    };
    Delivered first;
    {
      SinkFeeder feeder (path, std::make_unique<FlakySink> (2, first), log, 16);
      store.on_logged ([&] (std::int64_t seq) { feeder.wake (seq); });
      push_alarms (store, "b", 1, 30);
      ASSERT_TRUE (eventually ([&] { return feeder.status ().position == 80; }));
      EXPECT_TRUE (feeder.status ().up);
      EXPECT_EQ (feeder.status ().failures, 2);
      store.on_logged (nullptr);
    }
    std::vector<std::int64_t> expected;
    for (int i = 1; i <= 80; ++i)
      expected.push_back (i);
    EXPECT_EQ (first.taken (), expected);
    {
      std::lock_guard<std::mutex> lock (log_mutex);
      EXPECT_EQ (logged, (std::vector<std::string>{ "sink flaky is down: not now",
                                                    "sink flaky is up again" }));
    }
    // A new process goes on after the last delivered event.
    push_alarms (store, "a", 100, 5);
    Delivered second;
    SinkFeeder feeder (path, std::make_unique<FlakySink> (0, second), log, 16);
    ASSERT_TRUE (eventually ([&] { return feeder.status ().position == 85; }));
    EXPECT_EQ (second.taken (), (std::vector<std::int64_t>{ 81, 82, 83, 84, 85 }));
  }

  class CollectorNats : public ::testing::Test
  {
  protected:
    void SetUp () override
    {
      if (collector_test::NatsServer::program ().empty ())
        GTEST_SKIP () << "nats-server is not installed";
    }
  };

  TEST_F (CollectorNats, StreamDropsWhatItWasGivenTwice)
  {
    TempDir dir;
    collector_test::NatsServer server (dir.file (""));
    NatsSink sink (server.url (), "TEST", std::chrono::seconds (60));
    std::vector<Event> events;
    for (int i = 1; i <= 3; ++i)
      {
        Event e;
        e.seq = i;
        e.server = "a";
        e.kind = i == 3 ? "new" : "push";
        e.csn = 10 + i;
        e.has_event_id = i != 3;
        e.event_id = i;
        e.hash = "abc";
        e.record = "{}";
        events.push_back (e);
      }
    sink.deliver (events);
    sink.deliver (events);
    // A second collector on the same servers sends the same ids.
    NatsSink twin (server.url (), "TEST", std::chrono::seconds (60));
    twin.deliver (events);
    EXPECT_EQ (collector_test::stream_messages (server.url (), "TEST"),
               (std::vector<std::string>{ "tovufm.a.push a:1", "tovufm.a.push a:2",
                                          "tovufm.a.new a:13:abc" }));
  }

  TEST_F (CollectorNats, FeederCatchesUpAfterTheServerWasDownWithoutLossInOrder)
  {
    TempDir dir;
    const auto path = dir.file ("c.db");
    collector_test::NatsServer server (dir.file (""));
    Store store (path);
    std::vector<std::string> logged;
    std::mutex log_mutex;
    SinkFeeder feeder (
      path, std::make_unique<NatsSink> (server.url (), "FM", std::chrono::seconds (120)),
      [&] (const std::string &line) {
        std::lock_guard<std::mutex> lock (log_mutex);
        logged.push_back (line);
      },
      100);
    store.on_logged ([&] (std::int64_t seq) { feeder.wake (seq); });
    push_alarms (store, "a", 0, 200);
    ASSERT_TRUE (eventually ([&] { return feeder.status ().position == 200; }));
    server.stop ();
    for (int i = 0; i < 10; ++i)
      push_alarms (store, i % 2 ? "a" : "b", 1000 + i * 100, 100);
    ASSERT_TRUE (eventually ([&] { return !feeder.status ().up; }));
    EXPECT_LT (feeder.status ().position, 1200);
    server.start ();
    ASSERT_TRUE (
      eventually ([&] { return feeder.status ().position == 1200; }, std::chrono::seconds (90)));
    store.on_logged (nullptr);
    const auto messages = collector_test::stream_messages (server.url (), "FM");
    ASSERT_EQ (messages.size (), 1200u);
    // Every event once, and each server's in the order of its events.
    std::map<std::string, int> last;
    for (const auto &m : messages)
      {
        const auto space = m.find (' ');
        const auto colon = m.find (':', space);
        const std::string name = m.substr (space + 1, colon - space - 1);
        const int id = std::stoi (m.substr (colon + 1));
        EXPECT_GT (id, last.count (name) ? last[name] : -1) << m;
        last[name] = id;
      }
    std::lock_guard<std::mutex> lock (log_mutex);
    ASSERT_EQ (logged.size (), 2u);
    EXPECT_EQ (logged[0].rfind ("sink nats is down: NATS: ", 0), 0u) << logged[0];
    EXPECT_EQ (logged[1], "sink nats is up again");
  }

  TEST_F (CollectorNats, ASinkStartedWhileTheServerIsDownDeliversOnceItComes)
  {
    TempDir dir;
    const auto path = dir.file ("c.db");
    const int port = collector_test::free_port ();
    Store store (path);
    push_alarms (store, "a", 1, 50);
    SinkFeeder feeder (path,
                       std::make_unique<NatsSink> ("nats://127.0.0.1:" + std::to_string (port),
                                                   "LATE", std::chrono::seconds (120)),
                       [] (const std::string &) {});
    ASSERT_TRUE (eventually ([&] { return !feeder.status ().up; }));
    collector_test::NatsServer server (dir.file (""), port);
    ASSERT_TRUE (
      eventually ([&] { return feeder.status ().position == 50; }, std::chrono::seconds (90)));
    EXPECT_EQ (collector_test::stream_messages (server.url (), "LATE").size (), 50u);
  }

} // namespace
