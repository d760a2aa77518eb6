// The state one ORB shares with every reference made in it: its settings and the GIOP
// client transport (connections cached per endpoint). Counted: the ORB and every stub of
// the ORB hold a count, so references may outlive the ORB; after ORB::destroy the core
// has no transport any more and invocations raise BAD_INV_ORDER.
#ifndef TAO_ORB_CORE_H
#define TAO_ORB_CORE_H

#include "tao/TAO_Export.h"
#include "tao/Basic_Types.h"

#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace CORBA
{
  class ORB;
  typedef ORB *ORB_ptr;
  class Object;
  typedef Object *Object_ptr;
}

namespace TAO
{
  namespace giop
  {
    class Client;
  }

  namespace server
  {
    class Server;
  }

  class Object_Adapter_Hook;

  class ORB_Policies;

  /// IIOP over TLS, from the -ORBSSL options (the names of TAO's SSLIOP settings).
  struct TLS_Options
  {
    /// -ORBSSLCertFile: this client's certificate chain (PEM), for servers that ask.
    std::string certificate_file;
    /// -ORBSSLPrivateKey: its private key (PEM, not encrypted); default: the cert file.
    std::string private_key_file;
    /// -ORBSSLCAFile / -ORBSSLCAPath: the trust anchors (PEM file, hashed directory);
    /// neither: the system's default trust store.
    std::string ca_file;
    std::string ca_path;
    /// -ORBSSLVerifyMode peer|none: verify the server's chain and host (peer), or not.
    bool verify_peer = true;
    /// -ORBSSLRequired 0|1: no request ever goes over a plain connection.
    bool required = false;
    /// -ORBSSLCipherList (TLS 1.2) / -ORBSSLCipherSuites (TLS 1.3), OpenSSL's syntax;
    /// empty: OpenSSL's defaults.
    std::string cipher_list;
    std::string cipher_suites;
  };

  /// The settings ORB_init reads from its -ORB options.
  struct ORB_Options
  {
    /// -ORBId: the ORB's identifier (also ORB_init's third argument).
    std::string orb_id;
    /// -ORBDebugLevel: 0 silent; 1 connections and failures; 2 also every request
    /// (operation, request id, size, status); 3 also message headers. Bodies never.
    int debug_level = 0;
    /// -ORBConnectTimeout: milliseconds to wait for a connection.
    unsigned long connect_timeout_ms = 10000;
    /// -ORBRoundTripTimeout: milliseconds to wait for a reply; 0 waits as long as it takes.
    unsigned long roundtrip_timeout_ms = 0;
    /// -ORBMaxMessageSize: the largest GIOP message, header included, sent or accepted.
    CORBA::ULong max_message_size = 64u * 1024u * 1024u;
    TLS_Options tls;
    /// -ORBInitRef Id=URL: the references resolve_initial_references gives, by id.
    std::map<std::string, std::string> init_refs;
    /// -ORBListenEndpoints / -ORBEndpoint: where the server side listens, one entry per
    /// option value as given (e.g. "iiop://127.0.0.1:0"); empty: the server side's default.
    std::vector<std::string> listen_endpoints;
    /// -ORBDottedDecimalAddresses 0|1: IORs carry numeric addresses instead of host names.
    bool dotted_decimal_addresses = false;
    /// -ORBMaxServerConnections: the most client connections the server side keeps at
    /// once; at the cap, the one idle the longest is closed to make room.
    size_t max_server_connections = 256;
    /// -ORBDefaultInitRef URL: resolve_initial_references (Id) without an -ORBInitRef
    /// for Id resolves URL "/" Id (corbaloc) or URL "#" Id (corbaname).
    std::string default_init_ref;
    /// -ORBLogFile path: the ORB's traces (ACE's log) go to this file, appended.
    std::string log_file;
    /// -ORBVerboseLogging 0|1|2: no prefix, ACE's short prefix, ACE's full prefix.
    int verbose_logging = 0;
    /// -ORBObjRefStyle IOR|URL: how the server side writes references (as given).
    std::string obj_ref_style;
    /// -ORBSvcConf / -ORBSvcConfDirective values: accepted and not used (this ORB needs
    /// no service configuration), kept for the trace that says so.
    std::vector<std::string> service_configuration;
    /// -ORBNodelay 0|1: TCP_NODELAY on the ORB's connections. This ORB always sets it
    /// (a message goes out whole and waits for its answer: Nagle only delays it), so 0 is
    /// traced and not followed.
    bool nodelay = true;
    /// -ORBUseSharedProfile 0|1: accepted; references carry one profile per endpoint
    /// whatever it says (1 is traced).
    bool use_shared_profile = false;
    /// -ORBCollocation global|per-orb|no: accepted; calls on servants of this process go
    /// through GIOP as any other ("global" and "per-orb" are traced).
    std::string collocation = "no";
  };
}

