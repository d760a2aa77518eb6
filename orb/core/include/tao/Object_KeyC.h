// The object key of a reference: the octets the server uses to find the object.
#ifndef TAO_OBJECT_KEYC_H
#define TAO_OBJECT_KEYC_H

#include "tao/Basic_Types.h"
#include "tao/Unbounded_Value_Sequence_T.h"

namespace TAO
{
  class ObjectKey : public unbounded_value_sequence<CORBA::Octet>
  {
  public:
    using unbounded_value_sequence<CORBA::Octet>::unbounded_value_sequence;
  };
}

#endif /* TAO_OBJECT_KEYC_H */
