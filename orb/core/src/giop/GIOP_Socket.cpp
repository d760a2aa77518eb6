/*
 * Offers octet I/O on one stream descriptor, each step bounded by a Deadline and reported as a
 * status. The descriptor comes from connect (), which tries the resolved addresses one by one
 * through connect_one (), or from adopt (); start_tls () or accept_tls () can then put a session
 * on top of it. While tls_ is set, reads and writes go to that session; otherwise they try the
 * system call first and turn to wait_for () when the kernel says it would block. close () ends
 * both the session and the descriptor, and a new connection starts with it.
 */
#include "giop/GIOP_Socket.h"
#include "giop/GIOP_Call_Abandon.h"
#include "giop/GIOP_Minor_Codes.h"
#include "tls/TLS_Session.h"

#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <utility>

namespace TAO
{
  namespace giop
  {
    namespace
    {
      /// Waits for @a events on @a fd; false when the deadline passed first.
      bool wait_for (int fd, short events, const Deadline &deadline, short &revents)
      {
        // The time-out is asked for again on each pass, so after a signal or an early wake-up the
        // wait goes on with what the deadline still leaves, not with a fresh full time-out.
        for (;;)
          {
            pollfd p = { fd, events, 0 };
            int const n = ::poll (&p, 1, deadline.poll_timeout ());
            if (n > 0)
              {
                // POLLERR and POLLHUP arrive here too, even when not asked for: true means that
                // the next call on the descriptor will not wait, not that it will succeed.
                revents = p.revents;
                return true;
              }
            if (n == 0)
              {
                if (deadline.expired ())
                  return false;
                continue; // poll() rounded down; wait the rest
              }
            if (errno != EINTR)
              {
                // A poll () that fails is passed off as an event, so that false keeps one meaning:
                // the deadline passed.
                revents = POLLERR;
                return true;
              }
          }
      }

      Io_Status from_tls (tls::Io s)
      {
        switch (s)
          {
          case tls::Io::ok:
            return Io_Status::ok;
          case tls::Io::closed:
            return Io_Status::closed;
          case tls::Io::timed_out:
            return Io_Status::timed_out;
          case tls::Io::refused:
            return Io_Status::refused;
          case tls::Io::failed:
            break;
          }
        // Reached by tls::Io::failed and by a value that no case names.
        return Io_Status::failed;
      }

      // Errors that mean the connection is gone. Callers turn them into closed, the status an
      // orderly end of file gives as well, and the rest into failed.
      bool is_reset (int err)
      {
        return err == EPIPE || err == ECONNRESET || err == ECONNABORTED || err == ENOTCONN;
      }

