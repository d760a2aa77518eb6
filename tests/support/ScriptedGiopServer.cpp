#include "ScriptedGiopServer.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

namespace tovufm_test
{
  namespace
  {
    /// Reads CDR fields from a message, aligned relative to the message start.
    class Fields
    {
    public:
      // Keeps a reference, so the message must outlive this reader. The offset counts from the
      // message start, header included.
      Fields (const ScriptedGiopServer::Octets &m, bool little_endian, std::size_t at)
        : m_ (m), le_ (little_endian), at_ (at)
      {
      }
      // Once a field does not fit, this stays false and later reads give zero or empty values, so
      // parse () can read straight through and check once at the end.
      bool ok () const { return this->ok_; }
      std::size_t at () const { return this->at_; }

      // Rounds up: offset 21 with n 4 becomes 24. The result may lie past the end, which need ()
      // catches at the next read.
      void align (std::size_t n) { this->at_ = (this->at_ + n - 1) / n * n; }
      std::uint8_t octet ()
      {
        if (!this->need (1))
          return 0;
        return this->m_[this->at_++];
      }
      std::uint32_t ulong ()
      {
        this->align (4);
        if (!this->need (4))
          return 0;
        const std::uint8_t *p = &this->m_[this->at_];
        this->at_ += 4;
        return this->le_ ? std::uint32_t (p[0]) | std::uint32_t (p[1]) << 8
                             | std::uint32_t (p[2]) << 16 | std::uint32_t (p[3]) << 24
                         : std::uint32_t (p[3]) | std::uint32_t (p[2]) << 8
                             | std::uint32_t (p[1]) << 16 | std::uint32_t (p[0]) << 24;
      }
      std::uint16_t ushort ()
      {
        this->align (2);
        if (!this->need (2))
          return 0;
        const std::uint8_t *p = &this->m_[this->at_];
        this->at_ += 2;
        return this->le_ ? std::uint16_t (p[0] | p[1] << 8) : std::uint16_t (p[1] | p[0] << 8);
      }
      std::string octets ()
      {
        // The count comes from the client; it is checked against the octets left before a string
        // of that size is built.
        std::uint32_t const n = this->ulong ();
        if (!this->need (n))
          return std::string ();
        // data () + at_, not &m_[at_]: a field of 0 octets may end the message.
        std::string s (reinterpret_cast<const char *> (this->m_.data () + this->at_), n);
        this->at_ += n;
        return s;
      }
      std::string string ()
      {
        std::string s = this->octets ();
        // The count covers the terminating NUL, so five octets holding "ping" and a NUL give
        // "ping".
        if (!s.empty () && s.back () == '\0')
          s.pop_back ();
        return s;
      }
      void service_contexts ()
      {
        std::uint32_t const n = this->ulong ();
        // Testing ok_ ends the loop at the first entry that does not fit, however large the count
        // claims to be.
        for (std::uint32_t i = 0; i < n && this->ok_; ++i)
          {
            this->ulong ();
            this->octets ();
          }
      }

    private:
      bool need (std::size_t n)
      {
        // The position is compared before the subtraction because align () may have passed the
        // end: with size 22 and offset 24 the unsigned difference would wrap to a huge value.
        if (this->ok_ && this->at_ <= this->m_.size () && this->m_.size () - this->at_ >= n)
          return true;
        this->ok_ = false;
        return false;
      }

      const ScriptedGiopServer::Octets &m_;
      bool le_;
      std::size_t at_;
      bool ok_ = true;
    };

    // A failure is not reported; serve () notices a lost client at its next read.
    void send_all (int fd, const std::uint8_t *p, std::size_t n)
    {
      while (n > 0)
        {
          ssize_t const w = ::send (fd, p, n, MSG_NOSIGNAL);
          if (w < 0 && errno == EINTR)
            continue;
          if (w <= 0)
            return; // the client went away: nothing more to say
          p += w;
          n -= static_cast<std::size_t> (w);
        }
    }
  }

