// What a connection and an endpoint keep from one call to the next: the headers of the
// last request (only the request id changes when the next one has the same), the cache
// entry an endpoint remembers, and the usual reply header read in place. The machine is
// little-endian (ACE writes native order only).
#include "GiopTestSupport.h"

#include <chrono>
#include <thread>

namespace giop_test
{
  namespace
  {
    struct Kept_Case
    {
      const char *name;
      std::uint8_t minor;
      const char *key;
      const char *operation;
      bool with_body; // longs 0x11223344 and 0x55667788, an octet 0x7f, then after 3
                      // octets of alignment a long 0x99aabbcc
      bool response_expected;
      Octets octets;
    };

    // One client, one connection, one call after the other (request ids 1, 2, ...): each
    // request must be exactly its own, whatever the one before it on the connection was.
    const Kept_Case kept_cases[] = {
      { "first",
        2,
        "ab",
        "ping",
        false,
        true,
        { 'G', 'I', 'O', 'P', 1,   2,   1,   0,   0x24, 0, 0, 0, 1,   0,   0, 0,
          3,   0,   0,   0,   0,   0,   0,   0,   2,    0, 0, 0, 'a', 'b', 0, 0,
          5,   0,   0,   0,   'p', 'i', 'n', 'g', 0,    0, 0, 0, 0,   0,   0, 0 } },
      { "the same again", 2, "ab", "ping", false, true, { 'G',  'I', 'O', 'P', 1,   2,   1,   0,
                                                          0x24, 0,   0,   0,   2,   0,   0,   0,
                                                          3,    0,   0,   0,   0,   0,   0,   0,
                                                          2,    0,   0,   0,   'a', 'b', 0,   0,
                                                          5,    0,   0,   0,   'p', 'i', 'n', 'g',
                                                          0,    0,   0,   0,   0,   0,   0,   0 } },
      { "another operation of the same length",
        2,
        "ab",
        "pong",
        false,
        true,
        { 'G', 'I', 'O', 'P', 1,   2,   1,   0,   0x24, 0, 0, 0, 3,   0,   0, 0,
          3,   0,   0,   0,   0,   0,   0,   0,   2,    0, 0, 0, 'a', 'b', 0, 0,
          5,   0,   0,   0,   'p', 'o', 'n', 'g', 0,    0, 0, 0, 0,   0,   0, 0 } },
      { "another key of the same length",
        2,
        "cd",
        "pong",
        false,
        true,
        { 'G', 'I', 'O', 'P', 1,   2,   1,   0,   0x24, 0, 0, 0, 4,   0,   0, 0,
          3,   0,   0,   0,   0,   0,   0,   0,   2,    0, 0, 0, 'c', 'd', 0, 0,
          5,   0,   0,   0,   'p', 'o', 'n', 'g', 0,    0, 0, 0, 0,   0,   0, 0 } },
      { "longer headers",
        2,
        "objkey42",
        "shakeHandWithSupplier",
        false,
        true,
        { 'G', 'I', 'O',  'P', 1,   2,   1,   0,   0x38, 0,   0,   0,   5,   0,   0,   0,   3,
          0,   0,   0,    0,   0,   0,   0,   8,   0,    0,   0,   'o', 'b', 'j', 'k', 'e', 'y',
          '4', '2', 0x16, 0,   0,   0,   's', 'h', 'a',  'k', 'e', 'H', 'a', 'n', 'd', 'W', 'i',
          't', 'h', 'S',  'u', 'p', 'p', 'l', 'i', 'e',  'r', 0,   0,   0,   0,   0,   0,   0 } },
      // The body's alignment gap lies where the longer headers were: zeros again.
      { "shorter headers and a body",
        2,
        "x",
        "ping",
        true,
        true,
        { 'G',  'I',  'O',  'P',  1,    2,    1,    0,    0x34, 0, 0, 0, 6,    0,    0,    0,
          3,    0,    0,    0,    0,    0,    0,    0,    1,    0, 0, 0, 'x',  0,    0,    0,
          5,    0,    0,    0,    'p',  'i',  'n',  'g',  0,    0, 0, 0, 0,    0,    0,    0,
          0x44, 0x33, 0x22, 0x11, 0x88, 0x77, 0x66, 0x55, 0x7f, 0, 0, 0, 0xcc, 0xbb, 0xaa, 0x99 } },
      { "GIOP 1.1 to the same object",
        1,
        "x",
        "ping",
        false,
        true,
        { 'G', 'I', 'O', 'P', 1,   1,   1,   0,   0x24, 0, 0, 0, 0,   0, 0, 0,
          7,   0,   0,   0,   1,   0,   0,   0,   1,    0, 0, 0, 'x', 0, 0, 0,
          5,   0,   0,   0,   'p', 'i', 'n', 'g', 0,    0, 0, 0, 0,   0, 0, 0 } },
      { "GIOP 1.2 again", 2, "x", "ping", false, true, { 'G',  'I', 'O', 'P', 1,   2,   1,   0,
                                                         0x24, 0,   0,   0,   8,   0,   0,   0,
                                                         3,    0,   0,   0,   0,   0,   0,   0,
                                                         1,    0,   0,   0,   'x', 0,   0,   0,
                                                         5,    0,   0,   0,   'p', 'i', 'n', 'g',
                                                         0,    0,   0,   0,   0,   0,   0,   0 } },
      { "a oneway: other response flags",
        2,
        "x",
        "ping",
        false,
        false,
        { 'G', 'I', 'O', 'P', 1,   2,   1,   0,   0x24, 0, 0, 0, 9,   0, 0, 0,
          0,   0,   0,   0,   0,   0,   0,   0,   1,    0, 0, 0, 'x', 0, 0, 0,
          5,   0,   0,   0,   'p', 'i', 'n', 'g', 0,    0, 0, 0, 0,   0, 0, 0 } },
    };

