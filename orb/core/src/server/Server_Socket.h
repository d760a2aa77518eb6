// One accepted connection's descriptor: reading what has arrived, writing whole replies by
// a deadline, and waking a blocked reader from another thread (shutdown, eviction).
//
// The descriptor is non-blocking; waits are poll()s. A reader waits without limit: a
// connection that says nothing costs only its own thread, and close_io () ends the wait.
// Writes use MSG_NOSIGNAL and a deadline, so a client that stops reading its replies
// cannot hold a server thread for ever.
#ifndef TAO_SRC_SERVER_SERVER_SOCKET_H
#define TAO_SRC_SERVER_SERVER_SOCKET_H

#include "giop/GIOP_Deadline.h"

#include <sys/uio.h>

#include <atomic>
#include <cstddef>

namespace TAO
{
  namespace server
  {
    enum class Io_Result
    {
      ok,
      closed,     // end of file, reset, or close_io () was called
      timed_out,
      failed
    };

    class Server_Socket
    {
    public:
      /// Adopts the accepted descriptor @a fd.
      explicit Server_Socket (int fd);
      ~Server_Socket ();
      Server_Socket (const Server_Socket &) = delete;
      Server_Socket &operator= (const Server_Socket &) = delete;

      /// Reads at least one and at most @a n octets into @a buf, waiting as long as it
      /// takes; @a received tells how many.
      Io_Result recv_some (char *buf, size_t n, size_t &received);

      /// Writes all of @a iov by @a deadline.
      Io_Result send_all (iovec *iov, int iovcnt, const giop::Deadline &deadline);

      /// Writes what the kernel takes at once (CloseConnection, MessageError).
      void send_nowait (const char *buf, size_t n);

      /// True when octets (or the peer's close) are waiting to be read.
      bool readable () const;

      /// Ends the connection for both directions; a thread blocked reading or writing
      /// returns closed. Safe from any thread; the descriptor stays valid until the
      /// destructor.
      void close_io ();

    private:
      int fd_;
      std::atomic<bool> closed_;
    };
  }
}

#endif /* TAO_SRC_SERVER_SERVER_SOCKET_H */
