// The server's usual path allocates nothing on the heap: requests over an established
// connection (a call with no argument and no result, and a small call with arguments) are
// read, dispatched and answered without a call to operator new or malloc. Every
// allocation of the process is counted (this binary replaces them); the client writes
// prepared octets and reads into a fixed buffer, so what is counted is the server's.
#include "Server_Fixture.h"
#include "ScriptedGiopClient.h"
#include "Replaced_Allocation.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <execinfo.h>
#include <new>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

namespace
{
  std::atomic<unsigned long> allocations{ 0 };
  std::atomic<bool> tracing{ false };

  void counted ()
  {
    allocations.fetch_add (1, std::memory_order_relaxed);
    if (tracing.load (std::memory_order_relaxed))
      {
        tracing = false; // backtrace () may allocate once itself
        void *frames[24];
        int const n = ::backtrace (frames, 24);
        ::backtrace_symbols_fd (frames, n, 2);
        ::write (2, "--\n", 3);
        tracing = true;
      }
  }
}

void
tovufm_test::on_allocation (std::size_t) noexcept
{
  counted ();
}

namespace
{
  using namespace echo_test;
  using tovufm_test::GiopWriter;

  /// A client on a plain socket: sends prepared octets, reads whole replies into a fixed
  /// buffer, allocating nothing.
  class Raw_Client
  {
  public:
    explicit Raw_Client (unsigned short port)
    {
      this->fd_ = ::socket (AF_INET, SOCK_STREAM, 0);
      sockaddr_in a = {};
      a.sin_family = AF_INET;
      a.sin_port = htons (port);
      a.sin_addr.s_addr = htonl (INADDR_LOOPBACK);
      int const one = 1;
      ::setsockopt (this->fd_, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
      if (::connect (this->fd_, reinterpret_cast<sockaddr *> (&a), sizeof a) != 0)
        {
          ::close (this->fd_);
          this->fd_ = -1;
        }
    }
    ~Raw_Client ()
    {
      if (this->fd_ >= 0)
        ::close (this->fd_);
    }
    bool connected () const { return this->fd_ >= 0; }

    /// Sends @a request and reads one reply; its status (0: NO_EXCEPTION), or -1.
    int call (const GiopWriter::Octets &request)
    {
      if (::send (this->fd_, request.data (), request.size (), MSG_NOSIGNAL)
          != static_cast<ssize_t> (request.size ()))
        return -1;
      if (!this->read_exact (this->buf_, 12))
        return -1;
      std::uint32_t const body = std::uint32_t (this->buf_[8]) | std::uint32_t (this->buf_[9]) << 8
                                 | std::uint32_t (this->buf_[10]) << 16
                                 | std::uint32_t (this->buf_[11]) << 24;
      if (body > sizeof this->buf_ - 12 || !this->read_exact (this->buf_ + 12, body))
        return -1;
      return this->buf_[7] == 1 && body >= 8 ? this->buf_[16] : -1;
    }

  private:
    bool read_exact (std::uint8_t *to, std::size_t n)
    {
      while (n != 0)
        {
          ssize_t const got = ::recv (this->fd_, to, n, 0);
          if (got <= 0)
            return false;
          to += got;
          n -= static_cast<std::size_t> (got);
        }
      return true;
    }

    int fd_ = -1;
    std::uint8_t buf_[4096];
  };

  class Server_Allocations : public Server_Fixture
  {
  protected:
    GiopWriter::Octets request (const char *op, bool little_endian, int args)
    {
      GiopWriter w (2, 0, little_endian);
      w.request_header_1_2 (7, true, key_of (this->echo.in ()), op);
      for (int i = 0; i != args; ++i)
        w.ulong_ (0);
      return w.finish ();
    }

    /// Heap allocations of the process per call of @a request, after a warm-up.
    double per_call (Raw_Client &c, const GiopWriter::Octets &request)
    {
      const int warm_up = 200, calls = 1000;
      for (int i = 0; i != warm_up; ++i)
        if (c.call (request) != 0)
          return -1;
      tracing = std::getenv ("TOVUFM_TRACE_ALLOCATIONS") != nullptr;
      unsigned long const before = allocations.load ();
      for (int i = 0; i != calls; ++i)
        if (c.call (request) != 0)
          return -1;
      unsigned long const after = allocations.load ();
      tracing = false;
      return static_cast<double> (after - before) / calls;
    }
  };

  TEST_F (Server_Allocations, NoneForAnEmptyCallOrASmallCallWithArguments)
  {
    Raw_Client c (port_of (this->echo.in ()));
    ASSERT_TRUE (c.connected ());
    struct Case
    {
      const char *operation;
      int arguments;
    };
    // pause (0): one argument and no result; add (a, b): two in, one back.
    const Case cases[] = { { "pause", 1 }, { "add", 2 } };
    for (const Case &k : cases)
      for (bool le : { true, false })
        {
          SCOPED_TRACE (std::string (k.operation) + (le ? " LE" : " BE"));
          EXPECT_EQ (this->per_call (c, this->request (k.operation, le, k.arguments)), 0.0);
        }
  }
}
