// The BiDirIIOPServiceContext's data as it travels: written in the machine's byte order
// (little-endian here), read in both byte orders, and refused when it does not hold
// together.
#include "giop/BiDir_Context.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace
{
  using TAO::giop::Listen_Point;
  using Octets = std::vector<std::uint8_t>;

  // Built from the iterator range, so zero octets inside the data are kept and the size stays
  // exact.
  std::string text (const Octets &o)
  {
    return std::string (o.begin (), o.end ());
  }

  // One list of listen points with its expected encoding in each byte order.
  struct Case
  {
    const char *name;
    std::vector<Listen_Point> points;
    Octets little_endian;
    Octets big_endian;
  };

  const std::vector<Case> &cases ()
  {
    // In "one", the host length is 0x0a: nine characters and the closing zero. It fills octets 12
    // to 21, so the port follows at 22 without a pad; 7070 is 0x1b9e, written 9e 1b in
    // little-endian.
    static const std::vector<Case> c = {
      { "none",
        {},
        { 0x01, 0, 0, 0, 0x00, 0x00, 0x00, 0x00 },
        { 0x00, 0, 0, 0, 0x00, 0x00, 0x00, 0x00 } },
      { "one",
        { { "127.0.0.1", 7070 } },
        { 0x01, 0,   0,   0,   0x01, 0x00, 0x00, 0x00, 0x0a, 0x00, 0x00, 0x00,
          '1',  '2', '7', '.', '0',  '.',  '0',  '.',  '1',  0x00, 0x9e, 0x1b },
        { 0x00, 0,   0,   0,   0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x0a,
          '1',  '2', '7', '.', '0',  '.',  '0',  '.',  '1',  0x00, 0x1b, 0x9e } },
      // The second host's length is aligned after the first port, its port after a pad.
      { "two",
        { { "a", 1 }, { "host", 65535 } },
        { 0x01, 0,    0,    0,    0x02, 0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00, 'a',  0x00,
          0x01, 0x00, 0x05, 0x00, 0x00, 0x00, 'h',  'o',  's',  't',  0x00, 0x00, 0xff, 0xff },
        { 0x00, 0,    0,    0,    0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00, 0x02, 'a',  0x00,
          0x00, 0x01, 0x00, 0x00, 0x00, 0x05, 'h',  'o',  's',  't',  0x00, 0x00, 0xff, 0xff } },
    };
    return c;
  }

  TEST (BidirContext, WrittenAsTheOctetTableSays)
  {
    for (const Case &c : cases ())
      EXPECT_EQ (text (c.little_endian), TAO::giop::encode_bidir_context (c.points)) << c.name;
  }

  TEST (BidirContext, ReadInBothByteOrders)
  {
    // The first octet alone tells the decoder the order: 1 for little-endian, 0 for big-endian.
    // Both forms must give equal points.
    for (const Case &c : cases ())
      for (const Octets *o : { &c.little_endian, &c.big_endian })
        {
          std::string const data = text (*o);
          std::vector<Listen_Point> points;
          ASSERT_TRUE (TAO::giop::decode_bidir_context (data.data (), data.size (), points))
            << c.name << (o == &c.big_endian ? " big-endian" : " little-endian");
          EXPECT_EQ (c.points, points) << c.name;
        }
  }

  TEST (BidirContext, RefusedWhenItDoesNotHoldTogether)
  {
    struct Bad
    {
      const char *why;
      Octets octets;
    };
    // Each entry breaks one rule. The count 0xffffffff has no octets behind it, so it must not be
    // believed before the data is checked; the host length 0x40 claims 64 octets where 4 remain. A
    // length of 0 is refused because the closing zero counts, which makes 1 the least. The last
    // entry ends right after the host, at octet 14, where the port would start.
    const std::vector<Bad> bad = {
      { "empty", {} },
      { "a byte order octet other than 0 or 1", { 0x02, 0, 0, 0, 0, 0, 0, 0 } },
      { "no count", { 0x01, 0, 0 } },
      { "a count beyond the octets", { 0x01, 0, 0, 0, 0xff, 0xff, 0xff, 0xff } },
      { "a host length beyond the octets",
        { 0x01, 0, 0, 0, 0x01, 0, 0, 0, 0x40, 0, 0, 0, 'a', 0, 0x01, 0x00 } },
      { "a host without its zero",
        { 0x01, 0, 0, 0, 0x01, 0, 0, 0, 0x02, 0, 0, 0, 'a', 'b', 0x01, 0x00 } },
      { "a host length of 0", { 0x01, 0, 0, 0, 0x01, 0, 0, 0, 0x00, 0, 0, 0, 0, 0, 0, 0 } },
      { "no port", { 0x01, 0, 0, 0, 0x01, 0, 0, 0, 0x02, 0, 0, 0, 'a', 0 } },
    };
    for (const Bad &b : bad)
      {
        std::string const data = text (b.octets);
        // Filled beforehand, so that the check for empty below proves a refusal clears the
        // caller's list, even when the input has no octets at all.
        std::vector<Listen_Point> points = { { "left over", 1 } };
        // EXPECT rather than ASSERT, so one wrongly accepted entry does not keep the rest from
        // being tried.
        EXPECT_FALSE (TAO::giop::decode_bidir_context (data.data (), data.size (), points))
          << b.why;
        EXPECT_TRUE (points.empty ()) << b.why;
      }
  }
}
