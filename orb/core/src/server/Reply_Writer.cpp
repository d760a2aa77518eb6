/*
 * Writes GIOP Reply and LocateReply messages into a CDR stream. Each message begins by resetting
 * the stream and writing a header that does not yet know its body size; the body follows, and
 * finish_message () must come last to fill the size in. When a target cannot be encoded, the
 * half-written message is abandoned and another is begun in the same stream.
 */
#include "server/Reply_Writer.h"

#include "giop/GIOP_Fragment_Writer.h"
#include "giop/GIOP_Header_Codec.h"

#include "tao/Exception.h"
#include "tao/Object.h"
#include "tao/SystemException.h"

#include <cstring>

namespace TAO
{
  namespace server
  {
    namespace
    {
      void begin_message (TAO_OutputCDR &cdr, CORBA::Octet minor, giop::Message_Type type)
      {
        // Discards what the stream held. The fallbacks for an unencodable target rely on this to
        // leave no trace of the first attempt.
        giop::reuse_stream (cdr);
        // Set before the body is written, since CDR encodes wide characters differently from one
        // GIOP version to another.
        cdr.set_version (1, minor);
        char header[giop::header_size];
        giop::write_bodiless_header (header, minor, type);
        cdr.write_octet_array (reinterpret_cast<const CORBA::Octet *> (header), giop::header_size);
      }

      void write_empty_service_contexts (TAO_OutputCDR &cdr)
      {
        // A sequence length of 0, with no elements after it.
        cdr.write_ulong (0);
      }
    }

    void begin_reply (TAO_OutputCDR &cdr, CORBA::Octet minor, CORBA::ULong request_id,
                      giop::Reply_Status status)
    {
      begin_message (cdr, minor, giop::Message_Type::reply);
      // GIOP 1.0 and 1.1 put the service contexts first, 1.2 puts them after the status; a client
      // would misread the other order.
      if (minor < 2)
        {
          write_empty_service_contexts (cdr);
          cdr.write_ulong (request_id);
          cdr.write_ulong (static_cast<CORBA::ULong> (status));
        }
      else
        {
          // 12 + 4 + 4 + 4 octets: the body that follows starts aligned on 8 as 1.2 asks.
          cdr.write_ulong (request_id);
          cdr.write_ulong (static_cast<CORBA::ULong> (status));
          write_empty_service_contexts (cdr);
        }
    }

    void write_exception_reply (TAO_OutputCDR &cdr, CORBA::Octet minor, CORBA::ULong request_id,
                                giop::Reply_Status status, const CORBA::Exception &ex)
    {
      begin_reply (cdr, minor, request_id, status);
      // An exception's encoder may itself throw, as PolicyError's does with MARSHAL. The stream
      // then holds an unfinished message, which the next begin_message () clears.
      ex._tao_encode (cdr);
    }

    void write_forward_reply (TAO_OutputCDR &cdr, CORBA::Octet minor, CORBA::ULong request_id,
                              const CORBA::Object *target)
    {
      begin_reply (cdr, minor, request_id, giop::Reply_Status::location_forward);
      // A local object has no IOR to send the client to.
      if (!(cdr << target))
        write_exception_reply (cdr, minor, request_id, giop::Reply_Status::system_exception,
                               CORBA::MARSHAL (CORBA::OMGVMCID | 4, CORBA::COMPLETED_NO));
    }

    void write_locate_reply (TAO_OutputCDR &cdr, CORBA::Octet minor, CORBA::ULong request_id,
                             Locate_Status status, const CORBA::Object *target)
    {
      begin_message (cdr, minor, giop::Message_Type::locate_reply);
      // A LocateReply has no service contexts, so the order is the same in each minor version.
      cdr.write_ulong (request_id);
      cdr.write_ulong (static_cast<CORBA::ULong> (status));
      // Only a forward carries a body here; the other statuses end the message.
      if (status != Locate_Status::object_forward)
        return;
      // 1.2 aligns the LocateReply body on 8 (octet 24), as it does a Reply's; the gap is
      // zeros, as reuse_stream () left the block.
      if (minor >= 2)
        cdr.align_write_ptr (ACE_CDR::MAX_ALIGNMENT);
      // Recurses once at most: with unknown_object the call returns at the status test, before it
      // gets to a target.
      if (!(cdr << target))
        write_locate_reply (cdr, minor, request_id, Locate_Status::unknown_object);
    }

    void finish_message (TAO_OutputCDR &cdr)
    {
      // The size is known only now, so whatever is written afterwards would not be counted.
      giop::patch_body_size (cdr);
    }
  }
}
