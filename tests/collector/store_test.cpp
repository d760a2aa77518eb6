// The collector's state: pushes and reconciliation logged once each, across restarts too;
// damaged or foreign files refused and left as they were; the event log read in order.
#include <fstream>
#include <iterator>
#include <map>
#include <random>
#include <unordered_map>
#include <sstream>
#include <thread>

#include <gtest/gtest.h>

#include "DigestMap.h"
#include "EventLog.h"
#include "Records.h"
#include "StateFile.h"
#include "Store.h"

namespace
{
  using namespace collector;
  using collector_test::alarm;
  using collector_test::slurp;
  using collector_test::TempDir;

  // The number in a pair becomes the push's event id: { 4, alarm (11, '1', '1') } stored for
  // server "a" is read back from the log with event_id 4 and message id "a:4". The log's own seq
  // is given by the Store and is not set here.
  std::vector<Push> pushes (std::initializer_list<std::pair<int, Tovufm::AlmRecord>> list)
  {
    std::vector<Push> out;
    for (const auto &[id, record] : list)
      out.push_back (Push{ id, alarm_row (record) });
    return out;
  }

  // Turns records into rows as pushes () does, but without an event id, since an alarm found by a
  // resync is not the answer to a push.
  std::vector<AlarmRow> rows (std::initializer_list<Tovufm::AlmRecord> list)
  {
    std::vector<AlarmRow> out;
    for (const auto &r : list)
      out.push_back (alarm_row (r));
    return out;
  }

  /// "kind:csn" of every event after @a seq.
  std::vector<std::string> kinds (const std::string &path, std::int64_t seq = 0)
  {
    // Read from the file and not from the Store, so the list shows what has been committed even
    // while a Store is open on the same path. At most 1000 events are returned, far more than the
    // callers log.
    EventLog log (path);
    std::vector<std::string> out;
    for (const auto &e : log.after (seq, 1000))
      out.push_back (e.kind + ':' + std::to_string (e.csn));
    return out;
  }

  TEST (CollectorStore, RecordIsTheClientsJsonWithIndexedCopies)
  {
    const AlarmRow a = alarm_row (alarm (12, '3', '1', "NE=7,B=2"));
    EXPECT_EQ (a.csn, 12);
    // The record is exactly the client's JSON of it.
    std::ostringstream json;
    // The expected text is made by the client's own writer, so a change of the client's format
    // moves both sides together and only a difference between the two fails.
    client::write_json_compact (json, client::to_value (alarm (12, '3', '1', "NE=7,B=2")));
    EXPECT_EQ (a.record, json.str ());
    // rfind with start position 0 can match only at the beginning, so this is a test for a prefix:
    // Csn has to be the first member of the JSON.
    EXPECT_EQ (a.record.rfind ("{\"Csn\":12,", 0), 0u) << a.record;
    EXPECT_EQ (a.level, "3");
    EXPECT_EQ (a.restore, "1");
    // Confirm was not passed to alarm (), so "0" is the helper's default for it.
    EXPECT_EQ (a.confirm, "0");
    EXPECT_EQ (a.fdn, "NE=7,B=2");
    // The digest is a fixed function of the text: the same in every collector.
    EXPECT_EQ (record_hash (""), "cbf29ce484222325");
    // Literal values are needed because hashes outlive the process: they are kept in the state
    // file and are part of some message ids. Comparing two calls of the function would not notice
    // that the function itself had changed.
    EXPECT_EQ (record_hash ("a"), "af63dc4c8601ec8c");
    EXPECT_NE (alarm_row (alarm (12, '3')).hash, alarm_row (alarm (12, '2')).hash);
  }

