// Decoding replies: values in both byte orders and every version, alignment relative to
// the message start, fragments, exceptions, forwards, and every kind of broken reply.
#include "GiopTestSupport.h"

namespace giop_test
{
  namespace
  {
    // The negative long and short show up a lost sign, and the octets of the long long all differ,
    // so a value read in the wrong byte order cannot come out equal by chance.
    const CORBA::Long a_long = -123456789;
    const CORBA::LongLong a_longlong = 0x0102030405060708LL;
    const CORBA::Short a_short = -2;
    // Ten characters and the closing NUL make 11 octets on the wire. With the long (4) and the
    // string's length (4) before them, the long long would start 19 octets into the body, an odd
    // place, so the reader has to skip padding to reach it.
    const char a_string[] = "fault text";

    /// Out values read from a reply: a long, a string, a long long and a short.
    struct Four_Values
    {
      Out<CORBA::Long> l;
      String_Out s;
      Out<CORBA::LongLong> ll;
      Out<CORBA::Short> sh;
      // The order here is the order on the wire and must stay the same as in write(). The pointers
      // lead into this object, so it has to stay in place until the call that fills it has
      // returned.
      std::vector<TAO::Argument *> args () { return { &this->l, &this->s, &this->ll, &this->sh }; }
      void write (Writer &w) const
      {
        // The casts to unsigned keep the bit pattern: the short -2 travels as 0xfffe and must come
        // back as -2. Adding a value here means adding it to args() and check() as well.
        w.ulong (std::uint32_t (a_long))
          .string (a_string)
          .ulonglong (std::uint64_t (a_longlong))
          .ushort (std::uint16_t (a_short));
      }
      void check () const
      {
        EXPECT_EQ (this->l.value, a_long);
        EXPECT_STREQ (this->s.value.in (), a_string);
        EXPECT_EQ (this->ll.value, a_longlong);
        EXPECT_EQ (this->sh.value, a_short);
      }
    };

    // ------------------------------------------------------------------ values

    struct Value_Case
    {
      std::uint8_t minor;
      bool big_endian;
      bool longlong_first; // the body starts with a value aligned on 8
    };

    // GoogleTest finds PrintTo by argument-dependent lookup and uses it to name the parameter in a
    // failure; without it the struct would be shown as raw bytes.
    void PrintTo (const Value_Case &c, std::ostream *os)
    {
      *os << "1." << int (c.minor) << (c.big_endian ? " big" : " little")
          << (c.longlong_first ? " long long first" : "");
    }

    // Joins the fixture with its server and client to the parameter, so that a TEST_P body can use
    // both this->server and GetParam ().
    class Reply_Values : public Transport, public ::testing::WithParamInterface<Value_Case>
    {
    };

    TEST_P (Reply_Values, AreReadInTheSendersByteOrderAndAlignment)
    {
      // A copy, which the handler captures by value in its turn: the answer is made on the
      // server's thread and should not lean on this function's variables.
      Value_Case const c = GetParam ();
      this->server.otherwise ([c] (const Server::Received &r) {
        Server::Answer a;
        a.writes.push_back (
          reply (r.minor, c.big_endian, r.request_id, NO_EXCEPTION, [c] (Writer &w) {
            // The extra value goes before the four others here, and its argument goes to the front
            // of args below. The two conditions must agree, or each value would be read from its
            // neighbour's octets.
            if (c.longlong_first)
              w.ulonglong (std::uint64_t (a_longlong));
            Four_Values ().write (w);
          }));
        return a;
      });
      Four_Values v;
      Out<CORBA::LongLong> first;
      std::vector<TAO::Argument *> args = v.args ();
      if (c.longlong_first)
        args.insert (args.begin (), &first);
      EXPECT_EQ (this->call (this->target (c.minor), args), TAO::giop::Outcome::completed);
      v.check ();
      if (c.longlong_first)
        {
          EXPECT_EQ (first.value, a_longlong);
        }
    }

    std::vector<Value_Case> value_cases ()
    {
      // Three versions, two byte orders and two ways to start the body give 12 cases.
      std::vector<Value_Case> out;
      for (std::uint8_t minor : { 0, 1, 2 })
        for (bool big : { false, true })
          for (bool first : { false, true })
            out.push_back ({ minor, big, first });
      return out;
    }

    INSTANTIATE_TEST_SUITE_P (Table, Reply_Values, ::testing::ValuesIn (value_cases ()),
                              [] (const ::testing::TestParamInfo<Value_Case> &i) {
                                // Test names may hold only letters, digits and underscores and
                                // must be unique, so each of the three fields adds its part, as in
                                // v1_2_big_longlong_first.
                                return "v1_" + std::to_string (i.param.minor)
                                       + (i.param.big_endian ? "_big" : "_little")
                                       + (i.param.longlong_first ? "_longlong_first"
                                                                 : "_long_first");
                              });

