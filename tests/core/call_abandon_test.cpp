// Calls given up in flight (tao/Call_Abandon.h) against scripted servers on 127.0.0.1: a
// call waiting for a reply that never comes ends at once, from another thread or from a
// signal handler; calls that start meanwhile send nothing; after resume_calls () calls go
// out again, on a new connection, so a late reply is never read for another request.
#include "CoreTestSupport.h"
#include "FullBacklogListener.h"
#include "ScriptedGiopServer.h"

#include "tao/Basic_Arguments.h"
#include "tao/Call_Abandon.h"
#include "tao/Invocation_Adapter.h"

#include <pthread.h>
#include <signal.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>

using Server = tovufm_test::ScriptedGiopServer;

namespace
{
  /// void ping ()
  void call_ping (CORBA::Object_ptr target)
  {
    TAO::RetArgument result;
    TAO::Argument *args[] = { &result };
    TAO::Invocation_Adapter call (target, args, 1, "ping", 4, 1, TAO::TAO_TWOWAY_INVOCATION,
                                  TAO::TAO_SYNCHRONOUS_INVOCATION);
    call.invoke (nullptr, 0);
  }

  Server::Script empty_reply ()
  {
    return [] (const Server::Received &r) {
      const auto id = r.request_id;
      return Server::Answer{ { { 'G',
                                 'I',
                                 'O',
                                 'P',
                                 1,
                                 2,
                                 1,
                                 1,
                                 12,
                                 0,
                                 0,
                                 0,
                                 static_cast<std::uint8_t> (id),
                                 static_cast<std::uint8_t> (id >> 8),
                                 static_cast<std::uint8_t> (id >> 16),
                                 static_cast<std::uint8_t> (id >> 24),
                                 0,
                                 0,
                                 0,
                                 0,
                                 0,
                                 0,
                                 0,
                                 0 } } };
    };
  }

  /// Waits (at most 30 s) until @a server has received @a n requests.
  bool wait_for_requests (const Server &server, std::size_t n)
  {
    for (int i = 0; i < 6000 && server.requests ().size () < n; ++i)
      std::this_thread::sleep_for (std::chrono::milliseconds (5));
    return server.requests ().size () >= n;
  }

  class CallAbandon : public ::testing::Test
  {
  protected:
    static void SetUpTestSuite ()
    {
      // A round-trip time-out far above how long an abandoned call takes: a call that is
      // not abandoned ends by it with TIMEOUT instead of hanging the test.
      static char name[] = "core_test";
      static char timeout_option[] = "-ORBRoundTripTimeout";
      static char timeout[] = "60000";
      char *argv[] = { name, timeout_option, timeout, nullptr };
      int argc = 3;
      orb_ = CORBA::ORB_init (argc, argv, "abandon");
    }
    static void TearDownTestSuite ()
    {
      orb_->destroy ();
      CORBA::release (orb_);
      orb_ = nullptr;
    }
    void TearDown () override { TAO::resume_calls (); }

    CORBA::Object_var ref (const Server &s)
    {
      return orb_->string_to_object (
        ("corbaloc::127.0.0.1:" + std::to_string (s.port ()) + "/k").c_str ());
    }

    /// Runs call_ping on @a target while @a stop gives the calls up once the server has the
    /// request; returns the minor code of the COMM_FAILURE it ended with (0 if none).
    static CORBA::ULong ping_stopped_by (CORBA::Object_ptr target, const Server &server,
                                         const std::function<void ()> &stop)
    {
      // Counted before the call, which may reach the server before the thread starts.
      const std::size_t awaited = server.requests ().size () + 1;
      std::thread stopper ([&] {
        if (wait_for_requests (server, awaited))
          stop ();
      });
      CORBA::ULong minor = 0;
      try
        {
          call_ping (target);
          ADD_FAILURE () << "the call ended without an exception";
        }
      catch (const CORBA::COMM_FAILURE &e)
        {
          minor = e.minor ();
          EXPECT_EQ (e.completed (), CORBA::COMPLETED_MAYBE);
        }
      catch (const CORBA::SystemException &e)
        {
          ADD_FAILURE () << "ended by " << e._name () << " instead of being given up";
        }
      stopper.join ();
      return minor;
    }

