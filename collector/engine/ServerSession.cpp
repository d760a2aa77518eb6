/*
 * Makes the remote calls of one session and remembers what has to be undone at its end. open must
 * succeed before the other calls, since it fills manager_ and supplier_; logged_in_ and
 * subscribed_ then record what the server may hold for this session. Either close, which reports
 * what it did, or abandon, which is silent, undoes that and clears both flags, so a goodbye is not
 * repeated. operation_ is set ahead of the calls so that the caller can name the one that failed.
 */
#include "ServerSession.h"

#include "CorbaFailure.h"
#include "OrbSetup.h"
#include "Paging.h"
#include "tao/SystemException.h"
#include "SessionFailure.h"

namespace collector
{

  using Failure = SessionEvent::Failure;

  // Neither argument is copied or duplicated: the ORB and the settings must outlive the session.
  ServerSession::ServerSession (CORBA::ORB_ptr orb, const ServerSettings &settings)
    : orb_ (orb), settings_ (settings)
  {
  }

  // The code goes into the text and also separately: a login answering 3 gives "login returned 3"
  // with 3 as the result.
  void ServerSession::refuse_unless_zero (const char *operation, CORBA::Long rc)
  {
    if (rc != 0)
      throw SessionFailure (Failure::refused,
                            std::string (operation) + " returned " + std::to_string (rc), rc);
  }

  void ServerSession::open ()
  {
    resolve_target ();
    if (settings_.login)
      {
        // An empty AlmEfdCond: the session's alarm selection is not narrowed.
        const Tovufm::AlmEfdCond everything;
        calling ("login");
        refuse_unless_zero ("login", manager_->login (settings_.op, everything));
        // Set only after a zero result, so a refused login is not followed by a logout. With
        // settings_.login off it stays false and close and abandon leave logout out.
        logged_in_ = true;
      }
    calling ("getAlarmSupplier");
    refuse_unless_zero ("getAlarmSupplier",
                        manager_->getAlarmSupplier (settings_.op, supplier_.out ()));
    // A zero result does not prove there is a supplier, and subscribe and heartbeat call through
    // it unconditionally.
    if (CORBA::is_nil (supplier_.in ()))
      throw SessionFailure (Failure::refused, "getAlarmSupplier gave a nil supplier");
  }

  void ServerSession::resolve_target ()
  {
    try
      {
        // The callback keeps operation_ up to date during the resolution, so a system exception,
        // which passes through here untranslated, is described with the right call.
        manager_ = client::resolve_manager (
          orb_, settings_.target, [this] (const char *operation) { calling (operation); });
      }
    catch (const client::SetupError &e)
      {
        throw SessionFailure (Failure::unreadable_target, e.what ());
      }
    catch (const client::TargetError &e)
      {
        throw SessionFailure (Failure::not_fault_manager, e.what ());
      }
  }

  CORBA::Long ServerSession::subscribe (Tovufm::AlarmConsumer_ptr consumer)
  {
    calling ("subscribe");
    // Set before the call: one that fails may still have been made at the server.
    subscribed_ = true;
    const CORBA::Long id = supplier_->subscribe (consumer, settings_.conditions);
    // A negative number is a definite refusal, so there is nothing to withdraw; zero counts as a
    // valid number. An exception from the call skips this and leaves subscribed_ true.
    if (id < 0)
      {
        subscribed_ = false;
        throw SessionFailure (Failure::refused, "subscribe returned " + std::to_string (id), id);
      }
    return id;
  }

  void ServerSession::withdraw ()
  {
    calling ("disconnectSupplier");
    // If this throws, subscribed_ stays true, and abandon then tries again or reports that a
    // subscription may be left.
    supplier_->disconnectSupplier ();
    subscribed_ = false;
  }

  void ServerSession::withdraw_earlier (Tovufm::AlarmSupplier_ptr earlier)
  {
    calling ("disconnectSupplier");
    try
      {
        // Acts on another session's supplier, so subscribed_ is not touched. Failures other than
        // OBJECT_NOT_EXIST reach the caller, which keeps the reference.
        earlier->disconnectSupplier ();
      }
    catch (const CORBA::OBJECT_NOT_EXIST &)
      {
        // Gone with whatever it held.
      }
  }

