// Where the next page of an open query starts, for the client's queries and the
// collector's resynchronisation alike: the server says it (BufferInfo.Start), or the page
// just read moves it on; a server that does not move on has no more, so that a server
// repeating its answer cannot make a loop that never ends.
#ifndef TOVUFM_TOOLS_COMMON_PAGING_H
#define TOVUFM_TOOLS_COMMON_PAGING_H

#include "TovufmC.h"

namespace client
{

  /// After a page of @a length records read from @a next: moves @a next to where the next
  /// page starts (@a start when the server names a later one, else just past the page) and
  /// returns true, or returns false when there is no more: nothing moved on, or @a total
  /// (BufferInfo.MaxCount, or the count the query was opened with) is reached.
  inline bool
  next_page (CORBA::Long &next, CORBA::ULong length, CORBA::Long start, CORBA::Long total)
  {
    const CORBA::Long after = start > next ? start : next + static_cast<CORBA::Long> (length);
    if (after == next || after >= total)
      return false;
    next = after;
    return true;
  }

} // namespace client

#endif
