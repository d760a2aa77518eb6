// The Reply header of GIOP 1.0/1.1 (service contexts, request id, reply status) and of
// GIOP 1.2 (request id, reply status, service contexts, then the body aligned on 8).
// No service context of a reply is acted on; they are skipped.
#ifndef TAO_GIOP_REPLY_HEADER_H
#define TAO_GIOP_REPLY_HEADER_H

#include "tao/CDR.h"

namespace TAO
{
  namespace giop
  {
    struct Reply_Header
    {
      CORBA::ULong request_id = 0;
      CORBA::ULong status = 0;
    };

    /// Reads the Reply header from @a cdr, which stands just after the 12-octet message
    /// header, and leaves it at the body. False when the header cannot be read.
    bool read_reply_header (TAO_InputCDR &cdr, CORBA::Octet minor, Reply_Header &header);
  }
}

#endif /* TAO_GIOP_REPLY_HEADER_H */
