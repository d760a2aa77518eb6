/*
 * Carries one session with the fault manager from target string to logout. open resolves the
 * target, logs in, fetches the supplier, subscribes and reads the current alarms into the feed;
 * heartbeat then needs the supplier that open obtained. The flags logged_in_ and subscribed_
 * record what the server has granted, and close and abandon undo just that. Return codes that
 * refuse a step become SessionRefused, while CORBA exceptions pass through to the caller, so the
 * two kinds of failure stay distinct.
 */
#include "WatchSession.h"

#include <iostream>

#include "Commands.h"
#include "Session.h"

namespace client
{
  namespace
  {

    // The resynchronisation's query has a name of its own, so that it never replaces a query
    // of an interactive session that shares the Wsid.
    const CORBA::Char kQueryName = 'W';

    void refuse_unless_zero (const char *operation, CORBA::Long rc)
    {
      if (rc != 0)
        throw SessionRefused (std::string (operation) + " returned " + std::to_string (rc));
    }

  } // namespace

  WatchSession::WatchSession (CORBA::ORB_ptr orb, const SessionSettings &settings)
    : orb_ (orb), settings_ (settings)
  {
  }

  // Leaves by exception at the first step that fails and does not undo the earlier ones: the flags
  // stay set, so the caller still has to call close or abandon.
  void WatchSession::open (Tovufm::AlarmConsumer_ptr consumer, WatchFeed &feed,
                           const WatchWakeups &wakeups)
  {
    resolve_target ();

    if (settings_.login)
      {
        // An empty AlmEfdCond: the session's alarm selection is not narrowed.
        const Tovufm::AlmEfdCond everything;
        calling ("login");
        refuse_unless_zero ("login", manager_->login (settings_.op, everything));
        // Set only after the server accepted the login, so a refused login is not followed by a
        // logout.
        logged_in_ = true;
      }
    calling ("getAlarmSupplier");
    refuse_unless_zero ("getAlarmSupplier",
                        manager_->getAlarmSupplier (settings_.op, supplier_.out ()));
    if (CORBA::is_nil (supplier_.in ()))
      throw SessionRefused ("getAlarmSupplier gave a nil supplier");

    // Pushes that come while the resynchronisation reads wait in the feed till it is done.
    if (settings_.resync)
      feed.begin_resync ();
    // Covers the subscription as well as the reading, because the feed is already holding events.
    // Without end_resync on the failing path it would go on holding them and print no push.
    try
      {
        calling ("subscribe");
        const CORBA::Long id = supplier_->subscribe (consumer, settings_.conditions);
        // Only a negative id is a refusal; 0 is a valid subscription.
        if (id < 0)
          throw SessionRefused ("subscribe returned " + std::to_string (id));
        // Set before the resynchronisation starts, so that the subscription is withdrawn even if
        // the reading fails.
        subscribed_ = true;
        if (settings_.resync)
          resync (feed, wakeups);
      }
    catch (...)
      {
        if (settings_.resync)
          feed.end_resync (false);
        throw;
      }
    if (settings_.resync)
      feed.end_resync (true);
  }

  void WatchSession::resolve_target ()
  {
    calling ("string_to_object");
    CORBA::Object_var object;
    try
      {
        object = orb_->string_to_object (settings_.target.c_str ());
      }
    catch (const CORBA::SystemException &e)
      {
        // Only a string the ORB rejected before completing anything counts as a usage error. Other
        // system exceptions are rethrown as they are, so that a failure to communicate is not
        // reported as a bad target.
        const bool malformed = e.completed () == CORBA::COMPLETED_NO
                               && (dynamic_cast<const CORBA::BAD_PARAM *> (&e)
                                   || dynamic_cast<const CORBA::INV_OBJREF *> (&e));
        if (malformed)
          throw UsageError ("the target cannot be read: " + describe (e, "string_to_object"));
        throw;
      }
    if (CORBA::is_nil (object.in ()))
      throw UsageError ("the target is a nil reference");
    calling ("_is_a");
    // _narrow may have to ask the server for the object's type, so this can be the first remote
    // call and can fail like one. A nil result means the object answered but has another
    // interface.
    manager_ = Tovufm::NorthboundFaultManager::_narrow (object.in ());
    if (CORBA::is_nil (manager_.in ()))
      throw TargetError (
        "the target is not a NorthboundFaultManager (IDL:Tovufm/NorthboundFaultManager:1.0)");
  }

