// The transport's lifetime against the ORB's: calls on other threads while the ORB is
// destroyed, and references that outlive their ORB.
#include "GiopTestSupport.h"
#include "tao/Invocation_Adapter.h"
#include "tao/ORB.h"
#include "tao/Object.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <atomic>
#include <chrono>
#include <map>
#include <mutex>
#include <string>
#include <thread>

namespace giop_test
{
  namespace
  {
    const CORBA::ULong orb_shut_down = CORBA::OMGVMCID | 4;

    /// long op (), through the invocation adapter as a stub calls it.
    CORBA::Long call_op (CORBA::Object_ptr target)
    {
      Out<CORBA::Long> result;
      TAO::Argument *args[] = { &result };
      TAO::Invocation_Adapter call (target, args, 1, "op", 2, TAO::TAO_CO_THRU_POA_STRATEGY,
                                    TAO::TAO_TWOWAY_INVOCATION, TAO::TAO_SYNCHRONOUS_INVOCATION);
      call.invoke (nullptr, 0);
      return result.value;
    }

    CORBA::ORB_ptr new_orb (const char *id)
    {
      static char name[] = "giop_test";
      static char timeout_option[] = "-ORBRoundTripTimeout";
      static char timeout[] = "5000";
      char *argv[] = { name, timeout_option, timeout, nullptr };
      int argc = 3;
      return CORBA::ORB_init (argc, argv, id);
    }

    /// Sockets of this process connected to @a port: the client ends of its connections
    /// (the server's own ends have the port as their local one).
    int sockets_connected_to (unsigned short port)
    {
      int n = 0;
      for (int fd = 0; fd != 4096; ++fd)
        {
          sockaddr_in peer{};
          socklen_t len = sizeof peer;
          if (::getpeername (fd, reinterpret_cast<sockaddr *> (&peer), &len) == 0
              && peer.sin_family == AF_INET && ntohs (peer.sin_port) == port)
            ++n;
        }
      return n;
    }

    class Lifetime : public ::testing::Test
    {
    protected:
      std::string corbaloc () const
      {
        return "corbaloc:iiop:1.2@127.0.0.1:" + std::to_string (this->server.port ()) + "/objkey42";
      }

      Server server;
    };

    // Threads call one reference while the ORB is destroyed: each call completes or
    // raises a system exception, and once the ORB is gone every call is BAD_INV_ORDER,
    // also through the references that outlive it.
    TEST_F (Lifetime, CallsUnderWayWhenTheOrbIsDestroyedEndAndLaterOnesAreBadInvOrder)
    {
      this->server.otherwise ([] (const Server::Received &r) {
        std::this_thread::sleep_for (std::chrono::microseconds (200));
        Server::Answer a;
        a.writes.push_back (
          reply (r.minor, false, r.request_id, NO_EXCEPTION, [] (Writer &w) { w.ulong (7); }));
        return a;
      });
      for (int round = 0; round < 5; ++round)
        {
          CORBA::ORB_ptr orb = new_orb (("lifetime" + std::to_string (round)).c_str ());
          CORBA::Object_ptr ref = orb->string_to_object (this->corbaloc ().c_str ());
          const int threads = 6;
          std::atomic<int> completed (0), wrong (0), other_failures (0), refused (0);
          std::vector<std::thread> pool;
          for (int t = 0; t < threads; ++t)
            pool.emplace_back ([&] {
              // Each thread holds its own count of the reference, as a copy would.
              CORBA::Object_var mine (CORBA::Object::_duplicate (ref));
              for (;;)
                try
                  {
                    if (call_op (mine.in ()) != 7)
                      ++wrong;
                    ++completed;
                  }
                catch (const CORBA::BAD_INV_ORDER &e)
                  {
                    if (e.minor () != orb_shut_down || e.completed () != CORBA::COMPLETED_NO)
                      ++wrong;
                    ++refused;
                    return;
                  }
                catch (const CORBA::SystemException &)
                  {
                    ++other_failures;
                  }
            });
          while (completed.load () < threads * 3)
            std::this_thread::yield ();
          orb->destroy ();
          CORBA::release (orb);
          for (std::thread &t : pool)
            t.join ();
          EXPECT_EQ (wrong.load (), 0);
          EXPECT_EQ (refused.load (), threads);
          expect_system_exception ([ref] { call_op (ref); }, "IDL:omg.org/CORBA/BAD_INV_ORDER:1.0",
                                   orb_shut_down, CORBA::COMPLETED_NO);
          CORBA::release (ref);
        }
    }