    struct Octet_In : TAO::InArgument
    {
      CORBA::Boolean marshal (TAO_OutputCDR &cdr) override
      {
        return cdr << ACE_OutputCDR::from_octet (0x7f);
      }
    };

    /// A reply without body to every request that asks for one.
    Server::Script answer_void ()
    {
      return [] (const Server::Received &r) {
        Server::Answer a;
        if (r.response_expected)
          a.writes.push_back (reply (r.minor, false, r.request_id, NO_EXCEPTION, nullptr));
        return a;
      };
    }

    TEST_F (Transport, EachRequestOnAConnectionCarriesItsOwnHeaders)
    {
      this->server.otherwise (answer_void ());
      for (const Kept_Case &c : kept_cases)
        {
          TAO::giop::Target t = this->target (c.minor);
          t.object_key = c.key;
          TAO::RetArgument result;
          In<CORBA::Long> first (0x11223344);
          In<CORBA::Long> second (0x55667788);
          Octet_In octet;
          In<CORBA::Long> last (std::int32_t (0x99aabbcc));
          std::vector<TAO::Argument *> args{ &result };
          if (c.with_body)
            args.insert (args.end (), { &first, &second, &octet, &last });
          this->client->invoke (t, c.operation, std::strlen (c.operation), args.data (),
                                args.size (), c.response_expected, this->forward);
        }
      // The oneway gets no reply: wait until it has arrived.
      for (int i = 0; i < 200 && this->server.requests ().size () < std::size (kept_cases); ++i)
        std::this_thread::sleep_for (std::chrono::milliseconds (5));
      const std::vector<Server::Received> got = this->server.requests ();
      ASSERT_EQ (got.size (), std::size (kept_cases));
      for (size_t i = 0; i != got.size (); ++i)
        {
          SCOPED_TRACE (kept_cases[i].name);
          EXPECT_EQ (got[i].connection, 0u);
          EXPECT_EQ (got[i].raw, kept_cases[i].octets);
        }
    }

    TEST_F (Transport, TargetsOfOneEndpointShareItsIdleConnection)
    {
      this->server.otherwise (answer_long (7));
      TAO::giop::Target const first = this->target ();
      EXPECT_EQ (this->call_long (first), 7);
      // Another target of the endpoint, and a copy of one that remembers the entry.
      TAO::giop::Target const second = this->target ();
      TAO::giop::Target const copy = first;
      EXPECT_EQ (this->call_long (second), 7);
      EXPECT_EQ (this->call_long (copy), 7);
      EXPECT_EQ (this->call_long (first), 7);
      EXPECT_EQ (this->server.connections (), 1u);
    }