      /// Blocking from now on (waits with a deadline poll first), no Nagle delay,
      /// keep-alive probes.
      void set_stream_options (int fd)
      {
        // A socket from connect_one () is still non-blocking here. An fcntl () error gives -1, in
        // which the O_NONBLOCK bit would look set, hence the test of the sign first.
        int const flags = ::fcntl (fd, F_GETFL);
        if (flags >= 0 && (flags & O_NONBLOCK) != 0)
          ::fcntl (fd, F_SETFL, flags & ~O_NONBLOCK);
        int const one = 1;
        // Messages are written in one go and wait for their answer: Nagle only delays them.
        ::setsockopt (fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
        // Lets the kernel notice, eventually, a peer host that vanished.
        ::setsockopt (fd, SOL_SOCKET, SO_KEEPALIVE, &one, sizeof one);
      }

      /// Connects @a fd (non-blocking) to @a ai by @a deadline.
      Connect_Status finish_connect (int fd, const addrinfo &ai, const Deadline &deadline)
      {
        int rc;
        do
          rc = ::connect (fd, ai.ai_addr, ai.ai_addrlen);
        while (rc != 0 && errno == EINTR);
        if (rc != 0 && errno == EINPROGRESS)
          {
            // Writable only says that the attempt has ended; SO_ERROR holds how. A refused
            // connection wakes the poll just as an accepted one does, but leaves ECONNREFUSED in
            // err, so rc becomes -1.
            short revents = 0;
            if (!wait_for (fd, POLLOUT, deadline, revents))
              return Connect_Status::timed_out;
            int err = 0;
            socklen_t len = sizeof err;
            if (::getsockopt (fd, SOL_SOCKET, SO_ERROR, &err, &len) != 0)
              err = errno;
            rc = err == 0 ? 0 : -1;
          }
        return rc == 0 ? Connect_Status::connected : Connect_Status::failed;
      }

      /// Runs @a step on @a fd where abandon_calls () can end it: its shutdown () wakes the
      /// wait at once, and the step throws the call's COMM_FAILURE. @a fd stays open.
      template <class Step> auto abandonable (int fd, Step step)
      {
        // Constructed before the step and destroyed on leaving this function, so a caller that
        // closes fd in its catch block does so after this object is gone.
        Abandonable_Call const call (fd);
        auto const result = step ();
        // Tested after the step whatever its result: a shutdown () looks like an ordinary failure
        // to the step, and even one that succeeded at the last moment must not be used.
        if (call.abandoned ())
          throw CORBA::COMM_FAILURE (minor::call_abandoned, CORBA::COMPLETED_NO);
        return result;
      }

      int connect_one (const addrinfo &ai, const Deadline &deadline, Connect_Status &status)
      {
        // Non-blocking, so that connect () returns at once and the deadline can bound the wait.
        // SOCK_CLOEXEC sets the flag at creation, leaving no gap in which another thread's fork
        // and exec could inherit the descriptor.
        int const fd =
          ::socket (ai.ai_family, ai.ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, ai.ai_protocol);
        if (fd < 0)
          {
            status = Connect_Status::failed;
            return -1;
          }
        // Until it is returned, fd belongs to this function alone, so both the exception path and
        // the failure path below have to close it.
        try
          {
            status = abandonable (fd, [&] { return finish_connect (fd, ai, deadline); });
          }
        catch (...)
          {
            ::close (fd);
            throw;
          }
        if (status != Connect_Status::connected)
          {
            ::close (fd);
            return -1;
          }
        // Only now, since finish_connect () relies on the socket being non-blocking.
        set_stream_options (fd);
        return fd;
      }
    }

    Socket::~Socket ()
    {
      this->close ();
    }

    Socket::Socket () = default;

    // The source is left with -1 and no session, so its destructor closes nothing.
    Socket::Socket (Socket &&other) noexcept
      : fd_ (std::exchange (other.fd_, -1)), tls_ (std::move (other.tls_))
    {
    }

    Socket &Socket::operator= (Socket &&other) noexcept
    {
      // Without this test a self-assignment would close the very connection it is meant to keep.
      if (this != &other)
        {
          this->close ();
          this->fd_ = std::exchange (other.fd_, -1);
          this->tls_ = std::move (other.tls_);
        }
      return *this;
    }

    void Socket::close ()
    {
      // The session goes first, while the descriptor it was set up on is still open: once closed,
      // the number may be given to another file. Both members end up empty, so a second close ()
      // does nothing.
      if (this->tls_)
        {
          this->tls_->close ();
          this->tls_.reset ();
        }
      if (this->fd_ >= 0)
        {
          ::close (this->fd_);
          this->fd_ = -1;
        }
    }

    void Socket::adopt (int fd)
    {
      // What was open before is dropped even when fd is negative; the socket is then simply
      // closed.
      this->close ();
      if (fd < 0)
        return;
      int const fd_flags = ::fcntl (fd, F_GETFD);
      if (fd_flags >= 0)
        ::fcntl (fd, F_SETFD, fd_flags | FD_CLOEXEC);
      set_stream_options (fd);
      this->fd_ = fd;
    }

    tls::Failure Socket::start_tls (tls::Context &context, const std::string &host,
                                    unsigned short port, const Deadline &deadline)
    {
      // Kept in a local until the handshake succeeds, so tls_ never holds a half-made session and
      // is_tls () stays false on failure.
      std::unique_ptr<tls::Session> session (new tls::Session);
      tls::Failure f = tls::Failure::none;
      try
        {
          f = abandonable (this->fd_, [&] {
            return session->handshake (context, this->fd_, host, port, deadline);
          });
        }
      catch (...)
        {
          this->close ();
          throw;
        }
      if (f != tls::Failure::none)
        this->close ();
      else
        this->tls_ = std::move (session);
      return f;
    }

