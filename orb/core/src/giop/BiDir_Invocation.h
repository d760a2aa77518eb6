// One call over a bidirectional connection (giop/BiDir_Channel.h): the request is written
// whole and sent, the reply arrives through the server side that reads the connection,
// whole, and is decoded here.
#ifndef TAO_GIOP_BIDIR_INVOCATION_H
#define TAO_GIOP_BIDIR_INVOCATION_H

#include "giop/BiDir_Channel.h"
#include "giop/GIOP_Client.h"

namespace TAO
{
  namespace giop
  {
    struct Bidir_Call
    {
      const Target &target;
      const char *operation;
      size_t operation_length;
      Argument *const *args;
      size_t nargs;
      bool response_expected;
      Reply_Handler &handler;
      Deadline deadline;
      CORBA::ULong max_message_size;
      int debug_level;
      /// The ORB's offer, sent on the connection's first request; null: none.
      const std::string *offer;
    };

    enum class Bidir_Outcome
    {
      completed,
      forwarded,
      not_sent // the connection was gone before the request left, or the peer closed it
               // with CloseConnection before answering: try another
    };

    Bidir_Outcome invoke_over (Bidir_Channel &channel, const Bidir_Call &call);
  }
}

#endif /* TAO_GIOP_BIDIR_INVOCATION_H */
