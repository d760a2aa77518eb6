// Why a TLS connection could not be made or was refused, and the system exception each
// reason stands for. The TLS layer reports a failure as one of these values, never by
// throwing; the GIOP client turns it into its exception.
#ifndef TAO_TLS_FAILURE_H
#define TAO_TLS_FAILURE_H

#include "tao/Basic_Types.h"

#include <string>

namespace TAO
{
  namespace tls
  {
    enum class Failure
    {
      none,
      required, // TLS required, the endpoint is plain
      timed_out,
      closed,
      not_tls,
      handshake,
      untrusted,
      expired,
      wrong_host,
      refused_by_server
    };

    /// The minor code of the exception @a f raises.
    CORBA::ULong minor_code (Failure f);

    /// A trace line at debug level 1 that names @a peer ("host:port"), the reason @a f and
    /// @a detail (OpenSSL's reason or the verification error; never key material).
    void trace (Failure f, const std::string &peer, const std::string &detail, int debug_level);

    /// Raises TRANSIENT or NO_PERMISSION, COMPLETED_NO, for @a f (not none), naming @a peer.
    [[noreturn]] void raise (Failure f, const std::string &peer);
  }
}

#endif /* TAO_TLS_FAILURE_H */
