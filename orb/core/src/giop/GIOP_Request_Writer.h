// The GIOP header and the Request header of GIOP 1.0, 1.1 and 1.2, written in the
// machine's byte order (and flagged as such), ready for the body to follow.
//
//   1.0/1.1: service contexts, request id, response_expected, [1.1: 3 reserved octets],
//            object key, operation, requesting principal (empty); the body follows.
//   1.2:     request id, response flags, 3 reserved octets, target address (KeyAddr),
//            operation, service contexts; the body follows aligned on 8.
#ifndef TAO_GIOP_REQUEST_WRITER_H
#define TAO_GIOP_REQUEST_WRITER_H

#include "giop/GIOP_Header_Codec.h"
#include "giop/GIOP_Message.h"
#include "tao/CDR.h"

#include <cassert>
#include <cstddef>
#include <cstring>
#include <string>

namespace TAO
{
  namespace giop
  {
    struct Request_Fields
    {
      CORBA::Octet minor = 2;
      CORBA::ULong request_id = 0;
      bool response_expected = true;
      const std::string *object_key = nullptr;
      const char *operation = "";
      size_t operation_length = 0;
      /// Sends the CONV_FRAME::CodeSetContext service context.
      bool code_sets = false;
      CORBA::ULong char_codeset = 0;
      CORBA::ULong wchar_codeset = 0;
      /// The data of a BiDirIIOPServiceContext to send (giop/BiDir_Context.h), or null.
      const std::string *bidir_context = nullptr;
    };

    /// Where the parts of a request message are, for finish_request().
    struct Request_Layout
    {
      char *size_field = nullptr;
      size_t header_end = 0; // end of the Request header
      size_t body_start = 0; // where the body starts (1.2: after the alignment octets)
    };

    /// Writes the headers into the empty stream @a out; false when the stream fails.
    /// @a kept: the first octets of the stream's block that still hold the headers of
    /// the request last written into it (0: none; the rest of the block is zeros). When
    /// they are the very headers @a fields asks for but the request id (GIOP 1.2, the
    /// same object key, operation and response flags, no service context), as for the
    /// calls a connection carries one after the other, only the request id is written.
    bool write_request_header (TAO_OutputCDR &out, const Request_Fields &fields,
                               Request_Layout &layout, size_t kept = 0);

    /// Once the body is written: the message's length, header included, with the size
    /// field set. A 1.2 request without body goes without the alignment octets.
    inline size_t
    finish_request (TAO_OutputCDR &out, const Request_Fields &fields, const Request_Layout &layout)
    {
      // The size field lies in the first block, written in the machine's byte order.
      assert (layout.size_field != nullptr && layout.body_start >= layout.header_end);
      size_t length =
        out.current () == out.begin () ? out.begin ()->length () : out.total_length ();
      if (fields.minor >= 2 && length == layout.body_start)
        length = layout.header_end;
      assert (length >= header_size);
      write_body_size (layout.size_field - 8, length);
      return length;
    }
  }
}

#endif /* TAO_GIOP_REQUEST_WRITER_H */
