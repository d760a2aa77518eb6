// Request ids of both directions on one connection, against a scripted GIOP server: while
// our subscribe waits for its reply (request id 0, the even ids being the opening side's),
// the server sends a Request of its own with the same id 0, then the Reply to ours. The
// Request is served and answered with id 0, and the Reply goes to our call, not taken for
// the answer of the other.
#include "BidirOrb.h"
#include "RecordingConsumer.h"
#include "ScriptedMessages.h"

#include "ScriptedGiopServer.h"
#include "tao/IIOP_Profile.h"
#include "tao/Stub.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace
{
  using tovufm_test::ScriptedGiopServer;
  using namespace bidir_test;

  /// Our replies (type 1) the server has received, waiting for @a count of them (bounded).
  std::vector<ScriptedGiopServer::Received>
  replies_received (const ScriptedGiopServer &s, size_t count)
  {
    auto const end = std::chrono::steady_clock::now () + std::chrono::seconds (30);
    for (;;)
      {
        std::vector<ScriptedGiopServer::Received> replies;
        for (const ScriptedGiopServer::Received &r : s.received ())
          if (r.type == 1)
            replies.push_back (r);
        if (replies.size () >= count || std::chrono::steady_clock::now () > end)
          return replies;
        std::this_thread::sleep_for (std::chrono::milliseconds (10));
      }
  }

  TEST (BidirRequestIds, ARequestOfTheServerWithOurIdIsServedAndOurReplyStaysOurs)
  {
    ScriptedGiopServer server;
    RecordingConsumer consumer; // outlives the ORB, which holds it
    BidirOrb orb ({ "-ORBListenEndpoints", "iiop://127.0.0.1:0/hostname_in_ior=127.0.0.2" }, true);
    CORBA::Object_var c = orb.activate (&consumer);
    Tovufm::AlarmConsumer_var consumer_ref = Tovufm::AlarmConsumer::_narrow (c.in ());
    std::string const consumer_key = consumer_ref->_stubobj ()->iiop_profiles ().at (0).object_key;

    std::uint32_t const result = 4711;
    server.then ([&] (const ScriptedGiopServer::Received &r) {
      ScriptedGiopServer::Answer a;
      a.writes = { request (request_id_of (r), consumer_key, "shakeHandWithConsumer"),
                   reply (request_id_of (r), &result) };
      return a;
    });
    server.then ([&] (const ScriptedGiopServer::Received &r) {
      ScriptedGiopServer::Answer a;
      a.writes = { reply (request_id_of (r)) };
      return a;
    });

    CORBA::Object_var object = orb.orb ()->string_to_object (
      ("corbaloc::1.2@127.0.0.1:" + std::to_string (server.port ()) + "/supplier").c_str ());
    Tovufm::AlarmSupplier_var supplier = Tovufm::AlarmSupplier::_unchecked_narrow (object.in ());
    EXPECT_EQ (4711, supplier->subscribe (consumer_ref.in (), Tovufm::CONDSeq ()));
    supplier->shakeHandWithSupplier ();

    // Our requests: even ids in turn on the one connection, the first with the offer.
    std::vector<ScriptedGiopServer::Received> const requests = server.requests ();
    ASSERT_EQ (2u, requests.size ());
    EXPECT_EQ (1u, server.connections ());
    EXPECT_EQ (0u, request_id_of (requests[0]));
    EXPECT_EQ (2u, request_id_of (requests[1]));
    EXPECT_TRUE (holds (requests[0].raw, "127.0.0.2"));
    EXPECT_FALSE (holds (requests[1].raw, "127.0.0.2"));

    // The server's request was answered under its own id.
    std::vector<ScriptedGiopServer::Received> const replies = replies_received (server, 1);
    ASSERT_EQ (1u, replies.size ());
    EXPECT_EQ (0u, request_id_of (replies[0]));
    EXPECT_EQ (0u, replies[0].raw[16]); // NO_EXCEPTION
  }
  TEST (BidirRequestIds, CallsOfManyThreadsShareOneConnectionWithIdsOfTheirOwn)
  {
    ScriptedGiopServer server;
    server.otherwise ([] (const ScriptedGiopServer::Received &r) {
      ScriptedGiopServer::Answer a;
      a.writes = { reply (request_id_of (r)) };
      return a;
    });
    BidirOrb orb ({ "-ORBListenEndpoints", "iiop://127.0.0.1:0/hostname_in_ior=127.0.0.2" }, true);
    CORBA::Object_var object = orb.orb ()->string_to_object (
      ("corbaloc::1.2@127.0.0.1:" + std::to_string (server.port ()) + "/supplier").c_str ());
    Tovufm::AlarmSupplier_var supplier = Tovufm::AlarmSupplier::_unchecked_narrow (object.in ());

    const unsigned threads = 8, calls = 20;
    std::vector<std::thread> callers;
    for (unsigned t = 0; t != threads; ++t)
      callers.emplace_back ([&] {
        for (unsigned i = 0; i != calls; ++i)
          supplier->shakeHandWithSupplier ();
      });
    for (std::thread &t : callers)
      t.join ();

    EXPECT_EQ (1u, server.connections ());
    std::set<std::uint32_t> ids;
    for (const ScriptedGiopServer::Received &r : server.requests ())
      {
        EXPECT_EQ (0u, request_id_of (r) % 2) << request_id_of (r);
        ids.insert (request_id_of (r));
      }
    EXPECT_EQ (threads * calls, ids.size ());
  }
}
