/*
 * Stands between the server sessions and the store: pushed events, resynchronised alarms and
 * session changes come in, are written to the store and counted in the metrics. When the sinks lag
 * too far or a write fails, pushed answers Intake::full and notes the server, and room_again later
 * hands the noted names to the daemon's loop. For each server resync_begin, resync_alarm and
 * resync_end form one sequence, whose result lets deaf name servers whose pushes seem to have
 * stopped. mutex_ guards the maps and problem_; store writes and log calls are made without
 * holding it.
 */
#include "Recorder.h"

#include <chrono>

namespace collector
{
  namespace
  {
    // Resynchronised alarms are written in transactions of this many.
    constexpr std::size_t resync_batch = 500;

    // Milliseconds since the clock's epoch, cut and not rounded: 1.2349 s gives 1234.
    std::int64_t ms (std::chrono::system_clock::time_point t)
    {
      using namespace std::chrono;
      return duration_cast<milliseconds> (t.time_since_epoch ()).count ();
    }
  } // namespace

  Recorder::Recorder (Store &store, Metrics &metrics, long long spool_limit,
                      std::function<std::int64_t ()> undelivered,
                      std::function<void (const std::string &)> log,
                      std::chrono::milliseconds push_grace)
    : store_ (store), metrics_ (metrics), spool_limit_ (spool_limit),
      undelivered_ (std::move (undelivered)), log_ (std::move (log)), push_grace_ (push_grace)
  {
  }

  // Full from the limit itself on: with a limit of 1000000, 999999 waiting events pass and 1000000
  // do not. room_again waits for 500000, and the distance keeps servers from being withdrawn and
  // subscribed in quick turns around one threshold.
  bool Recorder::spool_full ()
  {
    const std::int64_t waiting = undelivered_ ();
    if (waiting < spool_limit_)
      return false;
    // exchange returns the old value, so only the first caller past the limit logs, even with
    // several pushing at once; room_again resets the flag.
    if (!spool_over_.exchange (true))
      log_ ("spool: " + std::to_string (waiting)
            + " events not delivered by the sinks, past spool-limit "
            + std::to_string (spool_limit_)
            + ": withdrawing the subscriptions until they catch up");
    return true;
  }

  void Recorder::store_failed (const std::string &what, const std::exception &e)
  {
    bool first;
    {
      std::lock_guard<std::mutex> lock (mutex_);
      // Only the first failure since problem_ was last empty is logged, so a store that keeps
      // failing does not fill the log. problem_ itself always takes the newest message.
      first = problem_.empty ();
      problem_ = std::string ("state: ") + e.what ();
    }
    if (first)
      log_ (what + ": " + e.what ());
  }

  Intake Recorder::pushed (const std::string &server, const Tovufm::AlarmEventSeq &events)
  {
    if (spool_full ())
      {
        std::lock_guard<std::mutex> lock (mutex_);
        // Each refusal has to be noted, or room_again would not name the server and its
        // subscription would stay withdrawn.
        withdrawn_.insert (server);
        return Intake::full;
      }
    std::vector<Push> batch;
    batch.reserve (events.length ());
    for (CORBA::ULong i = 0; i < events.length (); ++i)
      batch.push_back (Push{ events[i].eventId, alarm_row (events[i].alarm) });
    std::size_t logged;
    try
      {
        // The batch stands or falls as a whole: one exception refuses all of its events.
        logged = store_.record_pushes (server, batch);
      }
    catch (const std::exception &e)
      {
        // Not recorded: refused, so that the resynchronisation after the withdrawal brings
        // them once the state can be written again.
        store_failed ("server " + server + ": pushed events not recorded", e);
        std::lock_guard<std::mutex> lock (mutex_);
        withdrawn_.insert (server);
        return Intake::full;
      }
    const std::int64_t now = now_ms ();
    // Received and logged events are counted apart, since the store reports for itself how many of
    // the batch it logged.
    metrics_.pushed (server, static_cast<std::int64_t> (events.length ()), now);
    metrics_.logged (server, "push", static_cast<std::int64_t> (logged));
    std::lock_guard<std::mutex> lock (mutex_);
    // Changed in memory only. It reaches the store with the next session event that saves the row,
    // which spares a write per push.
    sessions_[server].last_event = now;
    // Counts calls, not events: deaf only asks whether the number has moved.
    ++pushes_[server];
    return Intake::taken;
  }

