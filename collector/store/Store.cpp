#include "Store.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <cassert>
#include <cerrno>
#include <chrono>
#include <cstring>

#include "Schema.h"

namespace collector
{

  std::int64_t now_ms ()
  {
    using namespace std::chrono;
    return duration_cast<milliseconds> (system_clock::now ().time_since_epoch ()).count ();
  }

  /// Forgets what is cached of a server unless the transaction it stands beside committed:
  /// a rolled back transaction leaves the cache ahead of the file.
  class Store::CacheGuard
  {
  public:
    CacheGuard (Store &store, const std::string &server) : store_ (store), server_ (server) {}
    ~CacheGuard ()
    {
      if (done_)
        return;
      store_.digests_.erase (server_);
      store_.forget_logged ();
    }
    void done () { done_ = true; }

  private:
    Store &store_;
    const std::string &server_;
    bool done_ = false;
  };

  Store::Store (const std::string &path) : db_ (path, true), maintenance_ (path, false)
  {
    prepare_schema (db_);
    // A push is answered once its round is committed, and FULL syncs the log at each commit,
    // so an answered push survives a power cut too, not only a crash of the process (NORMAL).
    // Group commit makes that one sync per round, not per batch.
    // The log is synced by sync_log after the commit, outside the lock, so that the next
    // round is written meanwhile; SQLite's own sync (FULL) would be in the commit. Without
    // the log's file to sync, FULL.
    wal_fd_ = ::open ((path + "-wal").c_str (), O_RDWR | O_CLOEXEC);
    db_.exec (wal_fd_ >= 0 ? "PRAGMA synchronous = NORMAL" : "PRAGMA synchronous = FULL");
    // The indexes of the alarms stay in memory (16 MiB), not the records.
    db_.exec ("PRAGMA cache_size = -16384");
    {
      Statement size (db_, "PRAGMA page_size");
      page_size_ = size.step () ? size.integer (0) : 4096;
    }
    upsert_ = std::make_unique<Statement> (
      db_, "INSERT INTO alarms (server, csn, record, hash, level, restore, confirm, fdn, "
           "first_seen, changed) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?9) "
           "ON CONFLICT (server, csn) DO UPDATE SET record = ?3, hash = ?4, level = ?5, "
           "restore = ?6, confirm = ?7, fdn = ?8, changed = ?9");
    log_ = std::make_unique<Statement> (
      db_, "INSERT INTO events (time, server, kind, csn, event_id, hash, record) "
           "VALUES (?, ?, ?, ?, ?, ?, ?)");
    last_seq_ = std::make_unique<Statement> (db_, "SELECT coalesce (max (seq), 0) FROM events");
    delete_alarm_ = std::make_unique<Statement> (
      db_, "DELETE FROM alarms WHERE server = ? AND csn = ? RETURNING record, hash");
    set_position_ = std::make_unique<Statement> (
      db_, "INSERT INTO sinks (name, seq) VALUES (?1, ?2) ON CONFLICT (name) DO UPDATE SET "
           "seq = max (seq, ?2)");
    // In place of the checkpoint the committing connection would run itself (and its
    // fsyncs in the commit of a round), the checkpointer is asked for one.
    sqlite3_wal_hook (db_.handle (), &Store::committed, this);
    checkpointer_ = std::thread ([this] { checkpoints (); });
  }

  Store::~Store ()
  {
    {
      std::lock_guard<std::mutex> lock (checkpoint_mutex_);
      stopping_ = true;
    }
    checkpoint_wanted_.notify_all ();
    checkpointer_.join ();
    if (wal_fd_ >= 0)
      ::close (wal_fd_);
  }

  void Store::sync_log ()
  {
    if (wal_fd_ >= 0 && ::fdatasync (wal_fd_) != 0)
      throw StoreError (path () + "-wal: " + std::strerror (errno));
  }

