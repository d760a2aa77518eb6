// Connections: reuse, servers that close, time-outs, unreachable endpoints, several
// threads on one client, and what the debug traces show.
#include "GiopTestSupport.h"

#include "ace/Log_Msg.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <future>
#include <sstream>
#include <thread>

namespace giop_test
{
  namespace
  {
    namespace m = TAO::giop::minor;
    using Clock = std::chrono::steady_clock;

    /// A listening socket on 127.0.0.1 that never accepts and whose queue is full, so
    /// that a connection to it hangs; or, after close(), a port nobody listens on.
    class Listener
    {
    public:
      // Builds the socket in a fixed order: bind, listen, read back the port, then connect the
      // filler. The filler needs the address that getsockname reports, and the queue exists only
      // after listen.
      explicit Listener (bool fill_queue)
      {
        this->fd_ = ::socket (AF_INET, SOCK_STREAM, 0);
        sockaddr_in a;
        // The zeroed sin_port makes bind pick a free port, so tests running side by side do not
        // collide. getsockname then overwrites the 0 with the port chosen.
        std::memset (&a, 0, sizeof a);
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl (INADDR_LOOPBACK);
        socklen_t len = sizeof a;
        ::bind (this->fd_, reinterpret_cast<sockaddr *> (&a), sizeof a);
        ::listen (this->fd_, 0);
        ::getsockname (this->fd_, reinterpret_cast<sockaddr *> (&a), &len);
        this->port_ = ntohs (a.sin_port);
        // On Linux a backlog of 0 still lets the kernel complete one connection without an accept.
        // The filler takes that place and holds it until the destructor, so a later connect gets
        // neither an answer nor a refusal.
        if (fill_queue)
          {
            this->filler_ = ::socket (AF_INET, SOCK_STREAM, 0);
            ::connect (this->filler_, reinterpret_cast<sockaddr *> (&a), sizeof a);
          }
      }
      ~Listener ()
      {
        this->close ();
        if (this->filler_ >= 0)
          ::close (this->filler_);
      }
      void close ()
      {
        if (this->fd_ >= 0)
          ::close (this->fd_);
        // The -1 makes a second close a no-op. Tests close early to free the port and the
        // destructor closes again; without the reset it could close a descriptor number that has
        // since been reused.
        this->fd_ = -1;
      }
      unsigned short port () const { return this->port_; }

    private:
      int fd_ = -1;
      int filler_ = -1;
      // Kept apart from the socket, so that port() still gives the number after close(), when a
      // test wants an address that refuses.
      unsigned short port_ = 0;
    };

    TAO::giop::Target target_at (std::vector<unsigned short> ports)
    {
      TAO::giop::Target t;
      for (unsigned short p : ports)
        t.endpoints.push_back ({ "127.0.0.1", p });
      t.object_key = "objkey42";
      return t;
    }

    // In GIOP this message says that requests still unanswered were not processed, which is why a
    // client may send them again. That sets it apart from a bare close, after which the outcome is
    // unknown.
    Server::Answer close_connection ()
    {
      Server::Answer a;
      a.writes.push_back (bodiless (2, CLOSE_CONNECTION));
      a.close = true;
      return a;
    }

    using Connections = Transport;

    TEST_F (Connections, AreReusedCallAfterCall)
    {
      this->server.otherwise (answer_long (5));
      for (int i = 0; i < 4; ++i)
        EXPECT_EQ (this->call_long (this->target ()), 5);
      EXPECT_EQ (this->server.connections (), 1u);
    }

    TEST_F (Connections, ClosedWhileIdleAreReplacedWithoutFailing)
    {
      this->server.then (answer_long (1, true));
      this->server.otherwise (answer_long (2));
      EXPECT_EQ (this->call_long (this->target ()), 1);
      std::this_thread::sleep_for (std::chrono::milliseconds (100)); // the close arrives
      EXPECT_EQ (this->call_long (this->target ()), 2);
      EXPECT_EQ (this->server.connections (), 2u);
      EXPECT_EQ (this->server.requests ().size (), 2u);
    }

    TEST_F (Connections, AnIdleConnectionFoundOpenThatClosesBeforeTheReplyIsNotRetried)
    {
      // The connection has been idle a while, so it is checked, and is open: the server
      // reads the request and closes without a reply. It may have acted on the request,
      // which therefore does not go again.
      this->server.then (answer_long (1));
      this->server.then ([] (const Server::Received &) {
        Server::Answer a;
        // No writes and a close: the client sees the end of the stream where a reply should begin.
        a.close = true;
        return a;
      });
      this->server.otherwise (answer_long (2));
      EXPECT_EQ (this->call_long (this->target ()), 1);
      std::this_thread::sleep_for (std::chrono::milliseconds (20));
      expect_system_exception ([this] { this->call_long (this->target ()); },
                               "IDL:omg.org/CORBA/COMM_FAILURE:1.0", m::closed_before_reply,
                               CORBA::COMPLETED_MAYBE);
      // One request per call so far. A third would mean that the unanswered one had been repeated,
      // and an operation with side effects could then run twice.
      EXPECT_EQ (this->server.requests ().size (), 2u);
      // The failure belongs to that one call. The next opens a connection of its own and gets the
      // default answer.
      EXPECT_EQ (this->call_long (this->target ()), 2);
    }

