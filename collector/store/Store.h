// The collector's state: the current alarms of every server, the event log the sinks are
// fed from, and what is known of each session, in one SQLite file. Every method is safe to
// call from any thread (one lock around one connection). Pushed batches are committed in
// groups: the batches of all servers that wait while one round is written go into the next
// round, one transaction (and one sync of the log) for them all; record_pushes returns once
// the transaction holding its batch is on disk.
//
// Reconciliation: between begin_resync and end_resync a server's alarms are compared with
// what the state held of it. A new or changed record is logged as "new" or "changed", an
// unchanged one not at all (also after a restart: the digests are in the file); when the
// resynchronisation was complete, each alarm it did not return and no push touched meanwhile
// leaves the table and is logged once as "absent". A push during the resynchronisation is
// newer than what the query read for its Csn (the subscription comes first), so it stands.
#ifndef TOVUFM_COLLECTOR_STORE_H
#define TOVUFM_COLLECTOR_STORE_H

#include <atomic>
#include <condition_variable>
#include <deque>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "AlarmRow.h"
#include "DigestMap.h"
#include "Event.h"
#include "Sqlite.h"

namespace collector
{

  struct Push
  {
    std::int32_t event_id = 0;
    AlarmRow alarm;
  };

  struct ResyncOutcome
  {
    long found = 0;
    long fresh = 0; // new to the state
    long changed = 0;
    long absent = 0; // complete resynchronisations only
  };

  struct SessionRow
  {
    std::string server;
    std::string state;
    std::int64_t logins = 0;
    std::int64_t resyncs = 0;
    std::int64_t last_login = 0; // 0: never
    std::int64_t last_resync = 0;
    std::int64_t last_event = 0;
    std::string last_error;
  };

  class Store
  {
  public:
    /// Opens or creates the state at @a path; raises StoreError for a file that is damaged or
    /// not ours, which it never changes.
    explicit Store (const std::string &path);
    ~Store ();

    const std::string &path () const { return db_.path (); }

    /// Called with the last seq after each commit that logged events, once it is synced.
    void on_logged (std::function<void (std::int64_t)> f)
    {
      std::lock_guard<std::mutex> hand (hand_off_mutex_);
      on_logged_ = std::move (f);
    }
    /// Called with the events of each commit that logged any, once it is synced, in the
    /// order of the commits (under a lock: it must only hand them on, never call back),
    /// so that the sinks are fed from memory instead of reading back what was just written.
    void on_committed (std::function<void (SharedBatch)> f);

    /// Keeps @a seq as @a sink's position, written with the next round (or by
    /// save_positions): a feeder saving its own would wait for the writer's lock. A position
    /// saved late only means events delivered again after a crash.
    void note_position (const std::string &sink, std::int64_t seq);
    /// Writes the positions noted since the last round. Called every second or so, and at
    /// the end.
    void save_positions ();

    /// Stores each pushed alarm and logs it, in the transaction of the next round, and
    /// returns once that is committed; a push whose record is the one already stored (the
    /// same alarm pushed twice, or pushed after a resync read it) is not logged again.
    /// Returns the events logged; a round that failed raises its error in each caller.
    std::size_t record_pushes (const std::string &server, const std::vector<Push> &pushes);

    void begin_resync (const std::string &server);
    /// Alarms the resynchronisation returned, in any number of calls.
    void resynced (const std::string &server, const std::vector<AlarmRow> &alarms);
    ResyncOutcome end_resync (const std::string &server, bool complete);

    std::vector<AlarmRow> alarms (const std::string &server);
    std::int64_t last_seq ();

    void save_session (const SessionRow &row);
    SessionRow session (const std::string &server);

    /// Deletes the events every sink has delivered (seq <= @a delivered).
    void trim_events (std::int64_t delivered);

    /// Asks for the write-ahead log to be copied into the database file. That is done on a
    /// thread and a connection of its own, so that its fsyncs never hold up a push, also
    /// whenever a commit leaves more than 4 MiB of log. Raises, once, the error the last
    /// checkpoint failed with. Called every second or so by the owner.
    void checkpoint ();

