#include "giop/GIOP_Message.h"

#include "ace/CDR_Base.h"

#include <cstdint>
#include <cstring>

namespace TAO
{
  namespace giop
  {
    namespace
    {
      const char magic[4] = { 'G', 'I', 'O', 'P' };
    }

    CORBA::ULong
    read_ulong (const char *p, bool little_endian)
    {
      const unsigned char *u = reinterpret_cast<const unsigned char *> (p);
      return little_endian
        ? CORBA::ULong (u[0]) | CORBA::ULong (u[1]) << 8 | CORBA::ULong (u[2]) << 16
            | CORBA::ULong (u[3]) << 24
        : CORBA::ULong (u[3]) | CORBA::ULong (u[2]) << 8 | CORBA::ULong (u[1]) << 16
            | CORBA::ULong (u[0]) << 24;
    }

    Header_Check
    parse_header (const char *octets, Message_Header &header)
    {
      // Four octets compared as one word.
      std::uint32_t got;
      std::uint32_t want;
      std::memcpy (&got, octets, sizeof got);
      std::memcpy (&want, magic, sizeof want);
      if (got != want)
        return Header_Check::bad_magic;
      header.major = static_cast<CORBA::Octet> (octets[4]);
      header.minor = static_cast<CORBA::Octet> (octets[5]);
      header.flags = static_cast<CORBA::Octet> (octets[6]);
      CORBA::Octet const type = static_cast<CORBA::Octet> (octets[7]);
      header.type = static_cast<Message_Type> (type);
      if (header.major != 1 || header.minor > highest_minor)
        return Header_Check::bad_version;
      // GIOP 1.0 has a boolean here; later versions use only the two low bits.
      if (header.minor == 0 && header.flags > 1)
        return Header_Check::bad_flags;
      header.body_size = read_ulong (octets + 8, header.little_endian ());
      CORBA::Octet const last_type = header.minor == 0
        ? static_cast<CORBA::Octet> (Message_Type::message_error)
        : static_cast<CORBA::Octet> (Message_Type::fragment);
      if (type > last_type)
        return Header_Check::unknown_type;
      return Header_Check::ok;
    }

    void
    write_bodiless_header (char *octets, CORBA::Octet minor, Message_Type type)
    {
      std::memcpy (octets, magic, sizeof magic);
      octets[4] = 1;
      octets[5] = static_cast<char> (minor);
      octets[6] = ACE_CDR_BYTE_ORDER ? flag_little_endian : 0;
      octets[7] = static_cast<char> (type);
      std::memset (octets + 8, 0, 4);
    }
  }
}