class TAO_Export TAO_ORB_Core
{
public:
  explicit TAO_ORB_Core (const TAO::ORB_Options &options);

  void _incr_refcount ();
  void _decr_refcount ();

  const char *orbid () const { return this->options_.orb_id.c_str (); }
  const TAO::ORB_Options &options () const { return this->options_; }
  int debug_level () const { return this->options_.debug_level; }

  /// The ORB (not counted); null once the ORB object is gone.
  CORBA::ORB_ptr orb () const;
  void orb (CORBA::ORB_ptr orb);

  /// The transport, shared with the caller for the time of one request; null after
  /// shutdown.
  std::shared_ptr<TAO::giop::Client> client () const;
  /// The transport for one request made through a reference of this core, without a
  /// lock or a count: it lives as long as the core, which such a request holds a count
  /// of. Null after shutdown.
  TAO::giop::Client *client_for_call () const
  { return this->live_client_.load (std::memory_order_acquire); }
  /// Takes the transport out of service: idle connections close now, the others once
  /// their request is done.
  void shutdown ();
  bool is_shutdown () const;

  /// The ORB's policy overrides and its threads' (ORBPolicyManager, PolicyCurrent).
  const std::shared_ptr<TAO::ORB_Policies> &policies () const { return this->policies_; }

  /// The ORB core of the ORB with the default id, or else of any ORB that is not
  /// destroyed, with a count for the caller; null when there is none.
  static TAO_ORB_Core *duplicate_default ();

  /// The server side: listen endpoints, connections, the event loop.
  TAO::server::Server &server () const { return *this->server_; }
  /// Opens the listen endpoints unless they are open: BAD_PARAM for a malformed one,
  /// INITIALIZE for one that cannot be bound, BAD_INV_ORDER after shutdown.
  void open_server ();
  /// Adopts @a adapter as the object adapter requests go to, unless one is installed;
  /// returns the one installed.
  TAO::Object_Adapter_Hook *install_object_adapter (TAO::Object_Adapter_Hook *adapter);
  TAO::Object_Adapter_Hook *object_adapter () const;
  /// A new reference (a count for the caller) of type @a type_id to the object
  /// @a object_key of this ORB's server side: one IIOP 1.2 profile per endpoint.
  CORBA::Object_ptr make_server_reference (const char *type_id,
                                           const std::string &object_key);

private:
  ~TAO_ORB_Core ();
  TAO_ORB_Core (const TAO_ORB_Core &) = delete;
  TAO_ORB_Core &operator= (const TAO_ORB_Core &) = delete;

  std::atomic<unsigned long> refcount_;
  const TAO::ORB_Options options_;
  mutable std::mutex lock_;
  std::shared_ptr<TAO::giop::Client> client_;
  std::atomic<TAO::giop::Client *> live_client_;
  /// The transport after shutdown, kept for requests still under way.
  std::shared_ptr<TAO::giop::Client> retired_client_;
  CORBA::ORB_ptr orb_;
  const std::shared_ptr<TAO::ORB_Policies> policies_;
  std::unique_ptr<TAO::server::Server> server_;
};

#endif /* TAO_ORB_CORE_H */
