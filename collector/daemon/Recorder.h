// The engine's recipient in the daemon: every push is recorded in the state (one
// transaction per batch) before the engine answers it, every resynchronisation is
// reconciled there, and every session event is logged, counted and kept as the server's
// session row. The sinks read the event log on their own threads, so a slow sink never
// holds a push; when the events they have not delivered pass the spool limit, pushes are
// refused (the engine withdraws the subscription) until the sinks are down to half of it.
//
// A periodic resynchronisation (one not right after a subscription) that finds new or
// changed alarms shows pushes that never came; when no push at all follows within the
// grace, the push channel is taken for deaf (a subscription the server dropped without a
// word) and deaf () names the server, for the engine to subscribe anew.
#ifndef TOVUFM_COLLECTOR_RECORDER_H
#define TOVUFM_COLLECTOR_RECORDER_H

#include <atomic>
#include <chrono>
#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "Metrics.h"
#include "Recipient.h"
#include "Store.h"

namespace collector
{

  class Recorder : public Recipient
  {
  public:
    /// @a undelivered: events in the log the slowest sink has not delivered; @a log: one
    /// line per event of note.
    Recorder (Store &store, Metrics &metrics, long long spool_limit,
              std::function<std::int64_t ()> undelivered,
              std::function<void (const std::string &)> log,
              std::chrono::milliseconds push_grace = std::chrono::seconds (2));

    Intake pushed (const std::string &server, const Tovufm::AlarmEventSeq &events) override;
    void resync_begin (const std::string &server) override;
    void resync_alarm (const std::string &server, const Tovufm::AlmRecord &alarm) override;
    void resync_end (const std::string &server, bool complete) override;
    void session_event (const SessionEvent &event) override;

    /// The servers whose subscriptions may be made again (the spool is down to half its
    /// limit, the state writable again); they are forgotten as withdrawn. Called every so
    /// often by the daemon.
    std::vector<std::string> room_again ();

    /// The servers whose push channel a resynchronisation showed deaf, once the grace has
    /// passed without a push; each is named once per finding. Called every so often.
    std::vector<std::string> deaf ();

    /// "" while the state can be written, else why not (for /healthz).
    std::string problem () const;

  private:
    bool spool_full ();
    void suspect_after_resync (const std::string &server, bool complete, long missed);
    void flush_resync (const std::string &server, std::vector<AlarmRow> &rows);
    void store_failed (const std::string &what, const std::exception &e);

    Store &store_;
    Metrics &metrics_;
    const long long spool_limit_;
    std::function<std::int64_t ()> undelivered_;
    std::function<void (const std::string &)> log_;

    mutable std::mutex mutex_;
    std::set<std::string> withdrawn_; // refused a push: waiting for room
    std::map<std::string, std::vector<AlarmRow>> resync_rows_;
    std::map<std::string, SessionRow> sessions_;
    std::string problem_;
    const std::chrono::milliseconds push_grace_;
    std::map<std::string, long long> pushes_; // pushed batches, by server
    std::set<std::string> subscribed_;        // subscribed since the last resync ended
    struct Suspect
    {
      std::chrono::steady_clock::time_point deadline;
      long long pushes; // pushes_ when the resynchronisation ended
      long missed;
    };
    std::map<std::string, Suspect> suspects_;
    std::atomic<bool> spool_over_{ false };
  };

} // namespace collector

#endif