  private:
    class CacheGuard;
    struct Waiting; // a pushed batch and what became of it
    struct Resync
    {
      DigestMap known;                         // csn -> digest, before it began
      std::unordered_set<std::int32_t> seen;   // returned by the resynchronisation
      std::unordered_set<std::int32_t> pushed; // pushed since it began
      ResyncOutcome outcome;
    };

    /// Syncs the write-ahead log: what was committed before is on disk once it returns.
    void sync_log ();
    /// Writes @a round in one transaction, recording the outcome in each batch.
    std::uint64_t write_round (const std::vector<Waiting *> &round);
    /// One batch, within the round's transaction.
    /// @a events: the pushes as events, to be handed on (or empty).
    std::size_t record_batch (const std::string &server, const std::vector<Push> &pushes,
                              std::vector<Event> &events, std::int64_t now);
    void upsert (const std::string &server, const AlarmRow &alarm, std::int64_t now);
    /// @a prepared: the event as handed on, made beforehand (null: made here).
    void log (const std::string &server, const char *kind, const AlarmRow &alarm,
              const std::int32_t *event_id, std::int64_t now, Event *prepared = nullptr);
    /// Csn -> digest of what the file holds of @a server, read once, then kept in step.
    DigestMap &digests (const std::string &server);
    /// Queues what the commit just made logged and unlocks @a lock; hands it on when it is
    /// @a synced already. Returns the commit's number.
    std::uint64_t notify (std::unique_lock<std::mutex> &lock, bool synced);
    /// Hands on what was committed up to @a commit, now synced.
    void synced (std::uint64_t commit);
    /// The same, under hand_off_mutex_.
    void hand_off_through (std::uint64_t commit);
    /// Forgets what was logged in a transaction that rolled back.
    void forget_logged ();
    /// Writes the noted positions within the transaction under way.
    void write_positions ();

    /// The checkpointer's thread.
    void checkpoints ();
    static int committed (void *self, struct sqlite3 *, const char *, int pages);

    Database db_;
    Database maintenance_; // checkpoints, by the checkpointer alone, without the lock
    std::mutex mutex_;
    std::unique_ptr<Statement> upsert_, log_, last_seq_, delete_alarm_;
    // Memory bounded by the current alarms: the digests, not the records.
    std::unordered_map<std::string, DigestMap> digests_;
    std::unordered_map<std::string, Resync> resyncs_;
    std::function<void (std::int64_t)> on_logged_;
    std::int64_t logged_seq_ = 0; // the last seq logged since the last notify
    // What was committed, waiting for its sync to be handed on; on_committed_ and on_logged_
    // are called under hand_off_mutex_, which is taken after mutex_ or alone.
    std::mutex hand_off_mutex_;
    struct Unsynced
    {
      std::uint64_t commit;
      SharedBatch events;
      std::int64_t seq; // the last logged, 0: none
    };
    std::deque<Unsynced> unsynced_;
    std::uint64_t commits_ = 0;
    std::function<void (SharedBatch)> on_committed_;
    std::atomic<bool> hand_off_{ false }; // on_committed_ is set: read without the lock
    std::int64_t page_size_ = 4096;
    std::shared_ptr<EventBatch> committing_; // logged in the transaction under way
    std::unique_ptr<Statement> set_position_;

    std::mutex positions_mutex_;                              // never held while mutex_ is taken
    std::unordered_map<std::string, std::int64_t> positions_; // noted, not yet written

    // The batches waiting for the next round. Never held while mutex_ is taken.
    int wal_fd_ = -1; // the write-ahead log, for sync_log
    std::mutex checkpoint_mutex_;
    std::condition_variable checkpoint_wanted_;
    bool checkpoint_due_ = false;
    bool stopping_ = false;
    std::string checkpoint_error_;
    std::thread checkpointer_; // last: started once everything it uses is there

    std::mutex queue_mutex_;
    std::condition_variable round_done_;
    std::vector<Waiting *> queue_;
    bool writing_ = false; // a caller is writing a round
  };

  /// Unix time now, in milliseconds.
  std::int64_t now_ms ();

} // namespace collector

#endif
