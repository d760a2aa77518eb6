#include "ScriptedGiopClient.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace tovufm_test
{
  // Octets 8 to 11 hold the body size and stay zero until finish (). The byte-order bit is ORed
  // with extra_flags, so little-endian with extra_flags 2 gives a flags octet of 3.
  GiopWriter::GiopWriter (std::uint8_t minor, std::uint8_t type, bool little_endian,
                          std::uint8_t extra_flags)
    : little_endian_ (little_endian), minor_ (minor)
  {
    this->out_ = { 'G',
                   'I',
                   'O',
                   'P',
                   1,
                   minor,
                   static_cast<std::uint8_t> ((little_endian ? 1 : 0) | extra_flags),
                   type,
                   0,
                   0,
                   0,
                   0 };
  }

  // The header is part of out_, so offsets count from the message start: at size 13, align (4)
  // adds three zero octets. n must not be 0.
  GiopWriter &GiopWriter::align (std::size_t n)
  {
    while (this->out_.size () % n != 0)
      this->out_.push_back (0);
    return *this;
  }

  GiopWriter &GiopWriter::octet (std::uint8_t v)
  {
    this->out_.push_back (v);
    return *this;
  }

  GiopWriter &GiopWriter::octets (const Octets &v)
  {
    this->out_.insert (this->out_.end (), v.begin (), v.end ());
    return *this;
  }

  GiopWriter &GiopWriter::ushort_ (std::uint16_t v)
  {
    this->align (2);
    if (this->little_endian_)
      this->octet (v & 0xff).octet (v >> 8);
    else
      this->octet (v >> 8).octet (v & 0xff);
    return *this;
  }

  GiopWriter &GiopWriter::ulong_ (std::uint32_t v)
  {
    this->align (4);
    for (int i = 0; i != 4; ++i)
      {
        // Big-endian shifts run 24, 16, 8, 0, so the high octet goes first; little-endian runs the
        // other way.
        int const shift = this->little_endian_ ? 8 * i : 8 * (3 - i);
        this->out_.push_back (static_cast<std::uint8_t> (v >> shift));
      }
    return *this;
  }

  GiopWriter &GiopWriter::string_ (const std::string &s)
  {
    // The NUL is counted, so "ping" is written with a count of 5.
    this->ulong_ (static_cast<std::uint32_t> (s.size () + 1));
    this->out_.insert (this->out_.end (), s.begin (), s.end ());
    this->out_.push_back (0);
    return *this;
  }

  GiopWriter &GiopWriter::sequence (const std::string &octets)
  {
    this->ulong_ (static_cast<std::uint32_t> (octets.size ()));
    this->out_.insert (this->out_.end (), octets.begin (), octets.end ());
    return *this;
  }

  // The fields up to the zero that selects KeyAddr end at offset 22 in a fresh message, so
  // sequence () pads to 24 before the key's count. The last zero is the service context count. The
  // final align (8) pads even when no body follows.
  GiopWriter &GiopWriter::request_header_1_2 (std::uint32_t id, bool response,
                                              const std::string &key, const std::string &operation)
  {
    this->ulong_ (id).octet (response ? 3 : 0).octet (0).octet (0).octet (0);
    this->ushort_ (0).sequence (key).string_ (operation).ulong_ (0);
    return this->align (8);
  }

  GiopWriter &GiopWriter::request_header_1_0 (std::uint32_t id, bool response,
                                              const std::string &key, const std::string &operation)
  {
    this->ulong_ (0).ulong_ (id).octet (response ? 1 : 0);
    // GIOP 1.1 has three reserved octets here. In a fresh 1.0 message the flag ends at offset 21
    // and sequence () pads to 24, which gives the same zeros.
    if (this->minor_ == 1)
      this->octet (0).octet (0).octet (0);
    return this->sequence (key).string_ (operation).sequence ("");
  }

  GiopWriter::Octets GiopWriter::finish () const
  {
    Octets o = this->out_;
    // The size leaves out the header: a message of 40 octets stores 28.
    std::uint32_t const body = static_cast<std::uint32_t> (o.size () - 12);
    for (int i = 0; i != 4; ++i)
      {
        int const shift = this->little_endian_ ? 8 * i : 8 * (3 - i);
        o[8 + i] = static_cast<std::uint8_t> (body >> shift);
      }
    return o;
  }

  namespace
  {
    // Rounds the offset up to a multiple of 4 (13 becomes 16) before reading. If fewer than four
    // octets remain, it moves to the end and returns 0, so later reads give 0 as well and a caller
    // cannot tell a missing field from a zero one.
    std::uint32_t get_ulong (const std::vector<std::uint8_t> &o, std::size_t &at, bool le)
    {
      at = (at + 3) & ~std::size_t (3);
      if (at + 4 > o.size ())
        {
          at = o.size ();
          return 0;
        }
      std::uint32_t v = le ? std::uint32_t (o[at]) | std::uint32_t (o[at + 1]) << 8
                               | std::uint32_t (o[at + 2]) << 16 | std::uint32_t (o[at + 3]) << 24
                           : std::uint32_t (o[at + 3]) | std::uint32_t (o[at + 2]) << 8
                               | std::uint32_t (o[at + 1]) << 16 | std::uint32_t (o[at]) << 24;
      at += 4;
      return v;
    }

    void parse_reply (ScriptedGiopClient::Message &m)
    {
      bool const le = m.little_endian;
      std::size_t at = 12;
      if (m.type == 1) // Reply
        {
          // Up to 1.1 the service contexts come before the request id; from 1.2 they follow the
          // status, and the body is aligned on 8.
          if (m.minor < 2)
            {
              std::uint32_t const contexts = get_ulong (m.raw, at, le);
              if (contexts != 0)
                return; // the server sends none
              m.request_id = get_ulong (m.raw, at, le);
              m.status = get_ulong (m.raw, at, le);
            }
          else
            {
              m.request_id = get_ulong (m.raw, at, le);
              m.status = get_ulong (m.raw, at, le);
              // With contexts present the id and status are already stored, but body_offset stays
              // 0.
              if (get_ulong (m.raw, at, le) != 0)
                return;
              at = (at + 7) & ~std::size_t (7);
            }
          m.body_offset = at;
          // Status 2 is SYSTEM_EXCEPTION, whose body is the exception id, the minor code and the
          // completion status.
          if (m.status == 2 && at < m.raw.size ())
            {
              std::uint32_t const n = get_ulong (m.raw, at, le);
              // n counts the NUL, which is left out of exception_id. The bound keeps assign ()
              // inside raw when the count is larger than the message.
              if (n != 0 && at + n <= m.raw.size ())
                m.exception_id.assign (reinterpret_cast<const char *> (&m.raw[at]), n - 1);
              at += n;
              m.exception_minor = get_ulong (m.raw, at, le);
              m.completed = get_ulong (m.raw, at, le);
            }
        }
      else if (m.type == 4) // LocateReply
        {
          m.request_id = get_ulong (m.raw, at, le);
          m.status = get_ulong (m.raw, at, le);
          m.body_offset = at;
        }
    }
  }

  // A failed connect does not throw: fd_ stays -1 and connected () tells the test.
  ScriptedGiopClient::ScriptedGiopClient (unsigned short port)
  {
    int const fd = ::socket (AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in a;
    std::memset (&a, 0, sizeof a);
    a.sin_family = AF_INET;
    a.sin_port = htons (port);
    a.sin_addr.s_addr = htonl (INADDR_LOOPBACK);
    if (fd >= 0 && ::connect (fd, reinterpret_cast<sockaddr *> (&a), sizeof a) == 0)
      {
        // Without this, Nagle's algorithm could hold back a small write while earlier data is
        // unacknowledged.
        int const one = 1;
        ::setsockopt (fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
        this->fd_ = fd;
      }
    else if (fd >= 0)
      ::close (fd);
  }

  ScriptedGiopClient::~ScriptedGiopClient ()
  {
    this->close ();
  }

  void ScriptedGiopClient::close ()
  {
    if (this->fd_ >= 0)
      {
        ::close (this->fd_);
        this->fd_ = -1;
      }
  }

  // fd_ stays set, so connected () remains true and close () must still release the descriptor.
  void ScriptedGiopClient::shutdown ()
  {
    if (this->fd_ >= 0)
      ::shutdown (this->fd_, SHUT_RDWR);
  }

  // The kernel may accept only part of the octets, hence the loop. On false, some may already have
  // gone out. MSG_NOSIGNAL turns a broken connection into an error instead of a SIGPIPE that would
  // end the test.
  bool ScriptedGiopClient::send (const Octets &octets)
  {
    std::size_t sent = 0;
    while (sent < octets.size ())
      {
        ssize_t const n =
          ::send (this->fd_, octets.data () + sent, octets.size () - sent, MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR)
          continue;
        if (n <= 0)
          return false;
        sent += static_cast<std::size_t> (n);
      }
    return true;
  }

  // The limit is a point in time, not a duration, so the header and body of one message share it
  // however many pieces arrive.
  ScriptedGiopClient::Outcome
  ScriptedGiopClient::read_exact (std::uint8_t *buf, std::size_t n,
                                  std::chrono::steady_clock::time_point until)
  {
    std::size_t got = 0;
    while (got < n)
      {
        // The cast drops fractions, so less than a whole millisecond left counts as timed out.
        auto const left = std::chrono::duration_cast<std::chrono::milliseconds> (
                            until - std::chrono::steady_clock::now ())
                            .count ();
        if (left <= 0)
          return Outcome::timed_out;
        pollfd p = { this->fd_, POLLIN, 0 };
        int const r = ::poll (&p, 1, static_cast<int> (left));
        if (r < 0 && errno == EINTR)
          continue;
        if (r == 0)
          return Outcome::timed_out;
        ssize_t const k = ::recv (this->fd_, buf + got, n - got, 0);
        if (k < 0 && errno == EINTR)
          continue;
        // Zero is an orderly end and a negative value an error such as a reset; both count as
        // closed.
        if (k <= 0)
          return Outcome::closed;
        got += static_cast<std::size_t> (k);
      }
    return Outcome::message;
  }

  ScriptedGiopClient::Outcome
  ScriptedGiopClient::read (Message &m, std::chrono::milliseconds timeout)
  {
    if (this->fd_ < 0)
      return Outcome::closed;
    auto const until = std::chrono::steady_clock::now () + timeout;
    m = Message ();
    m.raw.resize (12);
    Outcome o = this->read_exact (m.raw.data (), 12, until);
    if (o != Outcome::message)
      return o;
    m.minor = m.raw[5];
    m.little_endian = (m.raw[6] & 1) != 0;
    m.type = m.raw[7];
    std::size_t at = 8;
    std::uint32_t const body = get_ulong (m.raw, at, m.little_endian);
    // The limit of 64 MiB is tested before the buffer grows; a larger announced size is reported
    // as closed.
    if (body > (64u << 20))
      return Outcome::closed;
    m.raw.resize (12 + body);
    o = this->read_exact (m.raw.data () + 12, body, until);
    if (o != Outcome::message)
      return o;
    parse_reply (m);
    return Outcome::message;
  }

  bool ScriptedGiopClient::closed_by_server (std::chrono::milliseconds timeout,
                                             std::vector<Message> *skipped)
  {
    auto const until = std::chrono::steady_clock::now () + timeout;
    for (;;)
      {
        // Passing on the remaining time keeps skipped messages from extending the overall wait.
        auto const left = std::chrono::duration_cast<std::chrono::milliseconds> (
          until - std::chrono::steady_clock::now ());
        if (left.count () <= 0)
          return false;
        Message m;
        Outcome const o = this->read (m, left);
        if (o == Outcome::closed)
          return true;
        if (o == Outcome::timed_out)
          return false;
        if (skipped != nullptr)
          skipped->push_back (m);
      }
  }
}