  TEST (CollectorStore, PushesAreLoggedOnceForEachRecord)
  {
    TempDir dir;
    const auto path = dir.file ("c.db");
    Store store (path);
    std::int64_t told = 0;
    // The callback is given the seq of the last event logged, not a count for the call: two events
    // bring it to 2, and the one event of the next call to 3.
    store.on_logged ([&] (std::int64_t seq) { told = seq; });
    EXPECT_EQ (store.record_pushes ("a", pushes ({ { 1, alarm (10) }, { 2, alarm (11) } })), 2u);
    EXPECT_EQ (told, 2);
    // The same record again (a second subscription, a push after a resync) is not an event;
    // a changed one is, and replaces the row.
    EXPECT_EQ (
      store.record_pushes ("a", pushes ({ { 3, alarm (10) }, { 4, alarm (11, '1', '1') } })), 1u);
    EXPECT_EQ (told, 3);
    EXPECT_EQ (kinds (path), (std::vector<std::string>{ "push:10", "push:11", "push:11" }));
    const auto stored = store.alarms ("a");
    ASSERT_EQ (stored.size (), 2u);
    // The rows come in order of Csn, so index 1 is alarm 11. Its restore flag went from the first
    // push's default to "1", which shows that the row was replaced and not added to.
    EXPECT_EQ (stored[1].restore, "1");
    EXPECT_TRUE (store.alarms ("b").empty ());
    EventLog log (path);
    const auto events = log.after (0, 10);
    ASSERT_EQ (events.size (), 3u);
    EXPECT_TRUE (events[2].has_event_id);
    // Event id 3 came with the unchanged alarm 10 and left no trace, so the log goes from event id
    // 2 to 4 while its seq goes from 2 to 3. The two numberings are independent.
    EXPECT_EQ (events[2].event_id, 4);
    EXPECT_EQ (events[2].message_id (), "a:4");
    EXPECT_EQ (events[2].record, alarm_row (alarm (11, '1', '1')).record);
  }

  TEST (CollectorStore, ConcurrentPushesAreCommittedBeforeTheyAreAnswered)
  {
    // Many servers pushing at once share rounds; each call returns its own count, and
    // only once its batch can be read from another connection.
    TempDir dir;
    const auto path = dir.file ("c.db");
    Store store (path);
    constexpr int servers = 8, batches = 40;
    std::vector<std::thread> threads;
    // One slot for each thread, made before any thread starts. The threads write only to their own
    // string and the vector never grows, so no lock is needed.
    std::vector<std::string> faults (servers);
    // s is captured by value because the loop goes on changing it while the threads run; the rest
    // is shared by reference and has to outlive the join below.
    for (int s = 0; s < servers; ++s)
      threads.emplace_back ([&, s] {
        const std::string name = "s" + std::to_string (s);
        // A connection of the thread's own, apart from the Store's. SQLite shows it committed rows
        // only, so a row found here proves that the commit came before the answer.
        Database reader (path, false);
        Statement stored (reader, "SELECT count(*) FROM alarms WHERE server = ? AND csn = ?");
        for (int b = 0; b < batches; ++b)
          {
            // The second alarm of each batch is the first of the one before: not an event.
            const auto batch = pushes ({ { 2 * b, alarm (b) }, { 2 * b + 1, alarm (b - 1) } });
            // Batch 0 holds alarms 0 and -1, both new, so 2. Batch 1 holds alarms 1 and 0, and 0
            // is already stored with the same record, so 1; later batches go the same way.
            const std::size_t expected = b == 0 ? 2 : 1;
            if (store.record_pushes (name, batch) != expected)
              faults[s] += "batch " + std::to_string (b) + " counted wrong; ";
            stored.bind (1, name).bind (2, std::int64_t{ b });
            if (!stored.step () || stored.integer (0) != 1)
              faults[s] += "batch " + std::to_string (b) + " not committed when answered; ";
            // Ends the read. Without it the statement could not be bound again, and its open read
            // would keep showing the state of the file as it was at that moment.
            stored.reset ();
          }
      });
    // All threads have to be finished before faults is read and before the Store they use goes out
    // of scope.
    for (auto &t : threads)
      t.join ();
    for (int s = 0; s < servers; ++s)
      EXPECT_EQ (faults[s], "") << "server s" << s;
    // Each server's events are in the log once, in the order of its pushes.
    EventLog log (path);
    // Grouped by server because the threads interleave in the log as they happen to run; only the
    // order within one server is fixed.
    std::map<std::string, std::vector<std::int32_t>> ids;
    for (const auto &e : log.after (0, 10000))
      ids[e.server].push_back (e.event_id);
    ASSERT_EQ (ids.size (), std::size_t{ servers });
    // Batch 0 logs both its event ids, 0 and 1. Each later batch b logs only its first, 2 * b, so
    // the list is 0, 1, 2, 4, up to 78: 41 events for a server and 328 in all, well below the
    // limit of 10000.
    std::vector<std::int32_t> expected{ 0, 1 };
    for (int b = 1; b < batches; ++b)
      expected.push_back (2 * b);
    for (const auto &[server, list] : ids)
      EXPECT_EQ (list, expected) << server;
  }

