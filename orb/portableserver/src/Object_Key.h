// The object keys this library puts into references, and reads back from requests:
//
//   transient:  "TVFT" instance[8] serial[4] object-id
//   persistent: "TVFP" count[4] { length[4] name }* object-id
//
// A transient key names its POA by the adapter instance (random per ORB) and the POA's
// serial number, so it is void once the POA or the process is gone. A persistent key
// names its POA by the path of names from the root POA, so the same POA made again in a
// new process finds it. Numbers are big-endian.
#ifndef TAO_PORTABLESERVER_SRC_OBJECT_KEY_H
#define TAO_PORTABLESERVER_SRC_OBJECT_KEY_H

#include "tao/Basic_Types.h"

#include <array>
#include <string>
#include <vector>

namespace TAO
{
  namespace Portable_Server
  {
    typedef std::array<unsigned char, 8> Instance_Id;

    struct Object_Key
    {
      bool persistent = false;
      Instance_Id instance {};            // transient only
      CORBA::ULong serial = 0;            // transient only
      std::vector<std::string> path;      // persistent only
      std::string object_id;
    };

    std::string encode_object_key (const Object_Key &key);

    /// False for octets that are not a key of this form.
    bool decode_object_key (const char *octets, size_t length, Object_Key &key);
  }
}

#endif /* TAO_PORTABLESERVER_SRC_OBJECT_KEY_H */