    // Replies spelled out octet by octet, so that the decoder is checked against fixed octets and
    // not against what Writer produces. A mistake shared by Writer and the decoder would go unseen
    // in the tests that use both.
    struct Literal_Case
    {
      const char *name;
      std::uint8_t minor;
      Octets octets; // request id 1
      CORBA::LongLong expected;
      // Picks the type of the out argument. Both kinds are compared through expected, which is
      // wide enough for either.
      bool longlong; // the value is a long long, else a long
    };

    void PrintTo (const Literal_Case &c, std::ostream *os)
    {
      *os << c.name;
    }

    class Literal_Replies : public Transport, public ::testing::WithParamInterface<Literal_Case>
    {
    };

    TEST_P (Literal_Replies, Decode)
    {
      // The octets carry request id 1 whatever the request says, so a case can make just one call,
      // the first of its client; a later call would have another id and be refused as a mismatch.
      const Literal_Case &c = GetParam ();
      Octets const octets = c.octets;
      this->server.otherwise ([octets] (const Server::Received &) {
        Server::Answer a;
        a.writes.push_back (octets);
        return a;
      });
      if (c.longlong)
        {
          Out<CORBA::LongLong> v;
          this->call (this->target (c.minor), { &v });
          EXPECT_EQ (v.value, c.expected);
        }
      else
        {
          Out<CORBA::Long> v;
          this->call (this->target (c.minor), { &v });
          EXPECT_EQ (v.value, c.expected);
        }
    }

    // The size in each header counts what follows the first 12 octets. In the padded case the
    // context ends at 12 + 5 * 4 + 3 = 35, the value stands at 40 to 44, and the size is 44 - 12 =
    // 32. In the 1.0 case the contexts come before the request id, and the message ends at 48, so
    // the size is 36. The lowest long is written as -2147483647 - 1 because 2147483648 does not
    // fit an int before the minus is applied.
    INSTANTIATE_TEST_SUITE_P (
      Table, Literal_Replies,
      ::testing::Values (
        // GIOP 1.2 big-endian: the body starts at 24, aligned on 8 already.
        Literal_Case{ "v1_2_big_endian",
                      2,
                      { 'G',  'I',  'O',  'P', 1, 2, 0x00, 1, 0, 0, 0, 16, 0, 0, 0, 1, // request id
                        0,    0,    0,    0, // NO_EXCEPTION
                        0,    0,    0,    0, // no service context
                        0xff, 0xff, 0xff, 0xfe },
                      -2,
                      false },
        // GIOP 1.2 big-endian with an odd-length service context: body padded to 40.
        Literal_Case{
          "v1_2_big_endian_padded_body",
          2,
          { 'G',  'I', 'O', 'P', 1, 2, 0x00, 1, 0, 0, 0, 32, 0, 0, 0,   1,   0,   0,
            0,    0,   0,   0,   0, 1, 0,    0, 0, 9, 0, 0,  0, 3, 'x', 'y', 'z', // ends at 35
            0,    0,   0,   0,   0,                                               // to 40
            0x80, 0,   0,   0 },
          -2147483647 - 1,
          false },
        // GIOP 1.0 little-endian: a one-octet service context leaves the header
        // ending at 36; the long long that starts the body is aligned at 40.
        Literal_Case{ "v1_0_little_endian_odd_context",
                      0,
                      { 'G', 'I', 'O', 'P', 1, 0, 0x01, 1, 36, 0, 0, 0,    1,
                        0,   0,   0,   5,   0, 0, 0,    1, 0,  0, 0, 0xaa, // one context
                        0,   0,   0,                                       // align
                        1,   0,   0,   0,                                  // request id
                        0,   0,   0,   0,                                  // NO_EXCEPTION
                        0,   0,   0,   0,                                  // align to 8
                        8,   7,   6,   5,   4, 3, 2,    1 },
                      0x0102030405060708LL,
                      true },
        // GIOP 1.1 big-endian: a long straight after the header.
        Literal_Case{ "v1_1_big_endian",
                      1,
                      { 'G', 'I', 'O', 'P', 1, 1, 0x00, 1, 0, 0, 0,    16,   0,    0,
                        0,   0,   0,   0,   0, 1, 0,    0, 0, 0, 0x12, 0x34, 0x56, 0x78 },
                      0x12345678,
                      false }),
      [] (const ::testing::TestParamInfo<Literal_Case> &i) { return std::string (i.param.name); });

    // ------------------------------------------------------------------ fragments

    struct Fragment_Case
    {
      // 1 or 2 in the table: GIOP 1.0 has no Fragment message.
      std::uint8_t minor;
      bool big_endian;
      // Counted from the end of the 12-octet message header, so the shares cut through the reply
      // header as well as the values. A share of 5 in version 1.2 ends one octet into the reply
      // status, after the 4 of the request id.
      std::vector<size_t> shares; // body octets of the Reply and each Fragment but the last
      // Independent of shares: a write may end inside a message header or run across two messages,
      // so the client cannot take the end of a read for the end of a fragment.
      std::vector<size_t> writes; // how the octets are cut on the wire
    };

