// The server's request path: the input is what a client writes to our ORB's server side
// on one connection, where the module's three interfaces are served (Fuzz_Server). Each
// GIOP header's size is cut to the octets the input holds, so that a message never waits
// for octets that will not come; then a LocateRequest of our own follows, and its
// LocateReply (or the end of the connection) tells that the server is done with the input.
//
// The replies are checked against what the input's Requests asked, as far as their headers
// can be read here: a Request whose response flag says oneway is never answered, and a
// SYSTEM_EXCEPTION reply has zeros where it aligns (its body and its minor code) and a
// completion status that exists. A failed check aborts, as a sanitizer's finding does.
#include "Fuzz_Server.h"
#include "Loopback_Only.h"

#include <arpa/inet.h>
#include <cstdio>
#include <cstdlib>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <set>
#include <unistd.h>
#include <vector>

namespace
{
  typedef std::vector<std::uint8_t> Octets;

  std::size_t const header_size = 12;
  std::uint32_t const barrier_id = 0xfffffff0U;
  int const silence_ms = 2000;

  tovufm_fuzz::Fuzz_Server *server = nullptr;
  Octets barrier;
  int fd = -1;

  std::uint32_t ulong_at (const std::uint8_t *p, bool little_endian)
  {
    return little_endian ? std::uint32_t (p[0]) | std::uint32_t (p[1]) << 8
                             | std::uint32_t (p[2]) << 16 | std::uint32_t (p[3]) << 24
                         : std::uint32_t (p[3]) | std::uint32_t (p[2]) << 8
                             | std::uint32_t (p[1]) << 16 | std::uint32_t (p[0]) << 24;
  }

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

  /// Each message's size cut to the octets that follow it in @a m.
  void frame (Octets &m)
  {
    std::size_t at = 0;
    while (m.size () - at >= header_size && std::memcmp (&m[at], "GIOP", 4) == 0)
      {
        bool const little = (m[at + 6] & 1) != 0;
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

  /// Reads a GIOP message's fields at offsets from its start, where CDR aligns them.
  class Fields
  {
  public:
    Fields (const std::uint8_t *message, std::size_t size, bool little_endian)
      : m_ (message), size_ (size), little_ (little_endian)
    {
    }

    bool ulong_ (std::uint32_t &v)
    {
      this->at_ = (this->at_ + 3) / 4 * 4;
      if (this->at_ + 4 > this->size_)
        return false;
      v = ulong_at (this->m_ + this->at_, this->little_);
      this->at_ += 4;
      return true;
    }
    bool octet (std::uint8_t &v)
    {
      if (this->at_ >= this->size_)
        return false;
      v = this->m_[this->at_++];
      return true;
    }
    bool skip (std::size_t n)
    {
      if (n > this->size_ - this->at_)
        return false;
      this->at_ += n;
      return true;
    }
    /// Skips the 1.0/1.1 service context list.
    bool skip_service_contexts ()
    {
      std::uint32_t count = 0, id = 0, length = 0;
      if (!this->ulong_ (count))
        return false;
      for (std::uint32_t i = 0; i != count; ++i)
        if (!this->ulong_ (id) || !this->ulong_ (length) || !this->skip (length))
          return false;
      return true;
    }
    /// The octets up to the next multiple of @a n are zeros (and there); moves past them.
    bool zeros_to (std::size_t n)
    {
      std::size_t const to = (this->at_ + n - 1) / n * n;
      if (to > this->size_)
        return false;
      for (; this->at_ != to; ++this->at_)
        if (this->m_[this->at_] != 0)
          return false;
      return true;
    }
    std::size_t left () const { return this->size_ - this->at_; }

  private:
    const std::uint8_t *m_;
    std::size_t size_;
    bool little_;
    std::size_t at_ = header_size;
  };

  [[noreturn]] void fault (const char *what, std::uint32_t request_id)
  {
    std::fprintf (stderr, "server fault: %s (request %u)\n", what, request_id);
    std::abort ();
  }

  /// The request ids of the input's Requests, by what their headers say of a reply.
  struct Asked
  {
    std::multiset<std::uint32_t> twoway;
    std::set<std::uint32_t> oneway;
    /// The id could be read, the response flag not.
    std::set<std::uint32_t> unknown;

    void clear ()
    {
      this->twoway.clear ();
      this->oneway.clear ();
      this->unknown.clear ();
    }

    /// Notes the Request (the whole message, @a size octets) at @a m.
    void note (const std::uint8_t *m, std::size_t size)
    {
      std::uint8_t const minor = m[5];
      Fields f (m, size, (m[6] & 1) != 0);
      std::uint32_t id = 0;
      std::uint8_t flags = 0;
      if (minor < 2 && !f.skip_service_contexts ())
        return;
      if (!f.ulong_ (id))
        return;
      if (!f.octet (flags))
        this->unknown.insert (id);
      // 1.0/1.1: a boolean, true when not 0; 1.2: bit 0 asks for a reply.
      else if (minor < 2 ? flags != 0 : (flags & 1) != 0)
        this->twoway.insert (id);
      else
        this->oneway.insert (id);
    }

    /// A Reply to @a id came.
    void answered (std::uint32_t id)
    {
      auto const two = this->twoway.find (id);
      if (two != this->twoway.end ())
        this->twoway.erase (two);
      else if (this->unknown.count (id) == 0 && this->oneway.count (id) != 0)
        fault ("a oneway was answered", id);
    }
  };

  Asked asked;

  /// Notes the Requests among the framed messages of @a m.
  void note_requests (const Octets &m)
  {
    std::size_t at = 0;
    while (m.size () - at >= header_size && std::memcmp (&m[at], "GIOP", 4) == 0)
      {
        std::size_t const size = header_size + ulong_at (&m[at + 8], (m[at + 6] & 1) != 0);
        if (size > m.size () - at)
          break;
        if (m[at + 7] == 0 && m[at + 5] <= 2)
          asked.note (&m[at], size);
        at += size;
      }
  }

  /// Checks a Reply (the whole message) against what was asked.
  void check_reply (const Octets &m)
  {
    bool const little = (m[6] & 1) != 0;
    Fields f (m.data (), m.size (), little);
    std::uint32_t id = 0, status = 0;
    if (m[5] < 2)
      {
        if (!f.skip_service_contexts () || !f.ulong_ (id) || !f.ulong_ (status))
          fault ("a Reply header that does not decode", id);
      }
    else if (!f.ulong_ (id) || !f.ulong_ (status) || !f.skip_service_contexts ()
             || (f.left () != 0 && !f.zeros_to (8)))
      fault ("a Reply header that does not decode, or not zeros before its body", id);
    asked.answered (id);
    if (status != 2)
      return;
    std::uint32_t length = 0, minor_code = 0, completed = 0;
    if (!f.ulong_ (length) || !f.skip (length) || !f.zeros_to (4))
      fault ("a system exception whose id is not followed by zeros to align", id);
    if (!f.ulong_ (minor_code) || !f.ulong_ (completed) || completed > 2)
      fault ("a system exception without minor code and completion status", id);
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
          check_reply (message);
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
  barrier = make_barrier (server->object_key ("manager"));
  return 0;
}

extern "C" int
LLVMFuzzerTestOneInput (const std::uint8_t *data, std::size_t size)
{
  server->log ().clear ();
  asked.clear ();
  if (fd < 0 && !connect_to_server ())
    return 0;
  Octets m (data, data + size);
  frame (m);
  note_requests (m);
  m.insert (m.end (), barrier.begin (), barrier.end ()); // one write for both
  if (!send_all (m) || !drain ())
    disconnect ();
  return 0;
}
