// The algorithms that work on any type code through its hooks. Private to the library.
#ifndef TAO_ANYTYPECODE_TYPECODE_ALGORITHMS_H
#define TAO_ANYTYPECODE_TYPECODE_ALGORITHMS_H

#include "tao/AnyTypeCode/TypeCode.h"

namespace TAO
{
  namespace TypeCode
  {
    bool equal (const CORBA::TypeCode *a, const CORBA::TypeCode *b);
    bool equivalent (const CORBA::TypeCode *a, const CORBA::TypeCode *b);

    /// A new type code like @a tc without names and member names.
    CORBA::TypeCode_ptr compact_copy (const CORBA::TypeCode *tc);

    /// A new Any holding the label of union member @a index.
    CORBA::Any *make_label_any (const CORBA::TypeCode *tc, CORBA::ULong index);

    /// A new string or wstring type code with @a bound (0: the unbounded constant).
    CORBA::TypeCode_ptr make_string (CORBA::TCKind kind, CORBA::ULong bound);
  }
}

#endif /* TAO_ANYTYPECODE_TYPECODE_ALGORITHMS_H */
