// Reads the GIOP messages a client sends, one whole message at a time: the header checks,
// the size limit, and the reassembly of a fragmented Request or LocateRequest (GIOP 1.1
// and 1.2) into one message as if it had come unfragmented.
//
// Memory follows what has arrived: the buffer grows as octets come in, never ahead of
// them by more than it already holds (or 64 KB), and a reassembly never past the
// maximum message size. One fragmented message is reassembled at a time; in GIOP 1.2 other
// messages may come between its fragments.
#ifndef TAO_SRC_SERVER_REQUEST_MESSAGE_READER_H
#define TAO_SRC_SERVER_REQUEST_MESSAGE_READER_H

#include "giop/GIOP_Message.h"
#include "server/Server_Socket.h"

#include <cstdint>
#include <memory>

namespace TAO
{
  namespace server
  {
    enum class Read_Status
    {
      message,
      closed,         // the peer closed (or the connection was closed) between messages
      truncated,      // ... in the middle of a message
      bad_header,     // not GIOP, a version other than 1.0 to 1.2, bad flags or type
      too_large,      // above the maximum message size (fragments summed)
      bad_fragment    // a fragment that continues nothing, or not as its message began
    };

    /// A whole message: its header (the body size is that of the whole reassembled
    /// body, the more-fragments flag clear) and its octets, header included, in a buffer
    /// aligned on 8. Valid until the next read.
    struct Request_Message
    {
      giop::Message_Header header;
      const char *data = nullptr;
      size_t length = 0;
    };

    class Aligned_Buffer
    {
    public:
      char *data () { return reinterpret_cast<char *> (this->words_.get ()); }
      size_t capacity () const { return this->capacity_; }
      /// Room for @a size octets, keeping the first @a keep.
      void reserve (size_t size, size_t keep);
      /// Gives back an unusually large buffer.
      void trim (size_t keep);

    private:
      std::unique_ptr<std::uint64_t[]> words_;
      size_t capacity_ = 0;
    };

    class Request_Message_Reader
    {
    public:
      Request_Message_Reader (Server_Socket &socket, CORBA::ULong max_message_size);

      Read_Status read (Request_Message &message);

      /// Nothing of a next message has arrived and no reassembly is under way.
      bool idle () const { return this->end_ == 0 && !this->assembling_; }

      /// Drops the reassembly of request @a request_id (a CancelRequest for it).
      void cancel (CORBA::ULong request_id);

      /// The version the last header had (for a MessageError in answer).
      CORBA::Octet last_minor () const { return this->last_minor_; }

    private:
      /// Makes the first @a n octets of the buffer hold received data.
      Read_Status fill (size_t n, bool at_message_start);
      /// One message, fragments not yet joined.
      Read_Status read_one (giop::Message_Header &header, size_t &length);
      Read_Status start_assembly (const giop::Message_Header &header, size_t length);
      Read_Status continue_assembly (const giop::Message_Header &header, size_t length,
                                     bool &complete);
      void consume ();

      Server_Socket &socket_;
      CORBA::ULong max_message_size_;
      Aligned_Buffer in_;
      size_t end_ = 0;        // octets received into in_
      size_t consumed_ = 0;   // octets of in_ the last message took (dropped on next read)
      Aligned_Buffer assembled_;
      bool assembling_ = false;
      giop::Message_Header assembly_header_;
      size_t assembled_length_ = 0;
      CORBA::ULong assembly_request_id_ = 0;
      CORBA::Octet last_minor_ = giop::highest_minor;
    };
  }
}

#endif /* TAO_SRC_SERVER_REQUEST_MESSAGE_READER_H */
