// The declaration every user exception of the server side without members has (the POA's,
// POACurrent's, the IOR table's): a repository id, no members, the mapping's functions.
#ifndef TAO_PORTABLESERVER_PS_USER_EXCEPTION_H
#define TAO_PORTABLESERVER_PS_USER_EXCEPTION_H

#include "tao/PortableServer/portableserver_export.h"
#include "tao/UserException.h"

#define TAO_PS_USER_EXCEPTION(Name) \
  class TAO_PortableServer_Export Name : public CORBA::UserException \
  { \
  public: \
    Name (); \
    void _raise () const override; \
    CORBA::Exception *_tao_duplicate () const override; \
    void _tao_encode (TAO_OutputCDR &cdr) const override; \
    void _tao_decode (TAO_InputCDR &cdr) override; \
    static Name *_downcast (CORBA::Exception *e); \
    static const Name *_downcast (const CORBA::Exception *e); \
  };

#endif /* TAO_PORTABLESERVER_PS_USER_EXCEPTION_H */
