// Plain references made by the ORB itself (string_to_object, CDR extraction): the base
// class with its stub constructor opened up, and nothing else.
#ifndef TAO_SRC_OBJECTS_REFERENCE_H
#define TAO_SRC_OBJECTS_REFERENCE_H

#include "tao/Object.h"

namespace TAO
{
  namespace details
  {
    class Reference : public CORBA::Object
    {
    public:
      /// Adopts one count of @a stub.
      explicit Reference (TAO_Stub *stub) : CORBA::Object (stub) {}
    };
  }
}

#endif /* TAO_SRC_OBJECTS_REFERENCE_H */
