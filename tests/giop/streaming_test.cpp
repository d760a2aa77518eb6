// Replies decoded as their octets arrive: whatever the pieces the server's octets come
// in, the values are those of the whole reply; a reply cut off inside a value is a
// failure that closes the connection; octets beyond the reply stay out of the next call.
#include "GiopTestSupport.h"
#include "tao/Unbounded_Basic_String_Sequence_T.h"
#include "tao/Unbounded_Sequence_CDR_T.h"
#include "tao/Unbounded_Value_Sequence_T.h"

namespace giop_test
{
  namespace
  {
    namespace m = TAO::giop::minor;

    template <typename S> struct Sequence_Out : TAO::OutArgument
    {
      CORBA::Boolean demarshal (TAO_InputCDR &cdr) override
      {
        return TAO::demarshal_sequence (cdr, this->value);
      }
      S value;
    };
    using Longs_Out = Sequence_Out<TAO::unbounded_value_sequence<CORBA::Long>>;
    using Strings_Out = Sequence_Out<TAO::unbounded_basic_string_sequence<char>>;

    /// The body every test here decodes: a long, a string, a list of three longs and a
    /// list of two strings, the first empty.
    void write_values (Writer &w)
    {
      w.ulong (0x01020304).string ("hello").ulong (3).ulong (7).ulong (8).ulong (9);
      w.ulong (2).string ("").string ("fdn=4711");
    }

    struct Values
    {
      Out<CORBA::Long> result;
      String_Out text;
      Longs_Out longs;
      Strings_Out strings;
      std::vector<TAO::Argument *> args () { return { &result, &text, &longs, &strings }; }

      void expect_decoded () const
      {
        EXPECT_EQ (this->result.value, 0x01020304);
        EXPECT_STREQ (this->text.value.in (), "hello");
        ASSERT_EQ (this->longs.value.length (), 3u);
        EXPECT_EQ (this->longs.value[0], 7);
        EXPECT_EQ (this->longs.value[2], 9);
        ASSERT_EQ (this->strings.value.length (), 2u);
        EXPECT_STREQ (this->strings.value[0], "");
        EXPECT_STREQ (this->strings.value[1], "fdn=4711");
      }
    };

    /// Each piece in a send of its own, a moment apart, so that they arrive apart.
    Server::Answer in_pieces (const std::vector<Octets> &pieces)
    {
      Server::Answer a;
      a.writes = pieces;
      a.pause = std::chrono::milliseconds (1);
      return a;
    }

    Server::Answer one_send (const Octets &m)
    {
      Server::Answer a;
      a.writes.push_back (m);
      return a;
    }

    struct Split_Case
    {
      const char *name;
      std::uint8_t minor;
      bool big_endian;
      std::vector<size_t> shares; // of the body among the messages; none: unfragmented
    };

    void PrintTo (const Split_Case &c, std::ostream *os)
    {
      *os << c.name;
    }

    class Split_Replies : public Transport, public ::testing::WithParamInterface<Split_Case>
    {
    };

    // Every octet in a send of its own, so that each read the client makes runs dry at
    // a different place: inside headers, counts, strings and fragment headers.
    TEST_P (Split_Replies, DecodeAsTheWholeReplyWhenEveryOctetComesAlone)
    {
      const Split_Case &c = GetParam ();
      this->server.then ([c] (const Server::Received &r) {
        Octets m = reply (r.minor, c.big_endian, r.request_id, NO_EXCEPTION, write_values);
        if (!c.shares.empty ())
          m = fragmented (m, r.request_id, c.shares);
        return in_pieces (pieces (m, std::vector<size_t> (m.size (), 1)));
      });
      this->server.otherwise (answer_long (42));
      Values v;
      this->call (this->target (c.minor), v.args ());
      v.expect_decoded ();
      // The reply was read to its end: the connection carries the next call.
      EXPECT_EQ (this->call_long (this->target (c.minor)), 42);
      EXPECT_EQ (this->server.connections (), 1u);
    }

    // Body offsets, after the reply header with its one service context (1.1 and 1.2
    // alike): the values start at 24, the string's characters at 32, the count of longs
    // at 40.
    INSTANTIATE_TEST_SUITE_P (
      Table, Split_Replies,
      ::testing::Values (
        Split_Case{ "v1_0_little", 0, false, {} }, Split_Case{ "v1_1_big", 1, true, {} },
        Split_Case{ "v1_2_little", 2, false, {} }, Split_Case{ "v1_2_big", 2, true, {} },
        Split_Case{ "v1_1_fragments_inside_string_and_count", 1, false, { 34, 8 } },
        Split_Case{ "v1_2_fragments_inside_string_and_count_little", 2, false, { 34, 8 } },
        Split_Case{ "v1_2_fragments_inside_string_and_count_big", 2, true, { 34, 8 } },
        Split_Case{ "v1_2_fragments_of_one_octet", 2, false, std::vector<size_t> (40, 1) },
        Split_Case{ "v1_2_request_id_across_fragments", 2, true, { 1, 2, 3 } }),
      [] (const ::testing::TestParamInfo<Split_Case> &i) { return std::string (i.param.name); });