  TEST (CollectorStore, ResyncLogsNewChangedAndAbsentButNotUnchanged)
  {
    TempDir dir;
    const auto path = dir.file ("c.db");
    {
      // The inner block destroys this Store, so the second one below can know the alarms only from
      // the file.
      Store store (path);
      store.begin_resync ("a");
      store.resynced ("a", rows ({ alarm (1), alarm (2), alarm (3) }));
      const auto first = store.end_resync ("a", true);
      EXPECT_EQ (first.fresh, 3);
      EXPECT_EQ (kinds (path), (std::vector<std::string>{ "new:1", "new:2", "new:3" }));
    }
    // A restarted collector knows them: 1 unchanged, 2 cleared meanwhile, 3 gone, 4 new.
    Store store (path);
    const std::int64_t before = store.last_seq ();
    store.begin_resync ("a");
    // One resync may deliver its rows in several calls. Alarms 2 and 4 are missing from this part
    // and must not count as absent until end_resync () has seen the whole.
    store.resynced ("a", rows ({ alarm (1) }));
    store.resynced ("a", rows ({ alarm (2, '1', '1'), alarm (4) }));
    const auto second = store.end_resync ("a", true);
    // found counts the rows returned over both calls, 1 and then 2, whether or not they led to an
    // event; fresh, changed and absent count only those that did.
    EXPECT_EQ (second.found, 3);
    EXPECT_EQ (second.fresh, 1);
    EXPECT_EQ (second.changed, 1);
    EXPECT_EQ (second.absent, 1);
    // Changed and new events are logged in the order the rows arrive. Absent ones come last, since
    // what is missing is known only at the end.
    EXPECT_EQ (kinds (path, before),
               (std::vector<std::string>{ "changed:2", "new:4", "absent:3" }));
    std::vector<std::int32_t> csns;
    for (const auto &row : store.alarms ("a"))
      csns.push_back (row.csn);
    // Alarm 3 is gone from the stored alarms; its last record lives on in the absent event alone.
    EXPECT_EQ (csns, (std::vector<std::int32_t>{ 1, 2, 4 }));
    // The absent event carries the last known record and an id of its own.
    EventLog log (path);
    // Asking for one event after last_seq - 1 gives exactly the newest. at () throws if the log is
    // empty, which fails the test instead of reading past the end.
    const auto absent = log.after (store.last_seq () - 1, 1).at (0);
    EXPECT_EQ (absent.record, alarm_row (alarm (3)).record);
    // With no event id to use, the message id is built from server, Csn, record hash and kind.
    EXPECT_EQ (absent.message_id (), "a:3:" + alarm_row (alarm (3)).hash + ":absent");
    EXPECT_FALSE (absent.has_event_id);
    // The same resync again finds nothing to say.
    const std::int64_t quiet = store.last_seq ();
    store.begin_resync ("a");
    store.resynced ("a", rows ({ alarm (1), alarm (2, '1', '1'), alarm (4) }));
    EXPECT_EQ (store.end_resync ("a", true).absent, 0);
    EXPECT_EQ (store.last_seq (), quiet);
  }

