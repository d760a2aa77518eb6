#include "WatchFeed.h"

namespace client
{
  namespace
  {

    // What a record takes in memory, about: the structure and what its strings and lists
    // hold. Enough to keep the queue's bound honest; no exact figure is needed.
    std::size_t footprint (const Tovufm::AlmRecord &a)
    {
      auto text = [] (const char *s) { return std::char_traits<char>::length (s) + 1; };
      std::size_t n = sizeof a + text (a.FDN.in ()) + text (a.NE.NEFdn.in ())
                      + text (a.Operator.in ()) + text (a.ExtendInfo.in ()) + text (a.LinkFDN.in ())
                      + text (a.ClearOperator.in ()) + a.Paras.length () * sizeof (CORBA::Long);
      for (CORBA::ULong i = 0; i < a.intExtParam.length (); ++i)
        n += sizeof a.intExtParam[i] + a.intExtParam[i].length () * sizeof (CORBA::Long);
      for (CORBA::ULong i = 0; i < a.strExtParam.length (); ++i)
        {
          n += sizeof a.strExtParam[i];
          for (CORBA::ULong j = 0; j < a.strExtParam[i].length (); ++j)
            n += sizeof (char *) + text (a.strExtParam[i][j]);
        }
      return n;
    }

    // How long pushes may trail a resynchronisation that read their alarms first.
    const std::chrono::seconds kPushGrace{ 2 };

  } // namespace

  WatchFeed::WatchFeed (WatchPrinter &printer, std::size_t queue_limit, long event_limit,
                        std::function<void (const char *reason)> on_stop,
                        std::function<void (const std::string &server)> on_room,
                        std::function<void (const std::string &server)> on_deaf)
    : printer_ (printer), limit_ (queue_limit), event_limit_ (event_limit),
      on_stop_ (std::move (on_stop)), on_room_ (std::move (on_room)), on_deaf_ (std::move (on_deaf))
  {
    writer_ = std::thread ([this] { write_loop (); });
  }

  WatchFeed::~WatchFeed ()
  {
    finish ();
  }

  void WatchFeed::observe (std::function<void (const collector::SessionEvent &)> observer)
  {
    observer_ = std::move (observer);
  }

  collector::Intake
  WatchFeed::pushed (const std::string &server, const Tovufm::AlarmEventSeq &events)
  {
    std::size_t octets = sizeof (Item);
    for (CORBA::ULong i = 0; i < events.length (); ++i)
      octets += footprint (events[i].alarm) + sizeof (CORBA::Long);
    {
      std::lock_guard<std::mutex> lock (mutex_);
      // An empty queue takes any one push, so that one larger than the bound still passes.
      const std::size_t waiting = queued_octets_ + held_octets_;
      if (closed_ || (waiting > 0 && waiting + octets > limit_))
        {
          refused_ = !closed_;
          return collector::Intake::full;
        }
      queued_octets_ += octets;
      queue_.push_back (Item{ Push{ events }, octets, server });
    }
    queued_.notify_one ();
    return collector::Intake::taken;
  }

  void WatchFeed::resync_begin (const std::string &server)
  {
    enqueue (Item{ Begin{}, 0, server });
  }

  void WatchFeed::resync_alarm (const std::string &server, const Tovufm::AlmRecord &alarm)
  {
    const std::size_t octets = sizeof (Item) + footprint (alarm);
    {
      // Our own thread, not an upcall: it may wait for the writer, which always drains
      // the queue (pushes held for the resynchronisation are not in it). It takes half the
      // bound at most, so that pushes coming meanwhile still find room.
      std::unique_lock<std::mutex> lock (mutex_);
      drained_.wait (lock, [&] {
        return no_wait_ || closed_ || queued_octets_ == 0 || queued_octets_ + octets <= limit_ / 2;
      });
    }
    enqueue (Item{ Alarm{ alarm }, octets, server });
  }

  void WatchFeed::resync_end (const std::string &server, bool complete)
  {
    enqueue (Item{ End{ complete }, 0, server });
  }

  void WatchFeed::session_event (const collector::SessionEvent &event)
  {
    // In order with the resynchronisation's items: the writer sees whether one came with a
    // new subscription.
    if (event.kind == collector::SessionEvent::Kind::subscribed)
      enqueue (Item{ Subscribed{}, 0, event.server });
    if (observer_)
      observer_ (event);
  }

  void WatchFeed::enqueue (Item item)
  {
    {
      std::lock_guard<std::mutex> lock (mutex_);
      if (closed_)
        return;
      queued_octets_ += item.octets;
      queue_.push_back (std::move (item));
    }
    queued_.notify_one ();
  }

  void WatchFeed::stop_waiting ()
  {
    {
      std::lock_guard<std::mutex> lock (mutex_);
      no_wait_ = true;
    }
    drained_.notify_all ();
  }

  void WatchFeed::finish ()
  {
    {
      std::lock_guard<std::mutex> lock (mutex_);
      closing_ = true;
    }
    queued_.notify_all ();
    if (writer_.joinable ())
      writer_.join ();
  }

  WatchFeed::Counts WatchFeed::counts () const
  {
    std::lock_guard<std::mutex> lock (mutex_);
    return counts_;
  }

