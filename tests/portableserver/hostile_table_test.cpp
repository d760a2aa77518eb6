// Hostile clients, one case each, against a server with a short read time-out and a small
// bound on the octets held for requests still arriving. While each attacks, a well-behaved
// client keeps calling and must be answered every time; afterwards the server's threads,
// descriptors and memory are back where they were.
#include "Process_Resources.h"
#include "Server_Fixture.h"
#include "ScriptedGiopClient.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace
{
  using namespace echo_test;
  using tovufm_test::GiopWriter;
  using tovufm_test::ScriptedGiopClient;
  using Octets = GiopWriter::Octets;
  using std::chrono::milliseconds;

  const std::uint8_t request = 0, reply = 1;
  const unsigned long read_timeout_ms = 1000;
  const size_t buffered_bytes = 8u << 20;

  /// The first @a size octets of a 1.2 Request for echo whose string takes @a size octets
  /// and a few more: all of it but its end. Made once, before any case measures memory.
  const Octets &partial_request (size_t size)
  {
    static std::map<size_t, Octets> made;
    Octets &o = made[size];
    if (o.empty ())
      {
        GiopWriter w (2, request, true);
        w.request_header_1_2 (1, true, "a key", "echo").string_ (std::string (size, 'p'));
        o = w.finish ();
        o.resize (size);
      }
    return o;
  }

  const size_t held_partial_size = 1u << 20;
  const size_t each_of_many_size = 7u << 20;

  /// Calls the echo's add on connections of its own, one after the other, while it lives.
  class Well_Behaved_Client
  {
  public:
    Well_Behaved_Client (unsigned short port, const std::string &key)
      : thread_ ([this, port, key] { this->run (port, key); })
    {
    }

    ~Well_Behaved_Client () { this->stop (); }

    /// Stops once at least one call has been made (a quick attack may be over first).
    void stop ()
    {
      for (int i = 0; i != 500 && this->calls_ == 0; ++i)
        std::this_thread::sleep_for (milliseconds (20));
      this->stopping_ = true;
      if (this->thread_.joinable ())
        this->thread_.join ();
    }

    int calls () const { return this->calls_; }
    int failures () const { return this->failures_; }

  private:
    void run (unsigned short port, const std::string &key)
    {
      for (std::uint32_t id = 1; !this->stopping_; ++id)
        {
          {
            ScriptedGiopClient c (port);
            GiopWriter w (2, request, true);
            ScriptedGiopClient::Message m;
            bool const ok =
              c.send (w.request_header_1_2 (id, true, key, "add").ulong_ (id).ulong_ (1).finish ())
              && c.read (m, std::chrono::seconds (5)) == ScriptedGiopClient::Outcome::message
              && m.type == reply && m.status == 0 && m.request_id == id;
            ++this->calls_;
            if (!ok)
              ++this->failures_;
          }
          std::this_thread::sleep_for (milliseconds (50));
        }
    }

    std::atomic<bool> stopping_{ false };
    std::atomic<int> calls_{ 0 };
    std::atomic<int> failures_{ 0 };
    std::thread thread_;
  };

  class Hostile_Table;

  struct Hostile_Case
  {
    const char *name;
    void (*attack) (Hostile_Table &t);
  };

  class Hostile_Table : public ::testing::TestWithParam<Hostile_Case>
  {
  protected:
    void SetUp () override
    {
      static int count = 0;
      this->orb = make_orb ("hostile-table-" + std::to_string (++count), "iiop://127.0.0.1:0",
                            { "-ORBMaxMessageSize", "67108864", "-ORBServerReadTimeout",
                              std::to_string (read_timeout_ms), "-ORBMaxServerBufferedBytes",
                              std::to_string (buffered_bytes) });
      serve (this->orb.in (), &this->servant, this->poa, this->port, this->key);
      partial_request (held_partial_size);
      partial_request (each_of_many_size);
      // A first call starts what the server keeps (its acceptor, its allocator's arenas).
      {
        Well_Behaved_Client warm_up (this->port, this->key);
        std::this_thread::sleep_for (milliseconds (100));
      }
      this->wait_for_baseline_of_threads (thread_count ());
    }

    void TearDown () override
    {
      this->poa = PortableServer::POA::_nil ();
      this->orb->destroy ();
    }

    /// Waits, generously, until the server has let go of every connection's thread.
    void wait_for_baseline_of_threads (long threads)
    {
      for (int i = 0; i != 500 && thread_count () > threads; ++i)
        std::this_thread::sleep_for (milliseconds (20));
    }

  public:
    Octets add (std::uint32_t id, std::uint8_t minor = 2)
    {
      GiopWriter w (minor, request, true);
      if (minor >= 2)
        w.request_header_1_2 (id, true, this->key, "add");
      else
        w.request_header_1_0 (id, true, this->key, "add");
      return w.ulong_ (1).ulong_ (2).finish ();
    }

    Echo servant;
    CORBA::ORB_var orb;
    PortableServer::POA_var poa;
    unsigned short port = 0;
    std::string key;
  };

  void partial_request_held (Hostile_Table &t)
  {
    // A large request sent but for its end, then silence: given up after the read
    // time-out, not held for as long as the client likes.
    ScriptedGiopClient c (t.port);
    ASSERT_TRUE (c.send (partial_request (held_partial_size)));
    EXPECT_TRUE (c.closed_by_server (std::chrono::seconds (15)));
  }

  void one_octet_a_second (Hostile_Table &t)
  {
    // Slower than the read time-out allows between octets of a message.
    ScriptedGiopClient c (t.port);
    Octets const m = t.add (1);
    size_t sent = 0;
    bool closed = false;
    while (!closed && sent != m.size ())
      {
        if (!c.send (Octets (1, m[sent++])))
          break;
        closed = c.closed_by_server (milliseconds (read_timeout_ms + 500));
      }
    EXPECT_TRUE (closed) << sent << " octets sent";
    EXPECT_LT (sent, m.size ());
  }

  void replies_never_read (Hostile_Table &t)
  {
    // Requests whose replies fill the socket buffers, never read: the connection's thread
    // waits in its write, and no other thread joins it, whatever the client sends more.
    long const before = thread_count ();
    ScriptedGiopClient c (t.port);
    GiopWriter w (2, request, true);
    Octets const one = w.request_header_1_2 (1, true, t.key, "echo")
                         .string_ (std::string (512 * 1024, 'r'))
                         .finish ();
    std::thread sender ([&c, &one] {
      for (int i = 0; i != 64 && c.send (one); ++i)
        ;
    });
    long peak = 0;
    for (int i = 0; i != 15; ++i)
      {
        std::this_thread::sleep_for (milliseconds (100));
        peak = std::max (peak, thread_count ());
      }
    // The connection's own thread, the sender and the well-behaved client's: one more
    // for slack.
    EXPECT_LE (peak - before, 4);
    c.shutdown ();
    sender.join ();
  }

  void many_large_partial_requests (Hostile_Table &t)
  {
    // Six clients each send 7 MiB of a request a little larger and stop: without the
    // bound the server would hold 42 MiB; with it, the largest give way and at most the
    // bound is held, and all of them are closed in the end.
    const Octets &partial = partial_request (each_of_many_size);
    std::vector<std::unique_ptr<ScriptedGiopClient>> clients;
    for (int i = 0; i != 6; ++i)
      clients.emplace_back (new ScriptedGiopClient (t.port));
    reset_peak_rss ();
    long const before = peak_rss_kib ();
    std::vector<std::thread> senders;
    for (auto &c : clients)
      senders.emplace_back ([&c, &partial] { c->send (partial); });
    for (std::thread &s : senders)
      s.join ();
    for (auto &c : clients)
      EXPECT_TRUE (c->closed_by_server (std::chrono::seconds (15)));
    long const grown = peak_rss_kib () - before;
    // The bound, plus what moving a growing block costs, plus a margin.
    EXPECT_LT (grown, long (buffered_bytes / 1024) + 16 * 1024) << grown << " KiB";
  }

  void oneway_with_a_broken_header (Hostile_Table &t)
  {
    // Oneways whose header breaks after the response flag: dropped, never answered. The
    // next request on the connection is answered first.
    struct Broken
    {
      const char *what;
      std::uint8_t minor;
      void (*write) (GiopWriter &w, const std::string &key);
    };
    const Broken broken[] = {
      { "1.0, a key longer than the message", 0,
        [] (GiopWriter &w, const std::string &) {
          w.ulong_ (0).ulong_ (5).octet (0).ulong_ (0x00ffffff);
        } },
      { "1.1, an operation without its NUL", 1,
        [] (GiopWriter &w, const std::string &key) {
          w.ulong_ (0).ulong_ (5).octet (0).octet (0).octet (0).octet (0).sequence (key).sequence (
            "add");
        } },
      { "1.0, no principal", 0,
        [] (GiopWriter &w, const std::string &key) {
          w.ulong_ (0).ulong_ (5).octet (0).sequence (key).string_ ("add");
        } },
      { "1.2, cut after the response flags", 2,
        [] (GiopWriter &w, const std::string &) { w.ulong_ (5).octet (0); } },
      { "1.2, an unknown addressing disposition", 2,
        [] (GiopWriter &w, const std::string &) {
          w.ulong_ (5).octet (0).octet (0).octet (0).octet (0).ushort_ (7);
        } },
    };
    for (const Broken &b : broken)
      {
        SCOPED_TRACE (b.what);
        ScriptedGiopClient c (t.port);
        GiopWriter w (b.minor, request, true);
        b.write (w, t.key);
        Octets both = w.finish ();
        Octets const next = t.add (6, b.minor);
        both.insert (both.end (), next.begin (), next.end ());
        ASSERT_TRUE (c.send (both));
        ScriptedGiopClient::Message m;
        ASSERT_EQ (c.read (m), ScriptedGiopClient::Outcome::message);
        EXPECT_EQ (m.request_id, 6u);
        EXPECT_EQ (m.status, 0u);
      }
  }

  /// The octets a SYSTEM_EXCEPTION reply leaves between its exception's id and its minor
  /// code, which must be zeros.
  std::vector<std::uint8_t> exception_padding (const ScriptedGiopClient::Message &m)
  {
    size_t const id_end = m.body_offset + 4 + m.exception_id.size () + 1;
    size_t const minor_at = (id_end + 3) / 4 * 4;
    if (m.status != 2 || minor_at > m.raw.size ())
      return { 0xee };
    return std::vector<std::uint8_t> (m.raw.begin () + id_end, m.raw.begin () + minor_at);
  }

  void padding_after_an_exception_reply (Hostile_Table &t)
  {
    // OBJECT_NOT_EXIST, whose id is long, then MARSHAL, whose shorter id leaves two
    // octets to align its minor code where the first one's text was; in each GIOP
    // version the reply buffer of the connection's thread is the same.
    for (std::uint8_t minor : { std::uint8_t (2), std::uint8_t (0) })
      {
        SCOPED_TRACE (int (minor));
        ScriptedGiopClient c (t.port);
        GiopWriter unknown (minor, request, true);
        if (minor >= 2)
          unknown.request_header_1_2 (1, true, "no such object", "add");
        else
          unknown.request_header_1_0 (1, true, "no such object", "add");
        GiopWriter broken (minor, request, true);
        if (minor >= 2)
          broken.ulong_ (2)
            .octet (3)
            .octet (0)
            .octet (0)
            .octet (0)
            .ushort_ (0)
            .sequence (t.key)
            .sequence ("add");
        else
          broken.ulong_ (0).ulong_ (2).octet (1).sequence (t.key).sequence ("add");
        ASSERT_TRUE (c.send (unknown.finish ()));
        ScriptedGiopClient::Message m;
        ASSERT_EQ (c.read (m), ScriptedGiopClient::Outcome::message);
        EXPECT_EQ (m.exception_id, "IDL:omg.org/CORBA/OBJECT_NOT_EXIST:1.0");
        ASSERT_TRUE (c.send (broken.finish ()));
        ASSERT_EQ (c.read (m), ScriptedGiopClient::Outcome::message);
        EXPECT_EQ (m.exception_id, "IDL:omg.org/CORBA/MARSHAL:1.0");
        EXPECT_EQ (exception_padding (m), std::vector<std::uint8_t> (2, 0));
      }
  }

  const Hostile_Case cases[] = {
    { "PartialRequestHeld", partial_request_held },
    { "OneOctetASecond", one_octet_a_second },
    { "RepliesNeverRead", replies_never_read },
    { "ManyLargePartialRequests", many_large_partial_requests },
    { "OnewayWithABrokenHeader", oneway_with_a_broken_header },
    { "PaddingAfterAnExceptionReply", padding_after_an_exception_reply },
  };

  TEST_P (Hostile_Table, OthersAreServedAndResourcesComeBack)
  {
    long const threads = thread_count ();
    size_t const descriptors = open_descriptors ();
    long const rss = rss_kib ();
    {
      Well_Behaved_Client other (this->port, this->key);
      GetParam ().attack (*this);
      other.stop ();
      EXPECT_GT (other.calls (), 0);
      EXPECT_EQ (other.failures (), 0) << "of " << other.calls () << " calls";
    }
    this->wait_for_baseline_of_threads (threads);
    EXPECT_EQ (thread_count (), threads);
    size_t left = open_descriptors ();
    for (int i = 0; i != 250 && left != descriptors; ++i)
      {
        std::this_thread::sleep_for (milliseconds (20));
        left = open_descriptors ();
      }
    EXPECT_EQ (left, descriptors);
    // Memory the server held for the attack is given back; what the allocator keeps for
    // itself stays far below what was attacked with.
    EXPECT_LT (rss_kib () - rss, 16 * 1024) << rss << " KiB before";
  }

  INSTANTIATE_TEST_SUITE_P (Clients, Hostile_Table, ::testing::ValuesIn (cases),
                            [] (const ::testing::TestParamInfo<Hostile_Case> &i) {
                              return std::string (i.param.name);
                            });
}