  int Store::committed (void *self, sqlite3 *, const char *, int pages)
  {
    auto *store = static_cast<Store *> (self);
    const std::int64_t bytes = std::int64_t{ pages } * store->page_size_;
    if (bytes < (8 << 20))
      return SQLITE_OK;
    // The log starts again from its beginning only after a checkpoint that ends between two
    // commits, which the checkpointer never manages while rounds follow each other: past
    // 128 MiB the writer checkpoints itself, most of the log copied already by then.
    if (bytes >= (128 << 20))
      {
        sqlite3_wal_checkpoint_v2 (store->db_.handle (), nullptr, SQLITE_CHECKPOINT_PASSIVE,
                                   nullptr, nullptr);
        return SQLITE_OK;
      }
    {
      std::lock_guard<std::mutex> lock (store->checkpoint_mutex_);
      store->checkpoint_due_ = true;
    }
    store->checkpoint_wanted_.notify_one ();
    return SQLITE_OK;
  }

  void Store::checkpoints ()
  {
    std::unique_lock<std::mutex> lock (checkpoint_mutex_);
    for (;;)
      {
        checkpoint_wanted_.wait (lock, [this] { return checkpoint_due_ || stopping_; });
        if (stopping_)
          return;
        checkpoint_due_ = false;
        lock.unlock ();
        std::string error;
        try
          {
            maintenance_.exec ("PRAGMA wal_checkpoint (PASSIVE)");
          }
        catch (const StoreError &e)
          {
            error = e.what ();
          }
        lock.lock ();
        if (!error.empty ())
          checkpoint_error_ = error;
      }
  }

  DigestMap &Store::digests (const std::string &server)
  {
    auto it = digests_.find (server);
    if (it != digests_.end ())
      return it->second;
    auto &known = digests_[server];
    Statement s (db_, "SELECT csn, hash FROM alarms WHERE server = ?");
    s.bind (1, server);
    while (s.step ())
      known.set (static_cast<std::int32_t> (s.integer (0)), digest_value (s.text (1)));
    return known;
  }

  void Store::upsert (const std::string &server, const AlarmRow &a, std::int64_t now)
  {
    upsert_->bind_static (1, server).bind (2, a.csn).bind_static (3, a.record);
    upsert_->bind_static (4, a.hash).bind_static (5, a.level).bind_static (6, a.restore);
    upsert_->bind_static (7, a.confirm).bind_static (8, a.fdn);
    upsert_->bind (9, now).run ();
    digests (server).set (a.csn, digest_value (a.hash));
  }

  namespace
  {
    Event event_of (const std::string &server, const char *kind, const AlarmRow &a,
                    const std::int32_t *event_id)
    {
      Event e;
      e.server = server;
      e.kind = kind;
      e.csn = a.csn;
      e.has_event_id = event_id != nullptr;
      e.event_id = event_id ? *event_id : 0;
      e.hash = a.hash;
      e.record = a.record;
      return e;
    }
  } // namespace

  void Store::log (const std::string &server, const char *kind, const AlarmRow &a,
                   const std::int32_t *event_id, std::int64_t now, Event *prepared)
  {
    // The texts outlive the statement's run: bound without a copy.
    log_->bind (1, now).bind_static (2, server).bind_static (3, kind).bind (4, a.csn);
    if (event_id)
      log_->bind (5, *event_id);
    else
      log_->bind_null (5);
    log_->bind_static (6, a.hash).bind_static (7, a.record).run ();
    logged_seq_ = sqlite3_last_insert_rowid (db_.handle ());
    if (!on_committed_)
      return;
    if (!committing_)
      committing_ = std::make_shared<EventBatch> ();
    Event e = prepared ? std::move (*prepared) : event_of (server, kind, a, event_id);
    e.seq = logged_seq_;
    e.time = now;
    assert (committing_->empty () || committing_->back ().seq < e.seq);
    committing_->push_back (std::move (e));
  }