    TEST_F (Transport, ATargetCalledThroughAnotherClientUsesThatOnesConnections)
    {
      this->server.otherwise (answer_long (7));
      TAO::giop::Target const t = this->target ();
      EXPECT_EQ (this->call_long (t), 7); // t remembers this client's entry
      std::unique_ptr<TAO::giop::Client> other (new TAO::giop::Client (options_with (5000)));
      TAO::giop::Target const &same = t;
      Out<CORBA::Long> result;
      TAO::Argument *args[] = { &result };
      other->invoke (same, "op", 2, args, 1, true, this->forward);
      EXPECT_EQ (result.value, 7);
      EXPECT_EQ (this->server.connections (), 2u);
      // The first client goes, its entry stays with t; calls through the other go on,
      // on the other's connection.
      this->client.reset ();
      for (int i = 0; i < 3; ++i)
        {
          result.value = 0;
          other->invoke (same, "op", 2, args, 1, true, this->forward);
          EXPECT_EQ (result.value, 7);
        }
      EXPECT_EQ (this->server.connections (), 2u);
    }

    struct Usual_Reply_Case
    {
      const char *name;
      bool big_endian;
      bool with_result;         // a long 0x01020304, else an empty body
      std::vector<size_t> cuts; // the reply is written in pieces ending there
    };

    const Usual_Reply_Case usual_reply_cases[] = {
      { "little-endian with a result", false, true, {} },
      { "big-endian with a result", true, true, {} },
      { "little-endian without body", false, false, {} },
      { "big-endian without body", true, false, {} },
      { "header cut in the request id", true, true, { 14 } },
      { "header cut before the context count", false, true, { 20 } },
      { "cut before the result", true, true, { 24 } },
    };

    /// A 1.2 Reply without service contexts: its body starts at 24, aligned.
    Octets usual_reply (bool big_endian, std::uint32_t request_id, bool with_result)
    {
      Writer w (big_endian);
      w.header (2, REPLY);
      w.ulong (request_id).ulong (NO_EXCEPTION).ulong (0);
      if (with_result)
        w.ulong (0x01020304);
      return w.finish ();
    }

    TEST_F (Transport, AReplyWithoutServiceContextsDecodesInEitherByteOrderWholeOrInPieces)
    {
      for (const Usual_Reply_Case &c : usual_reply_cases)
        {
          SCOPED_TRACE (c.name);
          this->server.then ([c] (const Server::Received &r) {
            Octets const whole = usual_reply (c.big_endian, r.request_id, c.with_result);
            Server::Answer a;
            size_t from = 0;
            for (size_t cut : c.cuts)
              {
                a.writes.emplace_back (whole.begin () + from, whole.begin () + cut);
                from = cut;
              }
            a.writes.emplace_back (whole.begin () + from, whole.end ());
            a.pause = std::chrono::milliseconds (20);
            return a;
          });
          if (c.with_result)
            EXPECT_EQ (this->call_long (this->target ()), 0x01020304);
          else
            {
              TAO::RetArgument result;
              EXPECT_EQ (this->call (this->target (), { &result }), TAO::giop::Outcome::completed);
            }
        }
      // Every reply was read to its end: one connection carried them all.
      EXPECT_EQ (this->server.connections (), 1u);
    }

    TEST_F (Transport, AUsualReplyHeaderOfAnotherRequestIsRefused)
    {
      this->server.then ([] (const Server::Received &r) {
        Server::Answer a;
        a.writes.push_back (usual_reply (true, r.request_id + 1, true));
        return a;
      });
      expect_system_exception ([this] { this->call_long (this->target ()); },
                               "IDL:omg.org/CORBA/COMM_FAILURE:1.0",
                               TAO::giop::minor::request_id_mismatch, CORBA::COMPLETED_MAYBE);
    }
  }
}
