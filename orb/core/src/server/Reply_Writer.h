// The messages the server side writes: Reply and LocateReply in the layout of the
// request's GIOP version, exception reply bodies, CloseConnection and MessageError. They
// are written in the machine's byte order, with the body size patched in at the end.
#ifndef TAO_SRC_SERVER_REPLY_WRITER_H
#define TAO_SRC_SERVER_REPLY_WRITER_H

#include "giop/GIOP_Message.h"
#include "tao/CDR.h"

namespace CORBA
{
  class Exception;
  class Object;
}

namespace TAO
{
  namespace server
  {
    /// Empties @a cdr and writes the header of a Reply to @a request_id; the body follows.
    void begin_reply (TAO_OutputCDR &cdr, CORBA::Octet minor, CORBA::ULong request_id,
                      giop::Reply_Status status);

    /// A whole Reply whose body is @a ex (a system or user exception).
    void write_exception_reply (TAO_OutputCDR &cdr, CORBA::Octet minor, CORBA::ULong request_id,
                                giop::Reply_Status status, const CORBA::Exception &ex);

    /// A whole LOCATION_FORWARD Reply whose body is @a target's IOR.
    void write_forward_reply (TAO_OutputCDR &cdr, CORBA::Octet minor, CORBA::ULong request_id,
                              const CORBA::Object *target);

    enum class Locate_Status : CORBA::ULong
    {
      unknown_object = 0,
      object_here = 1,
      object_forward = 2
    };

    /// A whole LocateReply; OBJECT_FORWARD carries @a target's IOR.
    void write_locate_reply (TAO_OutputCDR &cdr, CORBA::Octet minor, CORBA::ULong request_id,
                             Locate_Status status, const CORBA::Object *target = nullptr);

    /// Writes the body size into the header; the message is complete.
    void finish_message (TAO_OutputCDR &cdr);
  }
}

#endif /* TAO_SRC_SERVER_REPLY_WRITER_H */