  void Store::on_committed (std::function<void (SharedBatch)> f)
  {
    std::lock_guard<std::mutex> lock (mutex_);
    std::lock_guard<std::mutex> hand (hand_off_mutex_);
    hand_off_ = static_cast<bool> (f);
    on_committed_ = std::move (f);
    committing_.reset ();
  }

  void Store::forget_logged ()
  {
    logged_seq_ = 0;
    committing_.reset ();
  }

  std::uint64_t Store::notify (std::unique_lock<std::mutex> &lock, bool synced)
  {
    std::lock_guard<std::mutex> hand (hand_off_mutex_);
    const std::uint64_t commit = ++commits_;
    unsynced_.push_back (
      { commit, on_committed_ ? std::move (committing_) : nullptr, logged_seq_ });
    committing_.reset ();
    logged_seq_ = 0;
    lock.unlock ();
    if (synced)
      hand_off_through (commit);
    return commit;
  }

  void Store::hand_off_through (std::uint64_t commit)
  {
    // In the order of the commits: a sync covers every commit before it too.
    while (!unsynced_.empty () && unsynced_.front ().commit <= commit)
      {
        Unsynced u = std::move (unsynced_.front ());
        unsynced_.pop_front ();
        if (u.events && on_committed_)
          on_committed_ (std::move (u.events));
        if (u.seq && on_logged_)
          on_logged_ (u.seq);
      }
  }

  void Store::synced (std::uint64_t commit)
  {
    std::lock_guard<std::mutex> hand (hand_off_mutex_);
    hand_off_through (commit);
  }

  void Store::note_position (const std::string &sink, std::int64_t seq)
  {
    std::lock_guard<std::mutex> lock (positions_mutex_);
    std::int64_t &kept = positions_[sink];
    kept = std::max (kept, seq);
  }

  void Store::write_positions ()
  {
    std::unordered_map<std::string, std::int64_t> noted;
    {
      std::lock_guard<std::mutex> lock (positions_mutex_);
      noted.swap (positions_);
    }
    for (const auto &[sink, seq] : noted)
      set_position_->bind (1, sink).bind (2, seq).run ();
  }

  void Store::save_positions ()
  {
    std::lock_guard<std::mutex> lock (mutex_);
    {
      std::lock_guard<std::mutex> noted (positions_mutex_);
      if (positions_.empty ())
        return;
    }
    Transaction t (db_);
    write_positions ();
    t.commit ();
  }

  struct Store::Waiting
  {
    const std::string &server;
    const std::vector<Push> &pushes;
    std::vector<Event> events; // the pushes as events, but for seq and time; empty: no one
                               // takes them
    std::size_t logged = 0;
    bool taken = false; // into a round
    std::exception_ptr error;
    bool done = false;
  };

  std::size_t Store::record_pushes (const std::string &server, const std::vector<Push> &pushes)
  {
    Waiting mine{ server, pushes, {}, 0, false, nullptr, false };
    // Made here, on the caller's thread, not in the round, which one thread writes for all.
    if (hand_off_)
      {
        mine.events.reserve (pushes.size ());
        for (const Push &p : pushes)
          mine.events.push_back (event_of (server, "push", p.alarm, &p.event_id));
      }
    std::unique_lock<std::mutex> lock (queue_mutex_);
    queue_.push_back (&mine);
    while (!mine.done)
      {
        if (writing_ || mine.taken)
          {
            round_done_.wait (lock);
            continue;
          }
        // No round is being written: this caller writes all that waits, its own batch too.
        std::vector<Waiting *> round;
        round.swap (queue_);
        for (Waiting *w : round)
          w->taken = true;
        writing_ = true;
        lock.unlock ();
        const std::uint64_t commit = write_round (round);
        lock.lock ();
        // The next round is written while this one's log is synced.
        writing_ = false;
        round_done_.notify_all ();
        lock.unlock ();
        std::exception_ptr unsynced;
        try
          {
            sync_log ();
            // The sinks see only what is on disk: an event a power cut undid would come
            // again under the same seq.
            synced (commit);
          }
        catch (...)
          {
            unsynced = std::current_exception ();
          }
        lock.lock ();
        for (Waiting *w : round)
          {
            if (unsynced && !w->error)
              w->error = unsynced;
            w->done = true;
          }
        round_done_.notify_all ();
      }
    if (mine.error)
      std::rethrow_exception (mine.error);
    return mine.logged;
  }

