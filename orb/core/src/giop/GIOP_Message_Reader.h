// Reads GIOP messages off one connection, for either direction (the client reads replies
// with it, the server requests): the framing of GIOP 1.0 to 1.2 over the connection's
// Socket and its read-ahead buffer.
//
//   next_message ()   waits for the next message and checks its header: magic, version,
//                     flags, type, the size limit;
//   attach (cdr)      then a TAO_InputCDR reads its body as it arrives: the stream asks
//                     for more when it runs dry, and the reader receives it, fragment
//                     after fragment, checking each Fragment's header (type, version,
//                     byte order, the 1.2 request id) and the limit on the sum;
//   finish (cdr)      after decoding: true when the message was read to its end (the rest
//                     of it, already received, is skipped), so the connection can carry
//                     another message. A decoder that wants the message whole asks the
//                     stream to gather () it: it is reassembled where it arrived.
//
// Memory. The reader holds the connection's read-ahead buffer (64 KiB) and no more, unless
// a decoder asks for more octets at once (TAO_InputCDR::gather ()): what a call holds is
// what its decoded values take plus the piece being read. Between messages the reader may
// go on in another buffer (use_buffer): a server thread keeps the octets of the request it
// serves in a buffer of its own while another thread reads the next.
//
// Alignment. The body is read where it was received, at an address whose phase modulo 8
// is the octet's offset in the reassembled message (the first message's header and body,
// then each Fragment's share of the body): CDR alignment is that of one unfragmented
// message, which is how senders place values across fragments.
//
// Failures are not thrown: a function that fails returns false (a stream it feeds turns
// bad) and error () tells what happened, so that the client and the server answer each in
// their own way. After any failure the connection must be closed: its framing is lost.
//
// Not thread-safe: one reader per connection, used by the thread that holds it.
#ifndef TAO_GIOP_MESSAGE_READER_H
#define TAO_GIOP_MESSAGE_READER_H

#include "values/Deadline.h"
#include "giop/GIOP_Message.h"
#include "giop/GIOP_Read_Buffer.h"
#include "giop/GIOP_Socket.h"
#include "tao/CDR.h"

#include <cassert>
#include <cstddef>

namespace TAO
{
  namespace giop
  {
    enum class Read_Error
    {
      none,
      closed,               // the peer closed (or reset) before any octet of the message
      closed_mid_message,   // ... after some of it
      timed_out,            // the deadline passed
      refused,              // TLS: the server refused this client's certificate
      receive_failed,       // any other receive error
      bad_magic,            // the header does not start with "GIOP"
      bad_version,          // not GIOP 1.0 to 1.2
      bad_flags,            // GIOP 1.0 byte order octet not 0 or 1
      unknown_type,         // a message type the version lacks
      too_large,            // the message, fragments summed, exceeds the limit
      bad_fragment,         // a Fragment that continues nothing or differs in version or
                            // byte order, or a 1.2 Fragment too short for its request id
      fragment_id_mismatch, // a 1.2 Fragment of another request
      over_quota,           // the reader's Read_Quota refused it more octets
      past_end              // kept for callers' tables: a read past the end of the message
                            // fails the read but is the decoder's failure, error () stays none
    };

    /// What a reader may hold for its messages, where something (the server side, over
    /// all its connections) bounds it.
    class Read_Quota
    {
    public:
      virtual ~Read_Quota () = default;
      /// The reader is to hold @a octets of the current message, more than the usual
      /// block takes; true when it may (a quota may wait for room until @a deadline).
      virtual bool hold (size_t octets, const Deadline &deadline) = 0;
    };

    class Message_Reader : public TAO::Input_Source
    {
    public:
      /// Reads off @a socket through @a buffer (both the connection's, and outliving the
      /// reader); messages above @a max_message_size octets, header included, are refused.
      Message_Reader (Socket &socket, Read_Buffer &buffer, CORBA::ULong max_message_size);

      /// The time by which every later wait must be over (default: none).
      void deadline (const Deadline &deadline) { this->deadline_ = deadline; }

      /// Once a message has begun, each wait for more of it ends after @a ms (0, the
      /// default: only the deadline): a message must keep arriving.
      void message_timeout_ms (unsigned long ms) { this->message_timeout_ms_ = ms; }

      /// Asks @a quota (outliving the reader, or null: none) before holding more of a
      /// message than the read-ahead block takes.
      void quota (Read_Quota *quota) { this->quota_ = quota; }

      /// Waits for the next message and checks its header. Whatever is left of the
      /// previous message is read and dropped first. False on failure.
      bool next_message (Message_Header &header);

      /// Makes @a cdr read the body of the current message (the octets after its 12-octet
      /// header), in the message's byte order and version, refilled from this reader as
      /// it runs dry. @a cdr must outlive the decoding; one stream at a time.
      void attach (TAO_InputCDR &cdr)
      {
        assert (this->attached_ == nullptr); // one stream at a time
        cdr.restart (this->header_.byte_order (), this->header_.major, this->header_.minor);
        cdr.source (this);
        this->attached_ = &cdr;
        this->set_window (cdr);
      }

      /// After the decoding: lets go of @a cdr and skips what is left of the message if
      /// it has all arrived. True when the message has been read to its end and nothing
      /// failed: the connection can carry another message. False leaves it to be closed.
      bool finish (TAO_InputCDR &cdr)
      {
        if (&cdr == this->attached_)
          {
            this->sync (cdr);
            cdr.source (nullptr);
            this->attached_ = nullptr;
          }
        return this->error_ == Read_Error::none && (!this->in_message_ || this->skip_rest ());
      }

