#include "giop/GIOP_Request_Writer.h"
#include "giop/GIOP_Message.h"
#include "giop/BiDir_Context.h"

#include <cstring>

namespace TAO
{
  namespace giop
  {
    namespace
    {
      // The fields of a header go at increasing offsets of one block, aligned as CDR
      // aligns them from the message's start, in the machine's byte order; the
      // alignment gaps are written as zeros. Each writer takes the offset and returns
      // the one after what it wrote: a value, so that the copies into the block cannot
      // be taken to change it.

      /// Zero octets from @a at up to the next multiple of @a n (at most 8): eight zeros
      /// are stored at once, and what follows the gap overwrites the rest. The block has
      /// room for them (header_bound).
      size_t align (char *base, size_t at, size_t n)
      {
        static const char zeros[8] = {};
        std::memcpy (base + at, zeros, sizeof zeros);
        return (at + n - 1) & ~(n - 1);
      }

      size_t octets (char *base, size_t at, const void *x, size_t n)
      {
        std::memcpy (base + at, x, n);
        return at + n;
      }

      size_t ulong (char *base, size_t at, CORBA::ULong x)
      {
        return octets (base, align (base, at, 4), &x, sizeof x);
      }

      /// The octets the headers take, alignment and the zeros align () stores included:
      /// a bound for the block.
      size_t header_bound (const Request_Fields &f, size_t key_length)
      {
        return header_size + 96 + key_length + f.operation_length
               + (f.bidir_context != nullptr ? 16 + f.bidir_context->size () : 0);
      }

      size_t service_contexts (char *base, size_t at, const Request_Fields &f)
      {
        at = ulong (base, at, (f.code_sets ? 1 : 0) + (f.bidir_context != nullptr ? 1 : 0));
        if (f.code_sets)
          {
            // CodeSets, whose data is the encapsulated CodeSetContext
            // { char_data, wchar_data }: byte order octet, 3 octets to align, two ulongs.
            at = ulong (base, at, code_sets_context_id);
            at = ulong (base, at, 12);
            const char order[4] = { ACE_CDR_BYTE_ORDER, 0, 0, 0 };
            at = octets (base, at, order, sizeof order);
            at = ulong (base, at, f.char_codeset);
            at = ulong (base, at, f.wchar_codeset);
          }
        if (f.bidir_context != nullptr)
          {
            at = ulong (base, at, bidir_context_id);
            at = ulong (base, at, static_cast<CORBA::ULong> (f.bidir_context->size ()));
            at = octets (base, at, f.bidir_context->data (), f.bidir_context->size ());
          }
        return at;
      }

      size_t object_key_and_operation (char *base, size_t at, const Request_Fields &f)
      {
        size_t const key_size = f.object_key != nullptr ? f.object_key->size () : 0;
        at = ulong (base, at, static_cast<CORBA::ULong> (key_size));
        if (key_size != 0)
          at = octets (base, at, f.object_key->data (), key_size);
        at = ulong (base, at, static_cast<CORBA::ULong> (f.operation_length + 1));
        at = octets (base, at, f.operation, f.operation_length);
        base[at] = '\0';
        return at + 1;
      }

      /// The Request header of 1.0 and 1.1 from @a at (just after the message header).
      void
      request_header_1_0 (char *block, size_t at, const Request_Fields &f, Request_Layout &layout)
      {
        at = service_contexts (block, at, f);
        at = ulong (block, at, f.request_id);
        block[at++] = f.response_expected ? 1 : 0;
        // 1.1: 3 reserved octets; in 1.0 the key's length aligns the same way.
        at = object_key_and_operation (block, at, f);
        at = ulong (block, at, 0); // requesting principal: none
        layout.header_end = layout.body_start = at;
      }

      /// The Request header of 1.2 from 12, where it starts aligned: the request id, the
      /// response flags and 3 reserved octets, the TargetAddress discriminator KeyAddr (0)
      /// and 2 octets to align the key. Response flags: 0x03 asks for the reply once the
      /// target has run the call; 0x00 is a oneway that wants nothing back.
      void
      request_header_1_2 (char *block, size_t at, const Request_Fields &f, Request_Layout &layout)
      {
        char fixed[12] = {};
        std::memcpy (fixed, &f.request_id, sizeof f.request_id);
        fixed[4] = f.response_expected ? 0x03 : 0x00;
        at = octets (block, at, fixed, sizeof fixed);
        at = object_key_and_operation (block, at, f);
        at = service_contexts (block, at, f);
        layout.header_end = at;
        layout.body_start = align (block, at, ACE_CDR::MAX_ALIGNMENT);
      }

