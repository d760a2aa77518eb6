/*
 * Runs one thread that keeps a session with one server alive until a stop. run makes a fresh
 * ServerSession for each attempt; session takes it through opening, subscribing, resynchronising
 * and keep, and an exception from any of these brings control back to run, which cleans up and
 * decides whether to retry. Other threads, and the consumer's callbacks, influence the thread by
 * setting flags under mutex_ through raise; wait_until turns them into one Wake at a time. The
 * recipient hears of progress as SessionEvents.
 */
#include "ServerLoop.h"

#include <algorithm>

#include "CorbaFailure.h"
#include "ServerSession.h"
#include "SessionFailure.h"

namespace collector
{

  using Kind = SessionEvent::Kind;
  using Failure = SessionEvent::Failure;

  ServerLoop::ServerLoop (const ServerSettings &settings, Recipient &recipient, EngineOrb &orb,
                          CallGate &gate)
    : settings_ (settings), recipient_ (recipient), orb_ (orb), gate_ (gate)
  {
    // Both callbacks capture this, so the servant must be detached before the loop is destroyed.
    servant_ = new ServerConsumer (
      settings_.name, recipient_, [this] { note_full (); }, [this] { note_disconnected (); });
    try
      {
        consumer_ = orb_.activate (servant_, consumer_id_);
      }
    catch (...)
      {
        // The destructor does not run for an object whose constructor throws, so the servant's
        // reference is given back here.
        servant_->_remove_ref ();
        throw;
      }
    // Started last: the thread uses consumer_ and the flags at once.
    thread_ = std::thread ([this] { run (); });
  }

  ServerLoop::~ServerLoop ()
  {
    stop ();
    // No call reaches the recipient or this loop any more, before either goes.
    servant_->detach ();
    // After detach the order is to drop the object reference, take the servant out of the POA,
    // then give up the loop's own count; an upcall still holding the servant keeps it alive past
    // this point.
    consumer_ = Tovufm::AlarmConsumer::_nil ();
    orb_.deactivate (consumer_id_.in ());
    servant_->_remove_ref ();
  }

  void ServerLoop::raise (bool &flag)
  {
    {
      // Full and room are settled under one lock, so the later of the two wins. Room then full
      // leaves only full_ set, and the thread withdraws and waits for new room; full then room
      // leaves both set, so it withdraws and resumes at its next wait.
      std::lock_guard<std::mutex> lock (mutex_);
      flag = true;
      // A full recipient has no room until it says so again.
      if (&flag == &full_)
        room_ = false;
    }
    wake_.notify_all ();
  }

  void ServerLoop::request_stop ()
  {
    raise (stop_);
  }

  void ServerLoop::stop ()
  {
    request_stop ();
    // The destructor calls stop again after an explicit stop; the joinable test makes the second
    // call do nothing.
    if (thread_.joinable ())
      thread_.join ();
  }

  void ServerLoop::room_again ()
  {
    raise (room_);
  }

  void ServerLoop::renew ()
  {
    raise (renew_);
  }

  void ServerLoop::note_full ()
  {
    raise (full_);
  }

  void ServerLoop::note_disconnected ()
  {
    raise (disconnected_);
  }

  std::string ServerLoop::consumer_reference () const
  {
    CORBA::String_var ior = orb_.orb ()->object_to_string (consumer_.in ());
    return ior.in ();
  }

  bool ServerLoop::stopping () const
  {
    std::lock_guard<std::mutex> lock (mutex_);
    return stop_;
  }

  bool ServerLoop::wait_for_stop (Clock::time_point deadline)
  {
    std::unique_lock<std::mutex> lock (mutex_);
    // The predicate looks at stop_ alone, so a wake-up for another flag goes back to sleep and
    // does not shorten the retry pause.
    return wake_.wait_until (lock, deadline, [this] { return stop_; });
  }