      /// Reads what is left of the message after what @a cdr has decoded, checking its
      /// Fragments, and drops it: a message is accepted only when all of it is sound.
      /// False on failure. When @a cdr had read it to its last octet, lets go of @a cdr
      /// as finish () does.
      bool read_to_end (TAO_InputCDR &cdr)
      {
        if (&cdr != this->attached_ || this->error_ != Read_Error::none)
          return false;
        this->sync (cdr);
        if (this->body_left_ == 0 && !this->more_)
          {
            // The usual end: the body was read to its last octet. Nothing is left for
            // the stream to read: it lets go of it.
            this->in_message_ = false;
            cdr.source (nullptr);
            this->attached_ = nullptr;
            return true;
          }
        return this->read_rest (cdr);
      }

      /// Between messages: goes on reading into @a buffer (outliving its use), which
      /// takes over what has been received beyond the last message.
      void use_buffer (Read_Buffer &buffer);
      /// The buffer read into now.
      Read_Buffer &buffer () { return *this->buffer_; }

      /// The first @a n octets of the current message's body, when they have all
      /// arrived, the message is not fragmented and nothing of its body was read yet;
      /// else null. Decoders of a message's own header read them in place.
      const char *body_held (size_t n)
      {
        return !this->more_ && this->offset_ == header_size && this->held_body () >= n
                 ? this->buffer_->begin ()
                 : nullptr;
      }
      /// Consumes the @a n octets body_held () gave.
      void skip_held (size_t n)
      {
        this->buffer_->consume (n);
        this->body_left_ -= n;
        this->offset_ += n;
      }

      /// Octets already received beyond the current message: a message nobody waits for
      /// yet (for a client connection between calls, a CloseConnection or a stray reply).
      bool holds_more () const
      {
        if (!this->in_message_)
          return !this->buffer_->empty ();
        return !this->more_ && this->buffer_->held () > this->body_left_;
      }

      Read_Error error () const { return this->error_; }
      /// The current message's header (of the first message, when fragmented).
      const Message_Header &header () const { return this->header_; }
      /// Fragment messages read so far that continue the current message.
      unsigned fragments () const { return this->fragments_; }
      /// The current message's size so far, header and fragment bodies summed.
      size_t message_size () const { return this->size_; }
      /// Any octet of the current message arrived (a close before that is "closed").
      bool any_octet () const { return this->any_octet_; }

      // TAO::Input_Source, for the stream attach () sets up.
      bool underflow (TAO_InputCDR &cdr, size_t needed) override;
      bool gather (TAO_InputCDR &cdr) override;
      size_t octets_to_come (const TAO_InputCDR &cdr) const override;

    private:
      /// Consumes what @a cdr has read of the window.
      void sync (TAO_InputCDR &cdr)
      {
        if (this->more_)
          this->capture_id ();
        size_t const used = static_cast<size_t> (cdr.window_begin () - this->buffer_->begin ());
        this->buffer_->consume (used);
        this->body_left_ -= used;
        this->offset_ += used;
      }
      /// Sets @a cdr's window to the held body octets of the current fragment.
      void set_window (TAO_InputCDR &cdr)
      {
        cdr.window (this->buffer_->base (), this->buffer_->capacity (), this->buffer_->begin (),
                    this->buffer_->begin () + this->held_body ());
      }
      /// Body octets of the current fragment held now.
      size_t held_body () const
      {
        size_t const held = this->buffer_->held ();
        return held < this->body_left_ ? held : this->body_left_;
      }
      /// read_to_end () beyond the window: reads the rest of the message and drops it.
      bool read_rest (TAO_InputCDR &cdr);
      /// Brings more body octets: more of the current fragment, or the next fragment.
      bool more_body (size_t keep_room);
      /// Receives at least one octet more, with room for @a room octets held.
      bool receive (size_t room);
      /// Makes @a n octets held from the buffer's begin.
      bool hold (size_t n);
      bool next_fragment ();
      void capture_id ();
      bool check_id (CORBA::ULong named);
      bool fail (Read_Error e);
      /// Skips the rest of the message when it has all arrived; false otherwise.
      bool skip_rest ();
      /// Reads the rest of the message and drops it; false on failure.
      bool discard_rest ();

      Socket &socket_;
      Read_Buffer *buffer_;
      CORBA::ULong const max_message_size_;
      Deadline deadline_;
      unsigned long message_timeout_ms_ = 0;
      Read_Quota *quota_ = nullptr;
      Read_Error error_ = Read_Error::none;

      Message_Header header_;
      bool in_message_ = false; // a message is being read
      bool any_octet_ = false;
      size_t size_ = 0;               // header + bodies announced so far
      size_t body_left_ = 0;          // of the current fragment, from the buffer's begin
      size_t offset_ = 0;             // offset in the message of the buffer's begin
      bool more_ = false;             // more Fragments follow the current one
      char id_[4] = { 0, 0, 0, 0 };   // GIOP 1.2: the request id each Fragment must name,
      size_t id_octets_ = 0;          // as far as it has been seen
      bool unchecked_ids_ = false;    // Fragments came before the id was whole,
      CORBA::ULong unchecked_id_ = 0; // naming this one
      unsigned fragments_ = 0;
      TAO_InputCDR *attached_ = nullptr;
    };
  }
}

#endif /* TAO_GIOP_MESSAGE_READER_H */
