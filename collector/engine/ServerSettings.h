// What the engine needs to keep one session with one fault manager, and what all sessions
// share (the ORB and the address the consumers listen on). Everything here is checked by
// the caller before it is handed over: the engine sends what it is given.
#ifndef TOVUFM_COLLECTOR_ENGINE_SERVER_SETTINGS_H
#define TOVUFM_COLLECTOR_ENGINE_SERVER_SETTINGS_H

#include <chrono>
#include <string>
#include <vector>

#include "TovufmC.h"

namespace collector
{

  /// The extra filters of startQueryAlarmEX; when not given, startQueryAlarm is used.
  struct ExQuery
  {
    bool given = false;
    std::string fdn_contains;  // exText1
    std::string name_contains; // exText2
    Tovufm::LGSeq numbers;     // exNumbers
  };

  struct ServerSettings
  {
    /// Names the server in everything the engine reports; unique within an engine.
    std::string name;
    /// IOR:, corbaloc:, corbaname: or file:// reference of the NorthboundFaultManager.
    std::string target;
    Tovufm::OpInfo op;
    /// false: the session was opened by someone else (no login, no logout).
    bool login = true;
    Tovufm::CONDSeq conditions; // subscribe's
    /// false: pushes only, no resynchronisation (and no periodic one).
    bool resync = true;
    Tovufm::QueryCond query; // the resynchronisation's
    ExQuery ex;
    CORBA::Long page_size = 500; // getQueryAlarmData's number2
    /// The name of the resynchronisation's query (startQueryAlarm's code1), so that it
    /// never replaces a query of another session that shares the Wsid.
    CORBA::Char query_name = 'W';

    /// Every heartbeat: shakeHandWithSupplier and a call that needs the session.
    std::chrono::milliseconds heartbeat{ 30000 };
    /// A resynchronisation every so often as the safety net for what the interface cannot
    /// show (a subscription the server dropped silently); zero: none but after a gap.
    std::chrono::milliseconds resync_every{ 600000 };
    /// After a failure the session is tried again after first_retry, doubling up to
    /// longest_retry.
    std::chrono::milliseconds first_retry{ 1000 };
    std::chrono::milliseconds longest_retry{ 60000 };
    /// false: when the very first session fails for a reason of settings (a target that
    /// cannot be read or is no fault manager, a call the server refuses), the server is
    /// given up (SessionEvent::Kind::given_up) instead of tried again. A command-line tool
    /// wants that; a daemon keeps trying.
    bool retry_first_failure = true;
  };

  struct EngineSettings
  {
    /// The ORB's arguments, argv[0] first (-ORB options: time-outs, TLS, ...).
    std::vector<std::string> orb_args;
    /// Where the consumers listen, HOST:PORT ("[v6]:PORT"); "" for the ORB's default (an
    /// ephemeral port on every interface the ORB chooses).
    std::string listen;
    /// Threads that wait in the ORB's event loop. The ORB serves every connection (every
    /// server's pushes) on threads of that connection, bounded per connection and in all,
    /// so one is enough; a push is held only as long as the recipient takes to take it.
    unsigned upcall_threads = 1;
    /// Bidirectional GIOP: the consumers' POA has BiDirPolicy BOTH, so the ORB offers its
    /// connections to the servers to carry their pushes back, and a server that accepts
    /// reaches consumers whose own address it cannot (NAT, a firewall).
    bool bidir = false;
  };

} // namespace collector

#endif
