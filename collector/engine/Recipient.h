// What the engine hands over, for every server under the server's configured name: the
// pushed events, the alarms of each resynchronisation between its begin and its end, and
// the events of the sessions (for logs and metrics).
//
// Threads: pushed() runs on an upcall thread of the ORB, the others on the server's own
// session thread; calls for different servers may come at the same time, those for one
// server's resynchronisation come in order. A recipient must be safe for that.
#ifndef TOVUFM_COLLECTOR_ENGINE_RECIPIENT_H
#define TOVUFM_COLLECTOR_ENGINE_RECIPIENT_H

#include <chrono>
#include <string>

#include "TovufmC.h"

namespace collector
{

  /// What pushed() says of the events it was given.
  enum class Intake
  {
    /// The events are the recipient's (queued, stored): the engine answers the push.
    taken,
    /// The recipient has no room and did not take them. The engine answers the push (the
    /// server must never time out on us and drop the subscription silently), withdraws the
    /// subscription itself (disconnectSupplier) and, once Engine::room_again is called for
    /// the server, subscribes and resynchronises: what was not taken is found there.
    full
  };

  struct SessionEvent
  {
    enum class Kind
    {
      logged_in,   // login succeeded (or was not asked for: --no-login)
      subscribed,  // subscribe succeeded; detail: the subscription number
      resync_done, // a resynchronisation ended; count: alarms it read; complete says whether
                   // it read them all
      heartbeat,   // a heartbeat proved the session
      lost,        // the session broke; detail: why (the failed call and its exception, the
                   // result the server gave, disconnectConsumer, a server that forgot us)
      retrying,    // the next attempt comes after detail's pause; count: milliseconds
      withdrawn,   // the subscription was withdrawn because the recipient is full
      resumed,     // the recipient has room again: subscribing and resynchronising anew
      renewed,     // Engine::renew: the subscription was withdrawn to be made anew
      given_up,    // the first session failed for a reason of settings (see
                   // ServerSettings::retry_first_failure); the server is not tried again
      logged_out,  // the session was closed on a stop (disconnectSupplier, logout)
      stopped      // the server's session thread has ended
    };
    /// Why a session failed, for lost and given_up.
    enum class Failure
    {
      none,
      unreadable_target, // the target is no reference that can be read
      not_fault_manager, // the target answered but is no NorthboundFaultManager
      refused,           // a call of the session returned a result that reports failure
      corba,             // a call failed with a system exception
      disconnected,      // the supplier called disconnectConsumer
      full               // not a failure of the server: see withdrawn
    };

    std::string server;
    Kind kind;
    Failure failure = Failure::none;
    std::string detail;
    /// logged_out: the goodbyes made ("subscription withdrawn, logged out").
    std::string done;
    /// lost and given_up for a refusal: the result the server returned.
    long count = 0;
    bool complete = false;
    std::chrono::system_clock::time_point at = std::chrono::system_clock::now ();
  };

  /// The name of a kind ("logged_in", "lost", ...), for logs and metrics labels.
  const char *kind_name (SessionEvent::Kind kind);

  class Recipient
  {
  public:
    virtual ~Recipient () = default;

    /// Pushed events of @a server, on an upcall thread; the push is answered when this
    /// returns, so it must not wait for anything slow (an output, a network).
    virtual Intake pushed (const std::string &server, const Tovufm::AlarmEventSeq &events) = 0;

    /// A resynchronisation starts: the alarms that follow are the server's current ones.
    /// After a (new) subscription it comes just before the subscribe, so pushes may come
    /// from here on and nothing falls between; one may be newer than the alarm the
    /// resynchronisation reads for its Csn, so a recipient that keeps the last content
    /// holds pushes back until resync_end.
    virtual void resync_begin (const std::string &server) = 0;
    /// One alarm the resynchronisation read. It may block until the recipient has room:
    /// that holds back only this server's session (not an upcall).
    virtual void resync_alarm (const std::string &server, const Tovufm::AlmRecord &alarm) = 0;
    /// The resynchronisation has ended. When @a complete, every current alarm was read: an
    /// alarm the recipient knew of @a server that it did not get since resync_begin (and
    /// that no push brought meanwhile) is gone from the server. When not complete (a failure
    /// or a stop part-way), nothing may be concluded from what is missing.
    virtual void resync_end (const std::string &server, bool complete) = 0;

    /// What happened to a session, for logs and metrics.
    virtual void session_event (const SessionEvent &event) = 0;
  };

} // namespace collector

#endif
