// Clients that try to hurt the server: one that stops reading its replies and then sends
// garbage, one that keeps the server adding threads to its connection, many that do so
// at once. Whatever they do, other clients are served and the server's resources stay
// bounded.
#include "Process_Resources.h"
#include "Server_Fixture.h"
#include "ScriptedGiopClient.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <pthread.h>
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

  const std::uint8_t request = 0, reply = 1;

  class Hostile_Clients : public ::testing::Test
  {
  protected:
    void SetUp () override
    {
      static int count = 0;
      this->orb = make_orb ("hostile-" + std::to_string (++count), "iiop://127.0.0.1:0",
                            { "-ORBMaxMessageSize", "67108864" });
      serve (this->orb.in (), &this->servant, this->poa, this->port, this->key);
    }

    void TearDown () override
    {
      this->poa = PortableServer::POA::_nil ();
      this->orb->destroy ();
    }

    Octets call (std::uint32_t id, const std::string &op, std::uint32_t value)
    {
      GiopWriter w (2, request, true);
      return w.request_header_1_2 (id, true, this->key, op).ulong_ (value).finish ();
    }

    Octets add (std::uint32_t id)
    {
      GiopWriter w (2, request, true);
      return w.request_header_1_2 (id, true, this->key, "add").ulong_ (1).ulong_ (2).finish ();
    }

    /// A new client is answered within @a within.
    bool served (std::chrono::milliseconds within)
    {
      ScriptedGiopClient c (this->port);
      ScriptedGiopClient::Message m;
      return c.send (this->add (99)) && c.read (m, within) == ScriptedGiopClient::Outcome::message
             && m.type == reply && m.status == 0;
    }

    /// Two requests sent together, the first slow: the connection gets a second thread.
    void slow_and_quick (ScriptedGiopClient &c, std::uint32_t id, std::uint32_t pause_ms)
    {
      ASSERT_TRUE (c.send (this->call (id, "pause", pause_ms)));
      ASSERT_TRUE (c.send (this->add (id + 1)));
      ScriptedGiopClient::Message m;
      ASSERT_EQ (c.read (m), ScriptedGiopClient::Outcome::message);
      ASSERT_EQ (c.read (m), ScriptedGiopClient::Outcome::message);
    }

    Echo servant;
    CORBA::ORB_var orb;
    PortableServer::POA_var poa;
    unsigned short port = 0;
    std::string key;
  };

  TEST_F (Hostile_Clients, AClientThatStopsReadingAndSendsGarbageHoldsUpNoOther)
  {
    // A reply far larger than the socket buffers, which the client never reads: the
    // server's thread waits in its write. Then garbage: MessageError is due, but may not
    // be written before that reply.
    ScriptedGiopClient stalled (this->port);
    GiopWriter big (2, request, true);
    big.request_header_1_2 (1, true, this->key, "echo").string_ (std::string (24 << 20, 'x'));
    ASSERT_TRUE (stalled.send (big.finish ()));
    std::this_thread::sleep_for (std::chrono::milliseconds (300));
    ASSERT_TRUE (stalled.send (Octets{ 'G', 'I', 'O', 'X', 1, 2, 1, 0, 0, 0, 0, 0 }));
    std::this_thread::sleep_for (std::chrono::milliseconds (300));
    EXPECT_TRUE (this->served (std::chrono::seconds (3)));
    stalled.close ();
  }

  TEST_F (Hostile_Clients, ThreadsAddedToAConnectionAreGivenBackWhenTheyRetire)
  {
    // Each round makes the connection add a thread, which retires once the upcalls are
    // over. A retired thread that is never joined keeps its stack: the process would
    // grow by a stack (8 MiB) a round.
    ScriptedGiopClient c (this->port);
    this->slow_and_quick (c, 1, 80);
    long const before = vm_size_kib ();
    for (std::uint32_t round = 0; round != 30; ++round)
      this->slow_and_quick (c, 10 + 2 * round, 80);
    long const after = vm_size_kib ();
    EXPECT_LT (after - before, 64 * 1024) << before << " KiB before, " << after << " after";
  }

  TEST_F (Hostile_Clients, ClientsSendingManySlowRequestsAtOnceGetBoundedThreads)
  {
    // Each connection would get up to 16 threads for requests it sends at once: 24
    // connections, 384. The server as a whole adds at most 64 to those connections' own.
    long const before = thread_count ();
    std::vector<std::unique_ptr<ScriptedGiopClient>> clients;
    for (int i = 0; i != 24; ++i)
      {
        clients.emplace_back (new ScriptedGiopClient (this->port));
        Octets all;
        for (std::uint32_t id = 0; id != 20; ++id)
          {
            Octets const one = this->call (id, "pause", 1500);
            all.insert (all.end (), one.begin (), one.end ());
          }
        ASSERT_TRUE (clients.back ()->send (all));
      }
    long peak = 0;
    for (int i = 0; i != 12; ++i)
      {
        std::this_thread::sleep_for (std::chrono::milliseconds (100));
        peak = std::max (peak, thread_count ());
      }
    EXPECT_GT (this->servant.under_way.load (), 24); // connections did get more threads
    EXPECT_LE (peak - before, 24 + 64);
    for (auto &c : clients)
      c->close ();
  }

  /// While it lives, threads the process starts ask for a stack no system can give.
  class Threads_Cannot_Start
  {
  public:
    Threads_Cannot_Start ()
    {
      pthread_getattr_default_np (&this->saved_);
      pthread_attr_t huge;
      pthread_attr_init (&huge);
      pthread_attr_setstacksize (&huge, size_t (1) << 46);
      pthread_setattr_default_np (&huge);
      pthread_attr_destroy (&huge);
    }

    ~Threads_Cannot_Start ()
    {
      pthread_setattr_default_np (&this->saved_);
      pthread_attr_destroy (&this->saved_);
    }

  private:
    pthread_attr_t saved_;
  };

  TEST_F (Hostile_Clients, WithoutThreadsToStartClientsAreTurnedAwayAndTheServerGoesOn)
  {
    ScriptedGiopClient busy (this->port);
    ScriptedGiopClient::Message m;
    ASSERT_TRUE (busy.send (this->add (0)));
    ASSERT_EQ (busy.read (m), ScriptedGiopClient::Outcome::message);
    {
      Threads_Cannot_Start no_threads;
      // A new connection gets no thread: it is closed. One whose requests wait for
      // another thread goes on with the one it has.
      ScriptedGiopClient refused (this->port);
      EXPECT_TRUE (refused.closed_by_server (std::chrono::seconds (5)));
      ASSERT_TRUE (busy.send (this->call (1, "pause", 200)));
      ASSERT_TRUE (busy.send (this->add (2)));
      ASSERT_EQ (busy.read (m), ScriptedGiopClient::Outcome::message);
      EXPECT_EQ (m.request_id, 1u);
      ASSERT_EQ (busy.read (m), ScriptedGiopClient::Outcome::message);
      EXPECT_EQ (m.request_id, 2u);
    }
    EXPECT_TRUE (this->served (std::chrono::seconds (5)));
  }

  TEST_F (Hostile_Clients, AnObjectKeyOfManyEmptyNamesCostsNoMoreThanItsOctets)
  {
    // A persistent key whose POA path is 4 Mi empty names: 16 MiB of octets, which as a
    // list of strings would take 128 MiB.
    CORBA::ULong const names = 4u << 20;
    std::string key ("TVFP", 4);
    for (int shift = 24; shift >= 0; shift -= 8)
      key.push_back (static_cast<char> (names >> shift));
    key.append (std::size_t (names) * 4, '\0');
    GiopWriter w (2, request, true);
    Octets const message =
      w.request_header_1_2 (1, true, key, "add").ulong_ (1).ulong_ (2).finish ();
    ScriptedGiopClient c (this->port);
    ASSERT_TRUE (this->served (std::chrono::seconds (5))); // the server's threads are up
    reset_peak_rss ();
    long const before = peak_rss_kib ();
    ASSERT_TRUE (c.send (message));
    ScriptedGiopClient::Message m;
    ASSERT_EQ (c.read (m, std::chrono::seconds (20)), ScriptedGiopClient::Outcome::message);
    EXPECT_EQ (m.exception_id, "IDL:omg.org/CORBA/OBJECT_NOT_EXIST:1.0");
    // The message itself, received and held whole: a few times its 16 MiB.
    long const grown = peak_rss_kib () - before;
    EXPECT_LT (grown, 64 * 1024) << grown << " KiB";
  }

  TEST_F (Hostile_Clients, BrokenConnectionsLeaveNoDescriptorBehind)
  {
    ASSERT_TRUE (this->served (std::chrono::seconds (5)));
    std::this_thread::sleep_for (std::chrono::milliseconds (200)); // its connection ends
    std::size_t const before = open_descriptors ();
    for (int i = 0; i != 60; ++i)
      {
        ScriptedGiopClient c (this->port);
        switch (i % 3)
          {
          case 0: // gone in the middle of a header
            c.send (Octets{ 'G', 'I', 'O', 'P', 1 });
            break;
          case 1: // bad framing: MessageError
            c.send (Octets{ 'G', 'I', 'O', 'X', 1, 2, 1, 0, 0, 0, 0, 0 });
            c.closed_by_server (std::chrono::seconds (5));
            break;
          default: // gone before its reply
            c.send (this->call (1, "pause", 20));
            break;
          }
      }
    std::size_t after = open_descriptors ();
    for (int i = 0; i != 200 && after != before; ++i)
      {
        std::this_thread::sleep_for (std::chrono::milliseconds (10));
        after = open_descriptors ();
      }
    EXPECT_EQ (after, before);
    EXPECT_TRUE (this->served (std::chrono::seconds (5)));
  }

  TEST_F (Hostile_Clients, ALocateRequestForAnIorOfManyProfilesCostsNoMoreThanItsOctets)
  {
    // GIOP 1.2 ReferenceAddr: an IOR of 2 Mi profiles, 16 MiB of octets, which as a list
    // of profiles would take 64 MiB; the request names the last one.
    CORBA::ULong const profiles = 2u << 20;
    GiopWriter w (2, 3 /* LocateRequest */, true);
    w.ulong_ (5).ushort_ (2).ulong_ (profiles - 1).string_ ("IDL:Test/Echo:1.0").ulong_ (profiles);
    for (CORBA::ULong i = 0; i + 1 != profiles; ++i)
      w.ulong_ (0).ulong_ (0);
    // The last: IIOP 1.2 to 127.0.0.1 with the echo's key, little-endian.
    Octets iiop = { 1,
                    1,
                    2,
                    0,
                    10,
                    0,
                    0,
                    0,
                    '1',
                    '2',
                    '7',
                    '.',
                    '0',
                    '.',
                    '0',
                    '.',
                    '1',
                    0,
                    static_cast<std::uint8_t> (this->port),
                    static_cast<std::uint8_t> (this->port >> 8) };
    std::uint32_t const key_length = static_cast<std::uint32_t> (this->key.size ());
    for (int i = 0; i != 4; ++i)
      iiop.push_back (static_cast<std::uint8_t> (key_length >> (8 * i)));
    iiop.insert (iiop.end (), this->key.begin (), this->key.end ());
    while (iiop.size () % 4 != 0)
      iiop.push_back (0);
    iiop.insert (iiop.end (), { 0, 0, 0, 0 }); // no components
    w.ulong_ (0).ulong_ (static_cast<std::uint32_t> (iiop.size ())).octets (iiop);
    Octets const message = w.finish ();
    ScriptedGiopClient c (this->port);
    ASSERT_TRUE (this->served (std::chrono::seconds (5)));
    reset_peak_rss ();
    long const before = peak_rss_kib ();
    ASSERT_TRUE (c.send (message));
    ScriptedGiopClient::Message m;
    ASSERT_EQ (c.read (m, std::chrono::seconds (20)), ScriptedGiopClient::Outcome::message);
    EXPECT_EQ (m.type, 4);    // LocateReply
    EXPECT_EQ (m.status, 1u); // OBJECT_HERE: the last profile names the echo
    long const grown = peak_rss_kib () - before;
    EXPECT_LT (grown, 64 * 1024) << grown << " KiB";
  }
}
