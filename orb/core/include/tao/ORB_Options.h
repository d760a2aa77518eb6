// The settings ORB_init reads from its -ORB options, as plain values: each layer of the
// ORB is given the part it needs (the TLS context its TLS_Options, the transports their
// limits), so none of them reaches into the ORB core for a setting.
#ifndef TAO_ORB_OPTIONS_H
#define TAO_ORB_OPTIONS_H

#include "tao/Basic_Types.h"

#include <cstddef>
#include <map>
#include <string>
#include <vector>

namespace TAO
{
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
    /// -ORBServerReadTimeout: once a client's message has begun, the most milliseconds
    /// the server side waits for more of it before it closes the connection; 0: no limit.
    unsigned long server_read_timeout_ms = 30000;
    /// -ORBMaxServerBufferedBytes: the most octets the server side holds for requests
    /// still arriving, over all connections; past it the largest gives way (its
    /// connection is closed).
    size_t max_server_buffered_bytes = 64u * 1024u * 1024u;
    /// -ORBFragmentSize: a GIOP 1.2 message written past this many octets is sent as
    /// Fragments of about this size while the rest is written; 0: messages go whole.
    size_t fragment_size = 16u * 1024u;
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

#endif /* TAO_ORB_OPTIONS_H */
