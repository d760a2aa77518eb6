// The event loop and the server's threads: several threads in run (), upcalls that call
// out (also back into this process), shutdown while a call is under way, CloseConnection
// to idle clients, the cap on connections, and a PERSISTENT reference that outlives its
// ORB and works again once a new ORB on the same endpoint activates the same id.
#include "Server_Fixture.h"
#include "ScriptedGiopClient.h"

#include "ace/Time_Value.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <memory>
#include <thread>
#include <vector>

namespace
{
  using namespace echo_test;
  using tovufm_test::ScriptedGiopClient;

  class Lifecycle : public Server_Fixture
  {
  };

  /// orb->run () for a thread of its own. A thread the machine starts only after the ORB
  /// was shut down finds BAD_INV_ORDER (the ORB has shut down), which ends it as well.
  void run_orb (CORBA::ORB_ptr orb)
  {
    try
      {
        orb->run ();
      }
    catch (const CORBA::BAD_INV_ORDER &ex)
      {
        EXPECT_EQ (ex.minor (), CORBA::OMGVMCID | 4);
      }
  }

  TEST_F (Lifecycle, SeveralThreadsRunAndShutdownEndsThemAll)
  {
    std::vector<std::thread> runners;
    for (int i = 0; i != 3; ++i)
      runners.emplace_back (run_orb, this->orb.in ());
    std::vector<std::thread> callers;
    std::atomic<int> right{ 0 };
    for (int i = 0; i != 4; ++i)
      callers.emplace_back ([this, i, &right] {
        for (int k = 0; k != 50; ++k)
          if (add (this->echo.in (), i, k) == i + k)
            ++right;
      });
    for (std::thread &t : callers)
      t.join ();
    EXPECT_EQ (right.load (), 200);
    EXPECT_FALSE (this->orb->work_pending ());
    ACE_Time_Value tv (0, 20000);
    this->orb->perform_work (tv);
    EXPECT_EQ (tv, ACE_Time_Value::zero);
    this->orb->shutdown (false);
    for (std::thread &t : runners)
      t.join ();
    EXPECT_THROW (this->orb->run (), CORBA::BAD_INV_ORDER);
  }

  TEST_F (Lifecycle, ShutdownFromAnUpcall)
  {
    this->servant.orb = this->orb.in ();
    std::thread runner (run_orb, this->orb.in ());
    // Waiting for the requests under way would wait for itself.
    EXPECT_THROW (long_call (this->echo.in (), "stop", 1), CORBA::BAD_INV_ORDER);
    long_call (this->echo.in (), "stop", 0);
    runner.join ();
  }

  TEST_F (Lifecycle, RunWithTimeLimitReturnsWithTheTimeLeft)
  {
    ACE_Time_Value tv (0, 30000);
    this->orb->run (tv);
    EXPECT_EQ (tv, ACE_Time_Value::zero);
  }

  TEST_F (Lifecycle, UpcallCallsOutAndBackIntoThisProcess)
  {
    Echo second;
    PortableServer::ObjectId_var id = this->poa->activate_object (&second);
    CORBA::Object_var other = this->poa->id_to_reference (id.in ());
    // relay calls other.add from inside the upcall; and relay to itself calls back into
    // the servant whose upcall is under way.
    EXPECT_EQ (relay (this->echo.in (), other.in (), 41), 42);
    EXPECT_EQ (relay (this->echo.in (), this->echo.in (), 9), 10);
    // Client calls from other threads go on meanwhile.
    std::thread side ([this] { EXPECT_EQ (add (this->echo.in (), 5, 5), 10); });
    EXPECT_EQ (relay (other.in (), this->echo.in (), 1), 2);
    side.join ();
    this->poa->deactivate_object (id.in ());
  }

  TEST_F (Lifecycle, RequestsSentTogetherOnOneConnectionDoNotWaitForEachOther)
  {
    ScriptedGiopClient c (port_of (this->echo.in ()));
    std::string const key = key_of (this->echo.in ());
    tovufm_test::GiopWriter slow (2, 0, true);
    slow.request_header_1_2 (1, true, key, "pause").ulong_ (1500);
    tovufm_test::GiopWriter quick (2, 0, false);
    quick.request_header_1_2 (2, true, key, "add").ulong_ (20).ulong_ (22);
    ASSERT_TRUE (c.send (slow.finish ()));
    ASSERT_TRUE (c.send (quick.finish ()));
    ScriptedGiopClient::Message m;
    ASSERT_EQ (c.read (m, std::chrono::milliseconds (1000)), ScriptedGiopClient::Outcome::message);
    EXPECT_EQ (m.request_id, 2u); // answered while the first still runs
    ASSERT_EQ (c.read (m), ScriptedGiopClient::Outcome::message);
    EXPECT_EQ (m.request_id, 1u);
    EXPECT_EQ (m.status, 0u);
  }

