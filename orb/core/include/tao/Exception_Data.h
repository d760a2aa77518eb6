// The user exceptions an operation declares, as a stub lists them for the invocation path.
#ifndef TAO_EXCEPTION_DATA_H
#define TAO_EXCEPTION_DATA_H

#include "tao/Typecode_typesC.h"

namespace CORBA
{
  class Exception;
}

namespace TAO
{
  typedef CORBA::Exception *(*Exception_Alloc) ();

  struct Exception_Data
  {
    /// Repository id of the exception.
    const char *id;
    /// Makes an empty exception of the type, to read the reply into.
    Exception_Alloc alloc;
    CORBA::TypeCode_ptr tc_ptr;
  };
}

#endif /* TAO_EXCEPTION_DATA_H */
