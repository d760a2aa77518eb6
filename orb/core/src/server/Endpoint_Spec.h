// The listen endpoints of -ORBListenEndpoints / -ORBEndpoint:
//
//   iiop://[1.x@][host][:port][,[1.x@]host[:port]...][/hostname_in_ior=NAME][&ssl_port=N]
//
// host is a name, an IPv4 address or a bracketed IPv6 address; empty (or 0.0.0.0, or
// [::]) listens on every interface. Port 0 or none takes an ephemeral port.
// hostname_in_ior gives the name IORs carry instead of the host (a host behind NAT).
// ssl_port (TAO's SSLIOP form) adds a TLS listener on that port (0: an ephemeral one), which
// IORs name in TAG_SSL_SEC_TRANS.
#ifndef TAO_SRC_SERVER_ENDPOINT_SPEC_H
#define TAO_SRC_SERVER_ENDPOINT_SPEC_H

#include <string>
#include <vector>

namespace TAO
{
  namespace server
  {
    struct Endpoint_Spec
    {
      /// Where to bind; empty for every interface. Without brackets.
      std::string host;
      unsigned short port = 0;
      /// What IORs name instead of the host; empty when not given.
      std::string hostname_in_ior;
      /// The TLS port beside it (0: ephemeral); -1: none.
      int ssl_port = -1;
    };

    /// Appends the endpoints @a value lists to @a out. False, with @a out unchanged, for a
    /// value that is not of the form above.
    bool parse_endpoint_spec (const std::string &value, std::vector<Endpoint_Spec> &out);
  }
}

#endif /* TAO_SRC_SERVER_ENDPOINT_SPEC_H */
