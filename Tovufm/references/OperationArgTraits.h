// The argument class each of the module's parameter types gets in the stubs (the
// TAO::Arg_Traits specialisations), which tovu_idl writes at the end of
// generated/TovufmC.h; this path stays for the code that includes it.
#ifndef TOVUFM_REFERENCES_OPERATION_ARG_TRAITS_H
#define TOVUFM_REFERENCES_OPERATION_ARG_TRAITS_H

#include "generated/TovufmC.h"

#endif /* TOVUFM_REFERENCES_OPERATION_ARG_TRAITS_H */
