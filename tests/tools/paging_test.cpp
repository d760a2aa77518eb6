// Where the next page starts: the server's Start when it names a later one, else past the
// page; never a page that does not move on, never past the total.
#include <gtest/gtest.h>

#include "Paging.h"

namespace
{

  TEST (Paging, TheNextPageMovesOnOrThereIsNone)
  {
    struct Case
    {
      const char *what;
      CORBA::Long next;
      CORBA::ULong length;
      CORBA::Long start, total;
      bool more;
      CORBA::Long after;
    };
    const Case cases[] = {
      { "the server names the next start", 0, 500, 500, 2000, true, 500 },
      { "a Start left behind: past the page", 500, 500, 0, 2000, true, 1000 },
      { "a Start beyond the page (records dropped meanwhile)", 0, 10, 40, 100, true, 40 },
      { "an empty page with a stale Start: no more", 500, 0, 500, 2000, false, 500 },
      { "the total reached", 1500, 500, 2000, 2000, false, 1500 },
      { "a short last page", 1500, 20, 0, 1520, false, 1500 },
      { "a total that shrank below the position", 1000, 500, 1500, 800, false, 1000 },
    };
    for (const auto &c : cases)
      {
        SCOPED_TRACE (c.what);
        CORBA::Long next = c.next;
        EXPECT_EQ (client::next_page (next, c.length, c.start, c.total), c.more);
        EXPECT_EQ (next, c.after);
      }
  }

} // namespace
