// A skeleton's table from operation name to upcall, searched by _dispatch.
//
// Each skeleton lists its operations in IDL order; a name matches when both its length and
// its octets are those of the request's operation, so a name that only begins like an
// operation's, or differs in case, is no match.
#ifndef TOVUFM_SKELETONS_UPCALL_TABLE_H
#define TOVUFM_SKELETONS_UPCALL_TABLE_H

#include "tao/PortableServer/Server_Request.h"

#include <cstddef>
#include <cstring>

namespace POA_Tovufm
{
  namespace upcall
  {
    template <class Servant>
    struct Entry
    {
      const char *operation;
      std::size_t length;
      void (*run) (TAO_ServerRequest &request, Servant &servant);
    };

    /// Runs the upcall @a request names and returns true, or returns false when the table
    /// has no such operation.
    template <class Servant, std::size_t N>
    bool dispatch (const Entry<Servant> (&table)[N], TAO_ServerRequest &request,
                   Servant &servant)
    {
      const char *name = request.operation ();
      const std::size_t length = request.operation_length ();
      for (const Entry<Servant> &entry : table)
        if (entry.length == length && std::memcmp (entry.operation, name, length) == 0)
          {
            entry.run (request, servant);
            return true;
          }
      return false;
    }
  }
}

#endif /* TOVUFM_SKELETONS_UPCALL_TABLE_H */
