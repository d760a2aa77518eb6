// The sinks: the JSON of an event, JSON Lines reopened for logrotate, a feeder that delivers
// the event log in order across failures and restarts, and NATS JetStream dropping what it
// was given twice and catching up after being down.
#include <algorithm>
#include <atomic>
#include <map>
#include <condition_variable>
#include <fstream>
#include <sstream>
#include <thread>

#include <gtest/gtest.h>
#include <nats/nats.h>

#include "AckWindow.h"
#include "EventLog.h"
#include "JsonLinesSink.h"
#include "NatsServer.h"
#include "NatsSink.h"
#include "SinkFeeder.h"
#include "StateFile.h"
#include "Store.h"
#include "Value.h"

namespace
{
  using namespace collector;
  using collector_test::alarm;
  using collector_test::eventually;
  using collector_test::TempDir;

  std::vector<std::string> lines_of (const std::string &path)
  {
    // A file that can't be opened gives no lines rather than an error. A last line without its
    // newline is counted as well.
    std::ifstream in (path);
    std::vector<std::string> out;
    for (std::string line; std::getline (in, line);)
      out.push_back (line);
    return out;
  }

  // Records count alarms in a single call, with the event ids first to first + count - 1. The seq
  // comes from the store and runs on across servers: 50 events for "a" and then 30 for "b" take 1
  // to 80, whatever their ids are.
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
    // The record's own opening brace is gone: its fields go on after those of the event, in one
    // flat object. The time 1700000000123 is in milliseconds, hence the .123 at the end of the
    // seconds.
    EXPECT_EQ (event_json (push), "{\"seq\":7,\"time\":\"2023-11-14T22:13:20.123Z\","
                                  "\"server\":\"north\",\"kind\":\"push\",\"eventId\":99,"
                                  "\"Csn\":12,\"Level\":\"1\"}");
    EXPECT_EQ (nats_subject (push), "tovufm.north.push");
    Event absent = push;
    // The same event turned into one without an event id: eventId drops out of the JSON, and the
    // message id has to be built from the CSN and the hash instead.
    absent.kind = "absent";
    absent.has_event_id = false;
    absent.hash = "00ff";
    EXPECT_EQ (event_json (absent),
               "{\"seq\":7,\"time\":\"2023-11-14T22:13:20.123Z\","
               "\"server\":\"north\",\"kind\":\"absent\","
               "\"event\":\"absent after resync\",\"Csn\":12,\"Level\":\"1\"}");
    // The suffix keeps an alarm's absence apart from its other events with the same hash. Without
    // it both would be north:12:00ff, and a stream that drops repeated ids would lose one of them.
    EXPECT_EQ (absent.message_id (), "north:12:00ff:absent");
    absent.kind = "changed";
    EXPECT_EQ (absent.message_id (), "north:12:00ff");
  }

  TEST (CollectorSinks, EventJsonQuotesTheServerAsTheClientsJsonDoes)
  {
    for (const char *name : { "north", "a/b <c> & d", "q\"uote", "back\\slash", "tab\there",
                              "del\x7f", "caf\xc3\xa9", "" })
      {
        SCOPED_TRACE (name);
        Event e;
        e.server = name;
        e.kind = "new";
        e.record = "{}";
        std::ostringstream quoted;
        // The expected text comes from the client's own writer rather than from literals, so a
        // change in either one's escaping shows up here.
        client::write_json_compact (quoted, client::Value (std::string (name)));
        const std::string json = event_json (e);
        // The neighbouring keys are part of the search, so the quoted name must match from end to
        // end and not just as a piece of a longer value.
        const std::string expected = ",\"server\":" + quoted.str () + ",\"kind\":";
        EXPECT_NE (json.find (expected), std::string::npos) << json << " for " << expected;
      }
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
    // Renaming doesn't disturb a file that is already open: the sink's stream stays with the same
    // file under its new name, as with logrotate.
    std::rename (path.c_str (), (path + ".1").c_str ());
    e.seq = 2;
    sink.deliver ({ e }); // still the renamed file, until told
    sink.reopen ();
    e.seq = 3;
    sink.deliver ({ e });
    // Seq 1 and 2 are both in the renamed file, the second because it was delivered before reopen
    // ().
    EXPECT_EQ (lines_of (path + ".1").size (), 2u);
    const auto fresh = lines_of (path);
    ASSERT_EQ (fresh.size (), 1u);
    EXPECT_EQ (fresh[0].rfind ("{\"seq\":3,", 0), 0u);
    // The directory doesn't exist, so the file can't be created, and that must show at
    // construction and not at the first delivery.
    EXPECT_THROW (JsonLinesSink (dir.file ("no/such/dir.jsonl")), SinkError);
  }

  /// What a FlakySink was given; outlives the sink, which its feeder owns.
  struct Delivered
  {
    std::mutex mutex;
    std::vector<std::int64_t> seqs;
    // Returns a copy made under the lock, so a test can compare it while a feeder may still be
    // adding to seqs.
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
      // Throws before anything is kept, so a failed batch leaves no trace and its retry adds each
      // seq once. With failures at 2 the first two calls throw and the third goes through.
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
    // The feeder may log from a thread of its own while the test reads, so both sides take
    // log_mutex.
    auto log = [&] (const std::string &line) {
      std::lock_guard<std::mutex> lock (log_mutex);
      logged.push_back (line);
    };
    Delivered first;
    {
      SinkFeeder feeder (path, std::make_unique<FlakySink> (2, first), log, 16);
      // Tells the feeder of events recorded after it started; the 50 from before it has to find in
      // the log by itself.
      store.on_logged ([&] (std::int64_t seq) { feeder.wake (seq); });
      push_alarms (store, "b", 1, 30);
      // 50 events for "a" and 30 for "b" make 80, so this position means that both the backlog and
      // the new events went out.
      ASSERT_TRUE (eventually ([&] { return feeder.status ().position == 80; }));
      EXPECT_TRUE (feeder.status ().up);
      EXPECT_EQ (feeder.status ().failures, 2);
      // The callback refers to feeder, which ends with this block while the store lives on and
      // records more below.
      store.on_logged (nullptr);
    }
    std::vector<std::int64_t> expected;
    for (int i = 1; i <= 80; ++i)
      expected.push_back (i);
    EXPECT_EQ (first.taken (), expected);
    {
      std::lock_guard<std::mutex> lock (log_mutex);
      // Two deliveries failed, but the log has one line for going down and one for coming up:
      // changes of state are logged, not attempts.
      EXPECT_EQ (logged, (std::vector<std::string>{ "sink flaky is down: not now",
                                                    "sink flaky is up again" }));
    }
    // A new process goes on after the last delivered event.
    push_alarms (store, "a", 100, 5);
    Delivered second;
    // Opened on the same path, it must take up the position the first feeder left at 80. No
    // callback is set for it, so 81 to 85 are found in the log at its start.
    SinkFeeder feeder (path, std::make_unique<FlakySink> (0, second), log, 16);
    ASSERT_TRUE (eventually ([&] { return feeder.status ().position == 85; }));
    EXPECT_EQ (second.taken (), (std::vector<std::int64_t>{ 81, 82, 83, 84, 85 }));
  }

  /// Keeps what it is given, but takes nothing until opened.
  class GateSink : public Sink
  {
  public:
    explicit GateSink (Delivered &out) : out_ (out) {}
    std::string name () const override { return "gate"; }
    void deliver (const std::vector<Event> &events) override
    {
      std::unique_lock<std::mutex> lock (mutex_);
      // The predicate covers a gate opened before the wait began as well as a spurious wakeup.
      // There is no time limit: a test has to call open () or the delivery stays blocked.
      opened_.wait (lock, [this] { return open_; });
      std::lock_guard<std::mutex> out (out_.mutex);
      for (const auto &e : events)
        out_.seqs.push_back (e.seq);
    }
    void open ()
    {
      {
        // Setting the flag under the mutex keeps it from changing between a waiter's check and its
        // sleep, where the notification would be missed.
        std::lock_guard<std::mutex> lock (mutex_);
        open_ = true;
      }
      opened_.notify_all ();
    }

  private:
    Delivered &out_;
    std::mutex mutex_;
    std::condition_variable opened_;
    // Guarded by mutex_. Nothing sets it back to false, so once the gate is open later deliveries
    // pass straight through.
    bool open_ = false;
  };

  std::vector<std::int64_t> one_to (std::int64_t n)
  {
    std::vector<std::int64_t> out;
    for (std::int64_t i = 1; i <= n; ++i)
      out.push_back (i);
    return out;
  }

  TEST (CollectorSinks, AFeederTakesCommittedEventsFromMemoryWithoutReadingTheLog)
  {
    TempDir dir;
    const auto path = dir.file ("c.db");
    Store store (path);
    push_alarms (store, "a", 1000, 10); // before the feeder: read from the log at its start
    Delivered out;
    SinkFeeder feeder (path, std::make_unique<FlakySink> (0, out), [] (const std::string &) {});
    // Waiting here before the callback is set settles where the first ten come from: the log.
    // Their seqs are 1 to 10 although their ids start at 1000.
    ASSERT_TRUE (eventually ([&] { return feeder.status ().position == 10; }));
    // Just on_committed is set, not on_logged, so the feeder has the offered batches alone to go
    // on.
    store.on_committed ([&] (SharedBatch b) { feeder.offer (std::move (b)); });
    // Twenty batches of ten follow the first ten events, which gives the final position of 210.
    for (int i = 0; i < 20; ++i)
      push_alarms (store, i % 2 ? "a" : "b", i * 10, 10);
    ASSERT_TRUE (eventually ([&] { return feeder.status ().position == 210; }));
    store.on_committed (nullptr);
    EXPECT_EQ (out.taken (), one_to (210));
    // Stays at the ten of the start: the 200 committed later were delivered without a read of the
    // log.
    EXPECT_EQ (feeder.status ().from_log, 10);
    EXPECT_EQ (feeder.status ().delivered, 210);
  }

  TEST (CollectorSinks, AFeederPastItsMemoryBudgetCatchesUpFromTheLogInOrder)
  {
    TempDir dir;
    const auto path = dir.file ("c.db");
    Store store (path);
    Delivered out;
    auto gate = std::make_unique<GateSink> (out);
    // Taken before the pointer is moved into the feeder, since the test still has to open the
    // gate. It is valid for as long as the feeder keeps the sink.
    GateSink &sink = *gate;
    // Room for a few batches of ten: the sink holds the first while the rest come.
    SinkFeeder feeder (
      path, std::move (gate), [] (const std::string &) {}, 16, 30000);
    store.on_committed ([&] (SharedBatch b) { feeder.offer (std::move (b)); });
    // Both callbacks are needed: offer hands over the events themselves, while wake gives the seq
    // reached, for events that found no room in memory.
    store.on_logged ([&] (std::int64_t seq) { feeder.wake (seq); });
    for (int i = 0; i < 40; ++i)
      push_alarms (store, i % 3 ? "a" : "b", i * 10, 10);
    // Opened after all 400 events are committed, so the budget is sure to have run out by the time
    // the sink takes its first batch.
    sink.open ();
    ASSERT_TRUE (eventually ([&] { return feeder.status ().position == 400; }));
    // More after it caught up come from memory again.
    const std::int64_t from_log = feeder.status ().from_log;
    push_alarms (store, "c", 0, 10);
    ASSERT_TRUE (eventually ([&] { return feeder.status ().position == 410; }));
    store.on_committed (nullptr);
    store.on_logged (nullptr);
    // Compares the whole sequence, so an event lost, repeated or out of place where the feeder
    // changes between memory and log would fail the test.
    EXPECT_EQ (out.taken (), one_to (410));
    // Some events must have come from the log, as the budget couldn't hold them all, but fewer
    // than 400, as some were held in memory.
    EXPECT_GT (from_log, 0);
    EXPECT_LT (from_log, 400);
    // The last ten didn't raise the count, so the feeder was back to taking events from memory.
    EXPECT_EQ (feeder.status ().from_log, from_log);
  }

  TEST (CollectorSinks, AFeederReadsFromTheLogWhatLiesBeforeTheEventsItHolds)
  {
    TempDir dir;
    const auto path = dir.file ("c.db");
    Store store (path);
    for (int i = 0; i < 4; ++i)
      push_alarms (store, "a", i * 10, 10); // seq 1 to 40, in the log alone
    Delivered out;
    auto gate = std::make_unique<GateSink> (out);
    GateSink &sink = *gate;
    // The closed gate holds up the first delivery until the offer below is made. With an open one
    // the feeder might have read all 40 from the log before it held anything.
    SinkFeeder feeder (
      path, std::move (gate), [] (const std::string &) {}, 16);
    // Held: 31 to 40, as if the commits before had not fitted the budget.
    feeder.offer (std::make_shared<EventBatch> (EventLog (path).after (30, 10)));
    sink.open ();
    ASSERT_TRUE (eventually ([&] { return feeder.status ().position == 40; }));
    EXPECT_EQ (out.taken (), one_to (40));
    // 1 to 30 had to be read, while 31 to 40 were already held and must not be read again.
    EXPECT_EQ (feeder.status ().from_log, 30);
  }

  /// sent 1..5, then the answers in the order given: a seq acknowledged, or refused when
  /// negative.
  struct AckCase
  {
    const char *name;
    std::vector<int> answers;
    // The highest seq up to which all were acknowledged. Answers 1, 2, 4, 5 give 2, because 3 is
    // still open; once 3 is answered too, it goes to 5 at once.
    std::int64_t confirmed;
  };

  TEST (CollectorAckWindow, APositionNeverPassesAMessageNotAcknowledged)
  {
    const AckCase cases[] = {
      { "none yet", {}, 0 },
      { "in order", { 1, 2, 3, 4, 5 }, 5 },
      { "the first last", { 5, 4, 3, 2 }, 0 },
      { "a gap", { 1, 2, 4, 5 }, 2 },
      { "the gap filled", { 3, 1, 5, 4, 2 }, 5 },
      { "refused in the middle", { 1, 2, -3, 4, 5 }, 2 },
      { "refused first", { -1, 2, 3, 4, 5 }, 0 },
      { "refused last", { 1, 2, 3, 4, -5 }, 4 },
      { "an answer twice", { 1, 1, 3, 3 }, 1 },
    };
    for (const auto &c : cases)
      {
        SCOPED_TRACE (c.name);
        AckWindow w;
        for (int seq = 1; seq <= 5; ++seq)
          w.sent (seq);
        // The sign tells the two kinds of answer apart, which works because the seqs start at 1.
        // So -3 becomes a refusal of 3, and the position stays at 2 even with 4 and 5
        // acknowledged.
        for (int a : c.answers)
          if (a > 0)
            w.acknowledged (a);
          else
            w.refused (-a, "no");
        // The argument is the position to report when nothing is outstanding: with all five
        // acknowledged the result is 5, otherwise it stops just before the first seq not
        // acknowledged.
        EXPECT_EQ (w.confirmed (5), c.confirmed);
        const bool refused =
          std::any_of (c.answers.begin (), c.answers.end (), [] (int a) { return a < 0; });
        EXPECT_EQ (w.refused_count () > 0, refused);
      }
    // A refusal after the window was cleared (the messages taken back) is not counted.
    AckWindow w;
    w.sent (7);
    w.clear ();
    w.refused (7, "late");
    EXPECT_EQ (w.refused_count (), 0);
    EXPECT_TRUE (w.settled ());
    // With the window empty nothing holds the position back, so the 9 passed in comes out
    // unchanged.
    EXPECT_EQ (w.confirmed (9), 9);
  }

  /// Every event of @a messages once, and each server's in the order of its events.
  void expect_each_once_in_order (const std::vector<std::string> &messages)
  {
    std::map<std::string, int> last;
    for (const auto &m : messages)
      {
        // A message reads "subject id", such as "tovufm.a.push a:17". The colon is looked for
        // after the space, which gives the name "a" and the event id 17.
        const auto space = m.find (' ');
        const auto colon = m.find (':', space);
        const std::string name = m.substr (space + 1, colon - space - 1);
        const int id = std::stoi (m.substr (colon + 1));
        // Strictly greater refuses both a repeat and a step back. The -1 lets a server's first id
        // be 0. A gap in the ids passes, so callers compare the number of messages as well.
        EXPECT_GT (id, last.count (name) ? last[name] : -1) << m;
        last[name] = id;
      }
  }

  class CollectorNats : public ::testing::Test
  {
  protected:
    void SetUp () override
    {
      // A skip in SetUp keeps the test body from running, so none of these tests tries to start a
      // program that isn't there.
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
        // The third event has no event id, so its message id is made of server, CSN and hash,
        // a:13:abc, where the pushes have a:1 and a:2. Both forms must be recognised as repeats.
        e.has_event_id = i != 3;
        e.event_id = i;
        e.hash = "abc";
        e.record = "{}";
        events.push_back (e);
      }
    sink.deliver (events);
    sink.deliver (events);
    // Confirmed is asked after settling, so that the answers to both rounds are in. A repeat the
    // stream drops must still count as confirmed, or the position would stick.
    sink.settle ();
    EXPECT_EQ (sink.confirmed (3), 3);
    // A second collector on the same servers sends the same ids.
    NatsSink twin (server.url (), "TEST", std::chrono::seconds (60));
    twin.deliver (events);
    twin.settle ();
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
    // Declared after store, logged and log_mutex, so it is destroyed before them and its log
    // callback doesn't outlive what it refers to.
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
    // Ten batches of 100 on top of the first 200 make 1200. The ids start at 1000, above the 0 to
    // 199 already used, so they rise for each server as the order check requires.
    for (int i = 0; i < 10; ++i)
      push_alarms (store, i % 2 ? "a" : "b", 1000 + i * 100, 100);
    ASSERT_TRUE (eventually ([&] { return !feeder.status ().up; }));
    // The outage must show in the position: had it reached 1200 with the server stopped, events
    // would count as delivered without being in the stream.
    EXPECT_LT (feeder.status ().position, 1200);
    server.start ();
    ASSERT_TRUE (
      eventually ([&] { return feeder.status ().position == 1200; }, std::chrono::seconds (90)));
    store.on_logged (nullptr);
    const auto messages = collector_test::stream_messages (server.url (), "FM");
    // Together with the order check this rules out loss: that check refuses repeats, and the exact
    // count leaves no room for a gap.
    ASSERT_EQ (messages.size (), 1200u);
    expect_each_once_in_order (messages);
    std::lock_guard<std::mutex> lock (log_mutex);
    ASSERT_EQ (logged.size (), 2u);
    EXPECT_EQ (logged[0].rfind ("sink nats is down: NATS: ", 0), 0u) << logged[0];
    EXPECT_EQ (logged[1], "sink nats is up again");
  }

  TEST_F (CollectorNats, AnOutageDuringAFloodFromMemoryLosesNothing)
  {
    TempDir dir;
    const auto path = dir.file ("c.db");
    collector_test::NatsServer server (dir.file (""));
    Store store (path);
    // A small window and budget, so that the outage finds messages on their way and events
    // past the budget.
    SinkFeeder feeder (
      path, std::make_unique<NatsSink> (server.url (), "FLOOD", std::chrono::seconds (120), 64),
      [] (const std::string &) {}, 100, 200000);
    store.on_committed ([&] (SharedBatch b) { feeder.offer (std::move (b)); });
    store.on_logged ([&] (std::int64_t seq) { feeder.wake (seq); });
    // Atomic because the flood thread counts while this one polls.
    std::atomic<int> batches{ 0 };
    std::thread flood ([&] {
      for (int i = 0; i < 60; ++i)
        {
          push_alarms (store, i % 3 ? "a" : "b", i * 50, 50);
          ++batches;
        }
    });
    // Stops the server with at least ten batches committed, so the outage falls after events have
    // begun to flow and, as a rule, while the flood goes on.
    ASSERT_TRUE (eventually ([&] { return batches >= 10; }));
    server.stop ();
    // Down once what was on its way is given up on: given again from the position after.
    ASSERT_TRUE (eventually ([&] { return !feeder.status ().up; }));
    server.start ();
    // Joined before the callbacks are taken off, as the flood's commits still need them. After
    // this all 60 batches of 50 are recorded, 3000 events.
    flood.join ();
    ASSERT_TRUE (
      eventually ([&] { return feeder.status ().position == 3000; }, std::chrono::seconds (120)));
    store.on_committed (nullptr);
    store.on_logged (nullptr);
    // Shows that the outage really interrupted deliveries; otherwise the full stream below would
    // prove nothing about recovery.
    EXPECT_GT (feeder.status ().failures, 0);
    const auto messages = collector_test::stream_messages (server.url (), "FLOOD");
    ASSERT_EQ (messages.size (), 3000u);
    expect_each_once_in_order (messages);
  }

  TEST_F (CollectorNats, ASinkStartedWhileTheServerIsDownDeliversOnceItComes)
  {
    TempDir dir;
    const auto path = dir.file ("c.db");
    // Chosen before any server runs, so the sink can be given an address where one will listen
    // later.
    const int port = collector_test::free_port ();
    Store store (path);
    push_alarms (store, "a", 1, 50);
    SinkFeeder feeder (path,
                       std::make_unique<NatsSink> ("nats://127.0.0.1:" + std::to_string (port),
                                                   "LATE", std::chrono::seconds (120)),
                       [] (const std::string &) {});
    // Neither the sink's nor the feeder's constructor may fail for want of a server: the feeder
    // has to start, report itself down and keep trying.
    ASSERT_TRUE (eventually ([&] { return !feeder.status ().up; }));
    // Started on the port the sink was already given. The 50 events were recorded before the
    // feeder existed, so they come from its log.
    collector_test::NatsServer server (dir.file (""), port);
    ASSERT_TRUE (
      eventually ([&] { return feeder.status ().position == 50; }, std::chrono::seconds (90)));
    EXPECT_EQ (collector_test::stream_messages (server.url (), "LATE").size (), 50u);
  }

} // namespace