  TEST_F (Lifecycle, ShutdownWaitsForTheCallUnderWay)
  {
    std::atomic<bool> answered{ false };
    std::thread caller ([this, &answered] {
      long_call (this->echo.in (), "pause", 300);
      answered = true;
    });
    while (this->servant.under_way.load () == 0)
      std::this_thread::sleep_for (std::chrono::milliseconds (1));
    this->orb->shutdown (true);
    EXPECT_TRUE (answered.load () || this->servant.under_way.load () == 0);
    caller.join ();
    EXPECT_TRUE (answered.load ());
  }

  /// An Echo that says when it is deleted.
  class Counted_Echo : public Echo
  {
  public:
    explicit Counted_Echo (std::atomic<bool> &deleted) : deleted_ (deleted) {}
    ~Counted_Echo () override { this->deleted_ = true; }

  private:
    std::atomic<bool> &deleted_;
  };

  TEST_F (Lifecycle, DeactivatingDuringACallKeepsTheServantUntilTheCallIsOver)
  {
    std::atomic<bool> deleted{ false };
    Counted_Echo *heap = new Counted_Echo (deleted);
    PortableServer::ObjectId_var id = this->poa->activate_object (heap);
    heap->_remove_ref (); // the POA's count is the only one
    CORBA::Object_var ref = this->poa->id_to_reference (id.in ());
    std::thread caller ([&ref] { long_call (ref.in (), "pause", 300); });
    while (heap->under_way.load () == 0)
      std::this_thread::sleep_for (std::chrono::milliseconds (1));
    this->poa->deactivate_object (id.in ());
    EXPECT_FALSE (deleted.load ()); // the request under way holds it
    caller.join ();
    // The last count went with the request, once its reply was sent.
    for (int i = 0; i != 1000 && !deleted.load (); ++i)
      std::this_thread::sleep_for (std::chrono::milliseconds (1));
    EXPECT_TRUE (deleted.load ());
    EXPECT_THROW (add (ref.in (), 1, 2), CORBA::OBJECT_NOT_EXIST);
  }

  TEST_F (Lifecycle, ShutdownSendsCloseConnectionToIdleClients)
  {
    ScriptedGiopClient c (port_of (this->echo.in ()));
    tovufm_test::GiopWriter w (2, 0, true);
    w.request_header_1_2 (1, true, key_of (this->echo.in ()), "add").ulong_ (1).ulong_ (2);
    ASSERT_TRUE (c.send (w.finish ()));
    ScriptedGiopClient::Message m;
    ASSERT_EQ (c.read (m), ScriptedGiopClient::Outcome::message);
    this->orb->shutdown (false);
    ASSERT_EQ (c.read (m), ScriptedGiopClient::Outcome::message);
    EXPECT_EQ (m.type, 5); // CloseConnection
    EXPECT_TRUE (c.closed_by_server (std::chrono::seconds (5)));
  }

  TEST_F (Lifecycle, AtTheCapTheLongestIdleConnectionIsClosed)
  {
    unsigned short const port = port_of (this->echo.in ());
    std::string const key = key_of (this->echo.in ());
    auto served = [&] (ScriptedGiopClient &c) {
      tovufm_test::GiopWriter w (2, 0, true);
      w.request_header_1_2 (3, true, key, "add").ulong_ (3).ulong_ (4);
      ScriptedGiopClient::Message m;
      return c.send (w.finish ()) && c.read (m) == ScriptedGiopClient::Outcome::message
             && m.type == 1 && m.status == 0;
    };
    std::vector<std::unique_ptr<ScriptedGiopClient>> clients;
    size_t const cap = 256; // TAO::ORB_Options::max_server_connections by default
    for (size_t i = 0; i != cap; ++i)
      {
        clients.emplace_back (new ScriptedGiopClient (port));
        ASSERT_TRUE (served (*clients.back ())) << i;
      }
    ScriptedGiopClient late (port);
    EXPECT_TRUE (served (late));
    ScriptedGiopClient::Message m;
    ASSERT_EQ (clients.front ()->read (m), ScriptedGiopClient::Outcome::message);
    EXPECT_EQ (m.type, 5);
    EXPECT_TRUE (served (*clients.back ()));
  }

