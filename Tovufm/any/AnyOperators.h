// The Any operators of the module, at global scope: for each record and sequence class
// four forms (tovu_idl's, declared with the types), for each interface three.
//
// Records and sequences (TAO::Any_Dual_Impl_T):
//   any <<= value      copies the value into the Any; a reference whose address is null
//                      gives the type code without a value;
//   any <<= pointer    the Any adopts the heap value (the caller must not use or free it);
//   any >>= cpointer   points at the value inside the Any, which keeps it. True when the
//                      Any's type code is equivalent to the type's and its content is a
//                      value of exactly this type, or encoded data (read from a stream)
//                      that decodes as one; the data is then decoded once and kept, so
//                      the Any changes although it is constant. False otherwise, with a
//                      null pointer and the Any unchanged;
//   any >>= pointer    the same, for callers that hold a non-constant pointer.
// A value declared through a record alias (stNBReason) goes through the record's
// operators and gets the record's type code.
//
// References (TAO::Any_Impl_T): copying insertion (the Any takes a count of its own),
// non-copying insertion of `&ref` (the Any adopts the caller's count) and extraction (the
// Any keeps the count); a reference in an Any also comes out as a CORBA::Object through
// CORBA::Any::to_object.
#ifndef TOVUFM_ANY_ANYOPERATORS_H
#define TOVUFM_ANY_ANYOPERATORS_H

#include "types/Types.h"

#endif /* TOVUFM_ANY_ANYOPERATORS_H */
