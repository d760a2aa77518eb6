// How the static type code templates read their parameters. A string parameter is a
// `char const *`; a type code parameter is the address of a type code constant
// (`CORBA::TypeCode_ptr const *`) and is read when asked for, so the referred type code may
// be constructed later than the referring one, and in another library.
#ifndef TAO_ANYTYPECODE_TYPECODE_TRAITS_H
#define TAO_ANYTYPECODE_TYPECODE_TRAITS_H

#include "tao/AnyTypeCode/TypeCode.h"

namespace TAO
{
  namespace TypeCode
  {
    inline const char *get_string (char const *s)
    {
      return s == nullptr ? "" : s;
    }
    inline CORBA::TypeCode_ptr get_typecode (CORBA::TypeCode_ptr const *tc)
    {
      return tc == nullptr ? nullptr : *tc;
    }
  }
}

#endif /* TAO_ANYTYPECODE_TYPECODE_TRAITS_H */
