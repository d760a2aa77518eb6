// A scripted GIOP client sends well-formed requests in every version and byte order, and a
// table of broken ones; each gets the answer GIOP gives (a reply, a system exception
// reply, or MessageError and a close), and the server keeps serving new connections.
#include "Server_Fixture.h"
#include "ScriptedGiopClient.h"

#include <gtest/gtest.h>

#include <functional>

namespace
{
  using namespace echo_test;
  using tovufm_test::GiopWriter;
  using tovufm_test::ScriptedGiopClient;
  using Octets = GiopWriter::Octets;

  // The GIOP message type numbers, as they stand in octet 7 of the message header. Fragment, 7, is
  // the highest, which is why a table below can use 9 as an unknown type.
  const std::uint8_t request = 0, reply = 1, cancel = 2, locate = 3, locate_reply = 4,
                     close_connection = 5, message_error = 6, fragment = 7;

  class Broken_Requests : public Server_Fixture
  {
  public:
    // The base must run first, since it creates the reference from which the port and key are
    // read. Both are new for every test.
    void SetUp () override
    {
      Server_Fixture::SetUp ();
      this->port = port_of (this->echo.in ());
      this->key = key_of (this->echo.in ());
    }

    /// "add" (a, b) in GIOP 1.@a minor.
    Octets add_request (std::uint8_t minor, bool le, std::uint32_t id, std::int32_t a,
                        std::int32_t b, const std::string &op = "add", bool response = true)
    {
      GiopWriter w (minor, request, le);
      if (minor >= 2)
        w.request_header_1_2 (id, response, this->key, op);
      else
        w.request_header_1_0 (id, response, this->key, op);
      return w.ulong_ (static_cast<std::uint32_t> (a))
        .ulong_ (static_cast<std::uint32_t> (b))
        .finish ();
    }

    static std::int32_t body_long (const ScriptedGiopClient::Message &m)
    {
      std::size_t at = (m.body_offset + 3) & ~std::size_t (3);
      if (at + 4 > m.raw.size ())
        return -1;
      const std::uint8_t *p = &m.raw[at];
      std::uint32_t v = m.little_endian
                          ? std::uint32_t (p[0]) | std::uint32_t (p[1]) << 8
                              | std::uint32_t (p[2]) << 16 | std::uint32_t (p[3]) << 24
                          : std::uint32_t (p[3]) | std::uint32_t (p[2]) << 8
                              | std::uint32_t (p[1]) << 16 | std::uint32_t (p[0]) << 24;
      return static_cast<std::int32_t> (v);
    }

    // Opens a new connection, so it shows that the server as a whole survived what an earlier
    // connection sent. A failed ASSERT leaves just this helper, and the calling test carries on,
    // marked as failed.
    void expect_still_serving ()
    {
      ScriptedGiopClient c (this->port);
      ASSERT_TRUE (c.send (this->add_request (2, true, 99, 1, 2)));
      ScriptedGiopClient::Message m;
      ASSERT_EQ (c.read (m), ScriptedGiopClient::Outcome::message);
      EXPECT_EQ (m.status, 0u);
      EXPECT_EQ (body_long (m), 3);
    }

    unsigned short port = 0;
    std::string key;
  };

  TEST_F (Broken_Requests, EveryVersionAndByteOrderIsServed)
  {
    // Six connections, one for each pairing of version and byte order. The request id varies with
    // the version (7, 8, 9), so the id check also catches a reply that carries a fixed id.
    for (std::uint8_t minor : { 0, 1, 2 })
      for (bool le : { true, false })
        {
          ScriptedGiopClient c (this->port);
          ASSERT_TRUE (c.send (this->add_request (minor, le, 7 + minor, 40, 2)));
          ScriptedGiopClient::Message m;
          ASSERT_EQ (c.read (m), ScriptedGiopClient::Outcome::message);
          EXPECT_EQ (m.type, reply);
          EXPECT_EQ (m.minor, minor);
          EXPECT_EQ (m.request_id, 7u + minor);
          EXPECT_EQ (m.status, 0u) << "1." << int (minor) << (le ? " LE" : " BE");
          EXPECT_EQ (body_long (m), 42);
        }
  }

