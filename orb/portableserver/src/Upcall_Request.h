// The server request a skeleton sees, over the request the ORB core read.
#ifndef TAO_PORTABLESERVER_SRC_UPCALL_REQUEST_H
#define TAO_PORTABLESERVER_SRC_UPCALL_REQUEST_H

#include "tao/PortableServer/Server_Request.h"
#include "tao/Object_Adapter_Hook.h"

namespace TAO
{
  namespace Portable_Server
  {
    // Adapter that hands every overridden call to the wrapped Incoming_Request and keeps no
    // request state of its own: what a skeleton reads from incoming () or writes to reply () goes
    // straight to that request's streams.
    class Upcall_Request : public TAO_ServerRequest
    {
    public:
      explicit Upcall_Request (Incoming_Request &request) : request_ (request) {}

      const char *operation () const override { return this->request_.operation (); }
      size_t operation_length () const override { return this->request_.operation_length (); }
      bool response_expected () const override { return this->request_.response_expected (); }
      TAO_InputCDR &incoming () override { return this->request_.incoming (); }
      TAO_OutputCDR &reply () override { return this->request_.reply (); }
      void reply_complete () override { this->request_.reply_complete (); }

    private:
      // Held by reference and not owned, so the Incoming_Request must outlive this object.
      Incoming_Request &request_;
    };
  }
}

#endif /* TAO_PORTABLESERVER_SRC_UPCALL_REQUEST_H */