  TEST (CollectorStore, IncompleteResyncOrPushMeanwhileMakesNothingAbsent)
  {
    TempDir dir;
    const auto path = dir.file ("c.db");
    Store store (path);
    store.record_pushes ("a", pushes ({ { 1, alarm (1) }, { 2, alarm (2) } }));
    store.record_pushes ("b", pushes ({ { 1, alarm (1) } }));
    const std::int64_t before = store.last_seq ();
    store.begin_resync ("a");
    store.resynced ("a", rows ({ alarm (1) }));
    // The false says that the query did not run to its end. Alarm 2 was not returned, but that
    // proves nothing, so both rows stay.
    EXPECT_EQ (store.end_resync ("a", false).absent, 0);
    EXPECT_EQ (store.alarms ("a").size (), 2u);
    // Alarm 5 is raised by a push while the resync runs and 2 is pushed again: neither is
    // absent for the resync that did not return them; the other server is not touched.
    // The query then reads an older record of 5: the push's stands.
    store.begin_resync ("a");
    store.record_pushes ("a", pushes ({ { 3, alarm (5, '2') }, { 4, alarm (2, '2') } }));
    store.resynced ("a", rows ({ alarm (1), alarm (5, '1') }));
    EXPECT_EQ (store.end_resync ("a", true).absent, 0);
    EXPECT_EQ (kinds (path, before), (std::vector<std::string>{ "push:5", "push:2" }));
    const auto stored = store.alarms ("a");
    ASSERT_EQ (stored.size (), 3u);
    // Rows are ordered by Csn: 1, 2, 5, so index 2 is alarm 5. Level "2" came with the push and
    // "1" with the query; the older reading neither replaced the row nor logged a changed event.
    EXPECT_EQ (stored[2].level, "2");
    EXPECT_EQ (store.alarms ("b").size (), 1u);
  }

  TEST (CollectorStore, NamesAreBoundNotSpliced)
  {
    TempDir dir;
    const auto path = dir.file ("c.db");
    Store store (path);
    // Pasted into an SQL text, this name would close the string and drop the table. Bound as a
    // value it is only an odd server name, and the alarm stored under it can be read back.
    const std::string hostile = "x'); DROP TABLE alarms; --";
    store.record_pushes (hostile, pushes ({ { 1, alarm (1) } }));
    // The session is filled by position: the third value is read back as logins and the last as
    // last_error, so the order of the members matters here.
    store.save_session ({ hostile, "up", 1, 0, 5, 0, 0, "it's \"quoted\"" });
    EXPECT_EQ (store.alarms (hostile).size (), 1u);
    EXPECT_EQ (store.session (hostile).last_error, "it's \"quoted\"");
    EXPECT_EQ (store.session (hostile).logins, 1);
  }

  TEST (CollectorStore, EventLogKeepsPositionsAndSeqOnlyGrows)
  {
    TempDir dir;
    const auto path = dir.file ("c.db");
    Store store (path);
    store.record_pushes ("a", pushes ({ { 1, alarm (1) }, { 2, alarm (2) }, { 3, alarm (3) } }));
    EventLog log (path);
    // A sink that has no position stored yet is answered with 0, that is, it has the whole log
    // before it.
    EXPECT_EQ (log.position ("jsonl", 0), 0);
    ASSERT_EQ (log.after (0, 2).size (), 2u);
    EXPECT_EQ (log.after (2, 10).at (0).seq, 3);
    log.set_position ("jsonl", 3);
    log.set_position ("nats", 1);
    // The answer is the lowest position among the named sinks: 3 and 1 give 1. A sink without a
    // position counts as 0, so one that was just added holds back trimming until it has caught up.
    EXPECT_EQ (log.delivered_by_all ({ "jsonl", "nats" }), 1);
    EXPECT_EQ (log.delivered_by_all ({ "jsonl", "new-sink" }), 0);
    // Trimming includes the given seq: 1, 2 and 3 all go.
    store.trim_events (3);
    EXPECT_TRUE (log.after (0, 10).empty ());
    store.record_pushes ("a", pushes ({ { 4, alarm (4) } }));
    // Numbering goes on at 4 although the table was empty. If it began again at 1, a sink whose
    // position is 3 would pass over the new events.
    EXPECT_EQ (log.after (0, 10).at (0).seq, 4);
  }

