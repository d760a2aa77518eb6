// CORBA::LocalObject: the base a program's implementation of a local interface (a servant
// activator or locator, an interceptor) derives from beside that interface, as with TAO:
//
//   class My_Locator : public virtual PortableServer::ServantLocator,
//                      public virtual CORBA::LocalObject { ... };
//   PortableServer::ServantLocator_var locator = new My_Locator;   // counted; the last
//                                                                  // release deletes it
// A local object never travels: marshalling one fails with MARSHAL.
#ifndef TAO_LOCALOBJECT_H
#define TAO_LOCALOBJECT_H

#include "tao/TAO_Export.h"
#include "tao/Object.h"

namespace CORBA
{
  class TAO_Export LocalObject : public virtual Object
  {
  protected:
    LocalObject () = default;
    ~LocalObject () override = default;
  };
}

#endif /* TAO_LOCALOBJECT_H */