  void Recorder::resync_begin (const std::string &server)
  {
    try
      {
        store_.begin_resync (server);
      }
    catch (const std::exception &e)
      {
        store_failed ("server " + server + ": resync not recorded", e);
      }
    std::lock_guard<std::mutex> lock (mutex_);
    // Drops what a resync that never reached its end may have left, so that its rows do not mix
    // with the new ones.
    resync_rows_[server].clear ();
  }

  void Recorder::resync_alarm (const std::string &server, const Tovufm::AlmRecord &alarm)
  {
    AlarmRow row = alarm_row (alarm);
    std::vector<AlarmRow> full;
    {
      std::lock_guard<std::mutex> lock (mutex_);
      auto &rows = resync_rows_[server];
      rows.push_back (std::move (row));
      // With 1200 alarms, the 500th and the 1000th each trigger a write, and resync_end writes the
      // last 200. The full batch is swapped out under the lock and written after its release, so
      // other servers need not wait for the store.
      if (rows.size () < resync_batch)
        return;
      full.swap (rows);
    }
    flush_resync (server, full);
  }

  void Recorder::flush_resync (const std::string &server, std::vector<AlarmRow> &rows)
  {
    if (rows.empty ())
      return;
    try
      {
        store_.resynced (server, rows);
      }
    catch (const std::exception &e)
      {
        store_failed ("server " + server + ": resync not recorded", e);
      }
    // Emptied after a failed write too: the rows are not kept for another try.
    rows.clear ();
  }

  void Recorder::resync_end (const std::string &server, bool complete)
  {
    std::vector<AlarmRow> rest;
    {
      std::lock_guard<std::mutex> lock (mutex_);
      auto it = resync_rows_.find (server);
      // Without gathered rows rest stays empty, and flush_resync returns at once.
      if (it != resync_rows_.end ())
        {
          rest.swap (it->second);
          resync_rows_.erase (it);
        }
    }
    flush_resync (server, rest);
    ResyncOutcome outcome;
    try
      {
        // A resync whose alarms could not all be recorded is not complete either.
        outcome = store_.end_resync (server, complete && problem ().empty ());
      }
    catch (const std::exception &e)
      {
        store_failed ("server " + server + ": resync not recorded", e);
      }
    // New and changed alarms are those no push had brought; absent ones do not count as missed.
    suspect_after_resync (server, complete, outcome.fresh + outcome.changed);
    metrics_.resynced (server, complete);
    metrics_.logged (server, "new", outcome.fresh);
    metrics_.logged (server, "changed", outcome.changed);
    metrics_.logged (server, "absent", outcome.absent);
    log_ ("server " + server + ": resync " + (complete ? "complete" : "incomplete") + ", "
          + std::to_string (outcome.found) + " alarms, " + std::to_string (outcome.fresh) + " new, "
          + std::to_string (outcome.changed) + " changed, " + std::to_string (outcome.absent) + " "
          + absent_text ());
  }

