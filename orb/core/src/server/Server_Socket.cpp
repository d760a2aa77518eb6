#include "server/Server_Socket.h"

#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace TAO
{
  namespace server
  {
    namespace
    {
      /// False when the deadline passed first; POLLERR/POLLHUP count as ready.
      bool wait_for (int fd, short events, const giop::Deadline &deadline)
      {
        for (;;)
          {
            pollfd p = { fd, events, 0 };
            int const n = ::poll (&p, 1, deadline.poll_timeout ());
            if (n > 0)
              return true;
            if (n == 0)
              {
                if (deadline.expired ())
                  return false;
                continue;
              }
            if (errno != EINTR)
              return true;   // the next read or write reports the error
          }
      }

      Io_Result error_result (int err)
      {
        return err == EPIPE || err == ECONNRESET || err == ENOTCONN || err == ESHUTDOWN
          ? Io_Result::closed : Io_Result::failed;
      }
    }

    Server_Socket::Server_Socket (int fd)
      : fd_ (fd), closed_ (false)
    {
      int const flags = ::fcntl (fd, F_GETFL, 0);
      ::fcntl (fd, F_SETFL, flags | O_NONBLOCK);
      int const one = 1;
      // Replies are written in one go; Nagle would only hold them back.
      ::setsockopt (fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
      ::setsockopt (fd, SOL_SOCKET, SO_KEEPALIVE, &one, sizeof one);
    }

    Server_Socket::~Server_Socket ()
    {
      ::close (this->fd_);
    }

    Io_Result
    Server_Socket::recv_some (char *buf, size_t n, size_t &received)
    {
      received = 0;
      for (;;)
        {
          if (this->closed_.load (std::memory_order_acquire))
            return Io_Result::closed;
          ssize_t const r = ::recv (this->fd_, buf, n, 0);
          if (r > 0)
            {
              received = static_cast<size_t> (r);
              return Io_Result::ok;
            }
          if (r == 0)
            return Io_Result::closed;
          if (errno == EINTR)
            continue;
          if (errno != EAGAIN && errno != EWOULDBLOCK)
            return error_result (errno);
          wait_for (this->fd_, POLLIN, giop::Deadline ());
        }
    }

    Io_Result
    Server_Socket::send_all (iovec *iov, int iovcnt, const giop::Deadline &deadline)
    {
      while (iovcnt > 0)
        {
          if (this->closed_.load (std::memory_order_acquire))
            return Io_Result::closed;
          msghdr msg;
          std::memset (&msg, 0, sizeof msg);
          msg.msg_iov = iov;
          msg.msg_iovlen = static_cast<size_t> (iovcnt);
          ssize_t const n = ::sendmsg (this->fd_, &msg, MSG_NOSIGNAL);
          if (n < 0)
            {
              if (errno == EINTR)
                continue;
              if (errno != EAGAIN && errno != EWOULDBLOCK)
                return error_result (errno);
              if (!wait_for (this->fd_, POLLOUT, deadline))
                return Io_Result::timed_out;
              continue;
            }
          size_t left = static_cast<size_t> (n);
          while (iovcnt > 0 && left >= iov->iov_len)
            {
              left -= iov->iov_len;
              ++iov;
              --iovcnt;
            }
          if (iovcnt > 0)
            {
              iov->iov_base = static_cast<char *> (iov->iov_base) + left;
              iov->iov_len -= left;
            }
        }
      return Io_Result::ok;
    }

    void
    Server_Socket::send_nowait (const char *buf, size_t n)
    {
      if (!this->closed_.load (std::memory_order_acquire))
        {
          ssize_t const r = ::send (this->fd_, buf, n, MSG_NOSIGNAL | MSG_DONTWAIT);
          (void) r;
        }
    }

    bool
    Server_Socket::readable () const
    {
      pollfd p = { this->fd_, POLLIN, 0 };
      int n;
      do
        n = ::poll (&p, 1, 0);
      while (n < 0 && errno == EINTR);
      return n > 0;
    }

    void
    Server_Socket::close_io ()
    {
      if (!this->closed_.exchange (true))
        ::shutdown (this->fd_, SHUT_RDWR);
    }
  }
}
