/*
 * Raises simulated alarms on a worker thread and pushes the store's events to subscribed
 * consumers, each through its own filter. push_loop waits on the store's condition, raises what is
 * due, takes the events and hands them to push. The store's mutex guards the events and stopping_,
 * while mutex_ guards the subscriptions; the two are taken in turn, not nested, and consumers are
 * called with neither held.
 */
#include "SimChannel.h"

#include <algorithm>

#include "Log.h"
#include "Serve.h"

namespace peer::sim
{

  void SimConsumer::pushAlarm (const Tovufm::AlarmEventSeq &alarmEvents)
  {
    serve ("pushAlarm", [&] {
      std::string note = "ok " + std::to_string (alarmEvents.length ()) + " event(s)";
      if (alarmEvents.length () > 0)
        note += ", first csn " + std::to_string (alarmEvents[0].alarm.Csn);
      note_outcome (note);
    });
  }

  void SimConsumer::disconnectConsumer ()
  {
    serve ("disconnectConsumer", [] {});
  }

  void SimConsumer::shakeHandWithConsumer ()
  {
    serve ("shakeHandWithConsumer", [] {});
  }

  std::string session_channel (CORBA::Long wsid)
  {
    return "session/" + std::to_string (wsid);
  }

  Tovufm::AlarmSupplier_ptr
  supplier_reference (PortableServer::POA_ptr suppliers, const std::string &channel)
  {
    PortableServer::ObjectId_var id = PortableServer::string_to_ObjectId (channel.c_str ());
    // This makes a reference without activating an object. A call through it reaches the POA's
    // default servant, which reads the channel back from the id.
    CORBA::Object_var object =
      suppliers->create_reference_with_id (id.in (), "IDL:Tovufm/AlarmSupplier:1.0");
    return Tovufm::AlarmSupplier::_narrow (object.in ());
  }

  SimSupplier::SimSupplier (std::shared_ptr<FaultStore> store, RaiseSettings raising,
                            PortableServer::Current_ptr current)
    : store_ (std::move (store)), raising_ (raising),
      current_ (PortableServer::Current::_duplicate (current))
  {
    // A batch of 100 leaves the limit at 1000, one of 800 lifts it to 1600. The lock also keeps
    // the new thread from the store until the constructor ends.
    std::lock_guard<std::mutex> lock (store_->mutex);
    // Events wait for the pusher; a batch bigger than the usual bound must fit.
    store_->set_event_limit (
      std::max<std::size_t> (1000, 2 * static_cast<std::size_t> (raising_.batch)));
    pusher_ = std::thread ([this] { push_loop (); });
  }

  SimSupplier::~SimSupplier ()
  {
    stop ();
  }

  // Joining the pusher first means that no pushAlarm follows a disconnectConsumer. A second call,
  // such as the destructor's after an explicit stop, finds no thread to join and an empty list, so
  // nobody is told twice.
  void SimSupplier::stop ()
  {
    {
      std::lock_guard<std::mutex> lock (store_->mutex);
      stopping_ = true;
    }
    store_->events_queued.notify_all ();
    if (pusher_.joinable ())
      pusher_.join ();

    SubscriptionList ending;
    {
      std::lock_guard<std::mutex> lock (mutex_);
      closed_ = true;
      ending.swap (subscriptions_);
      counted ();
    }
    for (const auto &s : ending)
      {
        try
          {
            s->consumer->disconnectConsumer ();
            log_line ("disconnectConsumer", "ok subscription " + std::to_string (s->id) + " told");
          }
        catch (const CORBA::Exception &e)
          {
            log_line ("disconnectConsumer",
                      "subscription " + std::to_string (s->id) + ": " + e._name ());
          }
      }
  }

  // Calls report at once with the current number, so it must not be empty. It runs with mutex_
  // held, so calling back into a method that takes that lock would deadlock.
  void SimSupplier::on_subscriptions (std::function<void (std::size_t)> report)
  {
    std::lock_guard<std::mutex> lock (mutex_);
    report_count_ = std::move (report);
    report_count_ (subscriptions_.size ());
  }

  void SimSupplier::counted ()
  {
    // The atomic copy lets the pusher test the count under the store's lock without taking mutex_
    // as well.
    subscriber_count_ = subscriptions_.size ();
    if (report_count_)
      report_count_ (subscriptions_.size ());
  }

  std::string SimSupplier::channel_of_call ()
  {
    PortableServer::ObjectId_var id = current_->get_object_id ();
    // The id is raw bytes with no terminator, so its length has to be passed. It can be read only
    // while a request is being served.
    return std::string (reinterpret_cast<const char *> (id->get_buffer ()), id->length ());
  }

