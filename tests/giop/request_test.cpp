// The octets of the requests the client writes, per GIOP version, and what it refuses
// to send. The machine is little-endian (ACE writes native order only).
#include "GiopTestSupport.h"

namespace giop_test
{
  namespace
  {
    struct Request_Case
    {
      const char *name;
      std::uint8_t minor;
      bool code_sets;
      bool with_body; // one in long 0x11223344
      bool response_expected;
      Octets octets;
    };

    // Object key "objkey42", operation "ping", request id 1 (the client's first).
    // 1.0 and 1.1 differ only in the version octet: the octets after response_expected
    // are alignment in 1.0 and reserved in 1.1, zero in both.
    const Octets key_op_1_0 = {
      0x08, 0x00, 0x00, 0x00, 'o', 'b', 'j', 'k', 'e',  'y', '4', '2', // object key
      0x05, 0x00, 0x00, 0x00, 'p', 'i', 'n', 'g', 0x00,                // operation
      0x00, 0x00, 0x00,                                                // align
      0x00, 0x00, 0x00, 0x00                                           // principal
    };
    const Octets code_set_context = {
      0x01, 0x00, 0x00, 0x00, // IOP::CodeSets
      0x0c, 0x00, 0x00, 0x00, // encapsulation of 12 octets
      0x01, 0x00, 0x00, 0x00, // little-endian, aligned
      0x01, 0x00, 0x01, 0x00, // char: ISO 8859-1
      0x09, 0x01, 0x01, 0x00  // wchar: UTF-16
    };

    Octets cat (std::initializer_list<Octets> parts)
    {
      Octets o;
      for (const Octets &p : parts)
        o.insert (o.end (), p.begin (), p.end ());
      return o;
    }

    Octets header (std::uint8_t minor, std::uint8_t size)
    {
      return { 'G', 'I', 'O', 'P', 0x01, minor, 0x01, 0x00, size, 0x00, 0x00, 0x00 };
    }

    const Octets body = { 0x44, 0x33, 0x22, 0x11 };

    Octets request_1_0 (std::uint8_t minor, bool code_sets, bool with_body)
    {
      std::uint8_t size = std::uint8_t (40 + (code_sets ? 20 : 0) + (with_body ? 4 : 0));
      return cat ({ header (minor, size),
                    code_sets ? cat ({ { 0x01, 0x00, 0x00, 0x00 }, code_set_context })
                              : Octets{ 0x00, 0x00, 0x00, 0x00 },
                    { 0x01, 0x00, 0x00, 0x00,   // request id
                      0x01, 0x00, 0x00, 0x00 }, // response expected, 3 octets
                    key_op_1_0,
                    with_body ? body : Octets () });
    }

    const Octets start_1_2_two_way = { 0x01, 0x00, 0x00, 0x00, // request id
                                       0x03, 0x00, 0x00, 0x00, // flags, reserved
                                       0x00, 0x00, 0x00, 0x00, // KeyAddr, align
                                       0x08, 0x00, 0x00, 0x00, 'o',  'b',  'j',  'k',
                                       'e',  'y',  '4',  '2',  0x05, 0x00, 0x00, 0x00,
                                       'p',  'i',  'n',  'g',  0x00, 0x00, 0x00, 0x00 };

    std::vector<Request_Case> request_cases ()
    {
      Octets oneway = start_1_2_two_way;
      oneway[4] = 0x00;
      return {
        { "v1_0", 0, false, true, true, request_1_0 (0, false, true) },
        { "v1_0_code_sets", 0, true, true, true, request_1_0 (0, true, true) },
        { "v1_0_no_body", 0, false, false, true, request_1_0 (0, false, false) },
        { "v1_1", 1, false, true, true, request_1_0 (1, false, true) },
        { "v1_1_code_sets", 1, true, true, true, request_1_0 (1, true, true) },
        // 1.2: the service contexts end at 52; the body is aligned on 8, at 56.
        { "v1_2", 2, false, true, true,
          cat ({ header (2, 48),
                 start_1_2_two_way,
                 { 0x00, 0x00, 0x00, 0x00,   // no service context
                   0x00, 0x00, 0x00, 0x00 }, // align to 8
                 body }) },
        // With the code set context the body starts at 72, aligned already.
        { "v1_2_code_sets", 2, true, true, true,
          cat ({ header (2, 64),
                 start_1_2_two_way,
                 { 0x01, 0x00, 0x00, 0x00 },
                 code_set_context,
                 body }) },
        // No body: no alignment octets either.
        { "v1_2_no_body", 2, false, false, true,
          cat ({ header (2, 40), start_1_2_two_way, { 0x00, 0x00, 0x00, 0x00 } }) },
        { "v1_2_oneway", 2, false, false, false,
          cat ({ header (2, 40), oneway, { 0x00, 0x00, 0x00, 0x00 } }) },
      };
    }

