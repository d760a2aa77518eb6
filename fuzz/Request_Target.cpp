// The server's request path: the input is what a client writes to our ORB's server side
// on one connection, where the module's three interfaces are served (Fuzz_Server). Each
// GIOP header's size is cut to the octets the input holds, so that a message never waits
// for octets that will not come; then a LocateRequest of our own follows, and its
// LocateReply (or the end of the connection) tells that the server is done with the input.
//
// The replies are checked against what the input's Requests asked (Reply_Checks).
#include "Fuzz_Server.h"
#include "Giop_Fields.h"
#include "Loopback_Only.h"
#include "Reply_Checks.h"

#include <arpa/inet.h>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>
#include <vector>

namespace
{
  typedef std::vector<std::uint8_t> Octets;

  using tovufm_fuzz::ulong_at;
  std::size_t const header_size = tovufm_fuzz::giop_header_size;
  std::uint32_t const barrier_id = 0xfffffff0U;
  int const silence_ms = 2000;

  tovufm_fuzz::Fuzz_Server *server = nullptr;
  tovufm_fuzz::Reply_Checks *checks = nullptr;
  Octets barrier;
  int fd = -1;

  void put_ulong (Octets &m, std::size_t at, std::uint32_t v)
  {
    for (int i = 0; i != 4; ++i)
      m[at + i] = static_cast<std::uint8_t> (v >> (8 * i)); // little-endian
  }

  /// GIOP 1.2 LocateRequest (little-endian) of barrier_id for the manager's key.
  Octets make_barrier (const std::string &key)
  {
    Octets m = { 'G', 'I', 'O', 'P', 1, 2, 1, 3, 0, 0, 0, 0 };
    m.resize (header_size + 4 + 2 + 2 + 4);
    put_ulong (m, 12, barrier_id);
    m[16] = 0;
    m[17] = 0; // KeyAddr, then 2 octets to align
    put_ulong (m, 20, static_cast<std::uint32_t> (key.size ()));
    m.insert (m.end (), key.begin (), key.end ());
    put_ulong (m, 8, static_cast<std::uint32_t> (m.size () - header_size));
    return m;
  }

  /// A LocateRequest of the input that carries barrier_id gets another id: its LocateReply
  /// would end the reading of the replies before those that follow it, which would then be
  /// taken for replies to the next input.
  void keep_barrier_apart (Octets &m, std::size_t at, bool little)
  {
    if (m[at + 7] != 3 || m.size () - at < header_size + 4)
      return;
    std::uint8_t *id = &m[at + header_size];
    if (ulong_at (id, little) == barrier_id)
      id[little ? 0 : 3] ^= 1;
  }

  /// Each message's size cut to the octets that follow it in @a m.
  void frame (Octets &m)
  {
    std::size_t at = 0;
    while (m.size () - at >= header_size && std::memcmp (&m[at], "GIOP", 4) == 0)
      {
        bool const little = (m[at + 6] & 1) != 0;
        keep_barrier_apart (m, at, little);
        std::size_t const held = m.size () - at - header_size;
        std::uint32_t const declared = ulong_at (&m[at + 8], little);
        if (declared >= held)
          {
            std::uint32_t const v = static_cast<std::uint32_t> (held);
            for (int i = 0; i != 4; ++i)
              m[at + 8 + i] = static_cast<std::uint8_t> (little ? v >> (8 * i) : v >> (24 - 8 * i));
            return;
          }
        at += header_size + declared;
      }
  }

  void disconnect ()
  {
    if (fd >= 0)
      ::close (fd);
    fd = -1;
  }

  bool connect_to_server ()
  {
    fd = ::socket (AF_INET, SOCK_STREAM, 0);
    struct sockaddr_in a = {};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl (INADDR_LOOPBACK);
    a.sin_port = htons (server->port ());
    int const one = 1;
    if (fd < 0 || ::connect (fd, reinterpret_cast<struct sockaddr *> (&a), sizeof a) != 0
        || ::setsockopt (fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one) != 0)
      {
        disconnect ();
        return false;
      }
    return true;
  }

  bool send_all (const Octets &m)
  {
    std::size_t sent = 0;
    while (sent < m.size ())
      {
        ssize_t const n = ::send (fd, m.data () + sent, m.size () - sent, MSG_NOSIGNAL);
        if (n <= 0)
          return false;
        sent += static_cast<std::size_t> (n);
      }
    return true;
  }

  bool read_exact (std::uint8_t *p, std::size_t n)
  {
    while (n != 0)
      {
        struct pollfd w = { fd, POLLIN, 0 };
        if (::poll (&w, 1, silence_ms) <= 0)
          return false;
        ssize_t const got = ::recv (fd, p, n, 0);
        if (got <= 0)
          return false;
        p += got;
        n -= static_cast<std::size_t> (got);
      }
    return true;
  }

  /// Reads what the server answers until the LocateReply to the barrier; false when the
  /// connection ended or fell silent first.
  bool drain ()
  {
    for (;;)
      {
        std::uint8_t header[header_size];
        if (!read_exact (header, header_size) || std::memcmp (header, "GIOP", 4) != 0)
          return false;
        bool const little = (header[6] & 1) != 0;
        std::uint32_t const size = ulong_at (header + 8, little);
        if (size > (16u << 20))
          return false;
        Octets message (header, header + header_size);
        message.resize (header_size + size);
        if (size != 0 && !read_exact (message.data () + header_size, size))
          return false;
        if (header[7] == 1)
          checks->check_reply (message);
        if (header[7] == 4 && size >= 4
            && ulong_at (message.data () + header_size, little) == barrier_id)
          return true;
      }
  }
}

extern "C" int
LLVMFuzzerInitialize (int *, char ***)
{
  server = new tovufm_fuzz::Fuzz_Server (true);
  tovufm_fuzz::allow_only_port (server->port ());
  checks = new tovufm_fuzz::Reply_Checks (*server);
  barrier = make_barrier (server->object_key ("manager"));
  return 0;
}

extern "C" int
LLVMFuzzerTestOneInput (const std::uint8_t *data, std::size_t size)
{
  server->log ().clear ();
  checks->clear ();
  if (fd < 0 && !connect_to_server ())
    return 0;
  Octets m (data, data + size);
  frame (m);
  checks->note_requests (m);
  m.insert (m.end (), barrier.begin (), barrier.end ()); // one write for both
  if (!send_all (m) || !drain ())
    disconnect ();
  return 0;
}
