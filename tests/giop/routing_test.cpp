// Where a stub's calls go, read by calls on other threads while forwards change it: a
// route once read stays usable, however many forwards follow.
#include "invocation/Stub_Routing.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{
  TAO::Target_List_ptr list_to (const std::string &host)
  {
    TAO::giop::Target t;
    t.endpoints.push_back ({ host, 2809 });
    t.object_key = "key-" + host;
    return std::make_shared<const TAO::Target_List> (TAO::Target_List { t });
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
    routing.forget_forward (first.targets);   // no longer in force: nothing changes
    EXPECT_EQ (host_of (routing.current ()), "second");
    routing.forget_forward (routing.current ().targets);
    EXPECT_EQ (host_of (routing.current ()), "base");
    EXPECT_FALSE (routing.current ().forwarded);
    EXPECT_EQ (host_of (routing.base_route ()), "base");
  }
}
