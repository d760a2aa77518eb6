// Any insertion and extraction of the sort items and field identifier maps and their
// sequences.
#ifndef TOVUFM_ANY_SORT_ITEMS_AND_FIELD_MAPS_ANY_H
#define TOVUFM_ANY_SORT_ITEMS_AND_FIELD_MAPS_ANY_H

#include "Tovufm_export.h"
#include "types/SortItemsAndFieldMaps.h"
#include "tao/AnyTypeCode/Any.h"

// Moves sort items, field maps and their sequences in and out of a CORBA Any through one pattern
// of four operators for each type. The argument decides ownership on insertion: a const reference
// is copied, while a pointer is handed over and must not be used or deleted by the caller.
// Extraction checks the type held, returns false if it does not match, and otherwise lends a
// pointer to the object inside the Any. That pointer lasts only as long as the Any keeps the
// value.
Tovufm_Export void operator<<= (::CORBA::Any &, const Tovufm::ITFieldSortItem &);
Tovufm_Export void operator<<= (::CORBA::Any &, Tovufm::ITFieldSortItem *);
Tovufm_Export ::CORBA::Boolean operator>>= (const ::CORBA::Any &, Tovufm::ITFieldSortItem *&);
Tovufm_Export ::CORBA::Boolean operator>>= (const ::CORBA::Any &, const Tovufm::ITFieldSortItem *&);

Tovufm_Export void operator<<= (::CORBA::Any &, const Tovufm::ITFieldSortItemSeq &);
// Needs an object that the Any can free, so not the address of a local sequence.
Tovufm_Export void operator<<= (::CORBA::Any &, Tovufm::ITFieldSortItemSeq *);
Tovufm_Export ::CORBA::Boolean operator>>= (const ::CORBA::Any &, Tovufm::ITFieldSortItemSeq *&);
Tovufm_Export ::CORBA::Boolean
operator>>= (const ::CORBA::Any &, const Tovufm::ITFieldSortItemSeq *&);

// MOInfo has no sequence operators in this header.
Tovufm_Export void operator<<= (::CORBA::Any &, const Tovufm::MOInfo &);
Tovufm_Export void operator<<= (::CORBA::Any &, Tovufm::MOInfo *);
Tovufm_Export ::CORBA::Boolean operator>>= (const ::CORBA::Any &, Tovufm::MOInfo *&);
Tovufm_Export ::CORBA::Boolean operator>>= (const ::CORBA::Any &, const Tovufm::MOInfo *&);

Tovufm_Export void operator<<= (::CORBA::Any &, const Tovufm::FieldIDValue &);
Tovufm_Export void operator<<= (::CORBA::Any &, Tovufm::FieldIDValue *);
Tovufm_Export ::CORBA::Boolean operator>>= (const ::CORBA::Any &, Tovufm::FieldIDValue *&);
Tovufm_Export ::CORBA::Boolean operator>>= (const ::CORBA::Any &, const Tovufm::FieldIDValue *&);

Tovufm_Export void operator<<= (::CORBA::Any &, const Tovufm::FieldIDValueSeq &);
Tovufm_Export void operator<<= (::CORBA::Any &, Tovufm::FieldIDValueSeq *);
Tovufm_Export ::CORBA::Boolean operator>>= (const ::CORBA::Any &, Tovufm::FieldIDValueSeq *&);
Tovufm_Export ::CORBA::Boolean operator>>= (const ::CORBA::Any &, const Tovufm::FieldIDValueSeq *&);

Tovufm_Export void operator<<= (::CORBA::Any &, const Tovufm::FMIDMAPs &);
Tovufm_Export void operator<<= (::CORBA::Any &, Tovufm::FMIDMAPs *);
Tovufm_Export ::CORBA::Boolean operator>>= (const ::CORBA::Any &, Tovufm::FMIDMAPs *&);
Tovufm_Export ::CORBA::Boolean operator>>= (const ::CORBA::Any &, const Tovufm::FMIDMAPs *&);

Tovufm_Export void operator<<= (::CORBA::Any &, const Tovufm::FMIDMapsSeq &);
Tovufm_Export void operator<<= (::CORBA::Any &, Tovufm::FMIDMapsSeq *);
Tovufm_Export ::CORBA::Boolean operator>>= (const ::CORBA::Any &, Tovufm::FMIDMapsSeq *&);
// Prefer this form when reading, as the const pointer keeps callers from changing the object the
// Any owns.
Tovufm_Export ::CORBA::Boolean operator>>= (const ::CORBA::Any &, const Tovufm::FMIDMapsSeq *&);

#endif /* TOVUFM_ANY_SORT_ITEMS_AND_FIELD_MAPS_ANY_H */
