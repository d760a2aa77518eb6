// Feeds one sink on a thread of its own, in seq order, from the sink's saved position: from
// the committed batches the store hands over (offer) while they fit the feeder's memory
// budget, else from the event log, which is read only for what memory does not hold (after
// a start, an outage of the sink, or a flood past the budget). The position, the last seq
// the sink confirmed, is saved as it advances, so a sink that was down, or a collector that
// was stopped, goes on where it stopped. A failure is logged once and retried with a pause
// growing from 0.5 s to 30 s, until the sink takes the events.
#ifndef TOVUFM_COLLECTOR_SINK_FEEDER_H
#define TOVUFM_COLLECTOR_SINK_FEEDER_H

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "Sink.h"

namespace collector
{

  class EventLog;

  class SinkFeeder
  {
  public:
    struct Status
    {
      std::int64_t position = 0;  // the last seq delivered
      std::int64_t delivered = 0; // events delivered by this process
      std::int64_t failures = 0;
      bool up = true;
      std::int64_t from_log = 0; // events of those read back from the event log
    };

    /// Saves a sink's position; empty: the feeder writes it into the state itself.
    using PositionSaver = std::function<void (const std::string &sink, std::int64_t seq)>;

    static constexpr std::size_t default_memory_budget = 16u << 20;

    /// @a log: one line per event of note (down, up again); @a batch: events read from the
    /// log at a time; @a memory_budget: bytes of offered events held for the sink. Starts
    /// the thread.
    SinkFeeder (const std::string &state_path, std::unique_ptr<Sink> sink,
                std::function<void (const std::string &)> log, std::size_t batch = 2000,
                std::size_t memory_budget = default_memory_budget, PositionSaver save = {});
    /// Stops after the batch under way.
    ~SinkFeeder ();

    /// Events up to @a seq are in the log. Any thread.
    void wake (std::int64_t seq);
    /// The events of a commit, in the order of the commits; kept while they fit the budget,
    /// else left to be read from the log. Any thread; never blocks on the sink.
    void offer (SharedBatch events);
    void reopen () { sink_->reopen (); }
    std::string name () const { return name_; }
    Status status () const;

  private:
    void run ();
    bool deliver_next (EventLog &log);
    /// The events after @a given, from memory where it holds them; null when none.
    SharedBatch next_after (EventLog &log, std::int64_t given);
    /// Saves what the sink confirmed up to now as its position.
    void take_confirmed (EventLog &log);
    void pause (std::chrono::milliseconds how_long);

    const std::string state_path_;
    std::unique_ptr<Sink> sink_;
    const std::string name_;
    std::function<void (const std::string &)> log_;
    const std::size_t batch_;
    const std::size_t memory_budget_;
    PositionSaver save_;

    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::int64_t logged_ = 0; // the highest seq known to be in the log
    bool stopping_ = false;
    bool behind_ = true; // until the first time it has caught up (what came before the start)
    Status status_;
    struct Held
    {
      SharedBatch events;
      std::size_t bytes;
    };
    std::deque<Held> memory_; // offered, in seq order
    std::size_t memory_bytes_ = 0;
    // The feeder's thread alone:
    std::int64_t given_ = 0; // the last seq given to the sink (>= status_.position)
    std::deque<std::pair<std::int64_t, std::int64_t>> unconfirmed_; // last seq, events given
    std::thread thread_;
  };

} // namespace collector

#endif