    void PrintTo (const Fragment_Case &c, std::ostream *os)
    {
      *os << "1." << int (c.minor) << (c.big_endian ? " big" : " little") << ", shares";
      for (size_t n : c.shares)
        *os << ' ' << n;
      *os << ", writes";
      for (size_t n : c.writes)
        *os << ' ' << n;
    }

    class Fragments : public Transport, public ::testing::WithParamInterface<Fragment_Case>
    {
    };

    TEST_P (Fragments, AreReassembledIntoTheReply)
    {
      Fragment_Case const c = GetParam ();
      // Set with otherwise, not then, so the handler serves both calls below and the second reply
      // comes in fragments too.
      this->server.otherwise ([c] (const Server::Received &r) {
        Octets const whole = reply (r.minor, c.big_endian, r.request_id, NO_EXCEPTION,
                                    [] (Writer &w) { Four_Values ().write (w); });
        Server::Answer a;
        a.writes = pieces (fragmented (whole, r.request_id, c.shares), c.writes);
        a.pause = std::chrono::milliseconds (1);
        return a;
      });
      Four_Values v;
      EXPECT_EQ (this->call (this->target (c.minor), v.args ()), TAO::giop::Outcome::completed);
      v.check ();
      // The connection is whole again: it carries the next call.
      Four_Values again;
      this->call (this->target (c.minor), again.args ());
      again.check ();
      // Octets left unread from the first reply would be taken for the start of the second. The
      // single connection shows that the client did not get round this by opening a new one.
      EXPECT_EQ (this->server.connections (), 1u);
    }

    std::vector<Fragment_Case> fragment_cases ()
    {
      // Four ways to cut, in two versions and two byte orders, give 16 cases. The shares 1 and 3
      // split the first four octets of the reply header over two messages, the 0 makes a fragment
      // that adds nothing to the body, and the run of ones asks for many tiny appends. The reader
      // must neither stop at an empty fragment nor expect a value to lie within one.
      std::vector<Fragment_Case> out;
      for (std::uint8_t minor : { 1, 2 })
        for (bool big : { false, true })
          {
            out.push_back ({ minor, big, { 5 }, {} });
            out.push_back ({ minor, big, { 1, 3, 7 }, { 1, 1, 1, 5, 13 } });
            out.push_back ({ minor, big, { 24, 0, 9, 2 }, { 11, 3 } });
            out.push_back ({ minor, big, { 13, 1, 1, 1, 1, 1, 1 }, { 7, 7, 7, 7, 7, 7, 7 } });
          }
      return out;
    }

    INSTANTIATE_TEST_SUITE_P (Table, Fragments, ::testing::ValuesIn (fragment_cases ()));

    TEST_F (Transport, LargeRepliesArriveWholeAndTheConnectionCarriesOn)
    {
      // Sizes around the buffer's first allocation and its growth steps, cut on the wire
      // at odd places.
      const std::vector<size_t> sizes = { 10, 4070, 70001, 900000, 3 };
      // Each handler answers one call, in the order they were queued, so this loop and the loop of
      // calls below must walk the same list. The 3 at the end follows the largest reply, to show
      // that a buffer grown for 900000 octets leaves nothing behind in a small one. 900000 also
      // has to stay below the client's reply limit, which two parts of 600 KiB exceed among the
      // broken replies.
      for (size_t n : sizes)
        this->server.then ([n] (const Server::Received &r) {
          Server::Answer a;
          Octets body (n);
          // 7 and 256 have no common factor, so the pattern repeats only after 256 octets: 1, 8,
          // 15 and so on. Octets that are lost, doubled or moved by anything but a multiple of 256
          // no longer match.
          for (size_t i = 0; i < n; ++i)
            body[i] = std::uint8_t (i * 7 + 1);
          a.writes = pieces (reply (r.minor, true, r.request_id, NO_EXCEPTION,
                                    [&] (Writer &w) { w.ulong (std::uint32_t (n)).raw (body); }),
                             { 5, 4099, 65537 });
          return a;
        });
      for (size_t n : sizes)
        {
          Octets_Out out;
          this->call (this->target (), { &out });
          // An ASSERT, not an EXPECT: the loop below indexes up to n and would run past the end of
          // a shorter value.
          ASSERT_EQ (out.value.size (), n);
          // Gathers the comparison into one flag, so a damaged reply gives one failure with its
          // size and not up to 900000 of them.
          bool same = true;
          for (size_t i = 0; i < n; ++i)
            same = same && out.value[i] == std::uint8_t (i * 7 + 1);
          EXPECT_TRUE (same) << n;
        }
      EXPECT_EQ (this->server.connections (), 1u);
    }

    // ------------------------------------------------------------------ system exceptions

