// The type codes of the standard system exceptions (CORBA::_tc_TRANSIENT, ...) and of
// their completion status. Each is an exception type code (tk_except) with the
// exception's repository id and name and two members: "minor" (unsigned long) and
// "completed" (CORBA::CompletionStatus).
#ifndef TAO_ANYTYPECODE_SYSTEMEXCEPTIONA_H
#define TAO_ANYTYPECODE_SYSTEMEXCEPTIONA_H

#include "tao/AnyTypeCode/TAO_AnyTypeCode_Export.h"
#include "tao/SystemException.h"
#include "tao/Typecode_typesC.h"

namespace CORBA
{
  extern TAO_AnyTypeCode_Export TypeCode_ptr const _tc_CompletionStatus;

#define TAO_SYSTEM_EXCEPTION_TYPECODE_DECLARE(name) \
  extern TAO_AnyTypeCode_Export TypeCode_ptr const _tc_##name;
  TAO_STANDARD_SYSTEM_EXCEPTION_LIST (TAO_SYSTEM_EXCEPTION_TYPECODE_DECLARE)
#undef TAO_SYSTEM_EXCEPTION_TYPECODE_DECLARE
}

#endif /* TAO_ANYTYPECODE_SYSTEMEXCEPTIONA_H */
