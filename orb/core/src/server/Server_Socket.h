// One accepted connection's socket: the giop Socket (which a secure transport can take
// over) with what the server side adds, a way to wake a thread blocked on it from
// another thread (shutdown, eviction) without closing the descriptor under it.
//
// A read between messages blocks without a deadline: a connection that says nothing
// costs only its own thread, and close_io () ends the wait; once a message has begun, the
// reader gives each wait the read time-out (Request_Message_Reader). Replies are written by a
// deadline, so a client that stops reading cannot hold a server thread for ever.
#ifndef TAO_SRC_SERVER_SERVER_SOCKET_H
#define TAO_SRC_SERVER_SERVER_SOCKET_H

#include "values/Deadline.h"
#include "giop/GIOP_Socket.h"

#include <sys/uio.h>

#include <atomic>
#include <cstddef>

namespace TAO
{
  namespace server
  {
    class Server_Socket
    {
    public:
      /// Adopts the accepted descriptor @a fd.
      explicit Server_Socket (int fd);
      /// Takes over @a socket, a connection this side opened (bidirectional GIOP).
      explicit Server_Socket (giop::Socket &&socket);
      Server_Socket (const Server_Socket &) = delete;
      Server_Socket &operator= (const Server_Socket &) = delete;

      giop::Socket &socket () { return this->socket_; }

      /// Writes all of @a iov by @a deadline; false when it could not.
      bool send_all (iovec *iov, int iovcnt, const Deadline &deadline);

      /// Writes what the kernel takes at once (CloseConnection, MessageError).
      void send_nowait (const char *buf, size_t n);

      /// Octets (or the peer's close) are waiting to be read.
      bool readable () const;

      /// Ends the connection for both directions; a thread blocked reading or writing
      /// returns. Safe from any thread; the descriptor is closed by the destructor only.
      void close_io ();

    private:
      giop::Socket socket_;
      std::atomic<bool> closed_;
    };
  }
}

#endif /* TAO_SRC_SERVER_SERVER_SOCKET_H */
