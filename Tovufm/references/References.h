// The reference classes and stubs of the module's three interfaces, which tovu_idl writes
// into generated/TovufmC.h; this path stays for the code that includes it.
#ifndef TOVUFM_REFERENCES_REFERENCES_H
#define TOVUFM_REFERENCES_REFERENCES_H

#include "generated/TovufmC.h"

#endif /* TOVUFM_REFERENCES_REFERENCES_H */
