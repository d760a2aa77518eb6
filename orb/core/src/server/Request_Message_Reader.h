// Reads the messages a client sends, one whole message at a time, with the GIOP message
// layer the client transport reads replies with (giop/GIOP_Message_Reader.h): header
// checks, the size limit, and the reassembly of a fragmented Request or LocateRequest
// (GIOP 1.1 and 1.2, fragments following their message) into one message as if it had
// come unfragmented. Memory follows what has arrived, never beyond the size limit; above
// the read-ahead block's usual size it is taken from the server's Request_Budget, and once
// a message is whole the block goes back to its usual size. A message, once begun, must
// keep arriving: a wait for more of it ends after the read time-out.
#ifndef TAO_SRC_SERVER_REQUEST_MESSAGE_READER_H
#define TAO_SRC_SERVER_REQUEST_MESSAGE_READER_H

#include "giop/GIOP_Message.h"
#include "giop/GIOP_Message_Buffer.h"
#include "giop/GIOP_Message_Reader.h"
#include "giop/GIOP_Read_Buffer.h"
#include "server/Request_Budget.h"
#include "server/Server_Socket.h"

namespace TAO
{
  namespace server
  {
    enum class Read_Status
    {
      message,
      closed,      // the peer closed (or the connection was closed) between messages
      truncated,   // ... in the middle of a message, or it stopped arriving, or it
                   // gave way to other requests (Request_Budget)
      bad_header,  // not GIOP, a version other than 1.0 to 1.2, bad flags or type
      too_large,   // above the maximum message size (fragments summed)
      bad_fragment // a fragment that continues nothing, or not as its message began
    };

    /// A whole message: its header (the body size that of the whole reassembled body,
    /// the more-fragments flag clear) and its octets, header included, in a buffer
    /// aligned on 8. Valid until the next read.
    struct Request_Message
    {
      giop::Message_Header header;
      const char *data = nullptr;
      size_t length = 0;
    };

    /// How a server connection reads its messages.
    struct Read_Limits
    {
      CORBA::ULong max_message_size = 0;
      /// The longest wait for more of a message begun; 0: no limit.
      unsigned long message_timeout_ms = 0;
    };

    class Request_Message_Reader : private Request_Budget::Holder
    {
    public:
      Request_Message_Reader (Server_Socket &socket, const Read_Limits &limits,
                              Request_Budget &budget);

      /// The next whole message, in @a buffer (the calling thread's: a message read by
      /// one thread stays valid while another reads the next).
      Read_Status read (Request_Message &message, giop::Message_Buffer &buffer);

      /// The connection is being closed: a wait for room in the budget ends now.
      using Request_Budget::Holder::give_up;

      /// Octets of a next message have arrived already.
      bool holds_more () const { return this->reader_.holds_more (); }

      /// The GIOP version to answer in (the last message's, or 1.2 when it had none
      /// this server speaks).
      CORBA::Octet last_minor () const { return this->last_minor_; }

    private:
      /// Gives back the memory of the message that failed; what failed.
      Read_Status failure ();
      void evict () override { this->socket_.close_io (); }

      Server_Socket &socket_;
      giop::Read_Buffer buffer_;
      giop::Message_Reader reader_;
      CORBA::Octet last_minor_ = giop::highest_minor;
    };
  }
}

#endif /* TAO_SRC_SERVER_REQUEST_MESSAGE_READER_H */
