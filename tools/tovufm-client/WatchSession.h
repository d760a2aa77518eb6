// One session of the collector with the fault manager: log in, get the supplier, subscribe
// the consumer, resynchronise, shake hands; and at the end withdraw the subscription and
// log out. Each call that fails raises its CORBA exception; each result that reports
// failure raises SessionRefused; a target that cannot be read raises UsageError, one that
// is no fault manager TargetError. The name of the call under way is kept for messages.
#ifndef TOVUFM_CLIENT_WATCH_SESSION_H
#define TOVUFM_CLIENT_WATCH_SESSION_H

#include <stdexcept>
#include <string>

#include "Conditions.h"
#include "TovufmC.h"
#include "WatchFeed.h"
#include "WatchSignals.h"

namespace client
{

  /// The server answered a call of the session with a result that reports failure.
  class SessionRefused : public std::runtime_error
  {
  public:
    using std::runtime_error::runtime_error;
  };

  /// What a session needs, all checked before any traffic.
  struct SessionSettings
  {
    std::string target;
    Tovufm::OpInfo op;
    bool login = true;          // false: --no-login, the session was opened by someone else
    Tovufm::CONDSeq conditions; // subscribe's
    bool resync = true;
    Tovufm::QueryCond query; // the resynchronisation's
    ExFilters ex;
    CORBA::Long page_size = 500;
  };

  class WatchSession
  {
  public:
    WatchSession (CORBA::ORB_ptr orb, const SessionSettings &settings);

    /// Resolves the target, logs in, subscribes @a consumer and resynchronises into @a feed
    /// (pushes wait in the feed meanwhile). A stop requested through @a wakeups cuts the
    /// resynchronisation short.
    void open (Tovufm::AlarmConsumer_ptr consumer, WatchFeed &feed, const WatchWakeups &wakeups);
    void heartbeat ();
    /// disconnectSupplier and logout, as far as they were reached; a failure of either is
    /// written to standard error and ends nothing. When disconnectSupplier finds the server
    /// unreachable, logout is not tried.
    void close ();
    /// After a failure: the same closing calls, when @a server_reachable, silently.
    void abandon (bool server_reachable);

    /// The call under way, or the last one made.
    const std::string &operation () const { return operation_; }

  private:
    void resolve_target ();
    void resync (WatchFeed &feed, const WatchWakeups &wakeups);
    void fetch_pages (WatchFeed &feed, const WatchWakeups &wakeups);
    void end_query ();
    void calling (const char *operation) { operation_ = operation; }

    CORBA::ORB_ptr orb_;
    const SessionSettings &settings_;
    Tovufm::NorthboundFaultManager_var manager_;
    Tovufm::AlarmSupplier_var supplier_;
    bool logged_in_ = false;
    bool subscribed_ = false;
    std::string operation_;
  };

} // namespace client

#endif
