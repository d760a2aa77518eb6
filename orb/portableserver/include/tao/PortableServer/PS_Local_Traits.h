// The reference traits of the server side's local interfaces (the POA and its manager,
// policies, servant managers, POACurrent, the IOR table): counted through CORBA::Object,
// never marshalled (a local object has no IOR). Used inside namespace TAO.
#ifndef TAO_PORTABLESERVER_PS_LOCAL_TRAITS_H
#define TAO_PORTABLESERVER_PS_LOCAL_TRAITS_H

#include "tao/PortableServer/portableserver_export.h"
#include "tao/Objref_VarOut_T.h"

#define TAO_PS_LOCAL_OBJREF_TRAITS(T) \
  template <> struct TAO_PortableServer_Export Objref_Traits<T> \
  { \
    static T *duplicate (T *p); \
    static void release (T *p); \
    static T *nil (); \
    static CORBA::Boolean marshal (T *const p, TAO_OutputCDR &cdr); \
  };

#endif /* TAO_PORTABLESERVER_PS_LOCAL_TRAITS_H */