  std::uint64_t Store::write_round (const std::vector<Waiting *> &round)
  {
    assert (!round.empty ());
    std::unique_lock<std::mutex> lock (mutex_);
    try
      {
        const std::int64_t now = now_ms ();
        Transaction t (db_);
        for (Waiting *w : round)
          w->logged = record_batch (w->server, w->pushes, w->events, now);
        write_positions ();
        t.commit ();
      }
    catch (...)
      {
        // Rolled back: what is cached of these servers is ahead of the file, and no batch
        // of the round was recorded.
        for (Waiting *w : round)
          {
            digests_.erase (w->server);
            w->logged = 0;
            w->error = std::current_exception ();
          }
        forget_logged ();
      }
    return notify (lock, false);
  }

  std::size_t Store::record_batch (const std::string &server, const std::vector<Push> &pushes,
                                   std::vector<Event> &events, std::int64_t now)
  {
    assert (events.empty () || events.size () == pushes.size ());
    std::size_t logged = 0;
    auto resync = resyncs_.find (server);
    auto &known = digests (server);
    for (std::size_t i = 0; i < pushes.size (); ++i)
      {
        const Push &p = pushes[i];
        if (resync != resyncs_.end ())
          resync->second.pushed.insert (p.alarm.csn);
        const std::uint64_t *stored = known.find (p.alarm.csn);
        if (stored && *stored == digest_value (p.alarm.hash))
          continue;
        upsert (server, p.alarm, now);
        log (server, "push", p.alarm, &p.event_id, now, events.empty () ? nullptr : &events[i]);
        ++logged;
      }
    return logged;
  }

  void Store::begin_resync (const std::string &server)
  {
    std::lock_guard<std::mutex> lock (mutex_);
    Resync r;
    r.known = digests (server);
    resyncs_[server] = std::move (r);
  }

  void Store::resynced (const std::string &server, const std::vector<AlarmRow> &alarms)
  {
    std::unique_lock<std::mutex> lock (mutex_);
    {
      auto it = resyncs_.find (server);
      assert (it != resyncs_.end () && "resynced outside begin_resync/end_resync");
      Resync &r = it->second;
      const std::int64_t now = now_ms ();
      Transaction t (db_);
      CacheGuard guard (*this, server);
      for (const AlarmRow &a : alarms)
        {
          ++r.outcome.found;
          r.seen.insert (a.csn);
          // The subscription is made before the query, so a push that came meanwhile is
          // newer than what the query read for its Csn: the push's record stands.
          if (r.pushed.count (a.csn))
            continue;
          auto &known = digests (server);
          const std::uint64_t *stored = known.find (a.csn);
          if (stored && *stored == digest_value (a.hash))
            continue;
          const bool fresh = !stored;
          upsert (server, a, now);
          log (server, fresh ? "new" : "changed", a, nullptr, now);
          ++(fresh ? r.outcome.fresh : r.outcome.changed);
        }
      t.commit ();
      guard.done ();
      sync_log ();
    }
    notify (lock, true);
  }

