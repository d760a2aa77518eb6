#include "server/Request_Header.h"

#include "giop/GIOP_Header_Codec.h"

#include "tao/IIOP_Profile.h"
#include "tao/IOP_IORC.h"

#include <cstring>

namespace TAO
{
  namespace server
  {
    namespace
    {
      /// A sequence<octet> (or string) in place: its length and where its octets are.
      bool read_octets_in_place (TAO_InputCDR &cdr, const char *&data, CORBA::ULong &length)
      {
        // The length is compared with the octets left before data is set: with 10 left, 11 fails
        // and 10 passes. A length of 0 passes too, with data at the current position.
        if (!cdr.read_ulong (length) || length > cdr.length ())
          return false;
        data = cdr.rd_ptr ();
        return cdr.skip_bytes (length);
      }

      /// Skips the service contexts, noting where a BiDirIIOPServiceContext is.
      bool skip_contexts_noting_bidir (TAO_InputCDR &cdr, Request_Header &h)
      {
        giop::Service_Context bidir{ bidir_context_id };
        if (!giop::skip_service_context_list (cdr, &bidir))
          return false;
        h.bidir_offer = bidir.data;
        h.bidir_offer_length = bidir.length;
        return true;
      }

      /// The operation: a string with its NUL, and no NUL before that.
      bool read_operation (TAO_InputCDR &cdr, Request_Header &h)
      {
        const char *data = nullptr;
        CORBA::ULong length = 0;
        // The first NUL must be the last octet: "ping" comes with length 5 and its NUL at index 4.
        // Without a NUL memchr gives null, which fails the comparison too. Length 0 is refused
        // first, as it has no last octet.
        if (!read_octets_in_place (cdr, data, length) || length == 0
            || std::memchr (data, '\0', length) != data + length - 1)
          return false;
        h.operation = data;
        h.operation_length = length - 1;
        return true;
      }

      bool read_key (TAO_InputCDR &cdr, Request_Header &h)
      {
        CORBA::ULong length = 0;
        if (!read_octets_in_place (cdr, h.object_key, length))
          return false;
        h.object_key_length = length;
        return true;
      }

      bool key_of_profile (const IOP::TaggedProfile &profile, Request_Header &h)
      {
        TAO::IIOP_Profile p;
        if (!TAO::decode_iiop_profile (profile, p))
          return false;
        // p ends with this function, so the key moves into the header, and object_key is taken
        // from key_storage only after the move. A copy of this Request_Header would have an
        // object_key that still points into the original's key_storage.
        h.key_storage = std::move (p.object_key);
        h.object_key = h.key_storage.data ();
        h.object_key_length = h.key_storage.size ();
        return true;
      }

      /// ReferenceAddr: the profile an index names in an IOR. The profiles before it are
      /// skipped where they lie, so that an IOR of many costs no more than its octets.
      bool read_reference_target (TAO_InputCDR &cdr, Request_Header &h)
      {
        CORBA::ULong index = 0;
        const char *type_id = nullptr;
        CORBA::ULong type_id_length = 0;
        CORBA::ULong count = 0;
        // The index counts from 0, so a count of 0 fails for every index. The count needs no bound
        // of its own: each pass of the loop below consumes octets and fails when they run out.
        if (!cdr.read_ulong (index) || !read_octets_in_place (cdr, type_id, type_id_length)
            || !cdr.read_ulong (count) || index >= count)
          return false;
        for (CORBA::ULong i = 0; i != index; ++i)
          {
            CORBA::ULong tag = 0;
            const char *data = nullptr;
            CORBA::ULong length = 0;
            if (!cdr.read_ulong (tag) || !read_octets_in_place (cdr, data, length))
              return false;
          }
        IOP::TaggedProfile profile;
        return (cdr >> profile) && key_of_profile (profile, h);
      }

      /// GIOP 1.2 TargetAddress: KeyAddr (0), ProfileAddr (1) or ReferenceAddr (2).
      bool read_target (TAO_InputCDR &cdr, Request_Header &h)
      {
        CORBA::Short disc = 0;
        if (!cdr.read_short (disc))
          return false;
        switch (disc)
          {
          case 0:
            return read_key (cdr, h);
          case 1:
            {
              IOP::TaggedProfile profile;
              return (cdr >> profile) && key_of_profile (profile, h);
            }
          case 2:
            return read_reference_target (cdr, h);
          default:
            return false;
          }
      }

      bool skip_reserved (TAO_InputCDR &cdr)
      {
        // The three reserved octets that follow the flags in 1.2 and the response flag in 1.1;
        // their values are not looked at.
        return cdr.skip_bytes (3);
      }

    }

    Header_Result read_request_header (TAO_InputCDR &cdr, CORBA::Octet minor, Request_Header &h)
    {
      if (minor >= 2)
        {
          CORBA::Octet flags = 0;
          if (!cdr.read_ulong (h.request_id))
            return Header_Result::no_request_id;
          if (!cdr.read_octet (flags))
            return Header_Result::malformed;
          // Bit 0 set: SYNC_WITH_SERVER or SYNC_WITH_TARGET; the client waits for a reply.
          // Kept before the rest is read: a oneway whose header is broken is not answered.
          h.response_expected = (flags & 0x01) != 0;
          return skip_reserved (cdr) && read_target (cdr, h) && read_operation (cdr, h)
                     && skip_contexts_noting_bidir (cdr, h) && giop::align_body (cdr)
                   ? Header_Result::ok
                   : Header_Result::malformed;
        }
      if (!giop::skip_service_context_list (cdr) || !cdr.read_ulong (h.request_id))
        return Header_Result::no_request_id;
      CORBA::Boolean response = false;
      const char *principal = nullptr;
      CORBA::ULong principal_length = 0;
      if (!cdr.read_boolean (response))
        return Header_Result::malformed;
      // Kept before the rest is read, as above.
      h.response_expected = response;
      if ((minor == 1 && !skip_reserved (cdr)) || !read_key (cdr, h) || !read_operation (cdr, h)
          || !read_octets_in_place (cdr, principal, principal_length))
        return Header_Result::malformed;
      return Header_Result::ok;
    }

    Header_Result read_locate_header (TAO_InputCDR &cdr, CORBA::Octet minor, Request_Header &h)
    {
      if (!cdr.read_ulong (h.request_id))
        return Header_Result::no_request_id;
      bool const ok = minor >= 2 ? read_target (cdr, h) : read_key (cdr, h);
      return ok ? Header_Result::ok : Header_Result::malformed;
    }
  }
}
