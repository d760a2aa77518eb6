// A TLS client session over a connected descriptor: the handshake with
// verification of the server's chain and of its host name or address, then writing and
// reading by a deadline. Every wait is a poll() bounded by the deadline, as on a plain
// connection. The session does not own the descriptor.
//
// The peer's host is checked against the certificate: an IP address against its IP
// subject alternative names, a host name against its DNS names (and sent as SNI).
#ifndef TAO_TLS_SESSION_H
#define TAO_TLS_SESSION_H

#include "values/Deadline.h"
#include "tls/TLS_Failure.h"

#include <sys/uio.h>

#include <cstddef>
#include <mutex>
#include <string>
#include <vector>

typedef struct ssl_st SSL;

namespace TAO
{
  namespace tls
  {
    class Context;

    enum class Io
    {
      ok,
      closed, // close_notify, end of file or reset
      timed_out,
      refused, // before any data came, the server refused this client's certificate
      failed
    };

    class Session
    {
    public:
      Session () = default;
      ~Session ();
      Session (const Session &) = delete;
      Session &operator= (const Session &) = delete;

      /// Runs the client handshake on @a fd with the server @a host (as the profile names
      /// it) by @a deadline: Failure::none, after a trace of the protocol and cipher at
      /// debug level 1, or why it failed, after a trace line saying so.
      Failure handshake (Context &context, int fd, const std::string &host, unsigned short port,
                         const Deadline &deadline);

      /// Runs the server handshake on @a fd, accepted from the client @a peer ("host:port",
      /// for the traces), by @a deadline. False, after a trace line saying why, when it
      /// fails; the caller then closes the connection.
      bool accept (Context &context, int fd, const std::string &peer, const Deadline &deadline);

      /// Writes all of @a iov, small pieces gathered into records of up to 16 KiB. refused
      /// when the server's refusal of this client's certificate is what a failed write
      /// finds waiting.
      Io send_all (const iovec *iov, int iovcnt, const Deadline &deadline, size_t &written);

      /// Reads what is there, at most @a n octets, waiting by @a deadline for the first.
      /// A server that refuses this client's certificate after a TLS 1.3 handshake says so
      /// in reply to the first request: refused, as the server read nothing of it.
      Io receive_some (char *buf, size_t n, const Deadline &deadline, size_t &received);

      /// True when no application data waits and the server has not closed. Records that
      /// carry no data (TLS 1.3 session tickets) are read and dropped.
      bool idle_and_open ();

      /// One write attempt that does not wait; for courtesy messages.
      void send_nowait (const char *p, size_t n);

      /// Octets received and not yet taken (decrypted, or records read ahead).
      bool has_pending () const;

      /// Sends close_notify if it goes out at once and frees the session.
      void close ();

      bool is_open () const { return this->ssl_ != nullptr; }

    private:
      Io write (const char *p, size_t n, const Deadline &deadline);
      Failure classify_handshake_failure (int ssl_error, std::string &detail) const;
      /// Before any data came: true, traced, when the server's refusal alert is what waits
      /// to be read (a write fails when the server closed after it).
      bool refused_before_data ();
      /// Traces @a f and closes; returns @a f.
      Failure fail_handshake (Failure f, const std::string &detail);

      /// One thread may read while another writes (a server's connection): every OpenSSL
      /// call on the session holds it, waits in poll () do not.
      mutable std::mutex lock_;
      SSL *ssl_ = nullptr;
      int fd_ = -1;
      int debug_level_ = 0;
      bool received_data_ = false;
      std::string peer_;
      std::vector<char> staging_;
    };
  }
}

#endif /* TAO_TLS_SESSION_H */
