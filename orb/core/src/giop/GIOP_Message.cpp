/*
 * Fills the caller's 12 octets with a message that is all header.
 */
#include "giop/GIOP_Message.h"

#include "ace/CDR_Base.h"

#include <cstring>

namespace TAO
{
  namespace giop
  {
    void write_bodiless_header (char *octets, CORBA::Octet minor, Message_Type type)
    {
      std::memcpy (octets, magic, sizeof magic);
      octets[4] = 1;
      octets[5] = static_cast<char> (minor);
      // Either 0 or 1, as parse_header () demands of a GIOP 1.0 message.
      octets[6] = ACE_CDR_BYTE_ORDER ? flag_little_endian : 0;
      octets[7] = static_cast<char> (type);
      std::memset (octets + 8, 0, 4);
    }
  }
}
