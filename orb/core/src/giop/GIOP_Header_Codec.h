// What the headers of every GIOP message type have in common, for both directions: the
// client reads replies and writes requests with it, the server reads requests and writes
// replies with it.
//
//   service contexts  a count, then per context an id and an encapsulation; none is
//                     acted on, so they are skipped, each length checked first;
//   body alignment    GIOP 1.2 starts the body of Request, Reply, LocateReply on the next
//                     multiple of 8, unless the message ends before it (no body);
//   body size         the header's size field, patched in once the body is written, in
//                     the machine's byte order (which the header's flag names).
#ifndef TAO_GIOP_HEADER_CODEC_H
#define TAO_GIOP_HEADER_CODEC_H

#include "giop/GIOP_Message.h"
#include "tao/CDR.h"

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace TAO
{
  namespace giop
  {
    /// A service context to look out for while the others are skipped: where its data
    /// lies in the stream's window (valid while the window holds it: a whole message).
    struct Service_Context
    {
      CORBA::ULong id;
      const char *data = nullptr;
      size_t length = 0;
    };

    /// Skips the @a count service contexts that follow their count in @a cdr, noting
    /// @a wanted's (the last of its id) when it is not null.
    bool skip_service_contexts (TAO_InputCDR &cdr, CORBA::ULong count,
                                Service_Context *wanted = nullptr);

    /// Reads a service context list (its count, then the contexts) and skips it.
    inline bool skip_service_context_list (TAO_InputCDR &cdr, Service_Context *wanted = nullptr)
    {
      CORBA::ULong count = 0;
      return cdr.read_ulong (count) && (count == 0 || skip_service_contexts (cdr, count, wanted));
    }

    /// Moves @a cdr, just after a 1.2 message's header, to where its body starts.
    bool align_body_slow (TAO_InputCDR &cdr);
    inline bool align_body (TAO_InputCDR &cdr)
    {
      return reinterpret_cast<std::uintptr_t> (cdr.window_begin ()) % ACE_CDR::MAX_ALIGNMENT == 0
             || align_body_slow (cdr);
    }

    /// Writes the body size of a message of @a length octets, header included, into its
    /// header at @a message.
    inline void write_body_size (char *message, size_t length)
    {
      ACE_CDR::ULong const body = static_cast<ACE_CDR::ULong> (length - header_size);
      std::memcpy (message + 8, &body, sizeof body);
    }

    /// write_body_size () for the message (or last Fragment) written in @a out, whose
    /// first block holds the header.
    inline void patch_body_size (TAO_OutputCDR &out)
    {
      write_body_size (const_cast<char *> (out.begin ()->rd_ptr ()), out.total_length ());
    }
  }
}

#endif /* TAO_GIOP_HEADER_CODEC_H */