    TEST_F (Connections, CloseConnectionInsteadOfAReplyIsRetriedOnANewConnection)
    {
      this->server.then ([] (const Server::Received &) { return close_connection (); });
      this->server.otherwise (answer_long (42));
      EXPECT_EQ (this->call_long (this->target ()), 42);
      std::vector<Server::Received> const got = this->server.requests ();
      ASSERT_EQ (got.size (), 2u);
      EXPECT_EQ (got[0].connection, 0u);
      EXPECT_EQ (got[1].connection, 1u);
      EXPECT_EQ (got[1].operation, "op");
    }

    TEST_F (Connections, AServerThatKeepsClosingGivesTransient)
    {
      this->server.otherwise ([] (const Server::Received &) { return close_connection (); });
      expect_system_exception ([this] { this->call_long (this->target ()); },
                               "IDL:omg.org/CORBA/TRANSIENT:1.0", m::server_keeps_closing,
                               CORBA::COMPLETED_NO);
      EXPECT_EQ (this->server.requests ().size (), 4u); // the request and 3 retries
    }

    TEST_F (Connections, ARequestCutOffWhileBeingWrittenGoesAgainOnceOnANewConnection)
    {
      // A body far larger than the socket buffers: the server resets the connection
      // after the header, while the client is still writing.
      this->client.reset (new TAO::giop::Client (options_with (10000, 64u << 20)));
      this->server.reset_on_next_header ();
      this->server.otherwise ([] (const Server::Received &r) {
        return Server::Answer{ { reply (
          r.minor, false, r.request_id, NO_EXCEPTION,
          [&] (Writer &w) { w.ulong (std::uint32_t (r.raw.size ())); }) } };
      });
      Out<CORBA::ULong> size;
      Octets_In body (16u << 20);
      this->call (this->target (), { &size, &body });
      EXPECT_GT (size.value, 16u << 20);
      EXPECT_EQ (this->server.requests ().size (), 1u);
      EXPECT_EQ (this->server.connections (), 2u);
    }

    TEST_F (Connections, ARequestCutOffTwiceGivesCommFailureNotCompleted)
    {
      this->client.reset (new TAO::giop::Client (options_with (10000, 64u << 20)));
      this->server.reset_on_next_header (2);
      this->server.otherwise (answer_long (1));
      TAO::RetArgument result;
      Octets_In body (16u << 20);
      expect_system_exception (
        [&] {
          this->call (this->target (), { &result, &body });
        },
        "IDL:omg.org/CORBA/COMM_FAILURE:1.0", m::send_failed, CORBA::COMPLETED_NO);
      EXPECT_EQ (this->server.connections (), 2u);
    }

    TEST_F (Connections, ASilentServerTimesOutAndItsLateReplyIsNeverTaken)
    {
      this->client.reset (new TAO::giop::Client (options_with (300)));
      this->server.then ([] (const Server::Received &r) {
        Server::Answer a; // nothing at first, the reply long after the time-out
        a.writes.push_back (Octets ());
        a.writes.push_back (
          reply (r.minor, false, r.request_id, NO_EXCEPTION, [] (Writer &w) { w.ulong (1); }));
        a.pause = std::chrono::milliseconds (1500);
        return a;
      });
      this->server.otherwise (answer_long (42));
      Clock::time_point const start = Clock::now ();
      expect_system_exception ([this] { this->call_long (this->target ()); },
                               "IDL:omg.org/CORBA/TIMEOUT:1.0", m::reply_timed_out,
                               CORBA::COMPLETED_MAYBE);
      auto const waited = Clock::now () - start;
      EXPECT_GE (waited, std::chrono::milliseconds (290));
      EXPECT_LT (waited, std::chrono::milliseconds (1400)); // before the late reply
      EXPECT_EQ (this->call_long (this->target ()), 42);
      EXPECT_EQ (this->server.connections (), 2u);
    }

    TEST_F (Connections, TheRoundTripTimeOutCoversAReplyThatTrickles)
    {
      this->client.reset (new TAO::giop::Client (options_with (300)));
      this->server.then ([] (const Server::Received &r) {
        Server::Answer a;
        a.writes = pieces (
          reply (r.minor, false, r.request_id, NO_EXCEPTION, [] (Writer &w) { w.ulong (1); }),
          { 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1 });
        a.pause = std::chrono::milliseconds (50);
        return a;
      });
      expect_system_exception ([this] { this->call_long (this->target ()); },
                               "IDL:omg.org/CORBA/TIMEOUT:1.0", m::reply_timed_out,
                               CORBA::COMPLETED_MAYBE);
    }

