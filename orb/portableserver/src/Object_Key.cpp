#include "Object_Key.h"

#include <cstring>

namespace TAO
{
  namespace Portable_Server
  {
    namespace
    {
      const char transient_magic[4] = { 'T', 'V', 'F', 'T' };
      const char persistent_magic[4] = { 'T', 'V', 'F', 'P' };

      // Most significant octet first, whatever the host's order: 258 is written as 0, 0, 1, 2.
      void put_ulong (std::string &out, CORBA::ULong v)
      {
        out.push_back (static_cast<char> (v >> 24));
        out.push_back (static_cast<char> (v >> 16));
        out.push_back (static_cast<char> (v >> 8));
        out.push_back (static_cast<char> (v));
      }

      bool get_ulong (const char *&p, const char *end, CORBA::ULong &v)
      {
        if (end - p < 4)
          return false;
        const unsigned char *u = reinterpret_cast<const unsigned char *> (p);
        v = CORBA::ULong (u[0]) << 24 | CORBA::ULong (u[1]) << 16 | CORBA::ULong (u[2]) << 8
            | CORBA::ULong (u[3]);
        p += 4;
        return true;
      }
    }

    bool Key_Path::operator== (const std::vector<std::string> &names) const
    {
      if (names.size () != this->count_)
        return false;
      size_t i = 0;
      bool same = true;
      this->each ([&] (std::string_view name) {
        same = name == names[i++];
        return same;
      });
      return same;
    }

    std::string encode_object_key (const Object_Key &key)
    {
      std::string out;
      if (key.persistent)
        {
          out.append (persistent_magic, sizeof persistent_magic);
          put_ulong (out, static_cast<CORBA::ULong> (key.path.size ()));
          for (const std::string &name : key.path)
            {
              put_ulong (out, static_cast<CORBA::ULong> (name.size ()));
              out += name;
            }
        }
      else
        {
          out.append (transient_magic, sizeof transient_magic);
          out.append (reinterpret_cast<const char *> (key.instance.data ()), key.instance.size ());
          put_ulong (out, key.serial);
        }
      out += key.object_id;
      return out;
    }

    bool decode_object_key (const char *octets, size_t length, Object_Key &key)
    {
      if (length < 4)
        return false;
      const char *p = octets + 4;
      const char *const end = octets + length;
      if (std::memcmp (octets, transient_magic, 4) == 0)
        {
          if (end - p < static_cast<std::ptrdiff_t> (key.instance.size ()))
            return false;
          key.persistent = false;
          std::memcpy (key.instance.data (), p, key.instance.size ());
          p += key.instance.size ();
          if (!get_ulong (p, end, key.serial))
            return false;
        }
      else if (std::memcmp (octets, persistent_magic, 4) == 0)
        {
          CORBA::ULong count = 0;
          // Every name takes at least its length.
          if (!get_ulong (p, end, count) || count > static_cast<size_t> (end - p) / 4)
            return false;
          key.persistent = true;
          key.names = Key_Path (p, count);
          for (CORBA::ULong i = 0; i != count; ++i)
            {
              CORBA::ULong n = 0;
              if (!get_ulong (p, end, n) || n > static_cast<size_t> (end - p))
                return false;
              p += n;
            }
        }
      else
        return false;
      key.object_id.assign (p, static_cast<size_t> (end - p));
      return true;
    }
  }
}
