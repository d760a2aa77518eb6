// Where a stub's calls go, read by calls on other threads while forwards change it: a
// route once read stays usable, however many forwards follow.
#include "invocation/Stub_Routing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace
{
  TAO::Target_List_ptr list_to (const std::string &host)
  {
    TAO::giop::Target t;
    t.endpoints.push_back ({ host, 2809 });
    t.object_key = "key-" + host;
    return std::make_shared<const TAO::Target_List> (TAO::Target_List{ t });
  }

  const std::string &host_of (const TAO::Stub_Routing::Route &r)
  {
    return (*r.targets)[0].endpoints[0].host;
  }

  TEST (StubRouting, RoutesReadBeforeForwardsStayUsableWhenManyForwardsFollow)
  {
    TAO::Stub_Routing routing (list_to ("base"));
    std::vector<TAO::Stub_Routing::Route> read;
    read.push_back (routing.current ());
    // More forwards than the routing keeps lists for: from then on routes hold counts.
    for (int i = 0; i < 3 * int (TAO::Stub_Routing::max_kept); ++i)
      {
        routing.forward (list_to ("forward" + std::to_string (i)), i % 5 == 4);
        TAO::Stub_Routing::Route r = routing.current ();
        EXPECT_EQ (host_of (r), "forward" + std::to_string (i));
        EXPECT_EQ (r.forwarded, i % 5 != 4);
        read.push_back (r);
      }
    // Every route read on the way still points at its own, living list.
    EXPECT_EQ (host_of (read[0]), "base");
    for (size_t i = 1; i < read.size (); ++i)
      EXPECT_EQ (host_of (read[i]), "forward" + std::to_string (i - 1));
  }

  TEST (StubRouting, AFailedTemporaryForwardIsForgottenOnlyWhileItHolds)
  {
    TAO::Stub_Routing routing (list_to ("base"));
    routing.forward (list_to ("first"), false);
    TAO::Stub_Routing::Route const first = routing.current ();
    routing.forward (list_to ("second"), false);
    routing.forget_forward (first.targets); // no longer in force: nothing changes
    EXPECT_EQ (host_of (routing.current ()), "second");
    routing.forget_forward (routing.current ().targets);
    EXPECT_EQ (host_of (routing.current ()), "base");
    EXPECT_FALSE (routing.current ().forwarded);
    EXPECT_EQ (host_of (routing.base_route ()), "base");
  }

  // Many more threads than cores read the routing without pause while forwards pass
  // the number of lists it keeps, so that some readers are descheduled in the middle of
  // a read as it stops keeping lists. A route that holds no count must be of a kept
  // list, which lives as long as the routing: one of a list that only the routing's
  // current pointer holds would be freed under the call by the next forward.
  TEST (StubRouting, ARouteReadAsTheRoutingStopsKeepingListsIsOfAListThatStaysAlive)
  {
#if defined(__SANITIZE_THREAD__)
    // ThreadSanitizer runs spinning threads far slower: a few, for its race checks.
    const int rounds = 2;
    const int readers = 4;
#else
    const int rounds = 15;
    int const readers = 4 * int (std::max (2u, std::thread::hardware_concurrency ()));
#endif
    size_t const kept = TAO::Stub_Routing::max_kept;
    int uncounted = 0;
    for (int round = 0; round < rounds && uncounted == 0; ++round)
      {
        TAO::Stub_Routing routing (list_to ("base"));
        std::vector<TAO::Target_List_ptr> lists;
        for (size_t i = 0; i < kept + 8; ++i)
          lists.push_back (list_to ("forward" + std::to_string (i)));
        // The base and the first kept - 1 forwards are kept, the others not.
        std::set<const TAO::Target_List *> unkept;
        for (size_t i = kept - 1; i < lists.size (); ++i)
          unkept.insert (lists[i].get ());
        for (size_t i = 0; i + 1 < kept; ++i)
          routing.forward (lists[i], false);

        std::atomic<int> running (0);
        std::atomic<bool> stop (false);
        std::atomic<int> bad (0);
        std::vector<std::thread> pool;
        for (int t = 0; t < readers; ++t)
          pool.emplace_back ([&] {
            ++running;
            // Until the reader sees routes that hold counts: the moment is past.
            while (!stop.load (std::memory_order_relaxed))
              {
                TAO::Stub_Routing::Route const r = routing.current ();
                if (r.hold)
                  break;
                if (unkept.count (r.targets) != 0)
                  ++bad;
              }
          });
        while (running.load () != readers)
          std::this_thread::yield ();
        std::this_thread::sleep_for (std::chrono::milliseconds (5));
        for (size_t i = kept - 1; i < lists.size (); ++i)
          routing.forward (lists[i], false);
        std::this_thread::sleep_for (std::chrono::milliseconds (5));
        stop.store (true);
        for (std::thread &t : pool)
          t.join ();
        uncounted += bad.load ();
      }
    EXPECT_EQ (uncounted, 0);
  }
}