    struct Unreachable_Case
    {
      const char *name;
      bool hangs; // the port accepts nothing and never refuses
      unsigned long connect_ms;
      // With 0 the round trip sets no limit here, and the connect limit alone decides.
      unsigned long roundtrip_ms;
      const char *raised_id;
      CORBA::ULong minor_code;
    };

    void PrintTo (const Unreachable_Case &c, std::ostream *os)
    {
      *os << c.name;
    }

    class Unreachable : public ::testing::TestWithParam<Unreachable_Case>
    {
    };

    TEST_P (Unreachable, EndpointsGiveTransientOrTimeoutBeforeSending)
    {
      const Unreachable_Case &c = GetParam ();
      Listener l (c.hangs);
      if (!c.hangs)
        l.close ();
      TAO::giop::Options o;
      o.connect_timeout_ms = c.connect_ms;
      o.roundtrip_timeout_ms = c.roundtrip_ms;
      TAO::giop::Client client (o);
      Recording_Forward forward;
      Out<CORBA::Long> result;
      TAO::Argument *args[] = { &result };
      // The same port twice, so that the client has a second endpoint to try and the error comes
      // from a list that failed as a whole.
      TAO::giop::Target const t = target_at ({ l.port (), l.port () });
      Clock::time_point const start = Clock::now ();
      expect_system_exception ([&] { client.invoke (t, "op", 2, args, 1, true, forward); },
                               c.raised_id, c.minor_code, CORBA::COMPLETED_NO);
      // Below the 5000 ms connect limit of the last case, so that case passes only if the 200 ms
      // round-trip limit also cuts connecting short.
      EXPECT_LT (Clock::now () - start, std::chrono::seconds (3));
    }

    INSTANTIATE_TEST_SUITE_P (
      Table, Unreachable,
      ::testing::Values (Unreachable_Case{ "refused", false, 2000, 0,
                                           "IDL:omg.org/CORBA/TRANSIENT:1.0", m::connect_failed },
                         Unreachable_Case{ "connect_time_out", true, 200, 0,
                                           "IDL:omg.org/CORBA/TRANSIENT:1.0",
                                           m::connect_timed_out },
                         Unreachable_Case{ "round_trip_time_out_while_connecting", true, 5000, 200,
                                           "IDL:omg.org/CORBA/TIMEOUT:1.0", m::connect_timed_out }),
      [] (const ::testing::TestParamInfo<Unreachable_Case> &i) {
        return std::string (i.param.name);
      });

    TEST_F (Connections, EndpointsAreTriedInOrder)
    {
      Listener refused (false);
      refused.close ();
      this->server.otherwise (answer_long (9));
      TAO::giop::Target const t = target_at ({ refused.port (), this->server.port () });
      EXPECT_EQ (this->call_long (t), 9);
      // The second call must find the open connection although the refused endpoint still stands
      // first in the list.
      EXPECT_EQ (this->call_long (t), 9);
      EXPECT_EQ (this->server.connections (), 1u);
    }

    TEST_F (Connections, ATargetWithoutEndpointGivesTransient)
    {
      // The minor code is one of the OMG's standard ones, unlike the transport's own codes in the
      // other tests.
      expect_system_exception ([this] { this->call_long (target_at ({})); },
                               "IDL:omg.org/CORBA/TRANSIENT:1.0", CORBA::OMGVMCID | 2,
                               CORBA::COMPLETED_NO);
    }

    TEST_F (Connections, SeveralThreadsShareOneClient)
    {
      // The server echoes the long each request carries, after a short pause so that
      // the calls overlap.
      this->server.otherwise ([] (const Server::Received &r) {
        std::uint32_t v = 0;
        for (int i = 0; i < 4; ++i)
          v |= std::uint32_t (r.raw[r.body_offset + i]) << (8 * i);
        std::this_thread::sleep_for (std::chrono::milliseconds (1));
        Server::Answer a;
        a.writes = pieces (reply (r.minor, false, r.request_id, NO_EXCEPTION,
                                  [v] (Writer &w) { w.ulong (v ^ 0x5a5a5a5a); }),
                           { 13 });
        return a;
      });
      const int threads = 6;
      const int calls = 40;
      std::atomic<int> wrong (0);
      std::atomic<int> failed (0);
      std::vector<std::thread> pool;
      for (int t = 0; t < threads; ++t)
        pool.emplace_back ([&, t] {
          for (int i = 0; i < calls; ++i)
            try
              {
                CORBA::Long const v = t * 1000 + i;
                Out<CORBA::Long> result;
                In<CORBA::Long> in (v);
                std::vector<TAO::Argument *> args = { &result, &in };
                Recording_Forward f;
                this->client->invoke (this->target (), "op", 2, args.data (), args.size (), true,
                                      f);
                if (result.value != (v ^ 0x5a5a5a5a))
                  ++wrong;
              }
            catch (const CORBA::Exception &)
              {
                ++failed;
              }
        });
      for (std::thread &t : pool)
        t.join ();
      EXPECT_EQ (wrong.load (), 0);
      EXPECT_EQ (failed.load (), 0);
      EXPECT_EQ (this->server.requests ().size (), size_t (threads * calls));
      EXPECT_LE (this->server.connections (), unsigned (threads));
    }