  ServerLoop::Wake ServerLoop::wait_until (Clock::time_point deadline, bool withdrawn)
  {
    std::unique_lock<std::mutex> lock (mutex_);
    // Flags that do not apply in the present state neither wake the thread nor get cleared: a
    // full_ or renew_ raised while withdrawn stays set until subscribe_and_resync resets it.
    wake_.wait_until (lock, deadline, [&] {
      return stop_ || disconnected_ || (withdrawn ? room_ : full_ || renew_);
    });
    // stop_ comes first and is not cleared, so later waits and stopping see it too. The other
    // flags are consumed one per call; a second one that applies is returned by the next call
    // without sleeping.
    if (stop_)
      return Wake::stop;
    if (disconnected_)
      {
        disconnected_ = false;
        return Wake::disconnected;
      }
    if (!withdrawn && full_)
      {
        full_ = false;
        return Wake::full;
      }
    if (!withdrawn && renew_)
      {
        renew_ = false;
        return Wake::renew;
      }
    if (withdrawn && room_)
      {
        room_ = false;
        return Wake::room;
      }
    return Wake::deadline;
  }

  void ServerLoop::report (Kind kind, const std::string &detail, long count, Failure failure,
                           bool complete)
  {
    SessionEvent event;
    event.server = settings_.name;
    event.kind = kind;
    event.failure = failure;
    event.detail = detail;
    event.count = count;
    event.complete = complete;
    recipient_.session_event (event);
  }

  void ServerLoop::run ()
  {
    std::chrono::milliseconds pause = settings_.first_retry;
    bool opened_once = false;
    while (!stopping ())
      {
        ServerSession attempt (orb_.orb (), settings_);
        Failure failure = Failure::corba;
        std::string why;
        long result = 0;
        // Stays true for a SessionFailure, so abandon still tries the closing calls; only a system
        // exception can show the server to be out of reach.
        bool reachable = true;
        bool opened = false;
        try
          {
            session (attempt, opened);
            break;
          }
        catch (const SessionFailure &e)
          {
            failure = e.kind ();
            why = e.what ();
            result = e.result ();
          }
        catch (const CORBA::SystemException &e)
          {
            why = client::describe (e, attempt.operation ());
            reachable = client::server_reachable (e);
          }
        catch (const CORBA::Exception &e)
          {
            why = attempt.operation () + ": " + e._name ();
          }
        // A call given up for an interrupt: the session ends with its goodbyes.
        if (gate_.interrupted ())
          {
            say_goodbyes (attempt);
            break;
          }
        // The supplier is duplicated because attempt releases its own reference at the end of this
        // pass. An attempt that never subscribed gives true here, so a leftover_ from an earlier
        // one survives until a session withdraws it.
        if (!attempt.abandon (reachable))
          leftover_ = Tovufm::AlarmSupplier::_duplicate (attempt.supplier ());
        // Only a session that got through its first subscribe and resynchronisation resets the
        // pause; one that fails earlier keeps it growing.
        if (opened)
          {
            opened_once = true;
            pause = settings_.first_retry;
          }
        // Failures that point at the configuration end the loop, but only before the first
        // successful opening and when retry_first_failure is off; later the same failures are
        // retried.
        const bool of_settings = failure == Failure::unreadable_target
                                 || failure == Failure::not_fault_manager
                                 || failure == Failure::refused;
        if (!opened_once && of_settings && !settings_.retry_first_failure)
          {
            report (Kind::given_up, why, result, failure);
            break;
          }
        report (Kind::lost, why, result, failure);
        if (stopping ())
          break;
        report (Kind::retrying, "", static_cast<long> (pause.count ()));
        if (wait_for_stop (Clock::now () + pause))
          break;
        // With first_retry 5 s and longest_retry 60 s the pauses are 5, 10, 20, 40, 60 and then 60
        // s again.
        pause = std::min (pause * 2, settings_.longest_retry);
      }
    report (Kind::stopped);
  }

  void ServerLoop::session (ServerSession &session, bool &opened)
  {
    session.open ();
    report (Kind::logged_in);
    if (!CORBA::is_nil (leftover_.in ()))
      {
        // Done before the new subscribe. If it throws, leftover_ is kept and the next attempt
        // tries again.
        session.withdraw_earlier (leftover_.in ());
        leftover_ = Tovufm::AlarmSupplier::_nil ();
      }
    subscribe_and_resync (session);
    // Set through the reference, so run sees it even when keep throws.
    opened = true;
    keep (session);
    say_goodbyes (session);
  }