    struct Exception_Case
    {
      const char *name;
      std::uint8_t minor;
      bool big_endian;
      // What the server puts on the wire. It differs from raised_id just where the client has no
      // exception class for the id: the vendor's id is raised as UNKNOWN, yet keeps its minor code
      // 7 and its COMPLETED_MAYBE.
      const char *sent_id;
      // Passed through unchanged. OMGVMCID fills the upper 20 bits and the standard's own code the
      // lower 12, while 0x12345678 and 0 show that codes outside that range are not altered
      // either.
      CORBA::ULong minor_code;
      CORBA::CompletionStatus completed;
      const char *raised_id;
    };

    void PrintTo (const Exception_Case &c, std::ostream *os)
    {
      *os << c.name;
    }

    class System_Exceptions : public Transport, public ::testing::WithParamInterface<Exception_Case>
    {
    };

    TEST_P (System_Exceptions, AreRaisedAsTheServerSentThem)
    {
      const Exception_Case &c = GetParam ();
      // Serves the first call alone; the call after the exception falls to the otherwise handler
      // and gets 42.
      this->server.then ([c] (const Server::Received &r) {
        Server::Answer a;
        a.writes.push_back (system_exception_reply (r.minor, c.big_endian, r.request_id, c.sent_id,
                                                    c.minor_code, std::uint32_t (c.completed)));
        return a;
      });
      this->server.otherwise (answer_long (42));
      Out<CORBA::Long> result;
      // The call is wrapped in a lambda so that it runs inside the helper, which has to catch what
      // it throws and compare id, minor code and completion.
      expect_system_exception ([&] { this->call (this->target (c.minor), { &result }); },
                               c.raised_id, c.minor_code, c.completed);
      // An exception reply is a whole message: the connection carries on.
      EXPECT_EQ (this->call_long (this->target (c.minor)), 42);
      EXPECT_EQ (this->server.connections (), 1u);
    }

    INSTANTIATE_TEST_SUITE_P (
      Table, System_Exceptions,
      ::testing::Values (
        Exception_Case{ "transient_v1_2_big", 2, true, "IDL:omg.org/CORBA/TRANSIENT:1.0",
                        CORBA::OMGVMCID | 2, CORBA::COMPLETED_NO,
                        "IDL:omg.org/CORBA/TRANSIENT:1.0" },
        Exception_Case{ "object_not_exist_v1_0", 0, false, "IDL:omg.org/CORBA/OBJECT_NOT_EXIST:1.0",
                        CORBA::OMGVMCID | 1, CORBA::COMPLETED_YES,
                        "IDL:omg.org/CORBA/OBJECT_NOT_EXIST:1.0" },
        Exception_Case{ "bad_param_v1_1_big", 1, true, "IDL:omg.org/CORBA/BAD_PARAM:1.0",
                        0x12345678, CORBA::COMPLETED_MAYBE, "IDL:omg.org/CORBA/BAD_PARAM:1.0" },
        Exception_Case{ "no_permission_v1_2", 2, false, "IDL:omg.org/CORBA/NO_PERMISSION:1.0", 0,
                        CORBA::COMPLETED_YES, "IDL:omg.org/CORBA/NO_PERMISSION:1.0" },
        Exception_Case{ "unknown_id_v1_2_big", 2, true, "IDL:acme.com/Vendor/Special:1.0", 7,
                        CORBA::COMPLETED_MAYBE, "IDL:omg.org/CORBA/UNKNOWN:1.0" }),
      [] (const ::testing::TestParamInfo<Exception_Case> &i) {
        return std::string (i.param.name);
      });

    // ------------------------------------------------------------------ forwards

    struct Forward_Case
    {
      const char *name;
      std::uint8_t minor;
      bool big_endian;
      // LOCATION_FORWARD_PERM is paired with minor 2 alone, as version 1.1 refuses it; see
      // forward_perm_in_1_1 among the broken replies.
      std::uint32_t status;
      bool permanent;
    };

    void PrintTo (const Forward_Case &c, std::ostream *os)
    {
      *os << c.name;
    }

    class Forwards : public Transport, public ::testing::WithParamInterface<Forward_Case>
    {
    };

    TEST_P (Forwards, HandTheBodyToTheHandler)
    {
      const Forward_Case &c = GetParam ();
      // The body is the start of an object reference: a type id and a count of 3 profiles, with no
      // profile after it. The handler therefore has nothing to read beyond the count.
      this->server.otherwise ([c] (const Server::Received &r) {
        Server::Answer a;
        a.writes.push_back (reply (r.minor, c.big_endian, r.request_id, c.status, [] (Writer &w) {
          w.string ("IDL:Tovufm/AlarmConsumer:1.0").ulong (3);
        }));
        return a;
      });
      Out<CORBA::Long> result;
      EXPECT_EQ (this->call (this->target (c.minor), { &result }), TAO::giop::Outcome::forwarded);
      // The server forwards each request it gets, so a client that followed the forward by itself
      // would come back here and count more than one. The call hands over the body once and
      // returns forwarded, leaving the next step to its caller.
      EXPECT_EQ (this->forward.calls, 1);
      EXPECT_EQ (this->forward.permanent, c.permanent);
      EXPECT_STREQ (this->forward.type_id.in (), "IDL:Tovufm/AlarmConsumer:1.0");
      EXPECT_EQ (this->forward.profiles, 3u);
    }