  TEST_F (Broken_Requests, ReplyOctetsAreExactlyThoseOfGiop)
  {
    // A big-endian GIOP 1.0 request and a little-endian 1.2 one: the replies are in this
    // machine's order (little-endian here) and the request's version.
    ASSERT_EQ (ACE_CDR_BYTE_ORDER, 1);
    const Octets reply_1_0 = { 'G',  'I',  'O', 'P', 1, 0,
                               1,    1,    16,  0,   0, 0, // Reply, 16 octets of body
                               0,    0,    0,   0,         // no service context
                               0x34, 0x12, 0,   0,         // request id 0x1234
                               0,    0,    0,   0,         // NO_EXCEPTION
                               0xd2, 0x04, 0,   0 };       // the result, 1234
    const Octets reply_1_2 = { 'G',  'I',  'O', 'P', 1,    2,    1, 1,
                               16,   0,    0,   0,   0x35, 0x12, 0, 0, // request id first in 1.2
                               0,    0,    0,   0,                     // NO_EXCEPTION
                               0,    0,    0,   0, // no service context; body on 8
                               0xd2, 0x04, 0,   0 };
    ScriptedGiopClient c (this->port);
    ScriptedGiopClient::Message m;
    ASSERT_TRUE (c.send (this->add_request (0, false, 0x1234, 1000, 234)));
    ASSERT_EQ (c.read (m), ScriptedGiopClient::Outcome::message);
    EXPECT_EQ (m.raw, reply_1_0);
    ASSERT_TRUE (c.send (this->add_request (2, true, 0x1235, 1000, 234)));
    ASSERT_EQ (c.read (m), ScriptedGiopClient::Outcome::message);
    EXPECT_EQ (m.raw, reply_1_2);
  }

  TEST_F (Broken_Requests, ARequestCutAtEveryOctetIsReassembled)
  {
    // Cut into a first message and one Fragment at every octet after the GIOP header:
    // inside the request id, the target, the operation, the padding before the body, a
    // value. The values align as in the whole message wherever the cut falls.
    ScriptedGiopClient c (this->port);
    for (std::uint8_t minor : { 1, 2 })
      for (bool le : { true, false })
        {
          std::uint32_t const id = 40 + minor * 2 + (le ? 1 : 0);
          Octets const whole = this->add_request (minor, le, id, 1000, 234);
          for (std::size_t cut = 12; cut != whole.size (); ++cut)
            {
              SCOPED_TRACE ("1." + std::to_string (minor) + (le ? " LE" : " BE") + ", cut at "
                            + std::to_string (cut));
              GiopWriter head (minor, request, le, 0x02);
              head.octets (Octets (whole.begin () + 12, whole.begin () + cut));
              GiopWriter tail (minor, fragment, le);
              if (minor >= 2)
                tail.ulong_ (id);
              tail.octets (Octets (whole.begin () + cut, whole.end ()));
              ASSERT_TRUE (c.send (head.finish ()));
              ASSERT_TRUE (c.send (tail.finish ()));
              ScriptedGiopClient::Message m;
              ASSERT_EQ (c.read (m), ScriptedGiopClient::Outcome::message);
              EXPECT_EQ (m.request_id, id);
              EXPECT_EQ (m.status, 0u);
              EXPECT_EQ (body_long (m), 1234);
            }
        }
  }

