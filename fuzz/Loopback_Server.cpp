/*
 * Answers GIOP requests on a loopback TCP port from a thread of its own, one connection at a time.
 * The constructor has the socket listening before the thread starts, so the port is usable at
 * once. For each connection the thread reads one message, records it and sends back the configured
 * octets, with the request id patched in where both messages allow it. The mutex guards the
 * answer, the recorded request and the stop flag, which the caller's thread and the serving thread
 * share.
 */
#include "Loopback_Server.h"

#include <arpa/inet.h>
#include <cstdlib>
#include <cstring>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace
{
  std::size_t const header_size = 12;
  // Limits the body size a header may claim, so four octets cannot ask for an allocation of up to
  // 4 GiB.
  std::size_t const largest_request = 1 << 20;

  // recv may deliver less than was asked for, hence the loop. End of stream or an error before n
  // octets have arrived gives false.
  bool read_exact (int fd, std::uint8_t *p, std::size_t n)
  {
    while (n != 0)
      {
        ssize_t const got = ::recv (fd, p, n, 0);
        if (got <= 0)
          return false;
        p += got;
        n -= static_cast<std::size_t> (got);
      }
    return true;
  }

  std::uint32_t ulong_at (const std::uint8_t *p, bool little_endian)
  {
    return little_endian ? std::uint32_t (p[0]) | std::uint32_t (p[1]) << 8
                             | std::uint32_t (p[2]) << 16 | std::uint32_t (p[3]) << 24
                         : std::uint32_t (p[3]) | std::uint32_t (p[2]) << 8
                             | std::uint32_t (p[1]) << 16 | std::uint32_t (p[0]) << 24;
  }

  void put_ulong (std::uint8_t *p, std::uint32_t v, bool little_endian)
  {
    for (int i = 0; i != 4; ++i)
      p[i] = static_cast<std::uint8_t> (little_endian ? v >> (8 * i) : v >> (24 - 8 * i));
  }

  bool is_giop_1_2 (const std::vector<std::uint8_t> &m)
  {
    // The four octets beyond the header are the request id, so a message that passes can be read
    // and patched at offset 12 without another length check.
    return m.size () >= header_size + 4 && std::memcmp (m.data (), "GIOP", 4) == 0 && m[4] == 1
           && m[5] == 2;
  }
}

tovufm_fuzz::Loopback_Server::Loopback_Server ()
{
  this->listen_fd_ = ::socket (AF_INET, SOCK_STREAM, 0);
  // The port stays zero, which makes bind pick a free one; getsockname then reads it back.
  struct sockaddr_in a = {};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl (INADDR_LOOPBACK);
  socklen_t len = sizeof a;
  if (this->listen_fd_ < 0
      || ::bind (this->listen_fd_, reinterpret_cast<struct sockaddr *> (&a), sizeof a) != 0
      || ::listen (this->listen_fd_, 16) != 0
      || ::getsockname (this->listen_fd_, reinterpret_cast<struct sockaddr *> (&a), &len) != 0)
    std::abort ();
  this->port_ = ntohs (a.sin_port);
  this->thread_ = std::thread ([this] { this->serve (); });
}

tovufm_fuzz::Loopback_Server::~Loopback_Server ()
{
  {
    // The lock must be released before the join: serve() takes it to see the flag, and would
    // otherwise never finish.
    std::lock_guard<std::mutex> guard (this->lock_);
    this->stopping_ = true;
  }
  ::shutdown (this->listen_fd_, SHUT_RDWR);
  this->thread_.join ();
  ::close (this->listen_fd_);
}

void
tovufm_fuzz::Loopback_Server::answer (const std::uint8_t *data, std::size_t size)
{
  std::lock_guard<std::mutex> guard (this->lock_);
  this->answer_.assign (data, data + size);
}

std::vector<std::uint8_t>
tovufm_fuzz::Loopback_Server::last_request ()
{
  std::lock_guard<std::mutex> guard (this->lock_);
  return this->last_request_;
}

void
tovufm_fuzz::Loopback_Server::serve ()
{
  for (;;)
    {
      // The 100 ms timeout bounds how long an idle thread goes without looking at the stop flag.
      struct pollfd p = { this->listen_fd_, POLLIN, 0 };
      ::poll (&p, 1, 100);
      {
        std::lock_guard<std::mutex> guard (this->lock_);
        if (this->stopping_)
          return;
      }
      if ((p.revents & POLLIN) == 0)
        continue;
      int const fd = ::accept (this->listen_fd_, nullptr, nullptr);
      if (fd < 0)
        continue;
      this->serve_connection (fd);
      ::close (fd);
    }
}

void
tovufm_fuzz::Loopback_Server::serve_connection (int fd)
{
  // One message in, the answer out, then the connection closes.
  std::vector<std::uint8_t> request (header_size);
  if (!read_exact (fd, request.data (), header_size)
      || std::memcmp (request.data (), "GIOP", 4) != 0)
    return;
  std::uint32_t const body = ulong_at (&request[8], (request[6] & 1) != 0);
  if (body > largest_request)
    return;
  request.resize (header_size + body);
  if (body != 0 && !read_exact (fd, &request[header_size], body))
    return;
  // The request is recorded before anything is sent, so a client that has seen its reply, or the
  // close, finds it in last_request().
  std::vector<std::uint8_t> const reply = this->answer_for (request);
  std::size_t sent = 0;
  while (sent < reply.size ())
    {
      // MSG_NOSIGNAL turns a client's early close into an error return instead of a SIGPIPE that
      // would end the process.
      ssize_t const n = ::send (fd, reply.data () + sent, reply.size () - sent, MSG_NOSIGNAL);
      if (n <= 0)
        break;
      sent += static_cast<std::size_t> (n);
    }
  ::shutdown (fd, SHUT_WR);
}

std::vector<std::uint8_t>
tovufm_fuzz::Loopback_Server::answer_for (const std::vector<std::uint8_t> &request)
{
  std::vector<std::uint8_t> reply;
  {
    std::lock_guard<std::mutex> guard (this->lock_);
    reply = this->answer_;
    this->last_request_ = request;
  }
  // Request (0) and LocateRequest (3) of GIOP 1.2 start their body with the request id;
  // Reply (1) and LocateReply (4) too.
  if (is_giop_1_2 (request) && is_giop_1_2 (reply) && (request[7] == 0 || request[7] == 3)
      && (reply[7] == 1 || reply[7] == 4))
    put_ulong (&reply[header_size], ulong_at (&request[header_size], (request[6] & 1) != 0),
               (reply[6] & 1) != 0);
  // The id is converted between byte orders: 05 00 00 00 in a little-endian request becomes 00 00
  // 00 05 in a big-endian reply.
  return reply;
}