    INSTANTIATE_TEST_SUITE_P (
      Table, Forwards,
      ::testing::Values (Forward_Case{ "v1_0", 0, false, LOCATION_FORWARD, false },
                         Forward_Case{ "v1_1_big", 1, true, LOCATION_FORWARD, false },
                         Forward_Case{ "v1_2", 2, false, LOCATION_FORWARD, false },
                         Forward_Case{ "v1_2_perm_big", 2, true, LOCATION_FORWARD_PERM, true }),
      [] (const ::testing::TestParamInfo<Forward_Case> &i) { return std::string (i.param.name); });

    // ------------------------------------------------------------------ broken replies

    struct Broken_Case
    {
      const char *name;
      // The reply may claim another version, which is what some of the cases are about.
      std::uint8_t minor; // of the request
      std::function<Server::Answer (const Server::Received &)> answer;
      const char *raised_id;
      CORBA::ULong minor_code;
      // COMPLETED_YES where the status says that the operation ran (a result that cannot be read,
      // a user exception), COMPLETED_NO where the server did not carry it out (MessageError, an
      // addressing mode asked for), COMPLETED_MAYBE for the others.
      CORBA::CompletionStatus completed;
      // True where the reply was read whole, belongs to the request and has a status the client
      // knows, and just its content cannot be used. In the other cases the client gives up the
      // connection, as the octets that follow may not start a message.
      bool connection_kept; // the next call goes on the same connection
    };

    Server::Answer send (Octets o, bool close = false)
    {
      Server::Answer a;
      a.writes.push_back (std::move (o));
      a.close = close;
      return a;
    }

    Octets good (const Server::Received &r)
    {
      return reply (r.minor, false, r.request_id, NO_EXCEPTION, [] (Writer &w) { w.ulong (42); });
    }

    // The offsets used with this lie in the 12-octet message header: 0 to 3 hold the magic, 4 the
    // major and 5 the minor version, 6 the flags, 7 the message type. The size at 8 to 11 stays
    // right, so the one octet is the only thing wrong.
    Octets patched (Octets o, size_t at, std::uint8_t value)
    {
      o[at] = value;
      return o;
    }

    /// A message header of @a type that announces @a body_size octets, and nothing more.
    Octets announcing (std::uint8_t minor, std::uint8_t type, std::uint32_t body_size,
                       std::uint8_t flags = 0)
    {
      Writer w (false);
      w.header (minor, type, flags);
      Octets o = w.finish ();
      // Overwrites the size in the finished message, lowest octet first to match the little-endian
      // Writer: 600 * 1024 = 0x00096000 becomes 00 60 09 00.
      for (int i = 0; i < 4; ++i)
        o[8 + i] = std::uint8_t (body_size >> (8 * i));
      return o;
    }

    // The table uses MARSHAL for messages whose content cannot be decoded or used, COMM_FAILURE
    // for a conversation gone wrong (an unexpected message, a wrong request id or fragment, a
    // close), and IMP_LIMIT for replies that are too large.
    const char *const MARSHAL_ID = "IDL:omg.org/CORBA/MARSHAL:1.0";
    const char *const COMM_FAILURE_ID = "IDL:omg.org/CORBA/COMM_FAILURE:1.0";
    namespace m = TAO::giop::minor;

