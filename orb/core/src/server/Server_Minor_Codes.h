// Minor codes of the system exceptions the server side answers with on its own (the
// object adapter's are the POA's). In this ORB's vendor set, beside the client
// transport's (GIOP_Minor_Codes.h, 0x01..0x3f).
//
//   exception         completion  minor               when
//   OBJECT_NOT_EXIST  NO          no_adapter          no object adapter in this ORB
//   MARSHAL           NO          bad_request_header  the request header does not decode
//   UNKNOWN           MAYBE       servant_exception   a C++ exception left the upcall
//   IMP_LIMIT         YES         reply_too_large     the reply is above -ORBMaxMessageSize
#ifndef TAO_SRC_SERVER_SERVER_MINOR_CODES_H
#define TAO_SRC_SERVER_SERVER_MINOR_CODES_H

#include "tao/SystemException.h"

namespace TAO
{
  namespace server
  {
    namespace minor
    {
      const CORBA::ULong vendor_base = 0x54560000U;

      const CORBA::ULong no_adapter = vendor_base | 0x40;
      const CORBA::ULong bad_request_header = vendor_base | 0x41;
      const CORBA::ULong servant_exception = vendor_base | 0x42;
      const CORBA::ULong reply_too_large = vendor_base | 0x43;
    }
  }
}

#endif /* TAO_SRC_SERVER_SERVER_MINOR_CODES_H */