  void Recorder::session_event (const SessionEvent &e)
  {
    using Kind = SessionEvent::Kind;
    // Stays null for events that do not alter the state, such as a login or a retry; metrics and
    // row then keep the one they have.
    const char *state = nullptr;
    switch (e.kind)
      {
      case Kind::logged_in:
        metrics_.logged_in (e.server);
        break;
      case Kind::subscribed:
      case Kind::resumed:
        state = "up";
        {
          std::lock_guard<std::mutex> lock (mutex_);
          // Marks the next resync as the one that follows a subscription. A suspicion against the
          // former channel is dropped, since it says nothing about the new one.
          subscribed_.insert (e.server);
          suspects_.erase (e.server);
        }
        break;
      case Kind::lost:
        metrics_.lost (e.server);
        state = "down";
        break;
      case Kind::withdrawn:
        metrics_.withdrawn (e.server);
        state = "withdrawn";
        break;
      case Kind::given_up:
        state = "given_up";
        break;
      case Kind::stopped:
        state = "stopped";
        break;
      default:
        break;
      }
    if (state)
      metrics_.set_state (e.server, state);
    // Heartbeats prove the session every few seconds: counted by the state, not logged.
    if (e.kind != Kind::heartbeat)
      {
        std::string line = "server " + e.server + ": " + kind_name (e.kind);
        if (!e.detail.empty ())
          line += ": " + e.detail;
        if (e.kind == Kind::retrying) // the backoff, for whoever reads why a server is down
          line += " in " + std::to_string (e.count) + " ms";
        // resync_end has its own line for this, with the counts.
        if (e.kind != Kind::resync_done)
          log_ (line);
      }
    SessionRow row;
    {
      std::lock_guard<std::mutex> lock (mutex_);
      SessionRow &s = sessions_[e.server];
      s.server = e.server;
      if (state)
        s.state = state;
      else if (s.state.empty ())
        s.state = "connecting";
      if (e.kind == Kind::logged_in)
        {
          ++s.logins;
          s.last_login = ms (e.at);
        }
      if (e.kind == Kind::resync_done)
        {
          ++s.resyncs;
          s.last_resync = ms (e.at);
        }
      if (e.kind == Kind::lost || e.kind == Kind::given_up)
        s.last_error = e.detail;
      if (e.kind == Kind::heartbeat)
        return; // nothing the row keeps has changed
      // Copied so that the store is written after the lock is released.
      row = s;
    }
    try
      {
        store_.save_session (row);
      }
    catch (const std::exception &ex)
      {
        store_failed ("server " + e.server + ": session not recorded", ex);
      }
  }

  std::vector<std::string> Recorder::room_again ()
  {
    // Half of the limit, inclusive. Above it the function returns nothing and leaves both
    // withdrawn_ and problem_ as they are.
    const bool spool_ok = undelivered_ () <= spool_limit_ / 2;
    if (spool_ok && spool_over_.exchange (false))
      log_ ("spool: the sinks have caught up; subscribing again");
    std::lock_guard<std::mutex> lock (mutex_);
    if (!spool_ok)
      return {};
    // A state that failed is tried again by the resynchronisations that follow.
    problem_.clear ();
    // Holds servers refused for a failed write as well as for a full spool. If the spool has room,
    // the former are named on the next call, without waiting for the sinks.
    std::vector<std::string> out (withdrawn_.begin (), withdrawn_.end ());
    withdrawn_.clear ();
    return out;
  }

  void Recorder::suspect_after_resync (const std::string &server, bool complete, long missed)
  {
    std::lock_guard<std::mutex> lock (mutex_);
    // What the resynchronisation after a new subscription finds fell into the gap before
    // it: that says nothing about the channel.
    const bool after_subscription = subscribed_.erase (server) > 0;
    if (!complete || after_subscription || missed == 0)
      return;
    // Remembers the push count to compare at the deadline. If a resync finds 3 missed alarms at
    // count 41, deaf names the server when the count is still 41 after push_grace_; at 42 the
    // suspicion lapses. A later resync that misses alarms replaces the entry and its deadline.
    suspects_[server] = { std::chrono::steady_clock::now () + push_grace_, pushes_[server],
                          missed };
  }

  std::vector<std::string> Recorder::deaf ()
  {
    std::vector<std::string> out;
    // Gathered under the lock and logged after it.
    std::vector<std::pair<std::string, long>> found;
    {
      std::lock_guard<std::mutex> lock (mutex_);
      const auto now = std::chrono::steady_clock::now ();
      for (auto it = suspects_.begin (); it != suspects_.end ();)
        {
          if (now < it->second.deadline)
            {
              ++it;
              continue;
            }
          if (pushes_[it->first] == it->second.pushes)
            found.emplace_back (it->first, it->second.missed);
          // Erased whatever the verdict, so each suspicion is judged once and a server is named
          // again only after another resync raises a new one.
          it = suspects_.erase (it);
        }
    }
    for (const auto &[server, missed] : found)
      {
        log_ ("server " + server + ": the resync found " + std::to_string (missed)
              + " alarms no push brought, and no push came since: subscribing anew");
        out.push_back (server);
      }
    return out;
  }

  std::string Recorder::problem () const
  {
    std::lock_guard<std::mutex> lock (mutex_);
    // Returned as a copy, since problem_ may change as soon as the lock is released.
    return problem_;
  }

} // namespace collector