  TEST (CollectorStore, DamagedOrForeignFilesAreRefusedAndLeftAsTheyWere)
  {
    TempDir dir;
    // A good state file with its last pages cut off.
    const auto good = dir.file ("good.db");
    {
      // The block closes the Store before the file is read. In WAL mode recent commits may still
      // be in a separate file, and SQLite moves them into the main one when the last connection
      // closes.
      Store store (good);
      std::vector<Push> many;
      for (int i = 0; i < 2000; ++i)
        many.push_back (Push{ i, alarm_row (alarm (i)) });
      store.record_pushes ("a", many);
    }
    const std::string whole = slurp (good);
    ASSERT_GT (whole.size (), 40000u);
    // A whole page in the middle scribbled over (pages are 16 KiB; 4 KiB in older files).
    std::string corrupted = whole;
    // Integer division rounds down to the start of a page: 100000 bytes give 50000 / 16384 = 3 and
    // so offset 49152. The assertion below keeps the first two pages intact, so the file still has
    // a valid header and has to be found damaged by its content.
    const std::size_t page = 16384, middle = whole.size () / 2 / page * page;
    ASSERT_GT (middle, page);
    for (std::size_t i = middle; i < middle + page && i < whole.size (); ++i)
      corrupted[i] = static_cast<char> (i * 7);
    std::string foreign;
    {
      // A sound SQLite database that even has a table named alarms: neither the file format nor
      // that name is enough to be taken for a collector's state.
      const auto other = dir.file ("other.db");
      Database db (other, true);
      db.exec ("CREATE TABLE alarms (x INTEGER)");
    }
    foreign = slurp (dir.file ("other.db"));
    struct Case
    {
      const char *name;
      std::string content;
      const char *message;
    };
    const Case cases[] = {
      { "text.db", "not a database at all, just some text of a length\n",
        "not an SQLite database" },
      { "cut.db", whole.substr (0, whole.size () / 2), "damaged" },
      { "scribbled.db", corrupted, "damaged" },
      { "foreign.db", foreign, "not a collector's state" },
    };
    for (const auto &c : cases)
      {
        SCOPED_TRACE (c.name);
        const auto path = dir.file (c.name);
        // The unnamed stream is destroyed at the end of the statement, so the bytes are flushed
        // and the file is closed before the Store opens it. Binary mode keeps them unaltered on
        // every platform.
        std::ofstream (path, std::ios::binary) << c.content;
        try
          {
            Store store (path);
            // Reached only if the constructor did not throw.
            ADD_FAILURE () << "opened";
          }
        catch (const StoreError &e)
          {
            const std::string message = e.what ();
            EXPECT_EQ (message.rfind (path + ": ", 0), 0u) << message;
            EXPECT_NE (message.find (c.message), std::string::npos) << message;
            EXPECT_NE (message.find ("left as it is"), std::string::npos) << message;
          }
        // Compared byte for byte, so any write before the refusal would show, even a switch of the
        // journal mode, which SQLite records in the file's header.
        EXPECT_EQ (slurp (path), c.content);
      }
  }

} // namespace

namespace
{
  using namespace collector;
  using collector_test::alarm;
  using collector_test::TempDir;

  // Gives the first column of the first row as text, so numbers are compared as strings such as
  // "2". A query without rows gives an empty string.
  std::string scalar (Database &db, const char *sql)
  {
    Statement s (db, sql);
    return s.step () ? s.text (0) : std::string ();
  }