    // Threads give their connections back while the ORB is destroyed: none stays open
    // afterwards, although the references that outlive the ORB keep its core.
    TEST_F (Lifetime, NoConnectionGivenBackWhileTheOrbIsDestroyedStaysOpen)
    {
      this->server.otherwise ([] (const Server::Received &r) {
        Server::Answer a;
        a.writes.push_back (
          reply (r.minor, false, r.request_id, NO_EXCEPTION, [] (Writer &w) { w.ulong (7); }));
        return a;
      });
      for (int round = 0; round < 20; ++round)
        {
          CORBA::ORB_ptr orb = new_orb (("given-back" + std::to_string (round)).c_str ());
          CORBA::Object_ptr ref = orb->string_to_object (this->corbaloc ().c_str ());
          const int threads = 8;
          std::atomic<int> completed (0);
          std::vector<std::thread> pool;
          for (int t = 0; t < threads; ++t)
            pool.emplace_back ([&] {
              CORBA::Object_var mine (CORBA::Object::_duplicate (ref));
              for (;;)
                try
                  {
                    call_op (mine.in ());
                    ++completed;
                  }
                catch (const CORBA::BAD_INV_ORDER &)
                  {
                    return;
                  }
                catch (const CORBA::SystemException &)
                  {
                  }
            });
          // Destroyed at a different point of the calls in each round.
          while (completed.load () < threads * (round % 5 + 1))
            std::this_thread::yield ();
          orb->destroy ();
          CORBA::release (orb);
          for (std::thread &t : pool)
            t.join ();
          EXPECT_EQ (sockets_connected_to (this->server.port ()), 0) << "round " << round;
          CORBA::release (ref);
        }
    }

    /// A LOCATION_FORWARD body: an IOR of one IIOP 1.2 profile at @a port, key @a key.
    void write_forward (Writer &w, unsigned short port, const std::string &key)
    {
      Writer profile (w.big_endian ());
      profile.octet (w.big_endian () ? 0 : 1)
        .octet (1)
        .octet (2)
        .string ("127.0.0.1")
        .ushort (port)
        .sequence (key)
        .ulong (0);
      w.string ("IDL:Test:1.0")
        .ulong (1)
        .ulong (0)
        .ulong (std::uint32_t (profile.size ()))
        .raw (profile.octets ());
    }

    // Threads call one reference while its server forwards it again and again, far
    // more often than the routing keeps lists for, then lets it be served: every call
    // ends with the value, read where its route pointed while other threads replaced it.
    TEST_F (Lifetime, CallsOnAReferenceThatOtherThreadsForwardAgainAndAgainComplete)
    {
      // A key forwards at every third request made to it, to a new key that answers
      // its first two: each call meets a forward or two, until 200 have been sent. (Were
      // a new key to answer only one request, a thread that comes second to every new
      // key could meet more forwards in one call than a call follows.)
      unsigned short const port = this->server.port ();
      std::mutex lock;
      std::map<std::string, int> asked;
      asked["objkey42"] = 1;
      int forwards = 0;
      this->server.otherwise ([&] (const Server::Received &r) {
        Server::Answer a;
        std::lock_guard<std::mutex> guard (lock);
        if (asked[r.object_key]++ % 3 == 2 && forwards < 200)
          {
            std::string const key = "hop" + std::to_string (++forwards);
            a.writes.push_back (reply (r.minor, false, r.request_id, LOCATION_FORWARD,
                                       [&] (Writer &w) { write_forward (w, port, key); }));
          }
        else
          a.writes.push_back (
            reply (r.minor, false, r.request_id, NO_EXCEPTION, [] (Writer &w) { w.ulong (7); }));
        return a;
      });
      CORBA::ORB_ptr orb = new_orb ("forwarded");
      CORBA::Object_var ref (orb->string_to_object (this->corbaloc ().c_str ()));
      const int threads = 6;
      const int calls = 60;
      std::atomic<int> wrong (0), failed (0);
      std::string failure; // the first exception, under lock
      std::vector<std::thread> pool;
      for (int t = 0; t < threads; ++t)
        pool.emplace_back ([&] {
          for (int i = 0; i < calls; ++i)
            try
              {
                if (call_op (ref.in ()) != 7)
                  ++wrong;
              }
            catch (const CORBA::SystemException &e)
              {
                if (failed++ == 0)
                  {
                    std::lock_guard<std::mutex> guard (lock);
                    failure = std::string (e._name ()) + " minor " + std::to_string (e.minor ());
                  }
              }
        });
      for (std::thread &t : pool)
        t.join ();
      EXPECT_EQ (wrong.load (), 0);
      EXPECT_EQ (failed.load (), 0) << failure;
      {
        std::lock_guard<std::mutex> guard (lock);
        EXPECT_GT (forwards, int (3 * 32));
      }
      ref = CORBA::Object::_nil ();
      orb->destroy ();
      CORBA::release (orb);
    }
  }
}
