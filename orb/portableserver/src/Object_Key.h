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
#include <string_view>
#include <vector>

namespace TAO
{
  namespace Portable_Server
  {
    typedef std::array<unsigned char, 8> Instance_Id;

    /// The POA names of a decoded persistent key where they lie in the key's octets, read
    /// one at a time: a key of many short names costs no memory beyond its octets.
    class Key_Path
    {
    public:
      Key_Path () = default;
      /// @a at: the first name's length, of @a count names checked by the decoder.
      Key_Path (const char *at, CORBA::ULong count) : at_ (at), count_ (count) {}

      CORBA::ULong size () const { return this->count_; }

      /// Calls @a visit (name) on each name in turn while it returns true.
      template <class Visit> void each (Visit visit) const
      {
        const char *p = this->at_;
        for (CORBA::ULong i = 0; i != this->count_; ++i)
          {
            const unsigned char *u = reinterpret_cast<const unsigned char *> (p);
            size_t const n =
              size_t (u[0]) << 24 | size_t (u[1]) << 16 | size_t (u[2]) << 8 | size_t (u[3]);
            if (!visit (std::string_view (p + 4, n)))
              return;
            p += 4 + n;
          }
      }

      bool operator== (const std::vector<std::string> &names) const;

    private:
      const char *at_ = nullptr;
      CORBA::ULong count_ = 0;
    };

    struct Object_Key
    {
      bool persistent = false;
      Instance_Id instance{};        // transient only
      CORBA::ULong serial = 0;       // transient only
      std::vector<std::string> path; // persistent only, to encode
      Key_Path names;                // persistent only, as decoded
      std::string object_id;
    };

    std::string encode_object_key (const Object_Key &key);

    /// False for octets that are not a key of this form. The key's names point into
    /// @a octets.
    bool decode_object_key (const char *octets, size_t length, Object_Key &key);
  }
}

#endif /* TAO_PORTABLESERVER_SRC_OBJECT_KEY_H */
