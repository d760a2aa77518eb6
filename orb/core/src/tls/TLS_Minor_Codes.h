// Minor codes of the system exceptions a TLS connection raises, all COMPLETED_NO: nothing
// of a request leaves before the handshake is through.
//
//   exception      minor                       when
//   TRANSIENT      tls_required                TLS is required and the endpoint is plain
//   TRANSIENT      tls_handshake_timed_out     the handshake did not end in the connect time-out
//   TRANSIENT      tls_closed_in_handshake     the server closed the connection in the handshake
//   TRANSIENT      tls_not_tls                 the server does not speak TLS (plain GIOP, say)
//   TRANSIENT      tls_handshake_failed        any other handshake failure (no common version
//                                              or cipher, a malformed message)
//   NO_PERMISSION  tls_untrusted               the server's chain does not lead to a trust anchor
//   NO_PERMISSION  tls_expired                 the server's certificate expired or is not valid yet
//   NO_PERMISSION  tls_wrong_host              the certificate names another host or address
//   NO_PERMISSION  tls_refused_by_server       the server refused our certificate, or its absence
//   INITIALIZE     tls_bad_configuration       a certificate, key, CA or cipher option cannot be
//                                              used (raised by ORB_init or the first TLS connect)
#ifndef TAO_TLS_MINOR_CODES_H
#define TAO_TLS_MINOR_CODES_H

#include "tao/SystemException.h"

/// X (name, offset in the vendor set, short reason): one row per TLS minor code.
#define TAO_TLS_MINOR_CODE_TABLE(X) \
  X (tls_required, 0x80, "TLS is required and the endpoint offers none") \
  X (tls_handshake_timed_out, 0x81, "no TLS handshake within the connect time-out") \
  X (tls_closed_in_handshake, 0x82, "the server closed the connection in the TLS handshake") \
  X (tls_not_tls, 0x83, "the server does not speak TLS") \
  X (tls_handshake_failed, 0x84, "the TLS handshake failed") \
  X (tls_untrusted, 0x85, "the server's certificate is not trusted") \
  X (tls_expired, 0x86, "the server's certificate expired or is not yet valid") \
  X (tls_wrong_host, 0x87, "the server's certificate is for another host") \
  X (tls_refused_by_server, 0x88, "the server refused this client's certificate or its absence") \
  X (tls_bad_configuration, 0x89, "a TLS option names a file or value that cannot be used")

namespace TAO
{
  namespace tls
  {
    namespace minor
    {
      const CORBA::ULong vendor_base = 0x54560000U;
#define TAO_TLS_MINOR_CODE_CONSTANT(name, offset, reason) \
  const CORBA::ULong name = vendor_base | offset;
      TAO_TLS_MINOR_CODE_TABLE (TAO_TLS_MINOR_CODE_CONSTANT)
#undef TAO_TLS_MINOR_CODE_CONSTANT
    }
  }
}

#endif /* TAO_TLS_MINOR_CODES_H */