  TEST (Connection_Cap, MaxServerConnectionsSetsTheCap)
  {
    CORBA::ORB_var orb =
      make_orb ("cap-3", "iiop://127.0.0.1:0", { "-ORBMaxServerConnections", "3" });
    PortableServer::POA_var poa = root_poa (orb.in ());
    PortableServer::POAManager_var manager = poa->the_POAManager ();
    manager->activate ();
    Echo servant;
    PortableServer::ObjectId_var id = poa->activate_object (&servant);
    CORBA::Object_var echo = poa->id_to_reference (id.in ());
    unsigned short const port = port_of (echo.in ());
    std::string const key = key_of (echo.in ());
    auto served = [&] (ScriptedGiopClient &c) {
      tovufm_test::GiopWriter w (2, 0, true);
      w.request_header_1_2 (3, true, key, "add").ulong_ (3).ulong_ (4);
      ScriptedGiopClient::Message m;
      return c.send (w.finish ()) && c.read (m) == ScriptedGiopClient::Outcome::message
             && m.type == 1 && m.status == 0;
    };
    std::vector<std::unique_ptr<ScriptedGiopClient>> clients;
    for (int i = 0; i != 4; ++i)
      {
        clients.emplace_back (new ScriptedGiopClient (port));
        ASSERT_TRUE (served (*clients.back ())) << i;
      }
    // The fourth made room: the first got CloseConnection, the second and third did not.
    ScriptedGiopClient::Message m;
    ASSERT_EQ (clients[0]->read (m), ScriptedGiopClient::Outcome::message);
    EXPECT_EQ (m.type, 5);
    for (int i = 1; i != 4; ++i)
      EXPECT_TRUE (served (*clients[i])) << i;
    orb->destroy ();
  }

  TEST (Connection_Cap, MaxServerConnectionsOutOfRangeIsBadParam)
  {
    for (const char *bad : { "0", "-1", "x", "1048577" })
      EXPECT_THROW (make_orb (std::string ("bad-cap-") + bad, "iiop://127.0.0.1:0",
                              { "-ORBMaxServerConnections", bad }),
                    CORBA::BAD_PARAM)
        << bad;
  }

  unsigned short free_port ()
  {
    int const fd = ::socket (AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl (INADDR_LOOPBACK);
    ::bind (fd, reinterpret_cast<sockaddr *> (&a), sizeof a);
    socklen_t len = sizeof a;
    ::getsockname (fd, reinterpret_cast<sockaddr *> (&a), &len);
    ::close (fd);
    return ntohs (a.sin_port);
  }

  /// An ORB on @a endpoint with a PERSISTENT, USER_ID POA "consumers" in which @a servant
  /// is active as "c1"; the reference to it, stringified, in @a ior.
  CORBA::ORB_ptr serve_persistent (const std::string &endpoint, Echo &servant, std::string &ior,
                                   std::string &transient_ior)
  {
    CORBA::ORB_var orb = make_orb ("persistent", endpoint);
    PortableServer::POA_var root = root_poa (orb.in ());
    PortableServer::POAManager_var manager = root->the_POAManager ();
    CORBA::PolicyList policies (2);
    policies.length (2);
    policies[0] = root->create_lifespan_policy (PortableServer::PERSISTENT);
    policies[1] = root->create_id_assignment_policy (PortableServer::USER_ID);
    PortableServer::POA_var poa = root->create_POA ("consumers", manager.in (), policies);
    PortableServer::ObjectId_var id = PortableServer::string_to_ObjectId ("c1");
    poa->activate_object_with_id (id.in (), &servant);
    manager->activate ();
    CORBA::Object_var ref = poa->id_to_reference (id.in ());
    CORBA::String_var s = orb->object_to_string (ref.in ());
    ior = s.in ();
    CORBA::Object_var t = root->servant_to_reference (&servant);
    CORBA::String_var ts = orb->object_to_string (t.in ());
    transient_ior = ts.in ();
    return orb._retn ();
  }

  TEST (Persistent, ReferenceSurvivesARestartOnTheSameEndpoint)
  {
    std::string const endpoint = "iiop://127.0.0.1:" + std::to_string (free_port ());
    std::string ior, transient_ior, ior2, transient_ior2;
    Echo first, second;
    {
      CORBA::ORB_var orb = serve_persistent (endpoint, first, ior, transient_ior);
      CORBA::Object_var ref = orb->string_to_object (ior.c_str ());
      EXPECT_EQ (add (ref.in (), 1, 1), 2);
      orb->destroy ();
    }
    EXPECT_EQ (first._refcount_value (), 1u);
    CORBA::ORB_var orb = serve_persistent (endpoint, second, ior2, transient_ior2);
    EXPECT_EQ (ior, ior2); // the same reference, octet for octet
    CORBA::Object_var old_ref = orb->string_to_object (ior.c_str ());
    EXPECT_EQ (add (old_ref.in (), 20, 3), 23);
    CORBA::Object_var old_transient = orb->string_to_object (transient_ior.c_str ());
    EXPECT_THROW (add (old_transient.in (), 1, 1), CORBA::OBJECT_NOT_EXIST);
    orb->destroy ();
  }
}