  TEST_F (Broken_Requests, FragmentedRequestsAreReassembled)
  {
    for (std::uint8_t minor : { 1, 2 })
      for (bool le : { true, false })
        {
          Octets whole = this->add_request (minor, le, 21, 1000, 234);
          // Cut the body in two after the header; the 1.2 fragments name the request.
          std::size_t const first_body = minor >= 2 ? 16 : 12; // a multiple of 8 in 1.2
          Octets first (whole.begin (), whole.begin () + 12 + first_body);
          GiopWriter head (minor, request, le, 0x02);
          head.octets (Octets (first.begin () + 12, first.end ()));
          GiopWriter tail (minor, fragment, le);
          if (minor >= 2)
            tail.ulong_ (21);
          tail.octets (Octets (whole.begin () + 12 + first_body, whole.end ()));
          ScriptedGiopClient c (this->port);
          ASSERT_TRUE (c.send (head.finish ()));
          ASSERT_TRUE (c.send (tail.finish ()));
          ScriptedGiopClient::Message m;
          ASSERT_EQ (c.read (m), ScriptedGiopClient::Outcome::message);
          EXPECT_EQ (m.status, 0u) << "1." << int (minor) << (le ? " LE" : " BE");
          EXPECT_EQ (body_long (m), 1234);
        }
  }

  TEST_F (Broken_Requests, LocateCancelAndOneway)
  {
    ScriptedGiopClient c (this->port);
    for (bool known : { true, false })
      {
        GiopWriter w (2, locate, false);
        w.ulong_ (5).ushort_ (0).sequence (known ? this->key : std::string ("TVFTnosuchkey!!!!"));
        ASSERT_TRUE (c.send (w.finish ()));
        ScriptedGiopClient::Message m;
        ASSERT_EQ (c.read (m), ScriptedGiopClient::Outcome::message);
        EXPECT_EQ (m.type, locate_reply);
        EXPECT_EQ (m.request_id, 5u);
        EXPECT_EQ (m.status, known ? 1u : 0u);
      }
    GiopWriter cancel_message (2, cancel, true);
    ASSERT_TRUE (c.send (cancel_message.ulong_ (77).finish ()));
    ASSERT_TRUE (c.send (this->add_request (2, true, 8, 0, 0, "note", false)));
    ASSERT_TRUE (c.send (this->add_request (2, true, 9, 4, 5)));
    ScriptedGiopClient::Message m;
    ASSERT_EQ (c.read (m), ScriptedGiopClient::Outcome::message);
    EXPECT_EQ (m.request_id, 9u); // nothing for the cancel, nothing for the oneway
    EXPECT_EQ (body_long (m), 9);
    EXPECT_EQ (this->servant.notes.load (), 1);
  }

  TEST_F (Broken_Requests, ARequestEndingInsideThePaddingBeforeItsBodyHasNoBody)
  {
    // A service context sized so that the header ends one octet past a multiple of 8:
    // then 1 to 6 octets may follow that are padding, not a body.
    GiopWriter probe (2, request, true);
    probe.ulong_ (1).octet (3).octet (0).octet (0).octet (0).ushort_ (0).sequence (this->key);
    probe.string_ ("_non_existent").ulong_ (1).ulong_ (0x54560000u).ulong_ (0);
    std::size_t const context_data = (8 + 1 - probe.size () % 8) % 8;
    for (std::size_t padding = 0; padding != 7; ++padding)
      {
        SCOPED_TRACE (padding);
        GiopWriter w (2, request, padding % 2 == 0);
        w.ulong_ (1).octet (3).octet (0).octet (0).octet (0).ushort_ (0).sequence (this->key);
        w.string_ ("_non_existent").ulong_ (1).ulong_ (0x54560000u);
        w.sequence (std::string (context_data, 'x')).octets (Octets (padding, 0));
        ASSERT_EQ (w.size () % 8, 1 + padding);
        ScriptedGiopClient c (this->port);
        ASSERT_TRUE (c.send (w.finish ()));
        ScriptedGiopClient::Message m;
        ASSERT_EQ (c.read (m), ScriptedGiopClient::Outcome::message);
        EXPECT_EQ (m.type, reply);
        EXPECT_EQ (m.status, 0u);
        ASSERT_EQ (m.raw.size (), m.body_offset + 1);
        EXPECT_EQ (m.raw.back (), 0); // not non-existent
      }
  }