  ResyncOutcome Store::end_resync (const std::string &server, bool complete)
  {
    ResyncOutcome outcome;
    std::unique_lock<std::mutex> lock (mutex_);
    {
      auto it = resyncs_.find (server);
      if (it == resyncs_.end ())
        return outcome;
      Resync r = std::move (it->second);
      resyncs_.erase (it);
      outcome = r.outcome;
      if (complete)
        {
          const std::int64_t now = now_ms ();
          Transaction t (db_);
          CacheGuard guard (*this, server);
          // In the order of their Csns.
          std::vector<std::int32_t> gone;
          r.known.for_each ([&] (std::int32_t csn, std::uint64_t) {
            if (!r.seen.count (csn) && !r.pushed.count (csn))
              gone.push_back (csn);
          });
          std::sort (gone.begin (), gone.end ());
          for (const std::int32_t csn : gone)
            {
              delete_alarm_->bind (1, server).bind (2, csn);
              if (!delete_alarm_->step ())
                continue; // already gone
              AlarmRow last;
              last.csn = csn;
              last.record = delete_alarm_->text (0);
              last.hash = delete_alarm_->text (1);
              delete_alarm_->reset ();
              digests (server).erase (csn);
              log (server, "absent", last, nullptr, now);
              ++outcome.absent;
            }
          t.commit ();
          guard.done ();
          sync_log ();
        }
    }
    notify (lock, true);
    return outcome;
  }

  std::vector<AlarmRow> Store::alarms (const std::string &server)
  {
    std::lock_guard<std::mutex> lock (mutex_);
    Statement s (db_, "SELECT csn, record, hash, level, restore, confirm, fdn FROM alarms "
                      "WHERE server = ? ORDER BY csn");
    s.bind (1, server);
    std::vector<AlarmRow> out;
    while (s.step ())
      {
        AlarmRow a;
        a.csn = static_cast<std::int32_t> (s.integer (0));
        a.record = s.text (1);
        a.hash = s.text (2);
        a.level = s.text (3);
        a.restore = s.text (4);
        a.confirm = s.text (5);
        a.fdn = s.text (6);
        out.push_back (std::move (a));
      }
    return out;
  }

  std::int64_t Store::last_seq ()
  {
    std::lock_guard<std::mutex> lock (mutex_);
    last_seq_->reset ();
    last_seq_->step ();
    const std::int64_t seq = last_seq_->integer (0);
    last_seq_->reset ();
    return seq;
  }

  void Store::save_session (const SessionRow &row)
  {
    std::lock_guard<std::mutex> lock (mutex_);
    Statement s (db_, "INSERT OR REPLACE INTO sessions (server, state, logins, resyncs, "
                      "last_login, last_resync, last_event, last_error) "
                      "VALUES (?, ?, ?, ?, ?, ?, ?, ?)");
    s.bind (1, row.server).bind (2, row.state).bind (3, row.logins).bind (4, row.resyncs);
    s.bind (5, row.last_login).bind (6, row.last_resync).bind (7, row.last_event);
    s.bind (8, row.last_error).run ();
  }

  SessionRow Store::session (const std::string &server)
  {
    std::lock_guard<std::mutex> lock (mutex_);
    Statement s (db_, "SELECT state, logins, resyncs, last_login, last_resync, last_event, "
                      "last_error FROM sessions WHERE server = ?");
    s.bind (1, server);
    SessionRow row;
    row.server = server;
    if (s.step ())
      {
        row.state = s.text (0);
        row.logins = s.integer (1);
        row.resyncs = s.integer (2);
        row.last_login = s.integer (3);
        row.last_resync = s.integer (4);
        row.last_event = s.integer (5);
        row.last_error = s.text (6);
      }
    return row;
  }

  void Store::checkpoint ()
  {
    std::string error;
    {
      std::lock_guard<std::mutex> lock (checkpoint_mutex_);
      error.swap (checkpoint_error_);
      checkpoint_due_ = true;
    }
    checkpoint_wanted_.notify_one ();
    if (!error.empty ())
      throw StoreError (error);
  }

  void Store::trim_events (std::int64_t delivered)
  {
    std::lock_guard<std::mutex> lock (mutex_);
    Statement s (db_, "DELETE FROM events WHERE seq <= ?");
    s.bind (1, delivered).run ();
  }

} // namespace collector
