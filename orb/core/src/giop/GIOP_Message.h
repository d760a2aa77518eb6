// The GIOP message header (12 octets: "GIOP", version, flags, message type, body size)
// and the protocol's numbers, for GIOP 1.0 to 1.2.
#ifndef TAO_GIOP_MESSAGE_H
#define TAO_GIOP_MESSAGE_H

#include "tao/Basic_Types.h"

#include <cstddef>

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
      fragment = 7      // GIOP 1.1 and later
    };

    enum class Reply_Status : CORBA::ULong
    {
      no_exception = 0,
      user_exception = 1,
      system_exception = 2,
      location_forward = 3,
      location_forward_perm = 4,   // GIOP 1.2
      needs_addressing_mode = 5    // GIOP 1.2
    };

    const size_t header_size = 12;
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
      { return this->minor >= 1 && (this->flags & flag_more_fragments) != 0; }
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

    /// Reads the 12 octets at @a octets into @a header and checks what can be checked
    /// without the rest of the message.
    Header_Check parse_header (const char *octets, Message_Header &header);

    /// The four octets at @a p as a ULong in the given byte order (no alignment needed).
    CORBA::ULong read_ulong (const char *p, bool little_endian);

    /// Writes the 12 octets of a message without body (CloseConnection, MessageError)
    /// in the machine's byte order.
    void write_bodiless_header (char *octets, CORBA::Octet minor, Message_Type type);
  }
}

#endif /* TAO_GIOP_MESSAGE_H */
