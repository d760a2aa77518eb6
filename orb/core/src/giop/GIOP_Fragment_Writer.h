// Sends a GIOP message while it is being written: once what the stream holds reaches the
// threshold, the octets up to the last multiple of 8 go out (the first piece as the
// message with the more-fragments flag, later ones as Fragments) and the stream goes on
// with a Fragment header, so that the other end decodes while the rest is written.
//
// Cuts fall on multiples of 8 of the reassembled message, so every Fragment's share of the
// body but the last is a multiple of 8 and no primitive (8 octets or fewer, aligned on its
// size) is ever split: the receiver aligns as in one unfragmented message. Fragments carry
// the request id. Only GIOP 1.2 messages are cut: 1.0 has no Fragments, and 1.1 leaves
// open how values align across them, so 1.1 messages go whole.
//
// The writer is the stream's TAO_GIOP_Fragmentation_Strategy: the CDR insertions offer it a
// point before each value. The caller then patches the body size and sends the last piece
// (the message itself when nothing was cut). Octets are sent through a Message_Sink, the
// connection's.
#ifndef TAO_GIOP_FRAGMENT_WRITER_H
#define TAO_GIOP_FRAGMENT_WRITER_H

#include "giop/GIOP_Header_Codec.h"
#include "giop/GIOP_Message.h"
#include "tao/CDR.h"

#include <cstddef>
#include <sys/uio.h>

namespace TAO
{
  namespace giop
  {
    /// Where a message's octets go.
    class Message_Sink
    {
    public:
      virtual ~Message_Sink () = default;
      /// Sends the @a count buffers at @a iov, in order; false when the write failed.
      virtual bool send (iovec *iov, int count) = 0;
    };

    /// Sends the first @a length octets of @a out's blocks in as few writes as the
    /// system takes (a small array of buffers on the stack, refilled for long chains).
    bool send_octets (const TAO_OutputCDR &out, size_t length, Message_Sink &sink);

    /// Empties @a out for the next message, keeping its first block and clearing what the
    /// last message wrote there: CDR skips alignment gaps without writing them, and a gap
    /// must not carry octets of another message (a text, an address) to another peer.
    void reuse_stream (TAO_OutputCDR &out);

    class Fragment_Writer : public TAO_GIOP_Fragmentation_Strategy
    {
    public:
      /// The smallest threshold taken: a cut must leave room for headers and some body.
      static constexpr size_t least_threshold = 64;

      /// @a threshold: the octets a piece may reach before it is sent (0: never cut;
      /// values below least_threshold count as that).
      explicit Fragment_Writer (size_t threshold = 0);

      size_t threshold () const { return this->threshold_; }

      /// A message of GIOP 1.@a minor is written into @a out (its header first, by the
      /// caller); pieces go to @a sink. Nothing is cut before GIOP 1.2, nor when the
      /// threshold is 0. @a max_message_size bounds the reassembled message: a cut that
      /// would pass it fails the stream instead.
      void begin (TAO_OutputCDR &out, Message_Sink &sink, CORBA::Octet minor,
                  CORBA::ULong request_id, size_t max_message_size);

      /// The message is over (sent or given up): no more cuts.
      void end ();

      /// Pieces of the current message have gone out: it can no longer be replaced by
      /// another (an exception), only finished or abandoned with its connection.
      bool streaming () const { return this->pieces_ != 0; }
      /// A cut failed (the write, or the size limit).
      bool failed () const { return this->failed_; }
      /// Pieces sent so far of the current message.
      unsigned pieces () const { return this->pieces_; }

      /// The reassembled message's size once @a out's octets are added.
      size_t message_size (const TAO_OutputCDR &out) const;

      int fragment (TAO_OutputCDR &cdr, ACE_CDR::ULong pending_alignment,
                    ACE_CDR::ULong pending_length) override;

    private:
      /// Sends @a cdr's octets up to @a cut and starts the next Fragment with the rest.
      bool cut (TAO_OutputCDR &cdr, size_t cut);
      /// The octets of a Fragment header in this message's version.
      size_t fragment_header_size () const
      {
        return header_size + (this->minor_ >= 2 ? fragment_header_size_1_2 : 0);
      }

      size_t threshold_;
      Message_Sink *sink_ = nullptr;
      CORBA::Octet minor_ = 0;
      CORBA::ULong request_id_ = 0;
      size_t max_message_size_ = 0;
      /// Octets of the reassembled message sent so far.
      size_t sent_ = 0;
      unsigned pieces_ = 0;
      bool failed_ = false;
    };
  }
}

#endif /* TAO_GIOP_FRAGMENT_WRITER_H */