    std::vector<Broken_Case> broken_cases ()
    {
      using R = const Server::Received &;
      // Each case differs from a usable reply in one respect, so that its minor code points at one
      // check. In 1.0 octet 6 is a boolean for the byte order, so 3 is refused there, while later
      // versions read it as bits. A MessageError is accepted in an older version than the
      // request's, but a Reply is not.
      return {
        { "bad_magic", 2, [] (R r) { return send (patched (good (r), 3, 'X')); }, MARSHAL_ID,
          m::bad_magic, CORBA::COMPLETED_MAYBE, false },
        { "major_version_2", 2, [] (R r) { return send (patched (good (r), 4, 2)); }, MARSHAL_ID,
          m::bad_version, CORBA::COMPLETED_MAYBE, false },
        { "minor_version_3", 2, [] (R r) { return send (patched (good (r), 5, 3)); }, MARSHAL_ID,
          m::bad_version, CORBA::COMPLETED_MAYBE, false },
        { "reply_in_another_version", 2,
          [] (R r) {
            return send (
              reply (1, false, r.request_id, NO_EXCEPTION, [] (Writer &w) { w.ulong (42); }));
          },
          MARSHAL_ID, m::bad_version, CORBA::COMPLETED_MAYBE, false },
        { "flags_not_a_boolean_in_1_0", 0, [] (R r) { return send (patched (good (r), 6, 3)); },
          MARSHAL_ID, m::bad_flags, CORBA::COMPLETED_MAYBE, false },
        { "unknown_message_type", 2, [] (R r) { return send (patched (good (r), 7, 9)); },
          COMM_FAILURE_ID, m::unexpected_message, CORBA::COMPLETED_MAYBE, false },
        { "fragment_type_in_1_0", 0, [] (R r) { return send (patched (good (r), 7, FRAGMENT)); },
          COMM_FAILURE_ID, m::unexpected_message, CORBA::COMPLETED_MAYBE, false },
        { "locate_reply", 2, [] (R) { return send (bodiless (2, LOCATE_REPLY)); }, COMM_FAILURE_ID,
          m::unexpected_message, CORBA::COMPLETED_MAYBE, false },
        { "fragment_continuing_nothing", 2,
          [] (R r) { return send (patched (good (r), 7, FRAGMENT)); }, COMM_FAILURE_ID,
          m::bad_fragment, CORBA::COMPLETED_MAYBE, false },
        { "message_error", 2, [] (R) { return send (bodiless (2, MESSAGE_ERROR)); },
          COMM_FAILURE_ID, m::message_error, CORBA::COMPLETED_NO, false },
        { "message_error_of_older_version", 2,
          [] (R) { return send (bodiless (0, MESSAGE_ERROR)); }, COMM_FAILURE_ID, m::message_error,
          CORBA::COMPLETED_NO, false },
        { "reply_header_truncated", 2,
          [] (R r) {
            // Four octets follow the message header: the request id is there, the status and the
            // context list are not. The size is honest, so the client must notice the end of the
            // message and not wait for more.
            Writer w (false);
            w.header (2, REPLY).ulong (r.request_id);
            return send (w.finish ());
          },
          MARSHAL_ID, m::bad_reply_header, CORBA::COMPLETED_MAYBE, false },
        { "service_context_count_beyond_message", 0,
          [] (R r) {
            // In 1.0 the context count comes first. It claims 0x10000000 contexts with 8 octets
            // left in the message, where a single context needs at least 8 for its id and length.
            Writer w (true);
            w.header (0, REPLY).ulong (0x10000000).ulong (r.request_id).ulong (0);
            return send (w.finish ());
          },
          MARSHAL_ID, m::bad_reply_header, CORBA::COMPLETED_MAYBE, false },
        { "service_context_longer_than_message", 1,
          [] (R r) {
            // One context, id 1, that claims 1000 octets while 8 are left. Skipping by the length
            // without comparing it with the message would leave the buffer.
            Writer w (false);
            w.header (1, REPLY).ulong (1).ulong (1).ulong (1000).ulong (r.request_id).ulong (0);
            return send (w.finish ());
          },
          MARSHAL_ID, m::bad_reply_header, CORBA::COMPLETED_MAYBE, false },
        { "reply_to_another_request", 2,
          [] (R r) {
            return send (
              reply (2, false, r.request_id + 1, NO_EXCEPTION, [] (Writer &w) { w.ulong (7); }));
          },
          COMM_FAILURE_ID, m::request_id_mismatch, CORBA::COMPLETED_MAYBE, false },
        { "reply_to_another_request_v1_0_big", 0,
          [] (R r) {
            // Changes the highest octet of the id alone: 1 becomes 0x01000001, which reads the
            // same in both byte orders. It is told apart only if all four octets are compared.
            return send (reply (0, true, r.request_id ^ 0x01000000u, NO_EXCEPTION,
                                [] (Writer &w) { w.ulong (7); }));
          },
          COMM_FAILURE_ID, m::request_id_mismatch, CORBA::COMPLETED_MAYBE, false },
        { "unknown_reply_status", 2,
          [] (R r) { return send (reply (2, false, r.request_id, 9, nullptr)); }, MARSHAL_ID,
          m::unknown_reply_status, CORBA::COMPLETED_MAYBE, false },
        { "forward_perm_in_1_1", 1,
          [] (R r) {
            return send (reply (1, false, r.request_id, LOCATION_FORWARD_PERM, nullptr));
          },
          MARSHAL_ID, m::unknown_reply_status, CORBA::COMPLETED_MAYBE, false },
        { "needs_addressing_mode", 2,
          [] (R r) {
            // A well-formed reply asking for the request to be sent again with another form of
            // address. The operation has not run, hence COMPLETED_NO, and the connection stays
            // usable.
            return send (reply (2, false, r.request_id, NEEDS_ADDRESSING_MODE,
                                [] (Writer &w) { w.ushort (1); }));
          },
          MARSHAL_ID, m::addressing_mode, CORBA::COMPLETED_NO, true },
        { "user_exception", 2,
          [] (R r) {
            // The call names no user exceptions it expects, so a well-formed one is raised as
            // UNKNOWN. It does prove that the operation ran, hence COMPLETED_YES.
            return send (reply (2, true, r.request_id, USER_EXCEPTION,
                                [] (Writer &w) { w.string ("IDL:acme/Oops:1.0"); }));
          },
          "IDL:omg.org/CORBA/UNKNOWN:1.0", m::unlisted_user_exception, CORBA::COMPLETED_YES, true },
        { "body_shorter_than_the_result", 2,
          [] (R r) {
            // Two octets where the long needs four. The status has already said that the operation
            // succeeded, so failing to read the result does not change COMPLETED_YES.
            return send (
              reply (2, false, r.request_id, NO_EXCEPTION, [] (Writer &w) { w.ushort (1); }));
          },
          MARSHAL_ID, m::bad_reply_body, CORBA::COMPLETED_YES, true },
        { "empty_body", 0,
          [] (R r) { return send (reply (0, false, r.request_id, NO_EXCEPTION, nullptr)); },
          MARSHAL_ID, m::bad_reply_body, CORBA::COMPLETED_YES, true },
        { "exception_without_minor", 2,
          [] (R r) {
            return send (reply (2, false, r.request_id, SYSTEM_EXCEPTION,
                                [] (Writer &w) { w.string ("IDL:omg.org/CORBA/TRANSIENT:1.0"); }));
          },
          MARSHAL_ID, m::bad_exception_body, CORBA::COMPLETED_MAYBE, true },
        { "exception_completion_out_of_range", 1,
          [] (R r) {
            // Completion values run from 0 to 2, so 3 is the first one out of range; the id and
            // the minor code before it are good.
            return send (system_exception_reply (1, true, r.request_id,
                                                 "IDL:omg.org/CORBA/TRANSIENT:1.0", 1, 3));
          },
          MARSHAL_ID, m::bad_exception_body, CORBA::COMPLETED_MAYBE, true },
        { "exception_id_longer_than_body", 2,
          [] (R r) {
            return send (reply (2, false, r.request_id, SYSTEM_EXCEPTION, [] (Writer &w) {
              w.ulong (0x7fffffff).raw (std::string ("IDL:"));
            }));
          },
          MARSHAL_ID, m::bad_exception_body, CORBA::COMPLETED_MAYBE, true },
        { "reply_above_the_limit", 2,
          [] (R) { return send (announcing (2, REPLY, 2 * 1024 * 1024)); },
          "IDL:omg.org/CORBA/IMP_LIMIT:1.0", m::reply_too_large, CORBA::COMPLETED_MAYBE, false },
        { "reply_size_at_ulong_max", 1,
          [] (R) { return send (announcing (1, REPLY, 0xffffffffu)); },
          "IDL:omg.org/CORBA/IMP_LIMIT:1.0", m::reply_too_large, CORBA::COMPLETED_MAYBE, false },
        { "fragments_above_the_limit", 2,
          [] (R r) {
            // 600 KiB are accepted by themselves; with the next 600 KiB the total is 1228800
            // octets and passes the limit. The limit thus has to hold for the sum of the parts and
            // not for each message.
            Octets first = reply (2, false, r.request_id, NO_EXCEPTION,
                                  [] (Writer &w) { w.raw (Octets (600 * 1024, 1)); });
            // Bit 1 of the flags says that more fragments follow. Setting it with |= keeps bit 0,
            // the byte order.
            first[6] |= 0x02;
            // Only the header of the second part is sent, so the client must refuse it on the
            // announced size, before any of its body arrives.
            Octets next = announcing (2, FRAGMENT, 600 * 1024);
            first.insert (first.end (), next.begin (), next.end ());
            return send (first);
          },
          "IDL:omg.org/CORBA/IMP_LIMIT:1.0", m::reply_too_large, CORBA::COMPLETED_MAYBE, false },
        { "fragment_of_another_request", 2,
          [] (R r) {
            // In 1.2 each Fragment carries a request id of its own. The Reply keeps the right one
            // here and just the continuation names another request.
            Octets whole = good (r);
            return send (fragmented (whole, r.request_id + 1, { 4 }));
          },
          COMM_FAILURE_ID, m::request_id_mismatch, CORBA::COMPLETED_MAYBE, false },
        { "fragment_in_the_other_byte_order", 1,
          [] (R r) {
            Octets f = fragmented (good (r), r.request_id, { 4 });
            // The first message is its 12-octet header and 4 octets of content, so the second
            // starts at 16 and its flags are at 22. A size of 12, sent as 0c 00 00 00, would now
            // read as 0x0c000000, far above the limit. As bad_fragment is expected and not
            // reply_too_large, the byte order has to be compared before the size is judged.
            size_t const second = 12 + 4;
            f[second + 6] = 0x00; // big-endian flags; its size now reads differently
            return send (f);
          },
          COMM_FAILURE_ID, m::bad_fragment, CORBA::COMPLETED_MAYBE, false },
        { "reply_where_a_fragment_belongs", 2,
          [] (R r) {
            Octets f = fragmented (good (r), r.request_id, { 8 });
            // The type octet of the second message, 7 into the header that starts at 12 + 8 = 20.
            // A Reply that has announced more fragments may be followed here by a Fragment only.
            f[12 + 8 + 7] = REPLY;
            return send (f);
          },
          COMM_FAILURE_ID, m::bad_fragment, CORBA::COMPLETED_MAYBE, false },
        { "fragment_too_short_for_its_request_id", 2,
          [] (R r) {
            Octets first = good (r);
            first[6] |= 0x02;
            // A 1.2 Fragment needs 4 octets for its request id and this one has 2. Both are really
            // sent, so the message is complete and the error comes from its size, not from a wait
            // for octets.
            Octets next = announcing (2, FRAGMENT, 2);
            next.push_back (0);
            next.push_back (0);
            first.insert (first.end (), next.begin (), next.end ());
            return send (first);
          },
          COMM_FAILURE_ID, m::bad_fragment, CORBA::COMPLETED_MAYBE, false },
        { "closed_before_the_reply", 2,
          [] (R) {
            // No octet is sent before the close, which is what sets closed_before_reply apart from
            // closed_mid_reply. In the next case 7 octets of a header are enough for the latter.
            Server::Answer a;
            a.close = true;
            return a;
          },
          COMM_FAILURE_ID, m::closed_before_reply, CORBA::COMPLETED_MAYBE, false },
        { "closed_inside_the_header", 2,
          [] (R r) {
            Octets o = good (r);
            o.resize (7);
            return send (o, true);
          },
          COMM_FAILURE_ID, m::closed_mid_reply, CORBA::COMPLETED_MAYBE, false },
        { "closed_inside_the_body", 0,
          [] (R r) {
            Octets o = good (r);
            // Leaves one of the four octets of the result, so the close falls inside a value.
            o.resize (o.size () - 3);
            return send (o, true);
          },
          COMM_FAILURE_ID, m::closed_mid_reply, CORBA::COMPLETED_MAYBE, false },
        { "closed_between_fragments", 2,
          [] (R r) {
            Octets f = fragmented (good (r), r.request_id, { 8 });
            // Cuts exactly at the end of the first message. That message is whole, but its flags
            // promise a fragment, so the close still counts as being in the middle of a reply.
            f.resize (12 + 8);
            return send (f, true);
          },
          COMM_FAILURE_ID, m::closed_mid_reply, CORBA::COMPLETED_MAYBE, false },
      };
    }