  TEST (CollectorStore, AFirstVersionStateIsConvertedWithItsAlarmsAndEvents)
  {
    TempDir dir;
    const auto path = dir.file ("c.db");
    const AlarmRow kept = alarm_row (alarm (7, '2'));
    {
      // The layout the first version wrote: the alarms WITHOUT ROWID.
      Database db (path, true);
      // The old layout is written out in plain SQL and not made through Store, so it stays as it
      // is when Store's own layout changes.
      db.exec ("PRAGMA journal_mode = WAL");
      db.exec (R"sql(
CREATE TABLE alarms (server TEXT NOT NULL, csn INTEGER NOT NULL, record TEXT NOT NULL,
  hash TEXT NOT NULL, level TEXT NOT NULL, restore TEXT NOT NULL, confirm TEXT NOT NULL,
  fdn TEXT NOT NULL, first_seen INTEGER NOT NULL, changed INTEGER NOT NULL,
  PRIMARY KEY (server, csn)) WITHOUT ROWID;
CREATE INDEX alarms_state ON alarms (server, restore, confirm, level);
CREATE INDEX alarms_fdn ON alarms (fdn);
CREATE INDEX alarms_changed ON alarms (changed);
CREATE TABLE events (seq INTEGER PRIMARY KEY AUTOINCREMENT, time INTEGER NOT NULL,
  server TEXT NOT NULL, kind TEXT NOT NULL, csn INTEGER NOT NULL, event_id INTEGER,
  hash TEXT NOT NULL, record TEXT NOT NULL);
CREATE TABLE sinks (name TEXT PRIMARY KEY, seq INTEGER NOT NULL);
CREATE TABLE sessions (server TEXT PRIMARY KEY, state TEXT NOT NULL,
  logins INTEGER NOT NULL DEFAULT 0, resyncs INTEGER NOT NULL DEFAULT 0, last_login INTEGER,
  last_resync INTEGER, last_event INTEGER, last_error TEXT);
PRAGMA application_id = 1413893443;
PRAGMA user_version = 1;
)sql");
      // The server and the last two columns, first_seen 5 and changed 6, are fixed in the text;
      // the seven placeholders between them are bound in the order of the table's columns.
      Statement a (db, "INSERT INTO alarms VALUES ('a', ?, ?, ?, ?, ?, ?, ?, 5, 6)");
      a.bind (1, kept.csn).bind (2, kept.record).bind (3, kept.hash).bind (4, kept.level);
      a.bind (5, kept.restore).bind (6, kept.confirm).bind (7, kept.fdn).run ();
      db.exec ("INSERT INTO events (time, server, kind, csn, event_id, hash, record) "
               "VALUES (5, 'a', 'push', 7, 1, 'h', '{}')");
      db.exec ("INSERT INTO sinks VALUES ('jsonl', 1)");
    }
    Store store (path);
    const auto stored = store.alarms ("a");
    ASSERT_EQ (stored.size (), 1u);
    EXPECT_EQ (stored[0].record, kept.record);
    EXPECT_EQ (stored[0].level, "2");
    EXPECT_EQ (store.last_seq (), 1);
    // Known as it was: the same record pushed again is no event; the log goes on at 2.
    EXPECT_EQ (store.record_pushes ("a", { Push{ 2, kept } }), 0u);
    // Alarm 8 is new and gets seq 2: the conversion has to carry over the old event and the point
    // the numbering had reached.
    EXPECT_EQ (store.record_pushes ("a", { Push{ 3, alarm_row (alarm (8)) } }), 1u);
    EXPECT_EQ (store.last_seq (), 2);
    Database db (path, false);
    EXPECT_EQ (scalar (db, "PRAGMA user_version"), "2");
    // sqlite_master keeps the text of the CREATE statement, so a table still in the old form would
    // show the words WITHOUT ROWID here.
    const std::string table = scalar (db, "SELECT sql FROM sqlite_master WHERE name = 'alarms'");
    EXPECT_EQ (table.find ("WITHOUT ROWID"), std::string::npos) << table;
    // SQLite cannot change a WITHOUT ROWID table into an ordinary one in place. The alarms have to
    // move to a new table, and indexes do not move with them, so all three must be made again.
    EXPECT_EQ (scalar (db, "SELECT count(*) FROM sqlite_master WHERE type = 'index' AND name IN "
                           "('alarms_state', 'alarms_fdn', 'alarms_changed')"),
               "3");
    EXPECT_EQ (scalar (db, "SELECT seq FROM sinks WHERE name = 'jsonl'"), "1");
    EXPECT_EQ (scalar (db, "PRAGMA integrity_check"), "ok");
  }

  TEST (CollectorStore, ANewStateIsInWalModeWithLargePages)
  {
    TempDir dir;
    const auto path = dir.file ("c.db");
    Store store (path);
    Database db (path, false);
    // Both settings are stored in the file, so a second connection can read them. The order in
    // which they are made matters: SQLite does not change the page size of a database that is
    // already in WAL mode.
    EXPECT_EQ (scalar (db, "PRAGMA page_size"), "16384");
    EXPECT_EQ (scalar (db, "PRAGMA journal_mode"), "wal");
  }

