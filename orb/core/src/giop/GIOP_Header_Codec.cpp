#include "giop/GIOP_Header_Codec.h"

namespace TAO
{
  namespace giop
  {
    bool skip_service_contexts (TAO_InputCDR &cdr, CORBA::ULong count, Service_Context *wanted)
    {
      // Each context is at least its id and its length: a count that cannot fit in
      // what is left is refused before the loop.
      if (count > cdr.octets_left () / 8)
        return false;
      for (CORBA::ULong i = 0; i < count; ++i)
        {
          CORBA::ULong id = 0;
          CORBA::ULong size = 0;
          if (!cdr.read_ulong (id) || !cdr.read_ulong (size) || size > cdr.octets_left ())
            return false;
          if (wanted != nullptr && id == wanted->id)
            {
              if (!cdr.prefetch (size))
                return false;
              wanted->data = cdr.rd_ptr ();
              wanted->length = size;
            }
          if (!cdr.skip_bytes (size))
            return false;
        }
      return true;
    }

    bool align_body_slow (TAO_InputCDR &cdr)
    {
      // A message without body may end before the boundary: then there is nothing to
      // align to.
      size_t const pad =
        ACE_CDR::MAX_ALIGNMENT
        - reinterpret_cast<std::uintptr_t> (cdr.window_begin ()) % ACE_CDR::MAX_ALIGNMENT;
      if (cdr.window_size () > pad) // the body has begun to arrive
        return cdr.align_read_ptr (ACE_CDR::MAX_ALIGNMENT) == 0;
      size_t const left = cdr.octets_left ();
      if (left <= pad)
        return cdr.skip_bytes (left);
      return cdr.align_read_ptr (ACE_CDR::MAX_ALIGNMENT) == 0;
    }
  }
}
