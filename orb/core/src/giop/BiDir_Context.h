// The BiDirIIOPServiceContext (service context BI_DIR_IIOP, 5) that a client sends to
// offer a connection for requests the other way: an encapsulation of
//
//   sequence<struct ListenPoint { string host; unsigned short port; }>
//
// naming the addresses the client's objects are reached at.
#ifndef TAO_GIOP_BIDIR_CONTEXT_H
#define TAO_GIOP_BIDIR_CONTEXT_H

#include "tao/Basic_Types.h"

#include <cstddef>
#include <string>
#include <vector>

namespace TAO
{
  namespace giop
  {
    const CORBA::ULong bidir_context_id = 5;

    struct Listen_Point
    {
      std::string host;
      CORBA::UShort port = 0;
      bool operator== (const Listen_Point &o) const { return host == o.host && port == o.port; }
    };

    /// The context's data (the encapsulation, byte order octet first) for @a points, in
    /// the machine's byte order.
    std::string encode_bidir_context (const std::vector<Listen_Point> &points);

    /// Reads the context's data @a data (@a length octets, any byte order) into @a points;
    /// false for data that is not such an encapsulation (a count or length past its end,
    /// a host without its terminating zero), @a points then empty.
    bool decode_bidir_context (const char *data, size_t length, std::vector<Listen_Point> &points);
  }
}

#endif /* TAO_GIOP_BIDIR_CONTEXT_H */