  TEST (CollectorStore, EachCommitHandsOnItsEventsInOrderAndARolledBackOneNothing)
  {
    TempDir dir;
    const auto path = dir.file ("c.db");
    Store store (path);
    std::vector<SharedBatch> handed;
    store.on_committed ([&] (SharedBatch b) { handed.push_back (std::move (b)); });
    store.record_pushes ("a",
                         { Push{ 1, alarm_row (alarm (1)) }, Push{ 2, alarm_row (alarm (2)) } });
    store.record_pushes ("a", { Push{ 3, alarm_row (alarm (1)) } }); // unchanged: no event
    store.begin_resync ("a");
    store.resynced ("a", { alarm_row (alarm (3)) });
    store.end_resync ("a", true); // 1 and 2 absent
    // Five events in three batches: the pushes of 1 and 2 together, then new 3 from resynced (),
    // then the absences of 1 and 2 from end_resync (). The unchanged push gave no batch at all,
    // not an empty one.
    ASSERT_EQ (handed.size (), 3u);
    // What the log holds, event for event.
    EventLog log (path);
    const auto logged = log.after (0, 100);
    std::vector<Event> all;
    // Joined in the order they were handed over, without sorting, so a batch given out of turn
    // would fail the comparison of seq below.
    for (const auto &b : handed)
      all.insert (all.end (), b->begin (), b->end ());
    ASSERT_EQ (all.size (), logged.size ());
    for (std::size_t i = 0; i < all.size (); ++i)
      {
        EXPECT_EQ (all[i].seq, logged[i].seq);
        EXPECT_EQ (all[i].time, logged[i].time);
        EXPECT_EQ (all[i].server, logged[i].server);
        EXPECT_EQ (all[i].kind, logged[i].kind);
        EXPECT_EQ (all[i].csn, logged[i].csn);
        EXPECT_EQ (all[i].has_event_id, logged[i].has_event_id);
        EXPECT_EQ (all[i].event_id, logged[i].event_id);
        EXPECT_EQ (all[i].hash, logged[i].hash);
        EXPECT_EQ (all[i].record, logged[i].record);
      }
    // A round that fails after it logged an event (a trigger refuses the next one) is
    // rolled back and hands on nothing; the next one hands on only its own.
    Database other (path, false);
    // The insert for alarm 8 succeeds and the one for 9 fails. ABORT undoes only the failing
    // statement, so the event of alarm 8 disappears only if the Store rolls back the whole round.
    other.exec ("CREATE TRIGGER refuse AFTER INSERT ON events WHEN NEW.csn = 9 "
                "BEGIN SELECT RAISE (ABORT, 'refused'); END");
    EXPECT_THROW (store.record_pushes (
                    "a", { Push{ 4, alarm_row (alarm (8)) }, Push{ 5, alarm_row (alarm (9)) } }),
                  StoreError);
    other.exec ("DROP TRIGGER refuse");
    EXPECT_EQ (handed.size (), 3u);
    store.record_pushes ("a", { Push{ 6, alarm_row (alarm (10)) } });
    ASSERT_EQ (handed.size (), 4u);
    ASSERT_EQ (handed.back ()->size (), 1u);
    EXPECT_EQ (handed.back ()->front ().csn, 10);
    // The log held seq 1 to 5, so this is 6. The number taken by alarm 8 was given back by the
    // rollback, and the log has no gap.
    EXPECT_EQ (handed.back ()->front ().seq, all.back ().seq + 1);
  }

  TEST (CollectorStore, NotedPositionsAreWrittenWithTheNextRoundAndNeverGoBack)
  {
    TempDir dir;
    const auto path = dir.file ("c.db");
    Store store (path);
    EventLog log (path);
    store.note_position ("jsonl", 5);
    // A note is only held in memory at first; the file still has no position for the sink.
    EXPECT_EQ (log.position ("jsonl", 0), 0);
    store.record_pushes ("a", { Push{ 1, alarm_row (alarm (1)) } });
    // The round that stored the push wrote the note as well, without a call to save_positions ().
    EXPECT_EQ (log.position ("jsonl", 0), 5);
    store.note_position ("jsonl", 9);
    store.note_position ("jsonl", 7); // an older note does not take it back
    store.note_position ("nats", 2);
    // Writes the notes without waiting for a push. Of the notes 9 and 7 for one sink, the higher
    // is kept.
    store.save_positions ();
    EXPECT_EQ (log.position ("jsonl", 0), 9);
    EXPECT_EQ (log.position ("nats", 0), 2);
    // Here the lower note comes after the higher one was written, so it has to lose against the
    // saved position too, and not just against another waiting note.
    store.note_position ("nats", 1);
    store.save_positions ();
    EXPECT_EQ (log.position ("nats", 0), 2);
  }

} // namespace

