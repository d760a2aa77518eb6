// The Tovufm fault-management module: everything a client needs, in one header.
//
// Types come first (records, aliases and sequences), then the three interface reference
// classes with their operations, then the type code constants and the Any operators.
#ifndef TOVUFM_C_H
#define TOVUFM_C_H

#include "Tovufm_export.h"
#include "types/Types.h"
#include "references/References.h"
#include "typecodes/TypeCodes.h"
#include "any/AnyOperators.h"

#endif /* TOVUFM_C_H */
