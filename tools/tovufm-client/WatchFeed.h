// What `watch` does with what the engine hands over: a push is put on a bounded queue and
// answered at once; a writer thread of its own drains the queue into the printer. So a
// slow reader of the output never holds up the server's push, and the server never times
// out on us. A resynchronisation fills at most half the bound (it waits for room); when
// the queue reaches its bound, a push is refused as full (the engine withdraws the
// subscription openly); once the queue has drained to half, the engine is told that there
// is room again (it subscribes and resynchronises).
//
// Pushes that come while a resynchronisation reads wait until it has ended, so that they
// come out after the alarms it read. After a complete resynchronisation the printer forgets
// what the server no longer has. An alarm that a later resynchronisation prints (new or
// changed) and that no push brings as well is counted as found by a resynchronisation:
// the push channel missed it. When a periodic resynchronisation (one without a new
// subscription before it) finds such alarms and no push brings them within a grace
// period, the channel is deaf (a server that dropped the subscription without a word):
// on_deaf asks the engine to subscribe anew.
#ifndef TOVUFM_CLIENT_WATCH_FEED_H
#define TOVUFM_CLIENT_WATCH_FEED_H

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <unordered_map>
#include <variant>
#include <vector>

#include "Recipient.h"
#include "WatchPrinter.h"

namespace client
{

  class WatchFeed : public collector::Recipient
  {
  public:
    struct Counts
    {
      long events = 0;          // pushed events taken
      long printed = 0;         // lines written
      long resyncs = 0;         // resynchronisations completed
      long found_by_resync = 0; // alarms a later resynchronisation brought that no push did
      bool output_failed = false;
    };

    /// @a queue_limit: octets (about) of what waits to be printed. @a event_limit: pushed
    /// events to take, 0 for no limit. @a on_stop runs on the writer thread once the last of
    /// them has been taken ("--count") and when a write fails. @a on_room runs on the writer
    /// thread when the queue has room again after a push it refused.
    WatchFeed (WatchPrinter &printer, std::size_t queue_limit, long event_limit,
               std::function<void (const char *reason)> on_stop,
               std::function<void (const std::string &server)> on_room,
               std::function<void (const std::string &server)> on_deaf);
    /// finish ().
    ~WatchFeed () override;

    collector::Intake
    pushed (const std::string &server, const Tovufm::AlarmEventSeq &events) override;
    void resync_begin (const std::string &server) override;
    void resync_alarm (const std::string &server, const Tovufm::AlmRecord &alarm) override;
    void resync_end (const std::string &server, bool complete) override;
    void session_event (const collector::SessionEvent &event) override;

    /// Session events go to @a observer too (on the engine's threads).
    void observe (std::function<void (const collector::SessionEvent &)> observer);
    /// From now on a resynchronisation does not wait for room: the run is ending.
    void stop_waiting ();
    /// Prints everything queued, then ends the writer; later pushes are refused.
    void finish ();

    Counts counts () const;

  private:
    struct Push
    {
      Tovufm::AlarmEventSeq events;
    };
    struct Begin
    {
    };
    struct Alarm
    {
      Tovufm::AlmRecord record;
    };
    struct End
    {
      bool complete;
    };
    struct Subscribed
    {
    };
    struct Item
    {
      std::variant<Push, Begin, Alarm, End, Subscribed> what;
      std::size_t octets;
      std::string server;
    };

    void enqueue (Item item);
    void write_loop ();
    void handle (Item &item);
    void take (const Push &push);
    void take_event (const Tovufm::AlarmEvent &event);
    void resynced (const Tovufm::AlmRecord &alarm);
    void ended (bool complete, const std::string &server);
    // Past the grace after a periodic resynchronisation: what no push confirmed was missed.
    void judge_channel ();
    // After an item is printed: tells on_room when a refused push is owed room and the
    // queue has drained to half its bound.
    void release (const std::string &server);

    WatchPrinter &printer_;
    const std::size_t limit_;
    const long event_limit_;
    std::function<void (const char *)> on_stop_;
    std::function<void (const std::string &)> on_room_, on_deaf_;
    std::function<void (const collector::SessionEvent &)> observer_;

    mutable std::mutex mutex_;
    std::condition_variable queued_, drained_;
    std::deque<Item> queue_;
    std::size_t queued_octets_ = 0, held_octets_ = 0; // held: pushes waiting for a resync
    bool refused_ = false;                            // a push was refused as full; on_room is owed
    bool no_wait_ = false, closing_ = false, closed_ = false;
    Counts counts_; // under mutex_ for counts (); written by the writer
    std::thread writer_;

    // The writer's own.
    bool holding_ = false;
    std::vector<Item> held_;
    bool initial_done_ = false; // a complete resynchronisation has been printed
    std::unordered_map<CORBA::Long, std::uint64_t> found_; // printed by a resync, no push yet
    bool subscribed_in_resync_ = false; // a subscribe came with the resynchronisation
    std::chrono::steady_clock::time_point judge_at_ = std::chrono::steady_clock::time_point::max ();
    std::string judged_server_;
  };

} // namespace client

#endif