namespace
{
  using collector::DigestMap;

  /// The same operations on a DigestMap and on a std::unordered_map give the same contents.
  void
  expect_same (const DigestMap &map, const std::unordered_map<std::int32_t, std::uint64_t> &model)
  {
    // A failed ASSERT leaves only this helper, which must return void for that; the calling test
    // goes on.
    ASSERT_EQ (map.size (), model.size ());
    for (const auto &[csn, digest] : model)
      {
        const std::uint64_t *found = map.find (csn);
        ASSERT_NE (found, nullptr) << csn;
        EXPECT_EQ (*found, digest) << csn;
      }
    std::size_t seen = 0;
    // Checks the other direction: at () throws for a Csn the model does not have, and the count
    // shows whether an entry was passed over or visited twice.
    map.for_each ([&] (std::int32_t csn, std::uint64_t digest) {
      ++seen;
      EXPECT_EQ (model.at (csn), digest) << csn;
    });
    EXPECT_EQ (seen, model.size ());
  }

  TEST (CollectorDigestMap, KeepsWhatAMapKeepsThroughSetsErasesAndGrowth)
  {
    struct Case
    {
      const char *name;
      std::int32_t range; // Csns drawn from [-range/2, range/2): few, many collisions, runs
      int operations;
    };
    const Case cases[] = {
      { "a few Csns, mostly overwritten and erased", 40, 5000 },
      { "many Csns, growing", 1 << 20, 60000 },
      { "negative and positive around zero", 1000, 20000 },
    };
    for (const auto &c : cases)
      {
        SCOPED_TRACE (c.name);
        // A fixed seed makes the same sequence on every run, so a failure can be repeated.
        std::mt19937 random (12345);
        DigestMap map;
        std::unordered_map<std::int32_t, std::uint64_t> model;
        for (int i = 0; i < c.operations; ++i)
          {
            // The remainder is taken unsigned and then shifted down: a range of 40 gives 0 to 39
            // and so Csns from -20 to 19.
            const std::int32_t csn =
              static_cast<std::int32_t> (random () % static_cast<std::uint32_t> (c.range))
              - c.range / 2;
            // About one operation in three erases, often a Csn that is not there, so the result
            // has to be false as often as the model erases nothing.
            if (random () % 3 == 0)
              EXPECT_EQ (map.erase (csn), model.erase (csn) == 1) << csn;
            else
              {
                const std::uint64_t digest = random ();
                map.set (csn, digest);
                model[csn] = digest;
              }
          }
        expect_same (map, model);
        // Emptied in the order it was filled: every probe chain shortened on the way.
        std::vector<std::int32_t> csns;
        // The Csns are copied first because erasing from the model while walking it would
        // invalidate the iterator. Their order is that of the unordered_map's own walk.
        for (const auto &entry : model)
          csns.push_back (entry.first);
        for (const std::int32_t csn : csns)
          {
            ASSERT_TRUE (map.erase (csn));
            model.erase (csn);
            // A full comparison costs time in proportion to the size, so it is made only when the
            // size is a multiple of 97, which includes the empty map at the end.
            if (model.size () % 97 == 0)
              expect_same (map, model);
          }
        EXPECT_EQ (map.size (), 0u);
        // The condition covers a model that ended up empty, where csns[0] would not exist.
        EXPECT_EQ (map.find (csns.empty () ? 0 : csns[0]), nullptr);
      }
    // A run of Csns, as a server numbers its alarms: all found after the table grew.
    DigestMap run;
    // The digest is three times the Csn, so an entry that ended up under the wrong key while the
    // table grew shows at once.
    for (std::int32_t csn = 1; csn <= 100000; ++csn)
      run.set (csn, static_cast<std::uint64_t> (csn) * 3);
    for (std::int32_t csn = 1; csn <= 100000; csn += 7)
      ASSERT_EQ (*run.find (csn), static_cast<std::uint64_t> (csn) * 3);
    // The neighbours on both sides of the run were never set and must not be found.
    EXPECT_EQ (run.find (0), nullptr);
    EXPECT_EQ (run.find (100001), nullptr);
  }

} // namespace
