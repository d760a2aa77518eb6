#include "giop/GIOP_Reply_Header.h"

#include <cstdint>

namespace TAO
{
  namespace giop
  {
    namespace
    {
      bool skip_service_contexts (TAO_InputCDR &cdr)
      {
        CORBA::ULong count = 0;
        if (!cdr.read_ulong (count))
          return false;
        if (count == 0)
          return true;
        // Each context is at least its id and its length: a count that cannot fit in
        // what is left is refused before the loop.
        if (count > cdr.octets_left () / 8)
          return false;
        for (CORBA::ULong i = 0; i < count; ++i)
          {
            CORBA::ULong id = 0;
            CORBA::ULong size = 0;
            if (!cdr.read_ulong (id) || !cdr.read_ulong (size) || size > cdr.octets_left ()
                || !cdr.skip_bytes (size))
              return false;
          }
        return true;
      }
    }

    bool
    read_reply_header (TAO_InputCDR &cdr, CORBA::Octet minor, Reply_Header &header)
    {
      if (minor <= 1)
        return skip_service_contexts (cdr)
               && cdr.read_ulong (header.request_id)
               && cdr.read_ulong (header.status);

      if (!cdr.read_ulong (header.request_id)
          || !cdr.read_ulong (header.status)
          || !skip_service_contexts (cdr))
        return false;
      // The body starts on the next multiple of 8. A reply without body may end before
      // that boundary: then there is nothing to align to.
      const char *const here = cdr.window_begin ();
      size_t const pad = (ACE_CDR::MAX_ALIGNMENT
                          - reinterpret_cast<uintptr_t> (here) % ACE_CDR::MAX_ALIGNMENT)
                         % ACE_CDR::MAX_ALIGNMENT;
      if (pad == 0)
        return true;
      if (cdr.window_size () > pad)   // the body has begun to arrive
        return cdr.align_read_ptr (ACE_CDR::MAX_ALIGNMENT) == 0;
      size_t const left = cdr.octets_left ();
      if (left <= pad)
        return cdr.skip_bytes (left);
      return cdr.align_read_ptr (ACE_CDR::MAX_ALIGNMENT) == 0;
    }
  }
}
