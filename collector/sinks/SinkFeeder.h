// Feeds one sink from the event log on a thread of its own: from the sink's saved position,
// in seq order, in batches; the position is saved after each delivered batch, so a sink that
// was down, or a collector that was stopped, goes on where it stopped. A failure is logged
// once and retried with a pause growing from 0.5 s to 30 s, until the sink takes the events.
#ifndef TOVUFM_COLLECTOR_SINK_FEEDER_H
#define TOVUFM_COLLECTOR_SINK_FEEDER_H

#include <atomic>
#include <condition_variable>
#include <cstdint>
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
    };

    /// @a log: one line per event of note (down, up again). Starts the thread.
    SinkFeeder (const std::string &state_path, std::unique_ptr<Sink> sink,
                std::function<void (const std::string &)> log, std::size_t batch = 2000);
    /// Stops after the batch under way.
    ~SinkFeeder ();

    /// Events up to @a seq are in the log. Any thread.
    void wake (std::int64_t seq);
    void reopen () { sink_->reopen (); }
    std::string name () const { return name_; }
    Status status () const;

  private:
    void run ();
    bool deliver_next (EventLog &log);
    void pause (std::chrono::milliseconds how_long);

    const std::string state_path_;
    std::unique_ptr<Sink> sink_;
    const std::string name_;
    std::function<void (const std::string &)> log_;
    const std::size_t batch_;

    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::int64_t logged_ = 0; // the highest seq known to be in the log
    bool stopping_ = false;
    bool behind_ = true; // until the first time it has caught up (what came before the start)
    Status status_;
    std::thread thread_;
  };

} // namespace collector

#endif