  ScriptedGiopServer::ScriptedGiopServer ()
  {
    if (::pipe2 (this->wake_, O_CLOEXEC) != 0)
      throw std::runtime_error ("pipe2");
    this->listen_fd_ = ::socket (AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (this->listen_fd_ < 0)
      throw std::runtime_error ("socket");
    int const one = 1;
    ::setsockopt (this->listen_fd_, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    sockaddr_in a;
    std::memset (&a, 0, sizeof a);
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl (INADDR_LOOPBACK);
    // Port 0 lets the kernel choose a free port, which getsockname () then reports.
    a.sin_port = 0;
    socklen_t len = sizeof a;
    if (::bind (this->listen_fd_, reinterpret_cast<sockaddr *> (&a), sizeof a) != 0
        || ::listen (this->listen_fd_, 64) != 0
        || ::getsockname (this->listen_fd_, reinterpret_cast<sockaddr *> (&a), &len) != 0)
      throw std::runtime_error ("bind/listen on 127.0.0.1");
    this->port_ = ntohs (a.sin_port);
    // Started last, because the thread uses the listening socket and the pipe at once.
    this->acceptor_ = std::thread ([this] { this->accept_loop (); });
  }

  ScriptedGiopServer::~ScriptedGiopServer ()
  {
    this->stop ();
  }

  void ScriptedGiopServer::stop ()
  {
    {
      // The lock covers just the flag. Holding it through the joins would deadlock, since the
      // threads being joined take it too.
      std::lock_guard<std::mutex> g (this->lock_);
      if (this->stopped_)
        return;
      this->stopped_ = true;
    }
    char const c = 'x';
    ssize_t const w = ::write (this->wake_[1], &c, 1);
    (void)w;
    if (this->acceptor_.joinable ())
      this->acceptor_.join ();
    // No thread is added once stopped_ is set and the acceptor has ended.
    for (std::thread &t : this->connection_threads_)
      t.join ();
    ::close (this->listen_fd_);
    ::close (this->wake_[0]);
    ::close (this->wake_[1]);
  }

  // Queued scripts are used once each, in order, by whichever connection next receives a request.
  void ScriptedGiopServer::then (Script script)
  {
    std::lock_guard<std::mutex> g (this->lock_);
    this->queued_.push_back (std::move (script));
  }

  // Counts add up over calls, and any connection's next header uses one.
  void ScriptedGiopServer::reset_on_next_header (unsigned times)
  {
    std::lock_guard<std::mutex> g (this->lock_);
    this->resets_pending_ += times;
  }

  // Serves requests that find the queue empty, and stays in place until replaced.
  void ScriptedGiopServer::otherwise (Script script)
  {
    std::lock_guard<std::mutex> g (this->lock_);
    this->otherwise_ = std::move (script);
  }

  std::vector<ScriptedGiopServer::Received> ScriptedGiopServer::received () const
  {
    std::lock_guard<std::mutex> g (this->lock_);
    return this->received_;
  }

  std::vector<ScriptedGiopServer::Received> ScriptedGiopServer::requests () const
  {
    std::vector<Received> out;
    // received () returns a copy made under the lock, so moving out of it leaves the stored
    // records intact. Type 0 is a Request.
    for (Received &r : this->received ())
      if (r.type == 0)
        out.push_back (std::move (r));
    return out;
  }

  unsigned ScriptedGiopServer::connections () const
  {
    std::lock_guard<std::mutex> g (this->lock_);
    return this->connections_;
  }

  ScriptedGiopServer::Script ScriptedGiopServer::next_script ()
  {
    std::lock_guard<std::mutex> g (this->lock_);
    if (!this->queued_.empty ())
      {
        Script s = std::move (this->queued_.front ());
        this->queued_.pop_front ();
        return s;
      }
    return this->otherwise_;
  }

  void ScriptedGiopServer::accept_loop ()
  {
    for (;;)
      {
        pollfd p[2] = { { this->listen_fd_, POLLIN, 0 }, { this->wake_[0], POLLIN, 0 } };
        if (::poll (p, 2, -1) < 0)
          {
            if (errno == EINTR)
              continue;
            return;
          }
        // Tested before accepting, so a stop wins over a waiting client.
        if (p[1].revents != 0)
          return;
        int const fd = ::accept4 (this->listen_fd_, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0)
          continue;
        // Keeps the count and the thread list in step; the first connection gets index 0.
        std::lock_guard<std::mutex> g (this->lock_);
        unsigned const index = this->connections_++;
        this->connection_threads_.emplace_back ([this, fd, index] { this->serve (fd, index); });
      }
  }

  // False covers a stop, a closed connection and an error alike, and serve () ends the connection
  // for each of them.
  bool ScriptedGiopServer::read_exact (int fd, std::uint8_t *buf, std::size_t n)
  {
    while (n > 0)
      {
        pollfd p[2] = { { fd, POLLIN, 0 }, { this->wake_[0], POLLIN, 0 } };
        if (::poll (p, 2, -1) < 0)
          {
            if (errno == EINTR)
              continue;
            return false;
          }
        if (p[1].revents != 0)
          return false;
        ssize_t const r = ::recv (fd, buf, n, 0);
        if (r < 0 && errno == EINTR)
          continue;
        if (r <= 0)
          return false;
        buf += r;
        n -= static_cast<std::size_t> (r);
      }
    return true;
  }

  void ScriptedGiopServer::serve (int fd, unsigned index)
  {
    for (;;)
      {
        Octets m (12);
        if (!this->read_exact (fd, m.data (), 12))
          break;
        bool reset = false;
        {
          // Decided after the header but before the body, so a reset message is neither recorded
          // nor uses up a script.
          std::lock_guard<std::mutex> g (this->lock_);
          if (this->resets_pending_ > 0)
            {
              --this->resets_pending_;
              reset = true;
            }
        }
        if (reset)
          {
            // Closing with a zero linger time discards what is unread and sends RST.
            linger const l = { 1, 0 };
            ::setsockopt (fd, SOL_SOCKET, SO_LINGER, &l, sizeof l);
            ::close (fd);
            // Leaves directly, because the code after the loop would shut down and close a
            // descriptor number that another thread may already have reused.
            return;
          }
        bool const le = (m[6] & 1) != 0;
        // The size is in the sender's byte order, given by the low bit of the flags octet.
        std::uint32_t const size = le
                                     ? std::uint32_t (m[8]) | std::uint32_t (m[9]) << 8
                                         | std::uint32_t (m[10]) << 16 | std::uint32_t (m[11]) << 24
                                     : std::uint32_t (m[11]) | std::uint32_t (m[10]) << 8
                                         | std::uint32_t (m[9]) << 16 | std::uint32_t (m[8]) << 24;
        // Checked before the resize, so a header announcing more than 64 MiB ends the connection
        // without an allocation.
        if (size > 64u * 1024u * 1024u)
          break;
        m.resize (12 + std::size_t (size));
        if (size != 0 && !this->read_exact (fd, m.data () + 12, size))
          break;

        Received r = parse (m);
        r.connection = index;
        {
          std::lock_guard<std::mutex> g (this->lock_);
          // Recorded before the script runs, so received () called from a script already includes
          // this request.
          this->received_.push_back (r);
        }
        if (r.type != 0)
          continue; // only requests are answered
        Script const script = this->next_script ();
        // An empty script sends nothing and keeps the connection open.
        if (!script)
          continue;
        // Runs without lock_ held, so a script may itself call then () or received ().
        Answer const a = script (r);
        for (std::size_t i = 0; i < a.writes.size (); ++i)
          {
            // The pause falls between writes: three writes have two pauses.
            if (i != 0 && a.pause.count () > 0)
              std::this_thread::sleep_for (a.pause);
            send_all (fd, a.writes[i].data (), a.writes[i].size ());
          }
        if (a.close)
          break;
      }
    ::shutdown (fd, SHUT_RDWR);
    ::close (fd);
  }

  ScriptedGiopServer::Received ScriptedGiopServer::parse (const Octets &raw)
  {
    Received r;
    r.raw = raw;
    // Anything too short or without the magic comes back with just raw filled in.
    if (raw.size () < 12 || std::memcmp (raw.data (), "GIOP", 4) != 0)
      return r;
    r.minor = raw[5];
    r.little_endian = (raw[6] & 1) != 0;
    r.type = raw[7];
    if (r.type != 0)
      return r;

    Fields f (raw, r.little_endian, 12);
    if (r.minor <= 1)
      {
        f.service_contexts ();
        r.request_id = f.ulong ();
        r.response_expected = f.octet () != 0;
        // Reserved octets of 1.1. In 1.0 the alignment before the key's count passes over any
        // padding.
        if (r.minor == 1)
          for (int i = 0; i < 3; ++i)
            f.octet ();
        r.object_key = f.octets ();
        r.operation = f.string ();
        f.octets (); // requesting principal
        r.body_offset = f.at ();
      }
    else
      {
        r.request_id = f.ulong ();
        // Only the lowest bit counts, so response flags of 1 and 3 both expect a reply.
        r.response_expected = (f.octet () & 0x01) != 0;
        for (int i = 0; i < 3; ++i)
          f.octet ();
        if (f.ushort () == 0)
          r.object_key = f.octets ();
        r.operation = f.string ();
        f.service_contexts ();
        r.body_offset = f.at ();
        // A 1.2 body starts on a multiple of 8, so a header ending at 45 puts it at 48. Without a
        // body the offset is left alone, since rounding could push it past the end and make parsed
        // false.
        if (r.body_offset < raw.size ())
          r.body_offset = (r.body_offset + 7) / 8 * 8;
      }
    r.parsed = f.ok () && r.body_offset <= raw.size ();
    return r;
  }
}
