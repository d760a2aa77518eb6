// A scripted GIOP server that closes the bidirectional connection: with CloseConnection
// before it answers, the request goes again on a new connection (which offers again);
// without a word, the call fails COMPLETED_MAYBE, since the server may have acted on it.
#include "BidirOrb.h"
#include "ScriptedMessages.h"

#include "TovufmC.h"
#include "tao/SystemException.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
  using tovufm_test::ScriptedGiopServer;
  using namespace bidir_test;

  struct Client
  {
    explicit Client (const ScriptedGiopServer &server)
      : orb ({ "-ORBListenEndpoints", "iiop://127.0.0.1:0/hostname_in_ior=127.0.0.2" }, true)
    {
      CORBA::Object_var object = orb.orb ()->string_to_object (
        ("corbaloc::1.2@127.0.0.1:" + std::to_string (server.port ()) + "/supplier").c_str ());
      supplier = Tovufm::AlarmSupplier::_unchecked_narrow (object.in ());
    }
    BidirOrb orb;
    Tovufm::AlarmSupplier_var supplier;
  };

  TEST (BidirClose, ACloseConnectionBeforeTheReplySendsTheRequestAgain)
  {
    ScriptedGiopServer server;
    server.then ([] (const ScriptedGiopServer::Received &) {
      ScriptedGiopServer::Answer a;
      a.writes = { Message (5).done () };
      a.close = true;
      return a;
    });
    server.otherwise ([] (const ScriptedGiopServer::Received &r) {
      ScriptedGiopServer::Answer a;
      a.writes = { reply (request_id_of (r)) };
      return a;
    });
    Client c (server);
    c.supplier->shakeHandWithSupplier ();
    std::vector<ScriptedGiopServer::Received> const requests = server.requests ();
    ASSERT_EQ (2u, requests.size ());
    EXPECT_EQ (2u, server.connections ());
    EXPECT_NE (requests[0].connection, requests[1].connection);
    // Each new connection offers anew.
    EXPECT_TRUE (holds (requests[0].raw, "127.0.0.2"));
    EXPECT_TRUE (holds (requests[1].raw, "127.0.0.2"));
  }

  TEST (BidirClose, AConnectionLostBeforeTheReplyIsACommFailureMaybe)
  {
    ScriptedGiopServer server;
    server.then ([] (const ScriptedGiopServer::Received &) {
      ScriptedGiopServer::Answer a;
      a.close = true;
      return a;
    });
    Client c (server);
    try
      {
        c.supplier->shakeHandWithSupplier ();
        ADD_FAILURE () << "answered";
      }
    catch (const CORBA::COMM_FAILURE &e)
      {
        EXPECT_EQ (CORBA::COMPLETED_MAYBE, e.completed ());
      }
    EXPECT_EQ (1u, server.requests ().size ());
  }
}