  void WatchFeed::write_loop ()
  {
    for (;;)
      {
        Item item;
        {
          std::unique_lock<std::mutex> lock (mutex_);
          auto ready = [this] { return closing_ || !queue_.empty (); };
          if (judge_at_ == std::chrono::steady_clock::time_point::max ())
            queued_.wait (lock, ready);
          else if (!queued_.wait_until (lock, judge_at_, ready))
            {
              lock.unlock ();
              judge_channel ();
              continue;
            }
          if (queue_.empty ())
            {
              // Closing, and all is written. A resynchronisation cut short by the stop
              // leaves its pushes held: they were received, so they are printed too.
              closed_ = true;
              break;
            }
          item = std::move (queue_.front ());
          queue_.pop_front ();
          queued_octets_ -= item.octets;
          if (std::holds_alternative<Push> (item.what) && holding_)
            held_octets_ += item.octets;
        }
        drained_.notify_all ();
        handle (item);
        judge_channel ();
      }
    holding_ = false;
    std::vector<Item> held;
    held.swap (held_);
    for (const auto &h : held)
      take (std::get<Push> (h.what));
    drained_.notify_all ();
  }

  void WatchFeed::handle (Item &item)
  {
    if (auto *push = std::get_if<Push> (&item.what))
      {
        if (holding_)
          {
            held_.push_back (std::move (item));
            return;
          }
        take (*push);
        release (item.server);
        return;
      }
    if (std::holds_alternative<Subscribed> (item.what))
      {
        // A new subscription: no push will confirm what was found before it, and the
        // channel to judge is a new one.
        subscribed_in_resync_ = true;
        judge_at_ = std::chrono::steady_clock::time_point::max ();
        found_.clear ();
      }
    else if (std::holds_alternative<Begin> (item.what))
      {
        holding_ = true;
        subscribed_in_resync_ = false;
        // What an earlier resynchronisation found and no push confirmed stays found; while
        // the channel is still to be judged, it waits for that too.
        if (judge_at_ == std::chrono::steady_clock::time_point::max ())
          found_.clear ();
        printer_.begin_generation ();
      }
    else if (auto *alarm = std::get_if<Alarm> (&item.what))
      resynced (alarm->record);
    else
      ended (std::get<End> (item.what).complete, item.server);
    release (item.server);
  }

  void WatchFeed::resynced (const Tovufm::AlmRecord &alarm)
  {
    const auto printed = printer_.print (alarm, false, 0);
    if (printed == WatchPrinter::Printed::line && initial_done_)
      {
        found_[alarm.Csn] = WatchPrinter::digest_of (alarm);
        std::lock_guard<std::mutex> lock (mutex_);
        ++counts_.found_by_resync;
      }
    std::lock_guard<std::mutex> lock (mutex_);
    counts_.printed = printer_.lines ();
    if (printed == WatchPrinter::Printed::failed && !counts_.output_failed)
      {
        counts_.output_failed = true;
        on_stop_ ("a failed write to the output");
      }
  }

  void WatchFeed::ended (bool complete, const std::string &server)
  {
    if (complete)
      {
        printer_.forget_unseen ();
        initial_done_ = true;
        std::lock_guard<std::mutex> lock (mutex_);
        ++counts_.resyncs;
      }
    holding_ = false;
    std::vector<Item> held;
    held.swap (held_);
    for (auto &h : held)
      {
        take (std::get<Push> (h.what));
        {
          std::lock_guard<std::mutex> lock (mutex_);
          held_octets_ -= h.octets;
        }
        release (h.server);
      }
    const bool judging = judge_at_ != std::chrono::steady_clock::time_point::max ();
    if (complete && !found_.empty () && !subscribed_in_resync_ && !judging)
      {
        judge_at_ = std::chrono::steady_clock::now () + kPushGrace;
        judged_server_ = server;
      }
  }

  void WatchFeed::judge_channel ()
  {
    if (std::chrono::steady_clock::now () < judge_at_)
      return;
    judge_at_ = std::chrono::steady_clock::time_point::max ();
    if (found_.empty ())
      return;
    // Counted for good; the new subscription's resynchronisation brings what else was lost.
    found_.clear ();
    on_deaf_ (judged_server_);
  }

  void WatchFeed::take (const Push &push)
  {
    for (CORBA::ULong i = 0; i < push.events.length (); ++i)
      take_event (push.events[i]);
  }

  void WatchFeed::take_event (const Tovufm::AlarmEvent &event)
  {
    {
      std::lock_guard<std::mutex> lock (mutex_);
      // Past the limit, events are dropped: the run is ending.
      if (event_limit_ > 0 && counts_.events >= event_limit_)
        return;
      ++counts_.events;
    }
    // A push that brings what a resynchronisation found: the channel had it after all.
    if (!found_.empty ())
      {
        auto it = found_.find (event.alarm.Csn);
        if (it != found_.end () && it->second == WatchPrinter::digest_of (event.alarm))
          {
            found_.erase (it);
            std::lock_guard<std::mutex> lock (mutex_);
            --counts_.found_by_resync;
          }
      }
    const auto printed = printer_.print (event.alarm, true, event.eventId);
    std::lock_guard<std::mutex> lock (mutex_);
    counts_.printed = printer_.lines ();
    if (printed == WatchPrinter::Printed::failed && !counts_.output_failed)
      {
        counts_.output_failed = true;
        on_stop_ ("a failed write to the output");
      }
    if (event_limit_ > 0 && counts_.events == event_limit_)
      on_stop_ ("--count");
  }

  void WatchFeed::release (const std::string &server)
  {
    bool room = false;
    {
      std::lock_guard<std::mutex> lock (mutex_);
      room = refused_ && queued_octets_ + held_octets_ <= limit_ / 2;
      if (room)
        refused_ = false;
    }
    if (room)
      on_room_ (server);
  }

} // namespace client
