// Reads the answer to one request off a connection: the Reply message and the Fragment
// messages that continue it, reassembled in the connection's buffer as one message (the
// first message's header and body, then each fragment's share of the body). CDR alignment
// of the reassembled message is that of one unfragmented message, which is how senders
// place values across fragments.
//
// Every check that fails throws the system exception listed in GIOP_Minor_Codes.h; the
// caller closes the connection then. A CloseConnection in place of the reply is returned,
// because the request may then be sent again.
#ifndef TAO_GIOP_REPLY_READER_H
#define TAO_GIOP_REPLY_READER_H

#include "giop/GIOP_Deadline.h"
#include "giop/GIOP_Message.h"

namespace TAO
{
  namespace giop
  {
    class Connection;

    struct Reply_Expectation
    {
      CORBA::Octet minor = 2;         // the request's GIOP version
      CORBA::ULong request_id = 0;
      CORBA::ULong max_message_size = 0;
    };

    enum class Read_Outcome
    {
      reply,            // a whole Reply message is in the buffer
      close_connection  // the server closes: it did not process the request
    };

    struct Reply_Message
    {
      Message_Header header;   // of the Reply message (version, byte order)
      size_t length = 0;       // octets in the buffer, header included
      unsigned fragments = 0;  // Fragment messages that followed it
    };

    Read_Outcome read_reply (Connection &connection, const Deadline &deadline,
                             const Reply_Expectation &expect, Reply_Message &reply);
  }
}

#endif /* TAO_GIOP_REPLY_READER_H */
