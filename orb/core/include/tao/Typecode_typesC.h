// Forward declarations of the type code and Any types, for headers that only name them.
// The classes themselves live in the AnyTypeCode library.
#ifndef TAO_TYPECODE_TYPESC_H
#define TAO_TYPECODE_TYPESC_H

namespace CORBA
{
  class TypeCode;
  typedef TypeCode *TypeCode_ptr;
  class Any;
  typedef Any *Any_ptr;
}

#endif /* TAO_TYPECODE_TYPESC_H */