  TEST_F (Broken_Requests, ACompletedReplyLeavesAtOnceAndStands)
  {
    // The reply is sent when the skeleton completes it, while the upcall goes on; what the
    // upcall throws after that is no second reply. A oneway completes without a reply.
    ScriptedGiopClient c (this->port);
    GiopWriter early (2, request, true);
    early.request_header_1_2 (1, true, this->key, "early").ulong_ (1500);
    GiopWriter quiet (2, request, false);
    quiet.request_header_1_2 (2, false, this->key, "early").ulong_ (0);
    ASSERT_TRUE (c.send (early.finish ()));
    ScriptedGiopClient::Message m;
    ASSERT_EQ (c.read (m, std::chrono::milliseconds (700)), ScriptedGiopClient::Outcome::message);
    EXPECT_EQ (m.request_id, 1u);
    EXPECT_EQ (m.status, 0u);
    EXPECT_EQ (body_long (m), 1501);
    EXPECT_EQ (this->servant.under_way.load (), 1); // the upcall is still under way
    ASSERT_TRUE (c.send (quiet.finish ()));
    ASSERT_TRUE (c.send (this->add_request (2, false, 3, 1, 2)));
    ASSERT_EQ (c.read (m), ScriptedGiopClient::Outcome::message);
    EXPECT_EQ (m.request_id, 3u);
    EXPECT_EQ (m.status, 0u);
    EXPECT_EQ (body_long (m), 3);
  }

  struct Reply_Case
  {
    const char *name;
    std::function<Octets (Broken_Requests &)> message;
    const char *exception;   // the SYSTEM_EXCEPTION reply's repository id
    std::uint32_t completed; // 0 YES, 1 NO, 2 MAYBE
  };

  TEST_F (Broken_Requests, BadRequestsGetSystemExceptionReplies)
  {
    const Reply_Case cases[] = {
      { "unknown object key",
        [] (Broken_Requests &) {
          GiopWriter w (2, request, true);
          // The explicit length 14 (4 + 4 + 6) keeps the four NULs in the key; without it the
          // string would end at "TVFP".
          return w.request_header_1_2 (1, true, std::string ("TVFP\0\0\0\0nobody", 14), "add")
            .finish ();
        },
        "IDL:omg.org/CORBA/OBJECT_NOT_EXIST:1.0", 1 },
      { "key of no known form",
        [] (Broken_Requests &) {
          GiopWriter w (2, request, false);
          return w.request_header_1_2 (1, true, "xy", "add").finish ();
        },
        "IDL:omg.org/CORBA/OBJECT_NOT_EXIST:1.0", 1 },
      { "unknown operation",
        [] (Broken_Requests &t) { return t.add_request (2, false, 1, 1, 2, "subtract"); },
        "IDL:omg.org/CORBA/BAD_OPERATION:1.0", 1 },
      { "in-values that do not decode",
        [] (Broken_Requests &t) {
          // Only the first of the two longs is sent, so the servant's second extraction fails and
          // it throws MARSHAL with COMPLETED_NO.
          GiopWriter w (2, request, true);
          return w.request_header_1_2 (1, true, t.key, "add").ulong_ (1).finish ();
        },
        "IDL:omg.org/CORBA/MARSHAL:1.0", 1 },
      { "header cut after the request id",
        [] (Broken_Requests &) {
          // The message ends after the id and the response flags. Since the id can be read, the
          // server can address an exception reply to it; a message too short even for the id
          // belongs to the framing table below.
          GiopWriter w (2, request, true);
          return w.ulong_ (1).octet (3).finish ();
        },
        "IDL:omg.org/CORBA/MARSHAL:1.0", 1 },
      { "operation length beyond the message",
        [] (Broken_Requests &t) {
          GiopWriter w (2, request, false);
          // The header is written by hand up to the operation: id, response flags 3, three
          // reserved octets, addressing form 0, key. The operation length that follows claims
          // almost 4 GiB with no characters behind it.
          w.ulong_ (1).octet (3).octet (0).octet (0).octet (0).ushort_ (0).sequence (t.key);
          return w.ulong_ (0xfffffff0u).finish ();
        },
        "IDL:omg.org/CORBA/MARSHAL:1.0", 1 },
      { "service context count beyond the message",
        [] (Broken_Requests &t) {
          GiopWriter w (2, request, true);
          // The count claims 0x10000000 service contexts while the message ends right there, so it
          // has to be checked against the octets left and not be believed.
          w.ulong_ (1).octet (3).octet (0).octet (0).octet (0).ushort_ (0).sequence (t.key);
          return w.string_ ("add").ulong_ (0x10000000u).finish ();
        },
        "IDL:omg.org/CORBA/MARSHAL:1.0", 1 },
      { "operation with a NUL inside",
        [] (Broken_Requests &t) {
          GiopWriter w (2, request, true);
          // Length 5 keeps the NUL and the x in the name. Were the name cut at the NUL, it would
          // match "add" and the reply would be different.
          w.ulong_ (1).octet (3).octet (0).octet (0).octet (0).ushort_ (0).sequence (t.key);
          return w.string_ (std::string ("add\0x", 5)).ulong_ (0).finish ();
        },
        "IDL:omg.org/CORBA/MARSHAL:1.0", 1 },
      { "servant throws a C++ exception",
        [] (Broken_Requests &t) {
          // The value 1 makes the servant throw std::runtime_error after it has called reply ().
          // The client must still get an exception reply and no normal one, with completion MAYBE.
          GiopWriter w (1, request, false);
          return w.request_header_1_0 (1, true, t.key, "fail").ulong_ (1).finish ();
        },
        "IDL:omg.org/CORBA/UNKNOWN:1.0", 2 },
    };
    for (const Reply_Case &k : cases)
      {
        SCOPED_TRACE (k.name);
        // A new connection for each row keeps the rows independent. The add sent afterwards on the
        // same connection proves that an exception reply does not close it: 2 + 2 gives 4.
        ScriptedGiopClient c (this->port);
        ASSERT_TRUE (c.send (k.message (*this)));
        ScriptedGiopClient::Message m;
        ASSERT_EQ (c.read (m), ScriptedGiopClient::Outcome::message);
        EXPECT_EQ (m.type, reply);
        EXPECT_EQ (m.request_id, 1u);
        EXPECT_EQ (m.status, 2u);
        EXPECT_EQ (m.exception_id, k.exception);
        EXPECT_EQ (m.completed, k.completed);
        // The same connection goes on.
        ASSERT_TRUE (c.send (this->add_request (2, true, 2, 2, 2)));
        ASSERT_EQ (c.read (m), ScriptedGiopClient::Outcome::message);
        EXPECT_EQ (body_long (m), 4);
      }
  }

