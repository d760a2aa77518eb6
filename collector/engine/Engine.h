// The collector engine: one session per fault manager (log in, get the supplier,
// subscribe, resynchronise; every heartbeat prove the session; resynchronise every so
// often; after any failure log in, subscribe and resynchronise anew with a growing pause),
// all on one ORB and one POA, with one AlarmConsumer reference per server. Threads: a few
// for the upcalls (EngineSettings::upcall_threads) and one per server for its session;
// none per event. Everything received goes to the Recipient under the server's name.
//
// At most one subscription per server at a time: before a new subscribe the one before it
// is withdrawn (disconnectSupplier), also when the session that made it has broken.
#ifndef TOVUFM_COLLECTOR_ENGINE_ENGINE_H
#define TOVUFM_COLLECTOR_ENGINE_ENGINE_H

#include <chrono>
#include <map>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <vector>

#include "CallGate.h"
#include "Recipient.h"
#include "ServerSettings.h"
#include "tao/ORB.h"

namespace collector
{

  /// A setting the engine cannot use (an unknown -ORB option, a listen address that cannot
  /// be opened, a server name given twice); nothing has been sent when it is raised.
  class SettingsError : public std::runtime_error
  {
  public:
    using std::runtime_error::runtime_error;
  };

  class ServerLoop;
  class EngineOrb;

  class Engine
  {
  public:
    /// Starts the ORB and its upcall threads; no server yet. @a recipient must outlive the
    /// engine.
    Engine (const EngineSettings &settings, Recipient &recipient);
    /// stop_all, then the ORB ends.
    ~Engine ();
    Engine (const Engine &) = delete;
    Engine &operator= (const Engine &) = delete;

    /// Activates the server's consumer and starts its session thread. SettingsError when
    /// the name is empty or already running.
    void start (const ServerSettings &settings);
    /// Withdraws the server's subscription, logs out (as far as the server answers) and
    /// waits for its session thread to end. Unknown names are ignored.
    void stop (const std::string &name);
    /// stop for every server, all of them at once.
    void stop_all ();
    /// Stops every server now (an operator's signal): the calls in flight are given up
    /// (TAO::abandon_calls, which acts on every call of the process), then each server
    /// withdraws and logs out with @a goodbye_deadline per call. Safe from any thread;
    /// stop_all still waits for the goodbyes.
    void interrupt_all (std::chrono::milliseconds goodbye_deadline);
    /// After interrupt_all: the goodbye in flight is given up and those still to come are
    /// skipped. Safe from any thread, during stop_all too.
    void hurry_all ();

    /// The recipient has room again for @a name (after Intake::full): subscribe and
    /// resynchronise. Safe from any thread; unknown names are ignored.
    void room_again (const std::string &name);
    void room_again_all ();
    /// The recipient judged the push channel of @a name deaf (a resynchronisation found
    /// alarms no push brought, and none came since): withdraw the subscription, subscribe
    /// and resynchronise anew. Safe from any thread; unknown names are ignored.
    void renew (const std::string &name);

    /// Names of the running servers.
    std::vector<std::string> servers () const;
    /// The stringified reference of the server's consumer ("" for an unknown name).
    std::string consumer_reference (const std::string &name) const;

    CORBA::ORB_ptr orb () const;

  private:
    Recipient &recipient_;
    std::unique_ptr<EngineOrb> orb_;
    CallGate gate_;
    mutable std::mutex mutex_;
    std::map<std::string, std::unique_ptr<ServerLoop>> servers_;
  };

  /// "HOST:PORT" ("[v6]:PORT" for IPv6) checked and turned into an ORB listen endpoint
  /// ("iiop://HOST:PORT"); SettingsError names what is wrong.
  std::string listen_endpoint (const std::string &listen);

} // namespace collector

#endif
