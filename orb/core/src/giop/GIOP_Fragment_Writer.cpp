#include "giop/GIOP_Fragment_Writer.h"

#include "ace/CDR_Base.h"

#include <algorithm>
#include <cassert>
#include <cstring>

namespace TAO
{
  namespace giop
  {
    namespace
    {
      /// Buffers handed to one write: a reply's blocks rarely number more.
      const int iov_batch = 16;

      /// Copies the octets [@a from, @a from + n) of @a out's blocks to @a to.
      void copy_out (const TAO_OutputCDR &out, size_t from, size_t n, char *to)
      {
        for (const ACE_Message_Block *b = out.begin (); b != nullptr && n != 0; b = b->cont ())
          {
            size_t const len = b->length ();
            if (from >= len)
              {
                from -= len;
                continue;
              }
            size_t const take = std::min (len - from, n);
            std::memcpy (to, b->rd_ptr () + from, take);
            to += take;
            n -= take;
            from = 0;
          }
      }

      void write_native_ulong (char *at, CORBA::ULong v)
      {
        std::memcpy (at, &v, sizeof v);
      }
    }

    bool send_octets (const TAO_OutputCDR &out, size_t length, Message_Sink &sink)
    {
      iovec iov[iov_batch];
      int n = 0;
      for (const ACE_Message_Block *b = out.begin (); b != nullptr && length != 0; b = b->cont ())
        {
          size_t const len = std::min (b->length (), length);
          if (len == 0)
            continue;
          iov[n++] = iovec{ const_cast<char *> (b->rd_ptr ()), len };
          length -= len;
          if (n == iov_batch)
            {
              if (!sink.send (iov, n))
                return false;
              n = 0;
            }
        }
      return n == 0 || sink.send (iov, n);
    }

    void reuse_stream (TAO_OutputCDR &out)
    {
      char *const start = out.begin ()->base ();
      char *const used_end = out.begin ()->wr_ptr ();
      out.reset ();
      if (used_end > start)
        std::memset (start, 0, static_cast<size_t> (used_end - start));
    }

    Fragment_Writer::Fragment_Writer (size_t threshold)
      : threshold_ (threshold == 0 ? 0 : std::max (threshold, least_threshold))
    {
    }

    void Fragment_Writer::begin (TAO_OutputCDR &out, Message_Sink &sink, CORBA::Octet minor,
                                 CORBA::ULong request_id, size_t max_message_size)
    {
      out.fragmentation_strategy (this);
      // Only 1.2 says how values align across Fragments (each share a multiple of 8);
      // 1.1 peers differ on it, so 1.1 messages go whole, as 1.0 ones must.
      this->sink_ = minor >= 2 && this->threshold_ != 0 ? &sink : nullptr;
      this->minor_ = minor;
      this->request_id_ = request_id;
      this->max_message_size_ = max_message_size;
      this->sent_ = 0;
      this->pieces_ = 0;
      this->failed_ = false;
    }

    void Fragment_Writer::end ()
    {
      this->sink_ = nullptr;
      this->pieces_ = 0;
      this->sent_ = 0;
      this->failed_ = false;
    }

    size_t Fragment_Writer::message_size (const TAO_OutputCDR &out) const
    {
      size_t const held = out.total_length ();
      return this->pieces_ == 0 ? held : this->sent_ + held - this->fragment_header_size ();
    }

    int
    Fragment_Writer::fragment (TAO_OutputCDR &cdr, ACE_CDR::ULong, ACE_CDR::ULong pending_length)
    {
      if (this->sink_ == nullptr)
        return 0;
      if (this->failed_)
        return -1;
      // Asked before every value: the usual stream is its first block alone.
      const ACE_Message_Block *const first = cdr.begin ();
      size_t const held = first == cdr.current () ? first->length () : cdr.total_length ();
      if (held + pending_length < this->threshold_)
        return 0;
      // The cut falls on the last multiple of 8 of the reassembled message: with the
      // 16-octet 1.2 Fragment header a piece's share of the body stays a multiple of 8.
      size_t const overhead = this->pieces_ == 0 ? 0 : this->fragment_header_size ();
      size_t const reassembled = this->sent_ + held - overhead;
      size_t const piece = (reassembled & ~size_t (7)) - this->sent_ + overhead;
      if (piece <= overhead + header_size)
        return 0;
      if (this->sent_ + piece - overhead > this->max_message_size_)
        {
          // Above the limit: before any piece left, the caller can still answer with an
          // exception instead; after, the message cannot be sent.
          if (!this->streaming ())
            return 0;
          this->failed_ = true;
          return -1;
        }
      return this->cut (cdr, piece) ? 0 : -1;
    }

    bool Fragment_Writer::cut (TAO_OutputCDR &cdr, size_t piece)
    {
      size_t const held = cdr.total_length ();
      size_t const overhead = this->pieces_ == 0 ? 0 : this->fragment_header_size ();
      assert ((this->sent_ + piece - overhead) % 8 == 0 && piece <= held && held - piece < 8);
      char *const header = const_cast<char *> (cdr.begin ()->rd_ptr ());
      header[6] = static_cast<char> (header[6] | flag_more_fragments);
      write_body_size (header, piece);
      if (!send_octets (cdr, piece, *this->sink_))
        {
          this->failed_ = true;
          return false;
        }
      this->sent_ += piece - overhead;
      ++this->pieces_;
      // What follows the cut (less than 8 octets) starts the next Fragment.
      char tail[8];
      size_t const tail_length = held - piece;
      copy_out (cdr, piece, tail_length, tail);
      reuse_stream (cdr);
      char fragment[header_size + fragment_header_size_1_2];
      write_bodiless_header (fragment, this->minor_, Message_Type::fragment);
      write_native_ulong (fragment + header_size, this->request_id_);
      cdr.write_octet_array (reinterpret_cast<const CORBA::Octet *> (fragment),
                             this->fragment_header_size ());
      if (tail_length != 0)
        cdr.write_octet_array (reinterpret_cast<const CORBA::Octet *> (tail), tail_length);
      // CDR goes on aligning as in the reassembled message.
      cdr.current_alignment (this->sent_ + tail_length);
      return cdr.good_bit ();
    }
  }
}
