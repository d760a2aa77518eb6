// The module's type code constants (Tovufm::_tc_<Type>), which tovu_idl writes into
// generated/TovufmC.h; this path stays for the code that includes it.
#ifndef TOVUFM_TYPECODES_TYPECODES_H
#define TOVUFM_TYPECODES_TYPECODES_H

#include "generated/TovufmC.h"
#include "tao/AnyTypeCode/TypeCode.h"
#include "tao/AnyTypeCode/TypeCode_Constants.h"

#endif /* TOVUFM_TYPECODES_TYPECODES_H */
