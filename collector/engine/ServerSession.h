// The calls of one session with one fault manager: resolve the target, log in, get the
// supplier, subscribe, resynchronise, prove the session, withdraw the subscription, log
// out. A failed call raises its system exception; a result that reports failure, a
// target that cannot be read or is no fault manager raise SessionFailure. The call under
// way is kept for messages.
#ifndef TOVUFM_COLLECTOR_ENGINE_SERVER_SESSION_H
#define TOVUFM_COLLECTOR_ENGINE_SERVER_SESSION_H

#include <functional>
#include <string>

#include "CallGate.h"
#include "Recipient.h"
#include "ServerSettings.h"
#include "TovufmC.h"

namespace collector
{

  class ServerSession
  {
  public:
    ServerSession (CORBA::ORB_ptr orb, const ServerSettings &settings);

    /// Resolves the target, logs in (unless settings.login is false) and gets the supplier.
    void open ();
    /// Subscribes @a consumer; the subscription number.
    CORBA::Long subscribe (Tovufm::AlarmConsumer_ptr consumer);
    /// disconnectSupplier of the subscription made through this session.
    void withdraw ();
    /// disconnectSupplier on @a earlier, the supplier of a session that broke before it
    /// could withdraw its subscription; one the server no longer has is no failure.
    void withdraw_earlier (Tovufm::AlarmSupplier_ptr earlier);
    /// Reads the current alarms into @a recipient between resync_begin and resync_end;
    /// @a stopping cuts it short. The number of alarms read; @a complete tells whether they
    /// were all the server has.
    long resync (Recipient &recipient, const std::function<bool ()> &stopping, bool &complete);
    /// shakeHandWithSupplier, then getAlarmSupplier, which a server answers only for a
    /// session it knows: a server started again, which has forgotten the session and the
    /// subscription, says so there, while its supplier still shakes hands.
    void heartbeat ();
    /// What the goodbyes did, and what failed or was skipped.
    struct Goodbyes
    {
      std::string done;     // "subscription withdrawn, logged out"
      std::string failures; // one text each, joined by "; "; "" when all went well
    };
    /// Withdraws and logs out, as far as they were reached and @a gate lets them. When the
    /// withdrawal finds the server unreachable, logout is not tried, unless the calls were
    /// given up by an interrupt (which is no sign of the server).
    Goodbyes close (CallGate &gate);
    /// After a failure: the same closing calls when @a server_reachable, silently. False
    /// when a subscription may be left at the server (not withdrawn for certain).
    bool abandon (bool server_reachable);

    /// The supplier a subscription was (or may have been) made through; nil before.
    Tovufm::AlarmSupplier_ptr supplier () const { return supplier_.in (); }
    bool subscribed () const { return subscribed_; }
    const std::string &operation () const { return operation_; }

  private:
    void resolve_target ();
    // Whether to make the goodbye @a operation; bounds it after an interrupt.
    bool say_goodbye (CallGate &gate, const char *operation, Goodbyes &said);
    static std::string
    goodbye_failure (const CallGate &gate, const char *operation, const CORBA::SystemException &e);
    long fetch_pages (Recipient &recipient, const std::function<bool ()> &stopping, bool &complete);
    void end_query ();
    void calling (const char *operation) { operation_ = operation; }
    void refuse_unless_zero (const char *operation, CORBA::Long rc);

    CORBA::ORB_ptr orb_;
    const ServerSettings &settings_;
    Tovufm::NorthboundFaultManager_var manager_;
    Tovufm::AlarmSupplier_var supplier_;
    bool logged_in_ = false;
    bool subscribed_ = false; // or may be: a subscribe that failed may still have been made
    std::string operation_;
  };

} // namespace collector

#endif