    void PrintTo (const Request_Case &c, std::ostream *os)
    {
      *os << c.name;
    }

    class Request_Octets : public Transport, public ::testing::WithParamInterface<Request_Case>
    {
    };

    TEST_P (Request_Octets, AreWrittenAsGiopSays)
    {
      const Request_Case &c = GetParam ();
      this->server.otherwise ([] (const Server::Received &r) {
        Server::Answer a;
        if (r.response_expected)
          a.writes.push_back (
            reply (r.minor, false, r.request_id, NO_EXCEPTION, [] (Writer &w) { w.ulong (7); }));
        return a;
      });
      TAO::giop::Target t = this->target (c.minor);
      t.send_code_sets = c.code_sets;
      t.char_codeset = 0x00010001;
      t.wchar_codeset = 0x00010109;

      TAO::RetArgument result;
      In<CORBA::Long> in (0x11223344);
      std::vector<TAO::Argument *> args = { &result };
      if (c.with_body)
        args.push_back (&in);
      static const char op[] = "ping";
      EXPECT_EQ (this->client->invoke (t, op, 4, args.data (), args.size (), c.response_expected,
                                       this->forward),
                 TAO::giop::Outcome::completed);
      if (!c.response_expected)
        {
          // The next two-way call on the same connection proves the oneway went out
          // and that no reply was waited for.
          EXPECT_EQ (this->call_long (this->target (c.minor)), 7);
          EXPECT_EQ (this->server.connections (), 1u);
        }

      std::vector<Server::Received> const got = this->server.requests ();
      ASSERT_GE (got.size (), 1u);
      EXPECT_EQ (got[0].raw, c.octets);
    }

    INSTANTIATE_TEST_SUITE_P (Table, Request_Octets, ::testing::ValuesIn (request_cases ()),
                              [] (const ::testing::TestParamInfo<Request_Case> &i) {
                                return std::string (i.param.name);
                              });

    /// Replies with an empty NO_EXCEPTION to every request.
    Server::Script empty_reply (bool close = false)
    {
      return [close] (const Server::Received &r) {
        Server::Answer a;
        a.writes.push_back (reply (r.minor, false, r.request_id, NO_EXCEPTION, nullptr));
        a.close = close;
        return a;
      };
    }

    using Requests = Transport;

    TEST_F (Requests, CodeSetsGoOnTheFirstRequestOfEachConnectionOnly)
    {
      this->server.then (empty_reply ());
      this->server.then ([] (const Server::Received &) {
        Server::Answer a; // the server closes: the request goes again, elsewhere
        a.writes.push_back (bodiless (2, CLOSE_CONNECTION));
        a.close = true;
        return a;
      });
      this->server.otherwise (empty_reply ());
      TAO::giop::Target t = this->target (2);
      t.send_code_sets = true;
      TAO::RetArgument result;
      for (int i = 0; i < 2; ++i)
        this->call (t, { &result });

      std::vector<Server::Received> const got = this->server.requests ();
      ASSERT_EQ (got.size (), 3u);
      auto context_count = [] (const Server::Received &r) {
        // GIOP 1.2: the count of service contexts follows the operation.
        size_t const at = 12 + 12 + 4 + r.object_key.size () + 4 + r.operation.size () + 1;
        size_t const aligned = (at + 3) / 4 * 4;
        return r.raw[aligned];
      };
      EXPECT_EQ (got[0].connection, 0u);
      EXPECT_EQ (context_count (got[0]), 1);
      EXPECT_EQ (got[1].connection, 0u);
      EXPECT_EQ (context_count (got[1]), 0);
      EXPECT_EQ (got[2].connection, 1u);
      EXPECT_EQ (context_count (got[2]), 1);
    }

    TEST_F (Requests, RequestIdsDifferFromCallToCall)
    {
      this->server.otherwise (empty_reply ());
      TAO::RetArgument result;
      for (int i = 0; i < 3; ++i)
        this->call (this->target (), { &result });
      std::vector<Server::Received> const got = this->server.requests ();
      ASSERT_EQ (got.size (), 3u);
      EXPECT_NE (got[0].request_id, got[1].request_id);
      EXPECT_NE (got[1].request_id, got[2].request_id);
    }

