// PortableServer::ForwardRequest: raised by a servant manager (incarnate, preinvoke) for an
// object that lives elsewhere. The POA answers the request LOCATION_FORWARD with
// forward_reference, and the client sends it again there.
#ifndef TAO_PORTABLESERVER_FORWARDREQUESTC_H
#define TAO_PORTABLESERVER_FORWARDREQUESTC_H

#include "tao/PortableServer/portableserver_export.h"
#include "tao/Object.h"
#include "tao/UserException.h"

namespace PortableServer
{
  class TAO_PortableServer_Export ForwardRequest : public CORBA::UserException
  {
  public:
    ForwardRequest ();
    /// Takes a count of @a forward_reference.
    explicit ForwardRequest (CORBA::Object_ptr forward_reference);
    ForwardRequest (const ForwardRequest &rhs);
    ForwardRequest &operator= (const ForwardRequest &rhs);

    void _raise () const override;
    CORBA::Exception *_tao_duplicate () const override;
    void _tao_encode (TAO_OutputCDR &cdr) const override;
    void _tao_decode (TAO_InputCDR &cdr) override;
    static ForwardRequest *_downcast (CORBA::Exception *e);
    static const ForwardRequest *_downcast (const CORBA::Exception *e);

    CORBA::Object_var forward_reference;
  };
}

#endif /* TAO_PORTABLESERVER_FORWARDREQUESTC_H */