      size_t aligned (size_t at, size_t n)
      {
        return (at + n - 1) & ~(n - 1);
      }

      /// Whether the @a kept octets at @a block are the 1.2 headers @a f asks for, the
      /// request id aside; if so, sets @a layout.
      bool
      same_headers (const char *block, size_t kept, const Request_Fields &f, Request_Layout &layout)
      {
        if (f.minor != 2 || f.code_sets || f.bidir_context != nullptr)
          return false;
        size_t const key_size = f.object_key != nullptr ? f.object_key->size () : 0;
        size_t const op_at = aligned (28 + key_size, 4); // the operation's length
        size_t const contexts_at = aligned (op_at + 4 + f.operation_length + 1, 4);
        size_t const header_end = contexts_at + 4;
        if (aligned (header_end, ACE_CDR::MAX_ALIGNMENT) != kept || block[5] != 2
            || block[16] != (f.response_expected ? 0x03 : 0x00))
          return false;
        CORBA::ULong const key_length = static_cast<CORBA::ULong> (key_size);
        CORBA::ULong const op_length = static_cast<CORBA::ULong> (f.operation_length + 1);
        CORBA::ULong const no_contexts = 0;
        if (std::memcmp (block + 24, &key_length, 4) != 0
            || std::memcmp (block + op_at, &op_length, 4) != 0
            || std::memcmp (block + contexts_at, &no_contexts, 4) != 0
            || (key_size != 0 && std::memcmp (block + 28, f.object_key->data (), key_size) != 0)
            || std::memcmp (block + op_at + 4, f.operation, f.operation_length) != 0)
          return false;
        layout.size_field = const_cast<char *> (block) + 8;
        layout.header_end = header_end;
        layout.body_start = kept;
        return true;
      }

      /// The stream's block ends its headers at @a body_start.
      void end_headers (TAO_OutputCDR &out, char *block, size_t body_start)
      {
        ACE_Message_Block *const b = const_cast<ACE_Message_Block *> (out.current ());
        b->wr_ptr (block + body_start);
        out.current_alignment (body_start);
      }

      /// write_request_header () with the @a kept octets of the last request's headers:
      /// true when they are the ones asked for, and only the request id was written;
      /// false, with the block all zeros again, when other headers must be written.
      bool reuse_headers (TAO_OutputCDR &out, const Request_Fields &f, Request_Layout &layout,
                          size_t kept)
      {
        if (out.current () != out.begin () || out.begin ()->length () != 0)
          return false;
        char *const block = out.begin ()->wr_ptr ();
        if (!same_headers (block, kept, f, layout))
          {
            std::memset (block, 0, kept);
            return false;
          }
        std::memcpy (block + 12, &f.request_id, sizeof f.request_id);
        end_headers (out, block, kept);
        return true;
      }
    }

    bool write_request_header (TAO_OutputCDR &out, const Request_Fields &f, Request_Layout &layout,
                               size_t kept)
    {
      if (kept != 0 && reuse_headers (out, f, layout, kept))
        return true;
      // The stream is empty: the headers go into its block in one step.
      char *block = nullptr;
      size_t const bound = header_bound (f, f.object_key != nullptr ? f.object_key->size () : 0);
      if (out.current () != out.begin () || out.begin ()->length () != 0
          || out.adjust (bound, 1, block) != 0)
        return false;
      const char start[8] = { 'G',
                              'I',
                              'O',
                              'P',
                              1,
                              static_cast<char> (f.minor),
                              ACE_CDR_BYTE_ORDER ? flag_little_endian : 0,
                              static_cast<char> (Message_Type::request) };
      size_t const at = octets (block, 0, start, sizeof start);
      layout.size_field = block + at;
      size_t const after_size = ulong (block, at, 0); // set by finish_request
      if (f.minor <= 1)
        request_header_1_0 (block, after_size, f, layout);
      else
        request_header_1_2 (block, after_size, f, layout);
      // Give back what the bound took beyond the headers.
      end_headers (out, block, layout.body_start);
      return true;
    }
  }
}
