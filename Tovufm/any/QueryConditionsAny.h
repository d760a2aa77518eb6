// Any insertion and extraction of the query and login conditions.
#ifndef TOVUFM_ANY_QUERY_CONDITIONS_ANY_H
#define TOVUFM_ANY_QUERY_CONDITIONS_ANY_H

#include "Tovufm_export.h"
#include "types/QueryConditions.h"
#include "tao/AnyTypeCode/Any.h"

// Puts the two condition types into a CORBA Any and takes them out again, copying when given a
// reference, taking ownership when given a pointer, and lending the stored object on extraction.
Tovufm_Export void operator<<= (::CORBA::Any &, const Tovufm::QueryCond &);
Tovufm_Export void operator<<= (::CORBA::Any &, Tovufm::QueryCond *);
Tovufm_Export ::CORBA::Boolean operator>>= (const ::CORBA::Any &, Tovufm::QueryCond *&);
Tovufm_Export ::CORBA::Boolean operator>>= (const ::CORBA::Any &, const Tovufm::QueryCond *&);

Tovufm_Export void operator<<= (::CORBA::Any &, const Tovufm::AlmEfdCond &);
Tovufm_Export void operator<<= (::CORBA::Any &, Tovufm::AlmEfdCond *);
// The caller must not delete the object obtained, although its pointer is not const.
Tovufm_Export ::CORBA::Boolean operator>>= (const ::CORBA::Any &, Tovufm::AlmEfdCond *&);
Tovufm_Export ::CORBA::Boolean operator>>= (const ::CORBA::Any &, const Tovufm::AlmEfdCond *&);

#endif /* TOVUFM_ANY_QUERY_CONDITIONS_ANY_H */
