#include "SinkFeeder.h"

#include <algorithm>

#include "EventLog.h"

namespace collector
{

  SinkFeeder::SinkFeeder (const std::string &state_path, std::unique_ptr<Sink> sink,
                          std::function<void (const std::string &)> log, std::size_t batch)
    : state_path_ (state_path), sink_ (std::move (sink)), name_ (sink_->name ()),
      log_ (std::move (log)), batch_ (batch)
  {
    // The log is opened here so that a state that cannot be read fails the start, not the
    // thread.
    EventLog probe (state_path_);
    status_.position = probe.position (name_, 0);
    thread_ = std::thread ([this] { run (); });
  }

  SinkFeeder::~SinkFeeder ()
  {
    {
      std::lock_guard<std::mutex> lock (mutex_);
      stopping_ = true;
    }
    wake_.notify_all ();
    thread_.join ();
  }

  void SinkFeeder::wake (std::int64_t seq)
  {
    {
      std::lock_guard<std::mutex> lock (mutex_);
      logged_ = std::max (logged_, seq);
    }
    wake_.notify_all ();
  }

  SinkFeeder::Status SinkFeeder::status () const
  {
    std::lock_guard<std::mutex> lock (mutex_);
    return status_;
  }

  void SinkFeeder::pause (std::chrono::milliseconds how_long)
  {
    std::unique_lock<std::mutex> lock (mutex_);
    wake_.wait_for (lock, how_long, [this] { return stopping_; });
  }

  void SinkFeeder::run ()
  {
    EventLog log (state_path_);
    std::chrono::milliseconds backoff (500);
    for (;;)
      {
        {
          std::unique_lock<std::mutex> lock (mutex_);
          // A wake that was missed (another process wrote, a notification came before the
          // wait) is made up for by looking again every second.
          wake_.wait_for (lock, std::chrono::seconds (1),
                          [this] { return stopping_ || behind_ || logged_ > status_.position; });
          if (stopping_)
            return;
        }
        try
          {
            while (deliver_next (log))
              {
                std::lock_guard<std::mutex> lock (mutex_);
                if (stopping_)
                  return;
              }
            behind_ = false;
            backoff = std::chrono::milliseconds (500);
          }
        catch (const std::exception &e)
          {
            bool was_up;
            {
              std::lock_guard<std::mutex> lock (mutex_);
              was_up = status_.up;
              status_.up = false;
              ++status_.failures;
            }
            if (was_up)
              log_ ("sink " + name_ + " is down: " + e.what ());
            pause (backoff);
            backoff = std::min (backoff * 2, std::chrono::milliseconds (30000));
          }
      }
  }

  bool SinkFeeder::deliver_next (EventLog &log)
  {
    std::int64_t position;
    {
      std::lock_guard<std::mutex> lock (mutex_);
      position = status_.position;
    }
    const std::vector<Event> events = log.after (position, batch_);
    if (events.empty ())
      return false;
    sink_->deliver (events);
    log.set_position (name_, events.back ().seq);
    bool was_down;
    {
      std::lock_guard<std::mutex> lock (mutex_);
      status_.position = events.back ().seq;
      status_.delivered += static_cast<std::int64_t> (events.size ());
      logged_ = std::max (logged_, status_.position);
      was_down = !status_.up;
      status_.up = true;
    }
    if (was_down)
      log_ ("sink " + name_ + " is up again");
    return true;
  }

} // namespace collector