  void ServerLoop::say_goodbyes (ServerSession &session)
  {
    const ServerSession::Goodbyes said = session.close (gate_);
    SessionEvent event;
    event.server = settings_.name;
    event.kind = Kind::logged_out;
    event.detail = said.failures;
    event.done = said.done;
    recipient_.session_event (event);
  }

  void ServerLoop::subscribe_and_resync (ServerSession &session)
  {
    {
      // A new subscription starts with a recipient that has room.
      std::lock_guard<std::mutex> lock (mutex_);
      // A disconnect or renewal noted for the previous subscription must not act on the new one.
      // stop_ is left alone, or a stop would be lost.
      full_ = room_ = disconnected_ = renew_ = false;
    }
    // Pushes may come from the moment of the subscribe on: the recipient hears of the
    // resynchronisation first, so that it can keep them until the alarms it reads.
    if (settings_.resync)
      recipient_.resync_begin (settings_.name);
    try
      {
        const CORBA::Long id = session.subscribe (consumer_.in ());
        report (Kind::subscribed, std::to_string (id));
      }
    catch (...)
      {
        // A resync_begin is matched by a resync_end on failure too; false tells the recipient that
        // the alarms it was given are not the full set.
        if (settings_.resync)
          recipient_.resync_end (settings_.name, false);
        throw;
      }
    if (settings_.resync)
      resync (session, true);
  }

  void ServerLoop::resync (ServerSession &session, bool begun)
  {
    if (!begun)
      recipient_.resync_begin (settings_.name);
    bool complete = false;
    long read = 0;
    try
      {
        // A stop makes this return normally with complete still false, so the recipient gets
        // resync_end with false and the event says the same.
        read = session.resync (
          recipient_, [this] { return stopping (); }, complete);
      }
    catch (...)
      {
        recipient_.resync_end (settings_.name, false);
        throw;
      }
    recipient_.resync_end (settings_.name, complete);
    report (Kind::resync_done, "", read, Failure::none, complete);
  }

  void ServerLoop::keep (ServerSession &session)
  {
    const bool periodic = settings_.resync && settings_.resync_every.count () > 0;
    auto next_heartbeat = Clock::now () + settings_.heartbeat;
    // Without periodic resynchronisation the far end of the clock never wins the min below.
    auto next_resync =
      periodic ? Clock::now () + settings_.resync_every : Clock::time_point::max ();
    bool withdrawn = false;
    for (;;)
      {
        // While withdrawn the resynchronisation time is left out: it is not acted on in that
        // state, and once overdue it would make each wait return at once and the loop spin.
        const auto deadline = withdrawn ? next_heartbeat : std::min (next_heartbeat, next_resync);
        switch (wait_until (deadline, withdrawn))
          {
          case Wake::stop:
            return;
          case Wake::disconnected:
            throw SessionFailure (Failure::disconnected, "the supplier called disconnectConsumer");
          case Wake::full:
            session.withdraw ();
            withdrawn = true;
            report (Kind::withdrawn, "the recipient is full", 0, Failure::full);
            continue;
          case Wake::room:
            report (Kind::resumed);
            // Subscribing anew also resynchronises when the settings ask for it, which covers
            // alarms missed while withdrawn, so the periodic timer starts over.
            subscribe_and_resync (session);
            withdrawn = false;
            if (periodic)
              next_resync = Clock::now () + settings_.resync_every;
            continue;
          case Wake::renew:
            session.withdraw ();
            report (Kind::renewed, "the recipient found the push channel deaf");
            subscribe_and_resync (session);
            if (periodic)
              next_resync = Clock::now () + settings_.resync_every;
            continue;
          case Wake::deadline:
            break;
          }
        // Either timer may have run out, or both; both are tested against the same instant and may
        // be served in one pass.
        const auto now = Clock::now ();
        if (now >= next_heartbeat)
          {
            session.heartbeat ();
            report (Kind::heartbeat);
            // Counted from the end of the call: with a 30 s heartbeat, a call begun at 30 s and
            // taking 4 s puts the next at 64 s.
            next_heartbeat = Clock::now () + settings_.heartbeat;
          }
        if (!withdrawn && now >= next_resync)
          {
            resync (session, false);
            next_resync = Clock::now () + settings_.resync_every;
          }
      }
  }

} // namespace collector
