// The Reply header of GIOP 1.0/1.1 (service contexts, request id, reply status) and of
// GIOP 1.2 (request id, reply status, service contexts, then the body aligned on 8), read
// with the codec both directions share (GIOP_Header_Codec.h): the service contexts skipped,
// the body aligned. The usual 1.2 reply, with
// no context and its body (if any) already aligned, is read inline, from the reader's
// octets before a stream is attached.
#ifndef TAO_GIOP_REPLY_HEADER_H
#define TAO_GIOP_REPLY_HEADER_H

#include "giop/GIOP_Header_Codec.h"
#include "giop/GIOP_Message_Reader.h"
#include "tao/CDR.h"

#include <cstdint>

namespace TAO
{
  namespace giop
  {
    struct Reply_Header
    {
      CORBA::ULong request_id = 0;
      CORBA::ULong status = 0;
    };

    /// The usual GIOP 1.2 Reply header, read straight from @a reader's octets: an
    /// unfragmented reply whose header, without service contexts, has arrived whole. The
    /// body then starts 24 octets into the message, aligned already. False, with nothing
    /// read, for any other reply: read_reply_header () reads those.
    inline bool read_usual_reply_header (Message_Reader &reader, Reply_Header &header)
    {
      const char *const p = reader.body_held (12);
      bool const little_endian = reader.header ().little_endian ();
      if (p == nullptr || read_ulong (p + 8, little_endian) != 0)
        return false;
      header.request_id = read_ulong (p, little_endian);
      header.status = read_ulong (p + 4, little_endian);
      reader.skip_held (12);
      return true;
    }

    /// Reads the Reply header from @a cdr, which stands just after the 12-octet message
    /// header, and leaves it at the body. False when the header cannot be read.
    inline bool read_reply_header (TAO_InputCDR &cdr, CORBA::Octet minor, Reply_Header &header)
    {
      CORBA::ULong contexts = 0;
      if (minor <= 1)
        return cdr.read_ulong (contexts) && (contexts == 0 || skip_service_contexts (cdr, contexts))
               && cdr.read_ulong (header.request_id) && cdr.read_ulong (header.status);

      if (!cdr.read_ulong (header.request_id) || !cdr.read_ulong (header.status)
          || !cdr.read_ulong (contexts)
          || (contexts != 0 && !skip_service_contexts (cdr, contexts)))
        return false;
      // The body starts on the next multiple of 8.
      return align_body (cdr);
    }
  }
}

#endif /* TAO_GIOP_REPLY_HEADER_H */