    void PrintTo (const Broken_Case &c, std::ostream *os)
    {
      *os << c.name;
    }

    class Broken_Replies : public Transport, public ::testing::WithParamInterface<Broken_Case>
    {
    };

    TEST_P (Broken_Replies, RaiseTheirSystemExceptionAndLeaveNoTrace)
    {
      const Broken_Case &c = GetParam ();
      // The broken answer goes to the first call and 42 to the next. The second call is what shows
      // whether anything of the first is left in the client.
      this->server.then (c.answer);
      this->server.otherwise (answer_long (42));
      Out<CORBA::Long> result;
      expect_system_exception ([&] { this->call (this->target (c.minor), { &result }); },
                               c.raised_id, c.minor_code, c.completed);
      // Whatever is left of the broken reply must not reach the next call.
      EXPECT_EQ (this->call_long (this->target (c.minor)), 42);
      // The server counts connections from the start of the test, so 2 means that the client
      // closed the broken one and opened another for the second call.
      EXPECT_EQ (this->server.connections (), c.connection_kept ? 1u : 2u);
    }

    INSTANTIATE_TEST_SUITE_P (Table, Broken_Replies, ::testing::ValuesIn (broken_cases ()),
                              [] (const ::testing::TestParamInfo<Broken_Case> &i) {
                                return std::string (i.param.name);
                              });

