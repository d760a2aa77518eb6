// Replies past -ORBFragmentSize leave in GIOP 1.2 Fragments while the servant writes them:
// the octets of a fragmented reply, and the rules every cut keeps (a multiple of 8 of body
// in each Fragment but the last, the request id in each, the values whole once joined)
// for replies around the threshold, to requests in both byte orders; 1.0 and 1.1 replies
// and a server with fragmentation off answer in one message.
#include "Server_Fixture.h"
#include "ScriptedGiopClient.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace
{
  using namespace echo_test;
  using tovufm_test::GiopWriter;
  using tovufm_test::ScriptedGiopClient;
  using Octets = GiopWriter::Octets;

  const std::uint8_t request = 0, reply = 1, fragment = 7;

  std::uint32_t le_ulong (const Octets &o, std::size_t at)
  {
    return std::uint32_t (o[at]) | std::uint32_t (o[at + 1]) << 8 | std::uint32_t (o[at + 2]) << 16
           | std::uint32_t (o[at + 3]) << 24;
  }

  class Fragmented_Replies : public ::testing::Test
  {
  protected:
    void start (const char *fragment_size)
    {
      static int count = 0;
      this->orb = make_orb ("fragments-" + std::to_string (++count), "iiop://127.0.0.1:0",
                            { "-ORBFragmentSize", fragment_size });
      serve (this->orb.in (), &this->servant, this->poa, this->port, this->key);
    }

    void TearDown () override
    {
      this->poa = PortableServer::POA::_nil ();
      if (!CORBA::is_nil (this->orb.in ()))
        this->orb->destroy ();
    }

    /// "count" (n) in GIOP 1.@a minor.
    Octets count_request (std::uint8_t minor, bool le, std::uint32_t id, std::uint32_t n)
    {
      GiopWriter w (minor, request, le);
      if (minor >= 2)
        w.request_header_1_2 (id, true, this->key, "count");
      else
        w.request_header_1_0 (id, true, this->key, "count");
      return w.ulong_ (n).finish ();
    }

    /// The messages of one reply, up to the one without the more-fragments flag.
    std::vector<Octets> read_reply (ScriptedGiopClient &c)
    {
      std::vector<Octets> pieces;
      for (;;)
        {
          ScriptedGiopClient::Message m;
          if (c.read (m) != ScriptedGiopClient::Outcome::message)
            {
              ADD_FAILURE () << "the reply ended after " << pieces.size () << " messages";
              return pieces;
            }
          pieces.push_back (m.raw);
          if ((m.raw[6] & 0x02) == 0)
            return pieces;
        }
    }

    Echo servant;
    CORBA::ORB_var orb;
    PortableServer::POA_var poa;
    unsigned short port = 0;
    std::string key;
  };

  TEST_F (Fragmented_Replies, TheOctetsOfAReplyInThreeFragments)
  {
    ASSERT_EQ (ACE_CDR_BYTE_ORDER, 1); // the server writes its own order, little-endian
    this->start ("64");
    // 20 longs after the 24 octets of the 1.2 Reply header: 104 octets. Before the value
    // that would take a piece to 64 octets, the octets up to the last multiple of 8 go.
    const std::vector<Octets> expected = {
      { 'G', 'I', 'O', 'P', 1, 2, 3, reply, 44, 0, 0, 0, // more fragments; 44 octets of body
        9,   0,   0,   0,   0, 0, 0, 0,     0,  0, 0, 0, // request id 9, NO_EXCEPTION, no
        0,   0,   0,   0,   1, 0, 0, 0,     2,  0, 0, 0, 3, 0, 0, 0, // context; the longs 0 .. 7
        4,   0,   0,   0,   5, 0, 0, 0,     6,  0, 0, 0, 7, 0, 0, 0 },
      { 'G', 'I', 'O', 'P', 1, 2, 3,  fragment, 44, 0, 0,  0, // 4 + 40 octets: 8 .. 17
        9,   0,   0,   0,   8, 0, 0,  0,        9,  0, 0,  0, 10, 0, 0,  0, 11, 0, 0,  0, 12, 0,
        0,   0,   13,  0,   0, 0, 14, 0,        0,  0, 15, 0, 0,  0, 16, 0, 0,  0, 17, 0, 0,  0 },
      { 'G', 'I', 'O', 'P', 1,  2, 1, fragment, 12, 0, 0, 0, // the last: 18 and 19
        9,   0,   0,   0,   18, 0, 0, 0,        19, 0, 0, 0 },
    };
    for (bool le : { true, false })
      {
        SCOPED_TRACE (le ? "little-endian request" : "big-endian request");
        ScriptedGiopClient c (this->port);
        ASSERT_TRUE (c.send (this->count_request (2, le, 9, 20)));
        EXPECT_EQ (this->read_reply (c), expected);
      }
  }

  TEST_F (Fragmented_Replies, EveryCutKeepsTheRulesAroundTheThreshold)
  {
    this->start ("256");
    ScriptedGiopClient c (this->port);
    // From replies that just fit to replies of many Fragments.
    for (std::uint32_t n = 50; n != 200; n += 3)
      for (bool le : { true, false })
        {
          SCOPED_TRACE ("n = " + std::to_string (n) + (le ? " LE" : " BE"));
          ASSERT_TRUE (c.send (this->count_request (2, le, 1000 + n, n)));
          std::vector<Octets> pieces = this->read_reply (c);
          ASSERT_FALSE (pieces.empty ());
          Octets joined (pieces[0].begin (), pieces[0].end ());
          for (std::size_t i = 0; i != pieces.size (); ++i)
            {
              const Octets &p = pieces[i];
              EXPECT_EQ (p[7], i == 0 ? reply : fragment);
              EXPECT_EQ (le_ulong (p, 8), p.size () - 12);
              EXPECT_LE (p.size (), 256u);
              EXPECT_EQ (le_ulong (p, 12), 1000 + n); // the request id, in every piece
              if (i + 1 != pieces.size ())
                {
                  EXPECT_EQ ((i == 0 ? p.size () : p.size () - 16) % 8, 0u);
                }
              if (i != 0)
                joined.insert (joined.end (), p.begin () + 16, p.end ());
            }
          EXPECT_EQ (pieces.size () == 1, 24 + 4 * n <= 256);
          ASSERT_EQ (joined.size (), 24 + 4 * n);
          for (std::uint32_t v = 0; v != n; ++v)
            ASSERT_EQ (le_ulong (joined, 24 + 4 * v), v);
        }
  }

  TEST_F (Fragmented_Replies, OlderVersionsAndAServerWithoutFragmentsAnswerWhole)
  {
    struct Case
    {
      const char *fragment_size;
      std::uint8_t minor;
      std::size_t header; // of the Reply, up to the first long
    };
    const Case cases[] = { { "64", 0, 24 }, { "64", 1, 24 }, { "0", 2, 24 } };
    for (const Case &k : cases)
      {
        SCOPED_TRACE (std::string ("-ORBFragmentSize ") + k.fragment_size + ", GIOP 1."
                      + std::to_string (k.minor));
        this->TearDown ();
        this->start (k.fragment_size);
        ScriptedGiopClient c (this->port);
        ASSERT_TRUE (c.send (this->count_request (k.minor, true, 5, 100)));
        std::vector<Octets> pieces = this->read_reply (c);
        ASSERT_EQ (pieces.size (), 1u);
        EXPECT_EQ (pieces[0][5], k.minor);
        ASSERT_EQ (pieces[0].size (), k.header + 400);
        EXPECT_EQ (le_ulong (pieces[0], k.header + 4 * 99), 99u);
      }
  }
}
