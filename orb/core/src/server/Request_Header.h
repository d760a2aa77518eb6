// The headers of the messages a client sends to the server side: Request (GIOP 1.0, 1.1
// and 1.2 layouts), LocateRequest and CancelRequest. Every count and length is checked
// against the octets left; the object key and operation are pointed to in the message,
// not copied, unless the 1.2 target is a whole profile or IOR.
#ifndef TAO_SRC_SERVER_REQUEST_HEADER_H
#define TAO_SRC_SERVER_REQUEST_HEADER_H

#include "tao/CDR.h"

#include <string>

namespace TAO
{
  namespace server
  {
    struct Request_Header
    {
      CORBA::ULong request_id = 0;
      bool response_expected = true;
      /// Points into the message, or into key_storage when the target had to be decoded.
      const char *object_key = nullptr;
      size_t object_key_length = 0;
      std::string key_storage;
      const char *operation = nullptr;
      size_t operation_length = 0;
      /// GIOP 1.2: the data of a BiDirIIOPServiceContext the request carries, in the
      /// message (null when none).
      const char *bidir_offer = nullptr;
      size_t bidir_offer_length = 0;
    };

    /// The service context id of the BiDirIIOPServiceContext (IOP::BI_DIR_IIOP).
    const CORBA::ULong bidir_context_id = 5;

    enum class Header_Result
    {
      ok,
      no_request_id, // not even the request id could be read
      malformed      // the id was read (request_id is valid), the rest not; the
                     // response flag is valid when it was read, else true
    };

    /// Reads a Request header of GIOP 1.@a minor and leaves @a cdr at the body (aligned
    /// on 8 in 1.2).
    Header_Result
    read_request_header (TAO_InputCDR &cdr, CORBA::Octet minor, Request_Header &header);

    /// Reads a LocateRequest header (request id, object key or 1.2 target address).
    Header_Result
    read_locate_header (TAO_InputCDR &cdr, CORBA::Octet minor, Request_Header &header);
  }
}

#endif /* TAO_SRC_SERVER_REQUEST_HEADER_H */