    bool
    Socket::accept_tls (tls::Context &context, const std::string &peer, const Deadline &deadline)
    {
      // Unlike start_tls (), this handshake does not run under abandonable ().
      std::unique_ptr<tls::Session> session (new tls::Session);
      // On failure the descriptor stays for its owner to close: a server closes it only
      // once no other thread can still be using its number.
      if (!session->accept (context, this->fd_, peer, deadline))
        return false;
      this->tls_ = std::move (session);
      return true;
    }

    bool Socket::has_buffered () const
    {
      return this->tls_ && this->tls_->has_pending ();
    }

    Connect_Status
    Socket::connect (const std::string &host, unsigned short port, const Deadline &deadline)
    {
      this->close ();
      std::string name = host;
      // getaddrinfo () takes no brackets: "[::1]" becomes "::1". The size test keeps front () and
      // back () off an empty string.
      if (name.size () >= 2 && name.front () == '[' && name.back () == ']')
        name = name.substr (1, name.size () - 2);

      addrinfo hints;
      std::memset (&hints, 0, sizeof hints);
      hints.ai_family = AF_UNSPEC;
      hints.ai_socktype = SOCK_STREAM;
      hints.ai_flags = AI_NUMERICSERV | AI_ADDRCONFIG;
      // Room enough for the longest port, "65535", and its terminating null.
      char service[8];
      std::snprintf (service, sizeof service, "%u", static_cast<unsigned> (port));
      addrinfo *list = nullptr;
      int rc = ::getaddrinfo (name.c_str (), service, &hints, &list);
      if (rc != 0)
        {
          // AI_ADDRCONFIG hides loopback-only families on hosts without other interfaces.
          hints.ai_flags = AI_NUMERICSERV;
          rc = ::getaddrinfo (name.c_str (), service, &hints, &list);
        }
      if (rc != 0 || list == nullptr)
        return Connect_Status::not_resolved;
      // Freed however the loop ends: an abandoned connect throws.
      std::unique_ptr<addrinfo, void (*) (addrinfo *)> const owned (list, ::freeaddrinfo);

      // Holds the outcome of the last address tried: if the first refuses and the second accepts,
      // the result is connected.
      Connect_Status status = Connect_Status::failed;
      for (const addrinfo *ai = list; ai != nullptr; ai = ai->ai_next)
        {
          int const fd = connect_one (*ai, deadline, status);
          if (fd >= 0)
            {
              this->fd_ = fd;
              break;
            }
          // All addresses share one deadline, so after a time-out there is no time left for the
          // next.
          if (status == Connect_Status::timed_out)
            break;
        }
      return status;
    }

