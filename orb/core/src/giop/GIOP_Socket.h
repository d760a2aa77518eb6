// A TCP connection: connecting with a time-out (IPv4 or IPv6) or adopting a descriptor a
// listener accepted, and the octet I/O of every layer above: writing an iovec whole,
// reading what has arrived, closing. Nothing above touches the descriptor, so that a
// secure transport can replace the I/O here without those layers knowing.
//
// The descriptor is left blocking. Without a deadline a read or write simply blocks (no
// poll() per call); with one, the call waits in poll() bounded by the deadline and then
// reads or writes with MSG_DONTWAIT, so a silent or stuck peer cannot hold a caller
// longer than its time-out. Writes use MSG_NOSIGNAL: a peer that went away gives EPIPE,
// not SIGPIPE.
//
// After start_tls the same functions read and write through a TLS session instead.
//
// Every failure is a status, never an exception: the layers above decide what it means
// for their caller (the GIOP client raises its system exception, the server closes). The
// one exception is a connect or TLS handshake that abandon_calls () gives up: it throws
// the call's COMM_FAILURE (call_abandoned, COMPLETED_NO), as the call would.
#ifndef TAO_GIOP_SOCKET_H
#define TAO_GIOP_SOCKET_H

#include "tls/TLS_Failure.h"
#include "values/Deadline.h"

#include <sys/uio.h>

#include <cstddef>
#include <memory>
#include <string>

namespace TAO
{
  namespace tls
  {
    class Context;
    class Session;
  }

  namespace giop
  {
    enum class Io_Status
    {
      ok,
      closed, // orderly close or reset by the peer
      timed_out,
      refused, // TLS: the server refused this client's certificate before any data
      failed   // any other error
    };

    enum class Connect_Status
    {
      connected,
      failed,
      timed_out,
      not_resolved
    };

    class Socket
    {
    public:
      Socket ();
      ~Socket ();
      Socket (Socket &&other) noexcept;
      Socket &operator= (Socket &&other) noexcept;
      Socket (const Socket &) = delete;
      Socket &operator= (const Socket &) = delete;

      /// Tries each address of @a host (a name, an IPv4 address or an IPv6 address, with or
      /// without brackets) in turn until one accepts by @a deadline.
      Connect_Status
      connect (const std::string &host, unsigned short port, const Deadline &deadline);

      /// Takes over @a fd, a connected stream socket (such as one a listener accepted):
      /// sets it blocking, close-on-exec and without Nagle's delay.
      void adopt (int fd);

      /// Runs the TLS client handshake with @a host (as the profile names it, checked
      /// against the server's certificate) by @a deadline; from then on every read and
      /// write goes through the TLS session. On failure the socket is closed and the
      /// reason returned (tls/TLS_Failure.h); tls::Failure::none on success.
      tls::Failure start_tls (tls::Context &context, const std::string &host, unsigned short port,
                              const Deadline &deadline);
      /// The server's side of it, on an adopted descriptor: false (traced) when the
      /// handshake fails or does not end by @a deadline; the caller then closes.
      bool accept_tls (tls::Context &context, const std::string &peer, const Deadline &deadline);
      bool is_tls () const { return this->tls_ != nullptr; }
      /// Octets that arrived but are held above the descriptor (a TLS session's): a
      /// wait on the descriptor alone would miss them.
      bool has_buffered () const;

      /// Writes all of @a iov; @a written tells how much went out.
      Io_Status send_all (iovec *iov, int iovcnt, const Deadline &deadline, size_t &written);
      /// Writes the @a n octets at @a buf: send_all () of one buffer, which a plain
      /// socket mostly takes in one sendmsg () without the general loop.
      Io_Status send_one (const char *buf, size_t n, const Deadline &deadline);

      /// Reads what has arrived, at least one octet and at most @a n, into @a buf,
      /// waiting for the first by @a deadline; @a received tells how many.
      Io_Status recv_some (char *buf, size_t n, const Deadline &deadline, size_t &received);

      /// Reads exactly @a n octets into @a buf; @a received tells how many arrived.
      Io_Status recv_exact (char *buf, size_t n, const Deadline &deadline, size_t &received);

      /// Writes what the kernel takes at once, without waiting; for courtesy messages.
      void send_nowait (const char *buf, size_t n);

      /// True when nothing is waiting to be read and the peer has not closed: an idle
      /// connection that may carry a request.
      bool idle_and_open () const;

      bool is_open () const { return this->fd_ >= 0; }
      /// The descriptor, for waiting on several connections at once (poll, a reactor);
      /// reading and writing go through the functions above.
      int native_handle () const { return this->fd_; }
      void close ();

    private:
      int fd_ = -1;
      std::unique_ptr<tls::Session> tls_;
    };
  }
}

#endif /* TAO_GIOP_SOCKET_H */