  long ServerSession::resync (Recipient &recipient, const std::function<bool ()> &stopping,
                              bool &complete)
  {
    const ServerSettings &s = settings_;
    CORBA::Long matches = 0;
    // code2 '0' and code3 '1': the default order, cleared alarms included.
    if (s.ex.given)
      {
        // A query that fails to start throws before the try below, so no endQueryAlarm is sent for
        // it.
        calling ("startQueryAlarmEX");
        refuse_unless_zero ("startQueryAlarmEX",
                            manager_->startQueryAlarmEX (
                              s.op, s.query_name, '0', '1', s.query, s.ex.fdn_contains.c_str (),
                              s.ex.name_contains.c_str (), s.ex.numbers, matches));
      }
    else
      {
        calling ("startQueryAlarm");
        refuse_unless_zero ("startQueryAlarm", manager_->startQueryAlarm (s.op, s.query_name, '0',
                                                                          '1', s.query, matches));
      }
    long read = 0;
    try
      {
        read = fetch_pages (recipient, stopping, complete);
      }
    catch (const CORBA::SystemException &e)
      {
        // An unreachable server is not asked to close the query, which would only mean another
        // wait.
        if (client::server_reachable (e))
          {
            try
              {
                // Called directly and not through end_query, which would overwrite operation_: the
                // caller still needs the name of the call that failed.
                manager_->endQueryAlarm (s.op, s.query_name);
              }
            catch (const CORBA::Exception &)
              {
                // The first failure is the one to report.
              }
          }
        throw;
      }
    catch (const SessionFailure &)
      {
        // The SessionFailure already carries its operation in the text, so end_query may change
        // operation_ here.
        end_query ();
        throw;
      }
    // Reached after a stop as well, so a query cut short is closed too.
    end_query ();
    return read;
  }

  long ServerSession::fetch_pages (Recipient &recipient, const std::function<bool ()> &stopping,
                                   bool &complete)
  {
    complete = false;
    CORBA::Long next = 0;
    long read = 0;
    Tovufm::BufferInfo buffer{ 0, 0 };
    // The stop is looked at between pages: a page already asked for is still handed over whole.
    while (!stopping ())
      {
        Tovufm::AlmRecordSeq_var page;
        calling ("getQueryAlarmData");
        refuse_unless_zero ("getQueryAlarmData",
                            manager_->getQueryAlarmData (settings_.op, settings_.query_name, next,
                                                         settings_.page_size, page.out (), buffer));
        for (CORBA::ULong i = 0; i < page->length (); ++i)
          recipient.resync_alarm (settings_.name, page[i]);
        read += page->length ();
        // Pages of 100, 100 and 30 alarms, with next_page giving false after the third, return 230
        // and set complete. Leaving by the loop condition instead keeps complete false.
        if (!client::next_page (next, page->length (), buffer.Start, buffer.MaxCount))
          {
            complete = true;
            return read;
          }
      }
    return read; // cut short by a stop
  }

  void ServerSession::end_query ()
  {
    // Only the result code is ignored; a system exception still goes to the caller.
    calling ("endQueryAlarm");
    // A query the server could not close is no failure of the session: it replaces it next
    // time under the same name.
    manager_->endQueryAlarm (settings_.op, settings_.query_name);
  }

  void ServerSession::heartbeat ()
  {
    calling ("shakeHandWithSupplier");
    supplier_->shakeHandWithSupplier ();
    calling ("getAlarmSupplier");
    // A local reference, dropped on return: supplier_ must remain the one the subscription was
    // made through, since withdrawing goes through it.
    Tovufm::AlarmSupplier_var supplier;
    const CORBA::Long rc = manager_->getAlarmSupplier (settings_.op, supplier.out ());
    if (rc != 0)
      throw SessionFailure (Failure::refused,
                            "the server no longer knows the session: getAlarmSupplier returned "
                              + std::to_string (rc),
                            rc);
  }

