// Any insertion and extraction of the operator, element and alarm identity records and
// their sequences.
#ifndef TOVUFM_ANY_IDENTITY_RECORDS_ANY_H
#define TOVUFM_ANY_IDENTITY_RECORDS_ANY_H

#include "Tovufm_export.h"
#include "types/IdentityRecords.h"
#include "tao/AnyTypeCode/Any.h"

// Lets code that handles CORBA Any values carry these records, giving every type here the same two
// insertions and two extractions, chosen by overload. Inserting by const reference copies the
// value, so the caller keeps its own. Inserting by pointer hands the object over, and the caller
// must neither use nor delete it afterwards. Extraction returns true and sets the pointer when the
// Any holds the matching type; the object still belongs to the Any. A record and its sequence are
// different types, so an Any filled with one cannot be read as the other.
Tovufm_Export void operator<<= (::CORBA::Any &, const Tovufm::NBFMNameValue &);
Tovufm_Export void operator<<= (::CORBA::Any &, Tovufm::NBFMNameValue *);
// The non-const pointer gives no ownership: the object still belongs to the Any and must not be
// deleted by the caller.
Tovufm_Export ::CORBA::Boolean operator>>= (const ::CORBA::Any &, Tovufm::NBFMNameValue *&);
Tovufm_Export ::CORBA::Boolean operator>>= (const ::CORBA::Any &, const Tovufm::NBFMNameValue *&);

Tovufm_Export void operator<<= (::CORBA::Any &, const Tovufm::NBFMNameValueSeq &);
// Never pass the address of a local or of a member, since the Any will free the object; the const
// reference form suits those.
Tovufm_Export void operator<<= (::CORBA::Any &, Tovufm::NBFMNameValueSeq *);
Tovufm_Export ::CORBA::Boolean operator>>= (const ::CORBA::Any &, Tovufm::NBFMNameValueSeq *&);
Tovufm_Export ::CORBA::Boolean
operator>>= (const ::CORBA::Any &, const Tovufm::NBFMNameValueSeq *&);

Tovufm_Export void operator<<= (::CORBA::Any &, const Tovufm::NeInfo &);
Tovufm_Export void operator<<= (::CORBA::Any &, Tovufm::NeInfo *);
Tovufm_Export ::CORBA::Boolean operator>>= (const ::CORBA::Any &, Tovufm::NeInfo *&);
Tovufm_Export ::CORBA::Boolean operator>>= (const ::CORBA::Any &, const Tovufm::NeInfo *&);

Tovufm_Export void operator<<= (::CORBA::Any &, const Tovufm::NeInfoSeq &);
Tovufm_Export void operator<<= (::CORBA::Any &, Tovufm::NeInfoSeq *);
Tovufm_Export ::CORBA::Boolean operator>>= (const ::CORBA::Any &, Tovufm::NeInfoSeq *&);
Tovufm_Export ::CORBA::Boolean operator>>= (const ::CORBA::Any &, const Tovufm::NeInfoSeq *&);

// OpInfo has no sequence operators in this header, unlike NeInfo above and AlmInfo below.
Tovufm_Export void operator<<= (::CORBA::Any &, const Tovufm::OpInfo &);
Tovufm_Export void operator<<= (::CORBA::Any &, Tovufm::OpInfo *);
Tovufm_Export ::CORBA::Boolean operator>>= (const ::CORBA::Any &, Tovufm::OpInfo *&);
Tovufm_Export ::CORBA::Boolean operator>>= (const ::CORBA::Any &, const Tovufm::OpInfo *&);

Tovufm_Export void operator<<= (::CORBA::Any &, const Tovufm::AlmInfo &);
Tovufm_Export void operator<<= (::CORBA::Any &, Tovufm::AlmInfo *);
Tovufm_Export ::CORBA::Boolean operator>>= (const ::CORBA::Any &, Tovufm::AlmInfo *&);
Tovufm_Export ::CORBA::Boolean operator>>= (const ::CORBA::Any &, const Tovufm::AlmInfo *&);

Tovufm_Export void operator<<= (::CORBA::Any &, const Tovufm::AlmInfoSeq &);
Tovufm_Export void operator<<= (::CORBA::Any &, Tovufm::AlmInfoSeq *);
Tovufm_Export ::CORBA::Boolean operator>>= (const ::CORBA::Any &, Tovufm::AlmInfoSeq *&);
// Test the result before using the pointer, because false means the Any held some other type.
Tovufm_Export ::CORBA::Boolean operator>>= (const ::CORBA::Any &, const Tovufm::AlmInfoSeq *&);

Tovufm_Export void operator<<= (::CORBA::Any &, const Tovufm::FdnQry &);
Tovufm_Export void operator<<= (::CORBA::Any &, Tovufm::FdnQry *);
Tovufm_Export ::CORBA::Boolean operator>>= (const ::CORBA::Any &, Tovufm::FdnQry *&);
Tovufm_Export ::CORBA::Boolean operator>>= (const ::CORBA::Any &, const Tovufm::FdnQry *&);

Tovufm_Export void operator<<= (::CORBA::Any &, const Tovufm::FdnQrySeq &);
Tovufm_Export void operator<<= (::CORBA::Any &, Tovufm::FdnQrySeq *);
Tovufm_Export ::CORBA::Boolean operator>>= (const ::CORBA::Any &, Tovufm::FdnQrySeq *&);
Tovufm_Export ::CORBA::Boolean operator>>= (const ::CORBA::Any &, const Tovufm::FdnQrySeq *&);

Tovufm_Export void operator<<= (::CORBA::Any &, const Tovufm::BufferInfo &);
Tovufm_Export void operator<<= (::CORBA::Any &, Tovufm::BufferInfo *);
Tovufm_Export ::CORBA::Boolean operator>>= (const ::CORBA::Any &, Tovufm::BufferInfo *&);
Tovufm_Export ::CORBA::Boolean operator>>= (const ::CORBA::Any &, const Tovufm::BufferInfo *&);

#endif /* TOVUFM_ANY_IDENTITY_RECORDS_ANY_H */
