// Object ids as the POA keeps them (std::string of octets) and as callers see them.
#ifndef TAO_PORTABLESERVER_SRC_OBJECT_ID_OCTETS_H
#define TAO_PORTABLESERVER_SRC_OBJECT_ID_OCTETS_H

#include "tao/PortableServer/PS_ForwardC.h"

#include <string>

namespace TAO
{
  namespace Portable_Server
  {
    inline std::string octets_of (const PortableServer::ObjectId &id)
    {
      return id.length () == 0
               ? std::string ()
               : std::string (reinterpret_cast<const char *> (id.get_buffer ()), id.length ());
    }

    /// A new ObjectId for the caller.
    PortableServer::ObjectId *new_object_id (const std::string &octets);
  }
}

#endif /* TAO_PORTABLESERVER_SRC_OBJECT_ID_OCTETS_H */