    // Uses up the caller's array: on a plain socket the entries are moved forward as octets go
    // out, so iov cannot be sent again as it was.
    Io_Status Socket::send_all (iovec *iov, int iovcnt, const Deadline &deadline, size_t &written)
    {
      written = 0;
      if (this->tls_)
        return from_tls (this->tls_->send_all (iov, iovcnt, deadline, written));
      while (iovcnt > 0)
        {
          msghdr msg;
          std::memset (&msg, 0, sizeof msg);
          msg.msg_iov = iov;
          msg.msg_iovlen = static_cast<size_t> (iovcnt);
          int const flags = deadline.is_set () ? MSG_NOSIGNAL | MSG_DONTWAIT : MSG_NOSIGNAL;
          ssize_t const n = ::sendmsg (this->fd_, &msg, flags);
          if (n < 0)
            {
              if (errno == EINTR)
                continue;
              if (errno == EAGAIN || errno == EWOULDBLOCK)
                {
                  short revents = 0;
                  if (!wait_for (this->fd_, POLLOUT, deadline, revents))
                    return Io_Status::timed_out;
                  continue;
                }
              return is_reset (errno) ? Io_Status::closed : Io_Status::failed;
            }
          written += static_cast<size_t> (n);
          size_t left = static_cast<size_t> (n);
          // Drops the buffers that went out whole and trims the next. With lengths 12 and 100 and
          // n = 50, the first is dropped, left is 38, and the second goes on 38 octets further
          // with 62 to send. The >= also steps over empty buffers.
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
      return Io_Status::ok;
    }

    Io_Status Socket::send_one (const char *buf, size_t n, const Deadline &deadline)
    {
      // iovec has no const form; sendmsg () only reads from the buffer.
      iovec iov = { const_cast<char *> (buf), n };
      size_t written = 0;
      if (this->tls_)
        return this->send_all (&iov, 1, deadline, written);
      msghdr msg;
      std::memset (&msg, 0, sizeof msg);
      msg.msg_iov = &iov;
      msg.msg_iovlen = 1;
      int const flags = deadline.is_set () ? MSG_NOSIGNAL | MSG_DONTWAIT : MSG_NOSIGNAL;
      ssize_t const r = ::sendmsg (this->fd_, &msg, flags);
      if (r == static_cast<ssize_t> (n))
        return Io_Status::ok;
      // Part of it, or nothing yet (a full buffer, a signal, an error): the general loop
      // goes on from where this one stopped, and tells what failed.
      size_t const sent = r > 0 ? static_cast<size_t> (r) : 0;
      iov.iov_base = const_cast<char *> (buf) + sent;
      iov.iov_len = n - sent;
      return this->send_all (&iov, 1, deadline, written);
    }

    Io_Status Socket::recv_some (char *buf, size_t n, const Deadline &deadline, size_t &received)
    {
      received = 0;
      if (this->tls_)
        return from_tls (this->tls_->receive_some (buf, n, deadline, received));
      // With a deadline, what has arrived is taken without waiting, and only then poll()
      // waits; without one, recv() blocks.
      int const flags = deadline.is_set () ? MSG_DONTWAIT : 0;
      for (;;)
        {
          ssize_t const r = ::recv (this->fd_, buf, n, flags);
          if (r > 0)
            {
              received = static_cast<size_t> (r);
              return Io_Status::ok;
            }
          // recv () can also give 0 when asked for 0 octets, so n has to be at least 1; recv_exact
          // () keeps to that.
          if (r == 0)
            return Io_Status::closed;
          if (errno == EINTR)
            continue;
          if (errno == EAGAIN || errno == EWOULDBLOCK)
            {
              short revents = 0;
              if (!wait_for (this->fd_, POLLIN, deadline, revents))
                return Io_Status::timed_out;
              continue;
            }
          return is_reset (errno) ? Io_Status::closed : Io_Status::failed;
        }
    }

    Io_Status Socket::recv_exact (char *buf, size_t n, const Deadline &deadline, size_t &received)
    {
      received = 0;
      while (received < n)
        {
          size_t got = 0;
          Io_Status const s = this->recv_some (buf + received, n - received, deadline, got);
          // Added before the status is looked at, so received is right on failure too. For n = 12,
          // pieces of 5 and 7 end the loop; a close after the 5 returns closed with received at 5.
          // The deadline covers all the pieces together.
          received += got;
          if (s != Io_Status::ok)
            return s;
        }
      return Io_Status::ok;
    }

    void Socket::send_nowait (const char *buf, size_t n)
    {
      if (this->tls_)
        this->tls_->send_nowait (buf, n);
      else if (this->fd_ >= 0)
        {
          // MSG_DONTWAIT is needed because the descriptor is blocking. The result is dropped: the
          // octets may go out in part or not at all, and the caller is not told.
          ssize_t const r = ::send (this->fd_, buf, n, MSG_NOSIGNAL | MSG_DONTWAIT);
          (void)r;
        }
    }

    bool Socket::idle_and_open () const
    {
      // poll () ignores a negative descriptor and would return 0, making a closed socket look
      // idle.
      if (this->fd_ < 0)
        return false;
      if (this->tls_)
        return this->tls_->idle_and_open ();
      pollfd p = { this->fd_, POLLIN, 0 };
      int n;
      do
        n = ::poll (&p, 1, 0);
      while (n < 0 && errno == EINTR);
      // Readable means end of file, a reset or unasked-for octets (such as a
      // CloseConnection): in every case the connection must not carry a request.
      return n == 0;
    }
  }
}