    TEST_F (Connections, EachThreadTakesBackTheConnectionItGaveBack)
    {
      // Two threads with a call in flight each, so two connections; A's is given back
      // first (into the entry's slot), B's second. Each next call of a thread goes on its
      // own connection, even the one of B, whose connection did not go into the slot.
      std::promise<void> b_arrived, a_done, b_again;
      auto const wait = [] (std::promise<void> &p) {
        return p.get_future ().wait_for (std::chrono::seconds (10)) == std::future_status::ready;
      };
      Server::Script const answer = answer_long (1);
      this->server.then ([&] (const Server::Received &r) {
        EXPECT_TRUE (wait (b_arrived));
        return answer (r);
      });
      this->server.then ([&] (const Server::Received &r) {
        b_arrived.set_value ();
        EXPECT_TRUE (wait (a_done));
        return answer (r);
      });
      this->server.otherwise (answer_long (2));

      std::thread a ([&] {
        EXPECT_EQ (this->call_long (this->target ()), 1);
        a_done.set_value ();
        EXPECT_TRUE (wait (b_again));
        EXPECT_EQ (this->call_long (this->target ()), 2);
      });
      for (int i = 0; i < 1000 && this->server.requests ().empty (); ++i)
        std::this_thread::sleep_for (std::chrono::milliseconds (10));
      std::thread b ([&] {
        EXPECT_EQ (this->call_long (this->target ()), 1);
        EXPECT_EQ (this->call_long (this->target ()), 2);
        b_again.set_value ();
      });
      a.join ();
      b.join ();

      std::vector<Server::Received> const r = this->server.requests ();
      ASSERT_EQ (r.size (), 4u);
      EXPECT_EQ (this->server.connections (), 2u);
      unsigned const conn_a = r[0].connection;
      unsigned const conn_b = r[1].connection;
      EXPECT_NE (conn_a, conn_b);
      EXPECT_EQ (r[2].connection, conn_b); // B's second call
      EXPECT_EQ (r[3].connection, conn_a); // A's second call
    }

    TEST_F (Connections, TracesNameTheRequestButNeverShowItsBody)
    {
      TAO::giop::Options o = options_with (5000);
      o.debug_level = 1;
      this->client.reset (new TAO::giop::Client (o));
      this->server.otherwise (answer_long (3));

      std::ostringstream log;
      // ACE keeps a log object for each thread. This one catches the client's traces because the
      // call below is made on the same thread.
      ACE_Log_Msg *const msg = ACE_LOG_MSG;
      std::ostream *const old_stream = msg->msg_ostream ();
      unsigned long const old_flags = msg->flags ();
      // The false leaves ownership of the stream with the test; log is a local that ACE must not
      // delete.
      msg->msg_ostream (&log, false);
      msg->set_flags (ACE_Log_Msg::OSTREAM);
      msg->clr_flags (ACE_Log_Msg::STDERR);

      Out<CORBA::Long> result;
      String_In token ("secret-token-0xC0FFEE");
      static const char op[] = "login";
      std::vector<TAO::Argument *> args = { &result, &token };
      this->client->invoke (this->target (), op, 5, args.data (), args.size (), true,
                            this->forward);

      // The old stream goes back before log is destroyed. set_flags only adds bits, so OSTREAM is
      // cleared first and then comes back only if it was set before.
      msg->msg_ostream (old_stream, false);
      msg->clr_flags (ACE_Log_Msg::OSTREAM);
      msg->set_flags (old_flags);

      std::string const text = log.str ();
      // The three texts that must appear prove that tracing was on and captured; without them, the
      // absence of the token would prove nothing.
      EXPECT_NE (text.find ("login"), std::string::npos) << text;
      EXPECT_NE (text.find ("connected to 127.0.0.1"), std::string::npos) << text;
      EXPECT_NE (text.find ("NO_EXCEPTION"), std::string::npos) << text;
      // The two halves of the token are looked for separately, so that a trace showing part of the
      // body fails too.
      EXPECT_EQ (text.find ("secret-token"), std::string::npos) << text;
      EXPECT_EQ (text.find ("C0FFEE"), std::string::npos) << text;
    }
  }
}
