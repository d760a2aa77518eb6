#include "giop/GIOP_Request_Writer.h"
#include "giop/GIOP_Message.h"

#include <cstring>

namespace TAO
{
  namespace giop
  {
    namespace
    {
      /// Puts the fields of a header at increasing offsets of one block, aligned as CDR
      /// aligns them from the message's start, in the machine's byte order; the
      /// alignment gaps are written as zeros.
      class Header_Octets
      {
      public:
        explicit Header_Octets (char *at) : base_ (at) {}

        size_t size () const { return this->at_; }
        void octet (CORBA::Octet x) { this->base_[this->at_++] = static_cast<char> (x); }
        void octets (const void *x, size_t n)
        {
          std::memcpy (this->base_ + this->at_, x, n);
          this->at_ += n;
        }
        void ushort (CORBA::UShort x) { this->align (2); this->fixed (x); }
        void ulong (CORBA::ULong x) { this->align (4); this->fixed (x); }
        /// Zero octets up to the next multiple of @a n (at most 8): eight zeros are
        /// stored at once, and what follows the gap overwrites the rest. The block has
        /// room for them (header_bound).
        void align (size_t n)
        {
          static const char zeros[8] = {};
          std::memcpy (this->base_ + this->at_, zeros, sizeof zeros);
          this->at_ = (this->at_ + n - 1) & ~(n - 1);
        }
        char *here () { return this->base_ + this->at_; }

      private:
        template <typename T>
        void fixed (T x)
        {
          std::memcpy (this->base_ + this->at_, &x, sizeof x);
          this->at_ += sizeof x;
        }

        char *base_;
        size_t at_ = 0;
      };

      /// The octets the headers take, alignment and the zeros align () stores included:
      /// a bound for the block.
      size_t header_bound (const Request_Fields &f, size_t key_length)
      {
        return header_size + 96 + key_length + f.operation_length;
      }

      void service_contexts (Header_Octets &h, const Request_Fields &f)
      {
        if (!f.code_sets)
          {
            h.ulong (0);
            return;
          }
        // One context: CodeSets, whose data is the encapsulated CodeSetContext
        // { char_data, wchar_data }: byte order octet, 3 octets to align, two ulongs.
        h.ulong (1);
        h.ulong (code_sets_context_id);
        h.ulong (12);
        h.octet (ACE_CDR_BYTE_ORDER);
        h.octet (0);
        h.octet (0);
        h.octet (0);
        h.ulong (f.char_codeset);
        h.ulong (f.wchar_codeset);
      }

      void object_key_and_operation (Header_Octets &h, const Request_Fields &f,
                                     const std::string &key)
      {
        h.ulong (static_cast<CORBA::ULong> (key.size ()));
        h.octets (key.data (), key.size ());
        h.ulong (static_cast<CORBA::ULong> (f.operation_length + 1));
        h.octets (f.operation, f.operation_length);
        h.octet (0);
      }
    }

    bool
    write_request_header (TAO_OutputCDR &out, const Request_Fields &f, Request_Layout &layout)
    {
      static const std::string no_key;
      const std::string &key = f.object_key != nullptr ? *f.object_key : no_key;

      // The stream is empty: the headers go into its block in one step.
      char *block = nullptr;
      size_t const bound = header_bound (f, key.size ());
      if (out.current () != out.begin () || out.begin ()->length () != 0
          || out.adjust (bound, 1, block) != 0)
        return false;
      Header_Octets h (block);
      const char start[8] = { 'G', 'I', 'O', 'P', 1, static_cast<char> (f.minor),
                              ACE_CDR_BYTE_ORDER ? flag_little_endian : 0,
                              static_cast<char> (Message_Type::request) };
      h.octets (start, sizeof start);
      layout.size_field = h.here ();
      h.ulong (0);   // set by finish_request

      if (f.minor <= 1)
        {
          service_contexts (h, f);
          h.ulong (f.request_id);
          h.octet (f.response_expected ? 1 : 0);
          if (f.minor == 1)
            h.align (4);   // 3 reserved octets
          object_key_and_operation (h, f, key);
          h.ulong (0);   // requesting principal: none
          layout.header_end = layout.body_start = h.size ();
        }
      else
        {
          // Response flags: 0x03 asks for the reply once the target has run the call;
          // 0x00 is a oneway that wants nothing back.
          h.ulong (f.request_id);
          h.octet (f.response_expected ? 0x03 : 0x00);
          h.align (4);   // 3 reserved octets
          h.ushort (0);  // TargetAddress discriminator: KeyAddr
          object_key_and_operation (h, f, key);
          service_contexts (h, f);
          layout.header_end = h.size ();
          h.align (ACE_CDR::MAX_ALIGNMENT);
          layout.body_start = h.size ();
        }
      // Give back what the bound took beyond the headers.
      ACE_Message_Block *const b = const_cast<ACE_Message_Block *> (out.current ());
      b->wr_ptr (block + layout.body_start);
      out.current_alignment (layout.body_start);
      return true;
    }

    size_t
    finish_request (TAO_OutputCDR &out, const Request_Fields &f, const Request_Layout &layout)
    {
      // The size field lies in the first block, written in the machine's byte order.
      size_t length = out.current () == out.begin () ? out.begin ()->length ()
                                                      : out.total_length ();
      if (f.minor >= 2 && length == layout.body_start)
        length = layout.header_end;
      ACE_CDR::ULong const body = static_cast<ACE_CDR::ULong> (length - header_size);
      std::memcpy (layout.size_field, &body, sizeof body);
      return length;
    }
  }
}
