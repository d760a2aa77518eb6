// One incoming request as a servant's skeleton sees it: the operation it names, the
// in-values to read, and the stream the reply's result and out-values are written to.
//
// A skeleton reads every in-value from incoming () in declaration order (a value that does
// not decode: throw CORBA::MARSHAL with COMPLETED_NO), makes the upcall, then calls
// reply () once and writes the result and the out-values in declaration order, and may
// then call reply_complete () so that the reply leaves before its values are freed. An
// exception that leaves the skeleton before reply_complete () becomes the reply instead,
// whatever was written: a CORBA::SystemException as itself, a CORBA::UserException as a
// USER_EXCEPTION reply, anything else as CORBA::UNKNOWN. After it, the reply stands.
#ifndef TAO_PORTABLESERVER_SERVER_REQUEST_H
#define TAO_PORTABLESERVER_SERVER_REQUEST_H

#include "tao/PortableServer/portableserver_export.h"
#include "tao/Basic_Types.h"

#include <cstddef>

class TAO_InputCDR;
class TAO_OutputCDR;

class TAO_PortableServer_Export TAO_ServerRequest
{
public:
  virtual ~TAO_ServerRequest ();

  /// The operation's name as the request carries it.
  virtual const char *operation () const = 0;
  virtual size_t operation_length () const = 0;

  /// False for a oneway request: no reply is sent, whatever is written.
  virtual bool response_expected () const = 0;

  /// The in-values, positioned after the request header.
  virtual TAO_InputCDR &incoming () = 0;

  /// Starts the NO_EXCEPTION reply and gives the stream its values go to.
  virtual TAO_OutputCDR &reply () = 0;

  /// The reply is written whole: the ORB may send it now (by default it waits for the
  /// skeleton to return).
  virtual void reply_complete ();
};

#endif /* TAO_PORTABLESERVER_SERVER_REQUEST_H */