    static CORBA::ORB_ptr orb_;
  };
  CORBA::ORB_ptr CallAbandon::orb_ = nullptr;

  volatile sig_atomic_t handled = 0;
  extern "C" void abandon_on_signal (int)
  {
    TAO::abandon_calls ();
    handled = 1;
  }
}

TEST_F (CallAbandon, ACallWaitingForAReplyEndsAndLaterCallsSendNothingUntilResumed)
{
  Server server; // silent: no reply ever
  CORBA::Object_var obj = ref (server);
  EXPECT_NE (ping_stopped_by (obj.in (), server, [] { TAO::abandon_calls (); }), 0u);

  // Abandoned: a new call fails before it writes anything.
  try
    {
      call_ping (obj.in ());
      ADD_FAILURE () << "a call went out while calls are abandoned";
    }
  catch (const CORBA::COMM_FAILURE &e)
    {
      EXPECT_EQ (e.minor (), 0x5456001aU);
      EXPECT_EQ (e.completed (), CORBA::COMPLETED_NO);
    }
  EXPECT_EQ (server.requests ().size (), 1u);

  // Resumed: the next call goes out on a connection of its own and reads its own reply.
  TAO::resume_calls ();
  server.otherwise (empty_reply ());
  call_ping (obj.in ());
  const auto requests = server.requests ();
  ASSERT_EQ (requests.size (), 2u);
  EXPECT_EQ (requests[0].connection, 0u);
  EXPECT_EQ (requests[1].connection, 1u);
}

TEST_F (CallAbandon, ASignalHandlerGivesUpTheCallOfTheThreadItInterrupts)
{
  struct sigaction action = {};
  struct sigaction before = {};
  action.sa_handler = abandon_on_signal;
  sigemptyset (&action.sa_mask);
  action.sa_flags = SA_RESTART; // a blocking read resumes after the handler, as in a client
  ASSERT_EQ (sigaction (SIGUSR1, &action, &before), 0);
  handled = 0;

  Server server;
  CORBA::Object_var obj = ref (server);
  const pthread_t caller = pthread_self ();
  EXPECT_NE (ping_stopped_by (obj.in (), server, [caller] { pthread_kill (caller, SIGUSR1); }), 0u);
  EXPECT_EQ (handled, 1);
  sigaction (SIGUSR1, &before, nullptr);
}

TEST_F (CallAbandon, CallsOnOtherConnectionsAreGivenUpTogether)
{
  Server first, second;
  CORBA::Object_var a = ref (first), b = ref (second);
  std::thread other ([&] {
    try
      {
        call_ping (b.in ());
        ADD_FAILURE () << "the second call ended without an exception";
      }
    catch (const CORBA::COMM_FAILURE &)
      {
      }
    catch (const CORBA::SystemException &e)
      {
        ADD_FAILURE () << "the second call ended by " << e._name () << " instead of being given up";
      }
  });
  ASSERT_TRUE (wait_for_requests (second, 1));
  EXPECT_NE (ping_stopped_by (a.in (), first, [] { TAO::abandon_calls (); }), 0u);
  other.join ();
}

// A call still connecting, to a server whose handshake never completes, ends at once too,
// well before its time-out (that would end it with TIMEOUT instead); and a call that
// starts meanwhile does not even connect.
TEST_F (CallAbandon, ACallStillConnectingEndsAtOnce)
{
  FullBacklogListener unanswered;
  CORBA::Object_var obj = orb_->string_to_object (
    ("corbaloc::127.0.0.1:" + std::to_string (unanswered.port ()) + "/k").c_str ());
  auto expect_given_up = [&obj] {
    try
      {
        call_ping (obj.in ());
        ADD_FAILURE () << "the call ended without an exception";
      }
    catch (const CORBA::COMM_FAILURE &e)
      {
        EXPECT_EQ (e.minor (), 0x5456001aU);
        EXPECT_EQ (e.completed (), CORBA::COMPLETED_NO);
      }
    catch (const CORBA::SystemException &e)
      {
        ADD_FAILURE () << "ended by " << e._name () << " instead of being given up";
      }
  };
  std::thread stopper ([&] {
    if (unanswered.wait_for_connect_attempt ())
      TAO::abandon_calls ();
  });
  expect_given_up ();
  stopper.join ();
  expect_given_up ();
}
