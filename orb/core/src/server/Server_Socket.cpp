/*
 * Guards a giop Socket with closed_, which close_io () sets once and both sends test first;
 * readable () ignores it.
 */
#include "server/Server_Socket.h"

#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>

#include <utility>

namespace TAO
{
  namespace server
  {
    Server_Socket::Server_Socket (int fd) : closed_ (false)
    {
      this->socket_.adopt (fd);
      int const one = 1;
      ::setsockopt (fd, SOL_SOCKET, SO_KEEPALIVE, &one, sizeof one);
    }

    Server_Socket::Server_Socket (giop::Socket &&socket)
      : socket_ (std::move (socket)), closed_ (false)
    {
      int const one = 1;
      ::setsockopt (this->socket_.native_handle (), SOL_SOCKET, SO_KEEPALIVE, &one, sizeof one);
    }

    bool Server_Socket::send_all (iovec *iov, int iovcnt, const Deadline &deadline)
    {
      if (this->closed_.load (std::memory_order_acquire))
        return false;
      // The count is dropped, so false may also mean that part of the message went out.
      size_t written = 0;
      return this->socket_.send_all (iov, iovcnt, deadline, written) == giop::Io_Status::ok;
    }

    void Server_Socket::send_nowait (const char *buf, size_t n)
    {
      if (!this->closed_.load (std::memory_order_acquire))
        this->socket_.send_nowait (buf, n);
    }

    bool Server_Socket::readable () const
    {
      // Octets the giop Socket already holds no longer show in poll.
      if (this->socket_.has_buffered ())
        return true;
      pollfd p = { this->socket_.native_handle (), POLLIN, 0 };
      // Time-out 0 never waits; a hang-up or error also counts as readable, a failed poll (-1)
      // does not.
      return ::poll (&p, 1, 0) > 0;
    }

    void Server_Socket::close_io ()
    {
      // The exchange lets only the first caller shut down; the descriptor stays open, so its
      // number cannot be reused under a blocked thread.
      if (!this->closed_.exchange (true))
        ::shutdown (this->socket_.native_handle (), SHUT_RDWR);
    }
  }
}
