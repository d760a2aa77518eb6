/*
 * Maps each TLS failure reason to its minor code, its exception type and its trace text through
 * one table. minor_code (), trace () and raise () all look up the same row, so what is logged and
 * what is thrown agree. A reason without a row, including none, is treated as a general handshake
 * failure.
 */
#include "tls/TLS_Failure.h"
#include "tls/TLS_Minor_Codes.h"

#include "tao/SystemException.h"

#include "ace/Log_Msg.h"

namespace TAO
{
  namespace tls
  {
    namespace
    {
      struct Failure_Row
      {
        Failure failure;
        CORBA::ULong minor;
        bool no_permission; // else TRANSIENT
        const char *text;
      };

      // The position of the handshake row matters: row_of () falls back to index 4, so a row
      // inserted above it requires that index to change. The other rows are found by value and may
      // stand in any order.
      const Failure_Row rows[] = {
        { Failure::required, minor::tls_required, false,
          "TLS is required and the endpoint is plain: nothing sent" },
        { Failure::timed_out, minor::tls_handshake_timed_out, false, "handshake timed out" },
        { Failure::closed, minor::tls_closed_in_handshake, false,
          "the server closed the connection in the handshake" },
        { Failure::not_tls, minor::tls_not_tls, false, "the server does not speak TLS" },
        { Failure::handshake, minor::tls_handshake_failed, false, "handshake failed" },
        { Failure::untrusted, minor::tls_untrusted, true,
          "the server's certificate is not trusted" },
        { Failure::expired, minor::tls_expired, true,
          "the server's certificate expired or is not yet valid" },
        { Failure::wrong_host, minor::tls_wrong_host, true,
          "the server's certificate is for another host" },
        { Failure::refused_by_server, minor::tls_refused_by_server, true,
          "the server refused this client's certificate or its absence" },
      };

      const Failure_Row &row_of (Failure f)
      {
        for (const Failure_Row &r : rows)
          if (r.failure == f)
            return r;
        return rows[4]; // handshake: what an unlisted reason is
      }
    }

    CORBA::ULong minor_code (Failure f)
    {
      return row_of (f).minor;
    }

    void trace (Failure f, const std::string &peer, const std::string &detail, int debug_level)
    {
      const Failure_Row &r = row_of (f);
      // The separator appears only with a detail: "handshake failed: no shared cipher
      // (TRANSIENT)", but "handshake timed out (TRANSIENT)".
      if (debug_level > 0)
        ACE_DEBUG ((LM_DEBUG, ACE_TEXT ("TAO (%P|%t) - TLS, %C: %C%C%C (%C)\n"), peer.c_str (),
                    r.text, detail.empty () ? "" : ": ", detail.c_str (),
                    r.no_permission ? "NO_PERMISSION" : "TRANSIENT"));
    }

    void raise (Failure f, const std::string &peer)
    {
      const Failure_Row &r = row_of (f);
      // Each type is thrown as itself, so callers can catch NO_PERMISSION, where the certificates
      // were the obstacle, apart from TRANSIENT.
      if (r.no_permission)
        {
          CORBA::NO_PERMISSION e (r.minor, CORBA::COMPLETED_NO);
          e._tao_where (peer);
          throw e;
        }
      CORBA::TRANSIENT e (r.minor, CORBA::COMPLETED_NO);
      e._tao_where (peer);
      throw e;
    }
  }
}