    TEST_F (Requests, LargeBodiesTravelWhole)
    {
      // Larger than the connection's first buffer: the body spans several blocks and is
      // written with one gathering write; the server echoes its size.
      this->server.otherwise ([] (const Server::Received &r) {
        Server::Answer a;
        std::uint32_t const n = std::uint32_t (r.raw.size () - r.body_offset);
        bool all_5a = true;
        for (size_t i = r.body_offset; i < r.raw.size (); ++i)
          all_5a = all_5a && r.raw[i] == 0x5a;
        a.writes.push_back (reply (r.minor, false, r.request_id, NO_EXCEPTION,
                                   [=] (Writer &w) { w.ulong (all_5a ? n : 0); }));
        return a;
      });
      for (size_t size : { size_t (100), size_t (70000), size_t (300000), size_t (5) })
        {
          Out<CORBA::ULong> result;
          Octets_In in (size);
          this->call (this->target (), { &result, &in });
          EXPECT_EQ (result.value, size);
        }
      EXPECT_EQ (this->server.connections (), 1u);
    }

    TEST_F (Requests, ALargeRequestLeavesInFragmentsAsItsArgumentsAreWritten)
    {
      // Past 64 octets, the octets up to the last multiple of 8 go before the next value:
      // the Request with the more-fragments flag, then a Fragment naming request 1.
      TAO::giop::Options o = options_with (5000);
      o.fragment_size = 64;
      this->client.reset (new TAO::giop::Client (o));
      this->server.otherwise (empty_reply ());
      const Octets request = {
        'G', 'I', 'O', 'P', 1,   2,   3,   0,   44,  0,   0,   0,   // more follows
        1,   0,   0,   0,   3,   0,   0,   0,   0,   0,   0,   0,   // id, flags, KeyAddr
        8,   0,   0,   0,   'o', 'b', 'j', 'k', 'e', 'y', '4', '2', //
        3,   0,   0,   0,   'o', 'p', 0,   0,   0,   0,   0,   0,   // no context
        1,   0,   0,   0,   2,   0,   0,   0
      }; // body at 48
      const Octets fragment = { 'G', 'I', 'O', 'P', 1, 2, 1, 7, 44, 0, 0, 0, 1,  0, 0, 0, //
                                3,   0,   0,   0,   4, 0, 0, 0, 5,  0, 0, 0, 6,  0, 0, 0,
                                7,   0,   0,   0, //
                                8,   0,   0,   0,   9, 0, 0, 0, 10, 0, 0, 0, 11, 0, 0, 0,
                                12,  0,   0,   0 };
      TAO::RetArgument result;
      std::vector<In<CORBA::Long>> values;
      for (CORBA::Long v = 1; v <= 12; ++v)
        values.emplace_back (v);
      std::vector<TAO::Argument *> args = { &result };
      for (In<CORBA::Long> &v : values)
        args.push_back (&v);
      this->call (this->target (), args);
      std::vector<Server::Received> const got = this->server.received ();
      ASSERT_EQ (got.size (), 2u);
      EXPECT_EQ (got[0].raw, request);
      EXPECT_EQ (got[1].raw, fragment);

      // GIOP 1.0 and 1.1 requests, and 1.2 ones of a client with fragmentation off, go
      // whole.
      TAO::giop::Options off = o;
      off.fragment_size = 0;
      for (std::uint8_t minor : { 0, 1, 2 })
        {
          this->client.reset (new TAO::giop::Client (minor == 2 ? off : o));
          size_t const before = this->server.received ().size ();
          this->call (this->target (minor), args);
          std::vector<Server::Received> const now = this->server.received ();
          ASSERT_EQ (now.size (), before + 1) << "1." << int (minor);
          EXPECT_EQ (now.back ().raw[6] & 0x02, 0);
        }
    }

    TEST_F (Requests, TooLargeOrUnwritableRequestsAreNotSent)
    {
      this->client.reset (new TAO::giop::Client (options_with (5000, 4096)));
      this->server.otherwise (empty_reply ());
      TAO::RetArgument result;
      Octets_In big (5000);
      expect_system_exception (
        [&] {
          this->call (this->target (), { &result, &big });
        },
        "IDL:omg.org/CORBA/IMP_LIMIT:1.0", TAO::giop::minor::request_too_large,
        CORBA::COMPLETED_NO);
      Refusing_In refusing;
      expect_system_exception (
        [&] {
          this->call (this->target (), { &result, &refusing });
        },
        "IDL:omg.org/CORBA/MARSHAL:1.0", TAO::giop::minor::bad_request_argument,
        CORBA::COMPLETED_NO);
      // The connection opened for them carries the next request.
      this->call (this->target (), { &result });
      EXPECT_EQ (this->server.requests ().size (), 1u);
      EXPECT_EQ (this->server.connections (), 1u);
    }
  }
}