  // Once the query has been started, it is ended on each way out, except when the server cannot be
  // reached.
  void WatchSession::resync (WatchFeed &feed, const WatchWakeups &wakeups)
  {
    const SessionSettings &s = settings_;
    CORBA::Long matches = 0;
    // code2 '0' and code3 '1': the default order, cleared alarms included, as query does.
    if (s.ex.given)
      {
        calling ("startQueryAlarmEX");
        refuse_unless_zero ("startQueryAlarmEX",
                            manager_->startQueryAlarmEX (s.op, kQueryName, '0', '1', s.query,
                                                         s.ex.text1.c_str (), s.ex.text2.c_str (),
                                                         s.ex.numbers, matches));
      }
    else
      {
        calling ("startQueryAlarm");
        refuse_unless_zero ("startQueryAlarm", manager_->startQueryAlarm (s.op, kQueryName, '0',
                                                                          '1', s.query, matches));
      }
    try
      {
        fetch_pages (feed, wakeups);
      }
    catch (const CORBA::SystemException &e)
      {
        // endQueryAlarm is called directly here instead of through end_query, so that an exception
        // from it cannot replace the one being handled. An unreachable server is not called again,
        // which saves waiting for another time-out.
        if (server_reachable (e))
          {
            try
              {
                manager_->endQueryAlarm (s.op, kQueryName);
              }
            catch (const CORBA::Exception &)
              {
                // The first failure is the one to report.
              }
          }
        throw;
      }
    catch (const SessionRefused &)
      {
        end_query ();
        throw;
      }
    end_query ();
  }

  // Hands each page to the feed as it comes and looks for a stop between pages, so a stop waits
  // for one call at most. With a page size of 500 and 1200 matches, next goes 0, 500, 1000; the
  // third page brings 200 alarms, after becomes 1200 and the loop ends.
  void WatchSession::fetch_pages (WatchFeed &feed, const WatchWakeups &wakeups)
  {
    CORBA::Long next = 0;
    Tovufm::BufferInfo buffer{ 0, 0 };
    while (!wakeups.stopping ())
      {
        Tovufm::AlmRecordSeq_var page;
        calling ("getQueryAlarmData");
        refuse_unless_zero ("getQueryAlarmData",
                            manager_->getQueryAlarmData (settings_.op, kQueryName, next,
                                                         settings_.page_size, page.out (), buffer));
        for (CORBA::ULong i = 0; i < page->length (); ++i)
          feed.resynced (page[i]);
        // The server says where the next page starts; one that does not move on has no more.
        const CORBA::Long after =
          buffer.Start > next ? buffer.Start : next + static_cast<CORBA::Long> (page->length ());
        // If the server does not advance Start, the page's length moves the position instead. An
        // empty page then leaves after equal to next, and this test keeps the loop from asking for
        // the same page forever.
        if (after == next || after >= buffer.MaxCount)
          break;
        next = after;
      }
  }

  void WatchSession::end_query ()
  {
    calling ("endQueryAlarm");
    // A non-zero code is only reported, since the alarms have been read by then; an exception
    // still reaches the caller.
    const CORBA::Long rc = manager_->endQueryAlarm (settings_.op, kQueryName);
    if (rc != 0)
      std::cerr << "tovufm-client: watch: endQueryAlarm returned " << rc << '\n';
  }

  void WatchSession::heartbeat ()
  {
    calling ("shakeHandWithSupplier");
    supplier_->shakeHandWithSupplier ();
  }

  // The orderly end: system exceptions and a refused logout are written to standard error and not
  // passed on. Each flag is cleared before its call, so a second close does not repeat a call that
  // failed.
  void WatchSession::close ()
  {
    if (subscribed_)
      {
        subscribed_ = false;
        try
          {
            calling ("disconnectSupplier");
            supplier_->disconnectSupplier ();
          }
        catch (const CORBA::SystemException &e)
          {
            std::cerr << "tovufm-client: watch: " << describe (e, "disconnectSupplier") << '\n';
            // A server that cannot be reached would only make logout wait for its time-out too.
            if (!server_reachable (e))
              logged_in_ = false;
          }
      }
    if (logged_in_)
      {
        logged_in_ = false;
        try
          {
            calling ("logout");
            const CORBA::Long rc = manager_->logout (settings_.op);
            if (rc != 0)
              std::cerr << "tovufm-client: watch: logout returned " << rc << '\n';
          }
        catch (const CORBA::SystemException &e)
          {
            std::cerr << "tovufm-client: watch: " << describe (e, "logout") << '\n';
          }
      }
  }

  // The quiet end after a failure: errors here are swallowed. The flags are cleared even when no
  // call is made, so that a later close does nothing. Inside this method server_reachable is the
  // parameter, not the function used elsewhere.
  void WatchSession::abandon (bool server_reachable)
  {
    const bool subscribed = subscribed_, logged_in = logged_in_;
    subscribed_ = logged_in_ = false;
    if (!server_reachable)
      return;
    try
      {
        if (subscribed)
          supplier_->disconnectSupplier ();
      }
    catch (const CORBA::Exception &)
      {
        // Withdrawn as far as it goes; the failure that ended the session is the one to report.
      }
    // A try block of its own, so that a failed disconnectSupplier does not keep the logout from
    // being sent.
    try
      {
        if (logged_in)
          manager_->logout (settings_.op);
      }
    catch (const CORBA::Exception &)
      {
        // As above.
      }
  }

} // namespace client