    TEST_F (Transport, ABrokenHeaderIsAnsweredWithMessageError)
    {
      // Only the first octet is wrong. The client can no longer tell where messages begin, so it
      // must answer and close, not look for the next header.
      this->server.then (
        [] (const Server::Received &r) { return send (patched (good (r), 0, 'X')); });
      this->server.otherwise (answer_long (42));
      Out<CORBA::Long> result;
      EXPECT_THROW (this->call (this->target (), { &result }), CORBA::MARSHAL);
      EXPECT_EQ (this->call_long (this->target ()), 42);
      // The courtesy message left before the connection was closed; give the server's
      // thread a moment to record it.
      for (int i = 0; i < 200 && this->server.received ().size () < 3; ++i)
        std::this_thread::sleep_for (std::chrono::milliseconds (5));
      // Three messages are waited for: the first request, the MessageError and the second request,
      // for at most 200 * 5 ms, about a second. They come over two connections, so their order in
      // the record is not relied on and the loop searches by type.
      int message_errors = 0;
      for (const Server::Received &r : this->server.received ())
        if (r.type == MESSAGE_ERROR)
          {
            ++message_errors;
            // A MessageError is a bare message header, 12 octets with no body.
            EXPECT_EQ (r.raw.size (), 12u);
            EXPECT_EQ (r.minor, 2);
            // Connections are numbered from 0, so this is the one that carried the broken reply; a
            // MessageError on the new connection would blame a good exchange.
            EXPECT_EQ (r.connection, 0u);
          }
      EXPECT_EQ (message_errors, 1);
    }
  }
}
