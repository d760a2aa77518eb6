// The type code constants of the Tovufm module's three interfaces. The constants of the
// records, aliases and sequences are tovu_idl's, declared with their types (types/Types.h);
// these stay hand-written until the interfaces are generated as well.
//
// Each constant is the address of a static type code object of this library; its value is
// fixed before any start-up code runs, the object behind it is built when the library is
// loaded and never changes. Duplicating or releasing a constant does nothing.
#ifndef TOVUFM_TYPECODES_TYPECODES_H
#define TOVUFM_TYPECODES_TYPECODES_H

#include "Tovufm_export.h"
#include "types/Types.h"
#include "tao/AnyTypeCode/TypeCode.h"
#include "tao/AnyTypeCode/TypeCode_Constants.h"

namespace Tovufm
{
  extern Tovufm_Export ::CORBA::TypeCode_ptr const _tc_AlarmConsumer;
  extern Tovufm_Export ::CORBA::TypeCode_ptr const _tc_AlarmSupplier;
  extern Tovufm_Export ::CORBA::TypeCode_ptr const _tc_NorthboundFaultManager;
}

#endif /* TOVUFM_TYPECODES_TYPECODES_H */
