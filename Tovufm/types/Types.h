// Every record, alias and sequence of the Tovufm module with its CDR operators, type code
// constant and Any operators: tovu_idl's output from idl/Tovufm.idl (generated/, rewritten by
// scripts/generate-stubs.sh). This header stays because the reference classes and existing
// code include the types by this path.
#ifndef TOVUFM_TYPES_TYPES_H
#define TOVUFM_TYPES_TYPES_H

#include "generated/TovufmC.h"

#endif /* TOVUFM_TYPES_TYPES_H */
