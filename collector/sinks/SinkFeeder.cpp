/*
 * One thread loops here: it picks the next batch, gives it to the sink and records what the sink
 * has confirmed, while offer and wake pass news in under mutex_ and signal wake_. Three marks
 * order the work: status_.position (confirmed) never passes given_ (handed over), and logged_
 * tells how far the log is known to reach. After an exception given_ falls back to the position,
 * so the span between them is given again, from the log where memory has let it go.
 */
#include "SinkFeeder.h"

#include <algorithm>
#include <cassert>

#include "EventLog.h"

namespace collector
{

  // name_ is read through sink_, as the parameter is already moved from, so sink_ has to stay
  // declared before name_.
  SinkFeeder::SinkFeeder (const std::string &state_path, std::unique_ptr<Sink> sink,
                          std::function<void (const std::string &)> log, std::size_t batch,
                          std::size_t memory_budget, PositionSaver save)
    : state_path_ (state_path), sink_ (std::move (sink)), name_ (sink_->name ()),
      log_ (std::move (log)), batch_ (batch), memory_budget_ (memory_budget),
      save_ (std::move (save))
  {
    // The log is opened here so that a state that cannot be read fails the start, not the
    // thread.
    EventLog probe (state_path_);
    status_.position = probe.position (name_, 0);
    given_ = status_.position;
    thread_ = std::thread ([this] { run (); });
  }

  SinkFeeder::~SinkFeeder ()
  {
    {
      // Setting the flag under the lock keeps run from testing it, missing the notify and then
      // sleeping on.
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

  void SinkFeeder::offer (SharedBatch events)
  {
    if (!events || events->empty ())
      return;
    std::size_t bytes = 0;
    for (const Event &e : *events)
      bytes += e.footprint ();
    {
      std::lock_guard<std::mutex> lock (mutex_);
      assert (memory_.empty () || memory_.back ().events->back ().seq < events->front ().seq);
      // Raised even for a batch that is not held, which is what sends next_after to the log for
      // it.
      logged_ = std::max (logged_, events->back ().seq);
      // Past the budget the events stay in the log alone: the feeder reads them from there.
      if (memory_bytes_ + bytes <= memory_budget_)
        {
          memory_bytes_ += bytes;
          memory_.push_back ({ std::move (events), bytes });
        }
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
    // New events do not cut the pause short; only stopping_ does, so the destructor need not wait
    // out 30 s.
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
          // A wake that was missed (another process wrote) is made up for by reading the log
          // when nothing came for a second.
          const bool woken = wake_.wait_for (lock, std::chrono::seconds (1), [this] {
            return stopping_ || behind_ || logged_ > given_ || !memory_.empty ()
                   || given_ > status_.position;
          });
          if (stopping_)
            return;
          if (!woken)
            behind_ = true;
        }
        try
          {
            while (deliver_next (log))
              {
                std::lock_guard<std::mutex> lock (mutex_);
                if (stopping_)
                  return;
              }
            // Reached only once everything given is confirmed and nothing more is found, so a sink
            // that takes a few batches and fails again keeps its longer pause.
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
              // What the sink was given and did not confirm is given again.
              given_ = status_.position;
            }
            // These events are counted when they are given again; entries left here would count
            // them twice.
            unconfirmed_.clear ();
            if (was_up)
              log_ ("sink " + name_ + " is down: " + e.what ());
            pause (backoff);
            backoff = std::min (backoff * 2, std::chrono::milliseconds (30000));
          }
      }
  }

  SharedBatch SinkFeeder::next_after (EventLog &log, std::int64_t given)
  {
    SharedBatch held;
    std::int64_t gap = static_cast<std::int64_t> (batch_);
    {
      std::lock_guard<std::mutex> lock (mutex_);
      // Batches given in full go first, so a front batch that remains ends after given and the
      // partial copy below is never empty.
      while (!memory_.empty () && memory_.front ().events->back ().seq <= given)
        {
          memory_bytes_ -= memory_.front ().bytes;
          memory_.pop_front ();
        }
      if (!memory_.empty ())
        {
          held = memory_.front ().events;
          const std::int64_t first = held->front ().seq;
          if (first == given + 1)
            return held;
          if (first <= given) // given in part (from the log): the rest of it
            {
              auto rest = std::make_shared<EventBatch> ();
              for (const Event &e : *held)
                if (e.seq > given)
                  rest->push_back (e);
              return rest;
            }
          // With given 100, first 151 and batch_ 2000 the gap is 50, for 101 to 150. The limit
          // counts rows, so where seqs are missing the read may run into the held batch; the next
          // call then passes on only the rest of it.
          gap = std::min (gap, first - given - 1);
        }
      else if (!behind_ && logged_ <= given)
        return nullptr;
    }
    // What lies before the first event held (or everything, with nothing held) is read back.
    auto read = std::make_shared<EventBatch> (log.after (given, static_cast<std::size_t> (gap)));
    if (read->empty ())
      return held; // a hole in the seqs, or nothing at all
    std::lock_guard<std::mutex> lock (mutex_);
    status_.from_log += static_cast<std::int64_t> (read->size ());
    return read;
  }

  bool SinkFeeder::deliver_next (EventLog &log)
  {
    const SharedBatch events = next_after (log, given_);
    if (events)
      {
        assert (events->front ().seq > given_);
        sink_->deliver (*events);
        given_ = events->back ().seq;
        unconfirmed_.emplace_back (given_, static_cast<std::int64_t> (events->size ()));
      }
    else
      {
        {
          std::lock_guard<std::mutex> lock (mutex_);
          if (given_ == status_.position)
            return false;
        }
        sink_->settle (); // nothing new to give: wait for what is on its way
      }
    take_confirmed (log);
    // True after settle too, so that run looks once more for events that came meanwhile.
    return true;
  }

  void SinkFeeder::take_confirmed (EventLog &log)
  {
    const std::int64_t confirmed = sink_->confirmed (given_);
    assert (confirmed <= given_);
    {
      std::lock_guard<std::mutex> lock (mutex_);
      if (confirmed <= status_.position)
        return;
    }
    // Saved before status_ moves: if saving raises, run falls back to the old position and the
    // events are given again, not skipped.
    if (save_)
      save_ (name_, confirmed);
    else
      log.set_position (name_, confirmed);
    std::int64_t delivered = 0;
    // Entries count whole batches: with (100, 50) and (180, 80) waiting, confirmed 150 adds 50
    // now, and the 80 only once 180 is reached.
    while (!unconfirmed_.empty () && unconfirmed_.front ().first <= confirmed)
      {
        delivered += unconfirmed_.front ().second;
        unconfirmed_.pop_front ();
      }
    bool was_down;
    {
      std::lock_guard<std::mutex> lock (mutex_);
      status_.position = confirmed;
      status_.delivered += delivered;
      logged_ = std::max (logged_, confirmed);
      was_down = !status_.up;
      status_.up = true;
    }
    if (was_down)
      log_ ("sink " + name_ + " is up again");
  }

} // namespace collector