    TEST_F (Transport, AFragmentBoundaryInsideAStringAndInsideACountArrivingAtOnce)
    {
      // The same boundaries, all fragments in one send: the reader splices the bodies in
      // its buffer rather than reading them one by one.
      this->server.then ([] (const Server::Received &r) {
        Octets const m = reply (r.minor, false, r.request_id, NO_EXCEPTION, write_values);
        return one_send (fragmented (m, r.request_id, { 34, 8 }));
      });
      Values v;
      this->call (this->target (2), v.args ());
      v.expect_decoded ();
    }

    struct Cut_Case
    {
      const char *name;
      size_t keep; // octets of the body (values) the server sends
      bool close;  // then closes; else the message simply ends there
      const char *raised_id;
      CORBA::ULong minor_code;
      CORBA::CompletionStatus completed;
    };

    void PrintTo (const Cut_Case &c, std::ostream *os)
    {
      *os << c.name;
    }

    class Cut_Replies : public Transport, public ::testing::WithParamInterface<Cut_Case>
    {
    };

    // A reply that ends inside a value while the client is decoding it. Whatever was
    // decoded so far is freed (the sanitizer runs see leaks), the connection is closed.
    TEST_P (Cut_Replies, FailAndCloseTheConnection)
    {
      const Cut_Case &c = GetParam ();
      this->server.then ([c] (const Server::Received &r) {
        Octets const whole = reply (r.minor, false, r.request_id, NO_EXCEPTION, write_values);
        size_t const body_start = 24 + 12; // GIOP header and 1.2 reply header
        Server::Answer a;
        if (c.close)
          {
            // Announced in fragments, the first of which stops inside a value.
            Octets const f = fragmented (whole, r.request_id, { c.keep + 24 });
            a.writes.push_back (Octets (f.begin (), f.begin () + 12 + c.keep + 24));
            a.close = true;
          }
        else
          {
            // A whole message, but shorter than the values it should hold.
            Writer w (false);
            w.raw (Octets (whole.begin (), whole.begin () + body_start + c.keep));
            a.writes.push_back (w.finish ());
          }
        return a;
      });
      this->server.otherwise (answer_long (42));
      Values v;
      expect_system_exception ([&] { this->call (this->target (2), v.args ()); }, c.raised_id,
                               c.minor_code, c.completed);
      EXPECT_EQ (this->call_long (this->target (2)), 42);
      EXPECT_EQ (this->server.connections (), c.close ? 2u : 1u);
    }

    INSTANTIATE_TEST_SUITE_P (
      Table, Cut_Replies,
      ::testing::Values (
        // Values: long at 0, string length at 4, characters 8..14, count at 16, longs
        // 20..32, string count at 32, "" at 36..41, "fdn=4711" from 44.
        Cut_Case{ "closed_inside_the_string", 10, true, "IDL:omg.org/CORBA/COMM_FAILURE:1.0",
                  m::closed_mid_reply, CORBA::COMPLETED_MAYBE },
        Cut_Case{ "closed_inside_the_list_of_longs", 26, true, "IDL:omg.org/CORBA/COMM_FAILURE:1.0",
                  m::closed_mid_reply, CORBA::COMPLETED_MAYBE },
        Cut_Case{ "closed_inside_the_list_of_strings", 47, true,
                  "IDL:omg.org/CORBA/COMM_FAILURE:1.0", m::closed_mid_reply,
                  CORBA::COMPLETED_MAYBE },
        Cut_Case{ "message_ends_inside_the_list_of_strings", 47, false,
                  "IDL:omg.org/CORBA/MARSHAL:1.0", m::bad_reply_body, CORBA::COMPLETED_YES }),
      [] (const ::testing::TestParamInfo<Cut_Case> &i) { return std::string (i.param.name); });

    TEST_F (Transport, TwoMessagesInOneReceiveLeaveTheSecondOutOfTheNextCall)
    {
      // The reply and, in the same send, a message nobody asked for: the client reads
      // its reply, and the connection holding the other one never carries a request.
      this->server.then ([] (const Server::Received &r) {
        Octets both =
          reply (r.minor, false, r.request_id, NO_EXCEPTION, [] (Writer &w) { w.ulong (1); });
        Octets const stray =
          reply (r.minor, false, r.request_id + 1, NO_EXCEPTION, [] (Writer &w) { w.ulong (666); });
        both.insert (both.end (), stray.begin (), stray.end ());
        return one_send (both);
      });
      this->server.otherwise (answer_long (2));
      EXPECT_EQ (this->call_long (this->target ()), 1);
      EXPECT_EQ (this->call_long (this->target ()), 2);
      EXPECT_EQ (this->server.connections (), 2u);
    }

    TEST_F (Transport, AReplyAndACloseConnectionInOneReceive)
    {
      this->server.then ([] (const Server::Received &r) {
        Octets both =
          reply (r.minor, false, r.request_id, NO_EXCEPTION, [] (Writer &w) { w.ulong (1); });
        Octets const close = bodiless (r.minor, CLOSE_CONNECTION);
        both.insert (both.end (), close.begin (), close.end ());
        return one_send (both);
      });
      this->server.otherwise (answer_long (2));
      EXPECT_EQ (this->call_long (this->target ()), 1);
      EXPECT_EQ (this->call_long (this->target ()), 2);
      EXPECT_EQ (this->server.connections (), 2u);
      EXPECT_EQ (this->server.requests ().size (), 2u);
    }
  }
}