  ServerSession::Goodbyes ServerSession::close (CallGate &gate)
  {
    Goodbyes said;
    auto done = [&said] (const char *text) {
      said.done += (said.done.empty () ? "" : ", ") + std::string (text);
    };
    auto failed = [&said] (const std::string &text) {
      said.failures += (said.failures.empty () ? "" : "; ") + text;
    };
    if (subscribed_)
      {
        // Cleared before the call, so the withdrawal is tried once whatever comes of it.
        subscribed_ = false;
        // Taken before the call, to tell an interrupt that cut the call short from one that was
        // already there. In the second case an unreachable server is believed and logout is
        // dropped, unless a second signal came.
        const bool interrupted_before = gate.interrupted ();
        try
          {
            if (say_goodbye (gate, "disconnectSupplier", said))
              {
                supplier_->disconnectSupplier ();
                done ("subscription withdrawn");
              }
          }
        catch (const CORBA::SystemException &e)
          {
            failed (goodbye_failure (gate, "disconnectSupplier", e));
            // A server that cannot be reached would only make logout wait for its time-out
            // too; a call given up by an interrupt that came meanwhile says nothing of it,
            // and after a second signal logout is said to be skipped.
            const bool given_up = (!interrupted_before && gate.interrupted ()) || gate.hurried ();
            if (!client::server_reachable (e) && !given_up && logged_in_)
              {
                logged_in_ = false;
                failed ("logout not tried");
              }
          }
      }
    if (logged_in_)
      {
        logged_in_ = false;
        try
          {
            if (say_goodbye (gate, "logout", said))
              {
                const CORBA::Long rc = manager_->logout (settings_.op);
                // A refused logout becomes a text in failures and not an exception, as the session
                // is ending anyway.
                if (rc != 0)
                  failed ("logout returned " + std::to_string (rc));
                else
                  done ("logged out");
              }
          }
        catch (const CORBA::SystemException &e)
          {
            failed (goodbye_failure (gate, "logout", e));
          }
      }
    return said;
  }

  bool ServerSession::say_goodbye (CallGate &gate, const char *operation, Goodbyes &said)
  {
    calling (operation);
    // Each goodbye asks for itself: if both are refused, failures reads "disconnectSupplier
    // skipped after a second signal; logout skipped after a second signal".
    if (!gate.may_say_goodbye ())
      {
        said.failures += std::string (said.failures.empty () ? "" : "; ") + operation
                         + " skipped after a second signal";
        return false;
      }
    // The shorter bound is set only after an interrupt; an ordinary stop leaves the ORB's limits
    // as they are.
    if (gate.interrupted ())
      client::bound_calls (orb_, gate.goodbye_deadline ());
    return true;
  }

  std::string ServerSession::goodbye_failure (const CallGate &gate, const char *operation,
                                              const CORBA::SystemException &e)
  {
    // Tested first, because after a second signal the exception tells how the call was ended and
    // not what the server did.
    if (gate.hurried ())
      return std::string (operation) + " given up after a second signal";
    if (gate.interrupted () && dynamic_cast<const CORBA::TIMEOUT *> (&e))
      {
        // Whole seconds are shown as such: 5000 gives "5 s", 1500 gives "1500 ms".
        const long long ms = gate.goodbye_deadline ().count ();
        return std::string (operation) + " not answered within "
               + (ms % 1000 == 0 ? std::to_string (ms / 1000) + " s" : std::to_string (ms) + " ms");
      }
    return client::describe (e, operation);
  }

  bool ServerSession::abandon (bool server_reachable)
  {
    // The flags are copied and cleared first, so a later close finds nothing to do even if the
    // calls below fail.
    const bool subscribed = subscribed_, logged_in = logged_in_;
    subscribed_ = logged_in_ = false;
    // No calls are made to a server out of reach; a subscription that was or may have been made
    // then counts as left behind.
    if (!server_reachable)
      return !subscribed;
    bool withdrawn = !subscribed;
    try
      {
        if (subscribed)
          {
            supplier_->disconnectSupplier ();
            withdrawn = true;
          }
      }
    catch (const CORBA::Exception &)
      {
        // Left for the next session to withdraw; the failure that ended this one is the one
        // to report.
      }
    // A separate try, so that a failed withdrawal does not prevent the logout. The logout's
    // outcome does not change the returned value, which is about the subscription alone.
    try
      {
        if (logged_in)
          manager_->logout (settings_.op);
      }
    catch (const CORBA::Exception &)
      {
        // As above.
      }
    return withdrawn;
  }

} // namespace collector
