// Reassembling a reply from many fragments: the buffer grows with the octets, geometrically,
// rather than being made anew, and the octets so far copied, for every fragment.
#include "GiopTestSupport.h"
#include "Replaced_Allocation.h"
#include "tao/Unbounded_Sequence_CDR_T.h"
#include "tao/Unbounded_Value_Sequence_T.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace
{
  // Large blocks allocated by the thread that counts (the client's; not the server's).
  thread_local bool counting = false;
  std::atomic<long> large_blocks{ 0 };
  std::atomic<std::size_t> largest_block{ 0 };
  const std::size_t large = 64 * 1024;
}

void
tovufm_test::on_allocation (std::size_t n) noexcept
{
  if (counting && n >= large)
    {
      ++large_blocks;
      std::size_t seen = largest_block.load ();
      while (n > seen && !largest_block.compare_exchange_weak (seen, n))
        {
        }
    }
}

namespace giop_test
{
  namespace
  {
    TEST_F (Transport, AReplyInManySmallFragmentsIsReassembledWithoutACopyPerFragment)
    {
      // Half a megabyte of body in 512-octet fragments: a copy of all octets so far for
      // each of them would be a quarter of a gigabyte of copying, quadratic in the size.
      std::size_t const body = 512 * 1024, share = 512;
      this->server.otherwise ([=] (const Server::Received &r) {
        Octets const whole = reply (r.minor, false, r.request_id, NO_EXCEPTION,
                                    [=] (Writer &w) { w.ulong (42).raw (Octets (body, 7)); });
        Server::Answer a;
        a.writes.push_back (
          fragmented (whole, r.request_id, std::vector<size_t> (body / share, share)));
        return a;
      });
      Out<CORBA::Long> result;
      large_blocks = 0;
      counting = true;
      this->call (this->target (2), { &result });
      counting = false;
      EXPECT_EQ (result.value, 42);
      // Doubling from 64 KB to past half a megabyte takes a handful of blocks.
      EXPECT_LE (large_blocks.load (), 8);
    }

    struct Longs_Out : TAO::OutArgument
    {
      CORBA::Boolean demarshal (TAO_InputCDR &cdr) override
      {
        return TAO::demarshal_sequence (cdr, this->value);
      }
      TAO::unbounded_value_sequence<CORBA::Long> value;
    };

    TEST_F (Transport, AListCountTheArrivingOctetsDoNotBackMakesTheClientHoldLittle)
    {
      // Fragments announce 48 MiB in all and a list of 12 M longs; 256 KiB of it come,
      // then the server closes. Neither the list nor the read buffer may take the
      // announced size on trust.
      this->client.reset (new TAO::giop::Client (options_with (5000, 64u << 20)));
      std::size_t const count = 12u << 20, sent = 256 * 1024, share = 8 * 1024;
      this->server.otherwise ([=] (const Server::Received &r) {
        Octets const whole = reply (r.minor, false, r.request_id, NO_EXCEPTION, [=] (Writer &w) {
          w.ulong (count).raw (Octets (count * 4, 1));
        });
        Octets const f =
          fragmented (whole, r.request_id, std::vector<size_t> (whole.size () / share, share));
        Server::Answer a;
        a.writes.push_back (Octets (f.begin (), f.begin () + sent));
        a.close = true;
        return a;
      });
      Longs_Out result;
      largest_block = 0;
      counting = true;
      EXPECT_THROW (this->call (this->target (2), { &result }), CORBA::COMM_FAILURE);
      counting = false;
      EXPECT_LE (largest_block.load (), std::size_t (4) << 20);
    }
  }
}
