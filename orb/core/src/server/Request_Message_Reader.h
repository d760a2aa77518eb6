// Reads the messages a client sends, one whole message at a time, with the GIOP message
// layer the client transport reads replies with (giop/GIOP_Message_Reader.h): header
// checks, the size limit, and the reassembly of a fragmented Request or LocateRequest
// (GIOP 1.1 and 1.2, fragments following their message) into one message as if it had
// come unfragmented. The message stays where it arrived, in the read buffer of the thread
// that serves it, and a stream reads it there: nothing is copied. Memory follows what has
// arrived, never beyond the size limit; above the read-ahead block's usual size it is
// taken from the server's Request_Budget. A message, once begun, must keep arriving: a
// wait for more of it ends after the read time-out.
//
// A request reaches its servant only once all of it has arrived and its framing is sound:
// a request cut short or broken in a later Fragment is never half run.
#ifndef TAO_SRC_SERVER_REQUEST_MESSAGE_READER_H
#define TAO_SRC_SERVER_REQUEST_MESSAGE_READER_H

#include "giop/GIOP_Message.h"
#include "giop/GIOP_Message_Reader.h"
#include "giop/GIOP_Read_Buffer.h"
#include "server/Request_Budget.h"
#include "server/Server_Socket.h"
#include "tao/CDR.h"

#include <atomic>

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

      /// The next whole message: @a header is its first header, and @a body reads its
      /// body (reassembled, from the octet after the header) in @a buffer, the calling
      /// thread's: a message read by one thread stays valid while another reads the next.
      Read_Status
      read (giop::Message_Header &header, TAO_InputCDR &body, giop::Read_Buffer &buffer);

      /// @a buffer is going away: the octets it holds for the next message move to the
      /// reader's own. Only while nobody reads.
      void forget_buffer (giop::Read_Buffer &buffer);
      /// The buffer the reader reads into now.
      const giop::Read_Buffer *current_buffer () const { return this->current_.load (); }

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
      /// Reads into @a buffer from now on.
      void use (giop::Read_Buffer &buffer);
      void evict () override { this->socket_.close_io (); }

      Server_Socket &socket_;
      /// Holds what has arrived when no serving thread's buffer does.
      giop::Read_Buffer buffer_;
      std::atomic<const giop::Read_Buffer *> current_;
      giop::Message_Reader reader_;
      CORBA::Octet last_minor_ = giop::highest_minor;
    };
  }
}

#endif /* TAO_SRC_SERVER_REQUEST_MESSAGE_READER_H */
