#include "giop/GIOP_Request_Writer.h"
#include "giop/GIOP_Message.h"

namespace TAO
{
  namespace giop
  {
    namespace
    {
      bool write_service_contexts (TAO_OutputCDR &out, const Request_Fields &f)
      {
        if (!f.code_sets)
          return out.write_ulong (0);
        // One context: CodeSets, whose data is the encapsulated CodeSetContext
        // { char_data, wchar_data }: byte order octet, 3 octets to align, two ulongs.
        static const ACE_CDR::Octet pad[3] = { 0, 0, 0 };
        return out.write_ulong (1)
               && out.write_ulong (code_sets_context_id)
               && out.write_ulong (12)
               && out.write_octet (ACE_CDR_BYTE_ORDER)
               && out.write_octet_array (pad, 3)
               && out.write_ulong (f.char_codeset)
               && out.write_ulong (f.wchar_codeset);
      }

      bool write_object_key (TAO_OutputCDR &out, const std::string &key)
      {
        return out.write_ulong (static_cast<ACE_CDR::ULong> (key.size ()))
               && out.write_octet_array (reinterpret_cast<const ACE_CDR::Octet *> (key.data ()),
                                         static_cast<ACE_CDR::ULong> (key.size ()));
      }

      bool write_operation (TAO_OutputCDR &out, const Request_Fields &f)
      {
        return out.write_string (static_cast<ACE_CDR::ULong> (f.operation_length), f.operation);
      }
    }

    bool
    write_request_header (TAO_OutputCDR &out, const Request_Fields &f, Request_Layout &layout)
    {
      static const ACE_CDR::Octet magic[4] = { 'G', 'I', 'O', 'P' };
      static const ACE_CDR::Octet reserved[3] = { 0, 0, 0 };
      static const std::string no_key;
      const std::string &key = f.object_key != nullptr ? *f.object_key : no_key;

      bool ok = out.write_octet_array (magic, 4)
                && out.write_octet (1)
                && out.write_octet (f.minor)
                && out.write_octet (ACE_CDR_BYTE_ORDER ? flag_little_endian : 0)
                && out.write_octet (static_cast<ACE_CDR::Octet> (Message_Type::request));
      if (!ok)
        return false;
      layout.size_field = out.current ()->wr_ptr ();
      ok = out.write_ulong (0);   // set by finish_request

      if (f.minor <= 1)
        {
          ok = ok && write_service_contexts (out, f)
               && out.write_ulong (f.request_id)
               && out.write_boolean (f.response_expected)
               && (f.minor == 0 || out.write_octet_array (reserved, 3))
               && write_object_key (out, key)
               && write_operation (out, f)
               && out.write_ulong (0);   // requesting principal: none
          layout.header_end = layout.body_start = out.total_length ();
          return ok;
        }

      // Response flags: 0x03 asks for the reply once the target has run the call;
      // 0x00 is a oneway that wants nothing back.
      ok = ok && out.write_ulong (f.request_id)
           && out.write_octet (f.response_expected ? 0x03 : 0x00)
           && out.write_octet_array (reserved, 3)
           && out.write_short (0)   // TargetAddress discriminator: KeyAddr
           && write_object_key (out, key)
           && write_operation (out, f)
           && write_service_contexts (out, f);
      layout.header_end = out.total_length ();
      ok = ok && out.align_write_ptr (ACE_CDR::MAX_ALIGNMENT) == 0;
      layout.body_start = out.total_length ();
      return ok;
    }

    size_t
    finish_request (TAO_OutputCDR &out, const Request_Fields &f, const Request_Layout &layout)
    {
      size_t length = out.total_length ();
      if (f.minor >= 2 && length == layout.body_start)
        length = layout.header_end;
      out.replace (static_cast<ACE_CDR::ULong> (length - header_size), layout.size_field);
      return length;
    }
  }
}
