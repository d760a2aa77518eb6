// Any insertion and extraction of the statistics filter, item row and result.
#ifndef TOVUFM_ANY_STATISTICS_RECORDS_ANY_H
#define TOVUFM_ANY_STATISTICS_RECORDS_ANY_H

#include "Tovufm_export.h"
#include "types/StatisticsRecords.h"
#include "tao/AnyTypeCode/Any.h"

// The argument form decides ownership: a reference is copied and stays with the caller, while a
// pointer is adopted by the Any.
Tovufm_Export void operator<<= (::CORBA::Any &, const Tovufm::NBStatFilter &);
Tovufm_Export void operator<<= (::CORBA::Any &, Tovufm::NBStatFilter *);
// The non-const form exists beside the const one for older callers; either way the Any keeps
// ownership of what it returns.
Tovufm_Export ::CORBA::Boolean operator>>= (const ::CORBA::Any &, Tovufm::NBStatFilter *&);
Tovufm_Export ::CORBA::Boolean operator>>= (const ::CORBA::Any &, const Tovufm::NBStatFilter *&);

// Passing a row as `item` copies it, passing `&item` would give away an object the caller still
// owns.
Tovufm_Export void operator<<= (::CORBA::Any &, const Tovufm::StatItem &);
Tovufm_Export void operator<<= (::CORBA::Any &, Tovufm::StatItem *);
Tovufm_Export ::CORBA::Boolean operator>>= (const ::CORBA::Any &, Tovufm::StatItem *&);
Tovufm_Export ::CORBA::Boolean operator>>= (const ::CORBA::Any &, const Tovufm::StatItem *&);

Tovufm_Export void operator<<= (::CORBA::Any &, const Tovufm::NBStatResult &);
Tovufm_Export void operator<<= (::CORBA::Any &, Tovufm::NBStatResult *);
// Check the Boolean before using the pointer, since a type mismatch is reported only that way.
Tovufm_Export ::CORBA::Boolean operator>>= (const ::CORBA::Any &, Tovufm::NBStatResult *&);
Tovufm_Export ::CORBA::Boolean operator>>= (const ::CORBA::Any &, const Tovufm::NBStatResult *&);

#endif /* TOVUFM_ANY_STATISTICS_RECORDS_ANY_H */