  CORBA::Long
  SimSupplier::subscribe (Tovufm::AlarmConsumer_ptr consumer, const Tovufm::CONDSeq &conditions)
  {
    return serve ("subscribe", [&] () -> CORBA::Long {
      auto s = std::make_shared<Subscription> ();
      if (CORBA::is_nil (consumer) || !parse_conditions (conditions, s->filter))
        return kInvalidArgument;
      s->consumer = Tovufm::AlarmConsumer::_duplicate (consumer);
      s->channel = channel_of_call ();
      {
        std::lock_guard<std::mutex> lock (mutex_);
        // stop () has told the subscribers already: one taken now would never be told.
        if (closed_)
          throw CORBA::TRANSIENT (0, CORBA::COMPLETED_NO);
        s->id = next_id_++;
        subscriptions_.push_back (s);
        counted ();
      }
      // A flooding pusher waits for its first subscriber.
      {
        // Without this brief lock the signal could fall between the pusher's finding no subscriber
        // and its starting to wait, and the wakeup would be lost.
        std::lock_guard<std::mutex> lock (store_->mutex);
      }
      store_->events_queued.notify_all ();
      note_outcome ("ok subscription " + std::to_string (s->id));
      return s->id;
    });
  }

  void SimSupplier::disconnectSupplier ()
  {
    serve ("disconnectSupplier", [&] {
      // Clients that subscribed through the shared reference have the same channel, so one of them
      // calling this ends the subscriptions of all. Their consumers are not told.
      const std::string channel = channel_of_call ();
      std::lock_guard<std::mutex> lock (mutex_);
      const auto before = subscriptions_.size ();
      subscriptions_.erase (std::remove_if (subscriptions_.begin (), subscriptions_.end (),
                                            [&] (const std::shared_ptr<Subscription> &s) {
                                              return s->channel == channel;
                                            }),
                            subscriptions_.end ());
      counted ();
      note_outcome ("ok " + std::to_string (before - subscriptions_.size ())
                    + " subscription(s) ended");
    });
  }

  void SimSupplier::shakeHandWithSupplier ()
  {
    serve ("shakeHandWithSupplier", [] {});
  }

  // Copies the shared pointers, so a push needs no lock and a subscription removed meanwhile stays
  // valid until the push is over.
  SimSupplier::SubscriptionList SimSupplier::subscribers ()
  {
    std::lock_guard<std::mutex> lock (mutex_);
    return subscriptions_;
  }

  void SimSupplier::raise_due (std::chrono::steady_clock::time_point &next_raise)
  {
    auto raise_batch = [&] {
      for (CORBA::ULong i = 0; i < raising_.batch; ++i)
        store_->raise_new_alarm ();
    };
    if (raising_.flood)
      {
        if (subscriber_count_ > 0)
          raise_batch ();
        return;
      }
    if (raising_.interval.count () <= 0)
      return;
    const auto now = std::chrono::steady_clock::now ();
    if (now < next_raise)
      return;
    raise_batch ();
    // With a 5000 ms interval and a raise due at 10000, waking at 12000 sets the next to 15000 and
    // keeps the rhythm. Waking at 21000 would give 15000, already past, so the next is 26000 and
    // missed periods are not made up.
    next_raise += raising_.interval;
    // Behind by more than a period (a slow consumer): go on from now.
    if (next_raise < now)
      next_raise = now + raising_.interval;
  }

  void SimSupplier::push_loop ()
  {
    auto next_raise = std::chrono::steady_clock::now () + raising_.interval;
    const bool timed = !raising_.flood && raising_.interval.count () > 0;
    for (;;)
      {
        std::vector<Tovufm::AlarmEvent> events;
        {
          std::unique_lock<std::mutex> lock (store_->mutex);
          auto ready = [&] {
            return stopping_ || store_->has_events () || (raising_.flood && subscriber_count_ > 0);
          };
          // The timed wait also ends at next_raise with nothing queued; raise_due then goes by the
          // clock.
          if (timed)
            store_->events_queued.wait_until (lock, next_raise, ready);
          else
            store_->events_queued.wait (lock, ready);
          // Stopping wins over queued events, which are then not pushed.
          if (stopping_)
            return;
          raise_due (next_raise);
          events = store_->take_events ();
        }
        if (!events.empty ())
          push (events);
      }
  }

  void SimSupplier::push (const std::vector<Tovufm::AlarmEvent> &events)
  {
    std::vector<CORBA::Long> failed;
    for (const auto &s : subscribers ())
      {
        Tovufm::AlarmEventSeq batch;
        // Sized as if every event passed, then cut to n: with two of five events accepted, the
        // length goes from 5 to 2.
        batch.length (static_cast<CORBA::ULong> (events.size ()));
        CORBA::ULong n = 0;
        for (const auto &e : events)
          if (s->filter.accepts (e.alarm))
            batch[n++] = e;
        batch.length (n);
        if (n == 0)
          continue;
        try
          {
            s->consumer->pushAlarm (batch);
          }
        catch (const CORBA::Exception &e)
          {
            log_line ("push", "subscription " + std::to_string (s->id) + " dropped: " + e._name ());
            // Removal waits for the end of the loop and goes by id, since the list may have
            // changed since the snapshot; an id already gone matches nothing.
            failed.push_back (s->id);
          }
      }
    if (failed.empty ())
      return;
    std::lock_guard<std::mutex> lock (mutex_);
    subscriptions_.erase (std::remove_if (subscriptions_.begin (), subscriptions_.end (),
                                          [&] (const std::shared_ptr<Subscription> &s) {
                                            return std::find (failed.begin (), failed.end (), s->id)
                                                   != failed.end ();
                                          }),
                          subscriptions_.end ());
    counted ();
  }

} // namespace peer::sim
