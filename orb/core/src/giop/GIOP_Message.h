// The GIOP message header (12 octets: "GIOP", version, flags, message type, body size)
// and the protocol's numbers, for GIOP 1.0 to 1.2.
#ifndef TAO_GIOP_MESSAGE_H
#define TAO_GIOP_MESSAGE_H

#include "tao/Basic_Types.h"

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace TAO
{
  namespace giop
  {
    enum class Message_Type : CORBA::Octet
    {
      request = 0,
      reply = 1,
      cancel_request = 2,
      locate_request = 3,
      locate_reply = 4,
      close_connection = 5,
      message_error = 6,
      fragment = 7 // GIOP 1.1 and later
    };

    enum class Reply_Status : CORBA::ULong
    {
      no_exception = 0,
      user_exception = 1,
      system_exception = 2,
      location_forward = 3,
      location_forward_perm = 4, // GIOP 1.2
      needs_addressing_mode = 5  // GIOP 1.2
    };

    const size_t header_size = 12;
    /// The first four octets of every message.
    const char magic[4] = { 'G', 'I', 'O', 'P' };
    /// A 1.2 fragment carries the request id before its share of the body.
    const size_t fragment_header_size_1_2 = 4;
    /// Flags octet (GIOP 1.1 and later; in 1.0 the octet is the byte order alone).
    const CORBA::Octet flag_little_endian = 0x01;
    const CORBA::Octet flag_more_fragments = 0x02;
    /// The newest version this transport speaks.
    const CORBA::Octet highest_minor = 2;
    /// IOP::CodeSets, the service context of CONV_FRAME::CodeSetContext.
    const CORBA::ULong code_sets_context_id = 1;

    struct Message_Header
    {
      CORBA::Octet major = 1;
      CORBA::Octet minor = 0;
      CORBA::Octet flags = 0;
      Message_Type type = Message_Type::request;
      CORBA::ULong body_size = 0;

      bool little_endian () const { return (this->flags & flag_little_endian) != 0; }
      /// The octets that follow belong to the same message (GIOP 1.1 and later).
      bool more_fragments () const
      {
        return this->minor >= 1 && (this->flags & flag_more_fragments) != 0;
      }
      /// ACE's byte order value: 1 little-endian, 0 big-endian.
      int byte_order () const { return this->little_endian () ? 1 : 0; }
    };

    enum class Header_Check
    {
      ok,
      bad_magic,
      bad_version,
      bad_flags,
      unknown_type
    };

    /// The four octets at @a p as a ULong in the given byte order (no alignment needed).
    inline CORBA::ULong read_ulong (const char *p, bool little_endian)
    {
      const unsigned char *u = reinterpret_cast<const unsigned char *> (p);
      return little_endian ? CORBA::ULong (u[0]) | CORBA::ULong (u[1]) << 8
                               | CORBA::ULong (u[2]) << 16 | CORBA::ULong (u[3]) << 24
                           : CORBA::ULong (u[3]) | CORBA::ULong (u[2]) << 8
                               | CORBA::ULong (u[1]) << 16 | CORBA::ULong (u[0]) << 24;
    }

    /// Reads the 12 octets at @a octets into @a header and checks what can be checked
    /// without the rest of the message. Inline: every message passes here.
    inline Header_Check parse_header (const char *octets, Message_Header &header)
    {
      // The magic, compared as one word.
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

    /// Writes the 12 octets of a message without body (CloseConnection, MessageError)
    /// in the machine's byte order.
    void write_bodiless_header (char *octets, CORBA::Octet minor, Message_Type type);
  }
}

#endif /* TAO_GIOP_MESSAGE_H */