  // One row of the table of messages that end the connection. It yields a list because some errors
  // appear only in a sequence, such as a request followed by the wrong fragment.
  struct Framing_Case
  {
    const char *name;
    std::function<std::vector<Octets> (Broken_Requests &)> messages;
  };

  TEST_F (Broken_Requests, BadFramingGetsMessageErrorAndClose)
  {
    auto one = [] (Octets o) { return std::vector<Octets>{ std::move (o) }; };
    const Framing_Case cases[] = {
      { "bad magic",
        [&] (Broken_Requests &t) {
          Octets o = t.add_request (2, true, 1, 1, 1);
          o[3] = 'X';
          return one (o);
        } },
      { "GIOP 1.3",
        [&] (Broken_Requests &t) {
          Octets o = t.add_request (2, true, 1, 1, 1);
          o[5] = 3;
          return one (o);
        } },
      { "GIOP 2.0",
        [&] (Broken_Requests &t) {
          Octets o = t.add_request (2, true, 1, 1, 1);
          o[4] = 2;
          o[5] = 0;
          return one (o);
        } },
      { "GIOP 1.0 byte order octet 2",
        [&] (Broken_Requests &t) {
          Octets o = t.add_request (0, true, 1, 1, 1);
          o[6] = 2;
          return one (o);
        } },
      { "unknown message type",
        [&] (Broken_Requests &) { return one (GiopWriter (2, 9, true).finish ()); } },
      { "size above the limit",
        [&] (Broken_Requests &) {
          Octets o = GiopWriter (2, request, true).finish ();
          o[8] = o[9] = o[10] = 0xff;
          o[11] = 0x7f;
          return one (o);
        } },
      { "request too short for its id",
        [&] (Broken_Requests &) {
          return one (GiopWriter (2, request, true).octet (1).octet (2).finish ());
        } },
      { "fragment that continues nothing",
        [&] (Broken_Requests &) {
          return one (GiopWriter (2, fragment, true).ulong_ (1).ulong_ (2).finish ());
        } },
      { "fragment of another request",
        [&] (Broken_Requests &t) {
          Octets whole = t.add_request (2, true, 31, 1, 1);
          GiopWriter head (2, request, true, 0x02);
          head.octets (Octets (whole.begin () + 12, whole.begin () + 28));
          GiopWriter tail (2, fragment, true);
          tail.ulong_ (32).octets (Octets (whole.begin () + 28, whole.end ()));
          return std::vector<Octets>{ head.finish (), tail.finish () };
        } },
      { "fragment in the other byte order",
        [&] (Broken_Requests &t) {
          Octets whole = t.add_request (1, true, 31, 1, 1);
          GiopWriter head (1, request, true, 0x02);
          head.octets (Octets (whole.begin () + 12, whole.begin () + 24));
          GiopWriter tail (1, fragment, false);
          tail.octets (Octets (whole.begin () + 24, whole.end ()));
          return std::vector<Octets>{ head.finish (), tail.finish () };
        } },
      { "GIOP 1.1 request between a request and its fragment",
        [&] (Broken_Requests &t) {
          Octets whole = t.add_request (1, true, 31, 1, 1);
          GiopWriter head (1, request, true, 0x02);
          head.octets (Octets (whole.begin () + 12, whole.begin () + 24));
          return std::vector<Octets>{ head.finish (), t.add_request (1, true, 32, 1, 1) };
        } },
      { "reassembly above the limit",
        [&] (Broken_Requests &t) {
          Octets whole = t.add_request (2, true, 41, 1, 1);
          GiopWriter head (2, request, true, 0x02);
          head.octets (Octets (whole.begin () + 12, whole.begin () + 28));
          std::vector<Octets> out{ head.finish () };
          // 40 fragments of 64 KiB each: more than the 1 MiB this server accepts.
          for (int i = 0; i != 40; ++i)
            {
              GiopWriter more (2, fragment, true, 0x02);
              more.ulong_ (41).octets (Octets (64 * 1024 - 8, 0));
              out.push_back (more.finish ());
            }
          return out;
        } },
      { "a reply sent to the server",
        [&] (Broken_Requests &) {
          return one (GiopWriter (2, reply, true).ulong_ (1).ulong_ (0).ulong_ (0).finish ());
        } },
    };
    for (const Framing_Case &k : cases)
      {
        SCOPED_TRACE (k.name);
        ScriptedGiopClient c (this->port);
        for (const Octets &o : k.messages (*this))
          if (!c.send (o))
            break; // the server may close before the rest arrived
        std::vector<ScriptedGiopClient::Message> seen;
        EXPECT_TRUE (c.closed_by_server (std::chrono::seconds (5), &seen));
        ASSERT_FALSE (seen.empty ());
        EXPECT_EQ (seen.back ().type, message_error);
        EXPECT_LE (seen.back ().minor, 2);
        this->expect_still_serving ();
      }
  }

  TEST_F (Broken_Requests, ClientClosingMidMessageLeavesTheServerServing)
  {
    {
      ScriptedGiopClient c (this->port);
      Octets o = this->add_request (2, true, 1, 1, 1);
      o.resize (o.size () - 3);
      ASSERT_TRUE (c.send (o));
    }
    {
      ScriptedGiopClient c (this->port);
      ASSERT_TRUE (c.send (Octets{ 'G', 'I', 'O' }));
    }
    {
      // A client's CloseConnection ends its connection quietly.
      ScriptedGiopClient c (this->port);
      ASSERT_TRUE (c.send (GiopWriter (2, close_connection, true).finish ()));
      EXPECT_TRUE (c.closed_by_server (std::chrono::seconds (5)));
    }
    this->expect_still_serving ();
  }
}
