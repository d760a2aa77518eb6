// Any insertion and extraction of the sequences of plain values and strings and the
// sequences of sequences.
#ifndef TOVUFM_ANY_BASIC_SEQUENCES_ANY_H
#define TOVUFM_ANY_BASIC_SEQUENCES_ANY_H

#include "Tovufm_export.h"
#include "types/BasicSequences.h"
#include "tao/AnyTypeCode/Any.h"

// Carries sequences of plain values, strings and further sequences in and out of a CORBA Any.
// Insertion by reference copies, insertion by pointer gives the sequence away, and extraction only
// lends what the Any holds. The operators are at global scope, so code in a namespace that
// declares its own operator<<= or operator>>= may have to bring them in with a using declaration.
// Each declaration must match its definition exactly, because a differing parameter type would
// simply declare another overload and fail at link time.
Tovufm_Export void operator<<= (::CORBA::Any &, const Tovufm::CHSeq &);
Tovufm_Export void operator<<= (::CORBA::Any &, Tovufm::CHSeq *);
Tovufm_Export ::CORBA::Boolean operator>>= (const ::CORBA::Any &, Tovufm::CHSeq *&);
Tovufm_Export ::CORBA::Boolean operator>>= (const ::CORBA::Any &, const Tovufm::CHSeq *&);

Tovufm_Export void operator<<= (::CORBA::Any &, const Tovufm::LGSeq &);
Tovufm_Export void operator<<= (::CORBA::Any &, Tovufm::LGSeq *);
Tovufm_Export ::CORBA::Boolean operator>>= (const ::CORBA::Any &, Tovufm::LGSeq *&);
Tovufm_Export ::CORBA::Boolean operator>>= (const ::CORBA::Any &, const Tovufm::LGSeq *&);

Tovufm_Export void operator<<= (::CORBA::Any &, const Tovufm::SHSeq &);
Tovufm_Export void operator<<= (::CORBA::Any &, Tovufm::SHSeq *);
Tovufm_Export ::CORBA::Boolean operator>>= (const ::CORBA::Any &, Tovufm::SHSeq *&);
Tovufm_Export ::CORBA::Boolean operator>>= (const ::CORBA::Any &, const Tovufm::SHSeq *&);

Tovufm_Export void operator<<= (::CORBA::Any &, const Tovufm::ASSeq &);
Tovufm_Export void operator<<= (::CORBA::Any &, Tovufm::ASSeq *);
Tovufm_Export ::CORBA::Boolean operator>>= (const ::CORBA::Any &, Tovufm::ASSeq *&);
Tovufm_Export ::CORBA::Boolean operator>>= (const ::CORBA::Any &, const Tovufm::ASSeq *&);

Tovufm_Export void operator<<= (::CORBA::Any &, const Tovufm::IntSeq &);
// After this call the caller should drop its pointer; keeping it is only valid while the Any's
// content stays unchanged.
Tovufm_Export void operator<<= (::CORBA::Any &, Tovufm::IntSeq *);
Tovufm_Export ::CORBA::Boolean operator>>= (const ::CORBA::Any &, Tovufm::IntSeq *&);
Tovufm_Export ::CORBA::Boolean operator>>= (const ::CORBA::Any &, const Tovufm::IntSeq *&);

Tovufm_Export void operator<<= (::CORBA::Any &, const Tovufm::IntSeqSeq &);
Tovufm_Export void operator<<= (::CORBA::Any &, Tovufm::IntSeqSeq *);
Tovufm_Export ::CORBA::Boolean operator>>= (const ::CORBA::Any &, Tovufm::IntSeqSeq *&);
// The inner sequences are reached through the outer one, so a single extraction is enough for the
// whole nested value.
Tovufm_Export ::CORBA::Boolean operator>>= (const ::CORBA::Any &, const Tovufm::IntSeqSeq *&);

Tovufm_Export void operator<<= (::CORBA::Any &, const Tovufm::StrSeq &);
Tovufm_Export void operator<<= (::CORBA::Any &, Tovufm::StrSeq *);
Tovufm_Export ::CORBA::Boolean operator>>= (const ::CORBA::Any &, Tovufm::StrSeq *&);
// The Any is constant in the signature, yet extraction can still replace its encoded form by the
// decoded sequence. Constness here does not mean that concurrent calls are independent.
Tovufm_Export ::CORBA::Boolean operator>>= (const ::CORBA::Any &, const Tovufm::StrSeq *&);

Tovufm_Export void operator<<= (::CORBA::Any &, const Tovufm::StrSeqSeq &);
Tovufm_Export void operator<<= (::CORBA::Any &, Tovufm::StrSeqSeq *);
Tovufm_Export ::CORBA::Boolean operator>>= (const ::CORBA::Any &, Tovufm::StrSeqSeq *&);
Tovufm_Export ::CORBA::Boolean operator>>= (const ::CORBA::Any &, const Tovufm::StrSeqSeq *&);

Tovufm_Export void operator<<= (::CORBA::Any &, const Tovufm::CONDSeq &);
Tovufm_Export void operator<<= (::CORBA::Any &, Tovufm::CONDSeq *);
Tovufm_Export ::CORBA::Boolean operator>>= (const ::CORBA::Any &, Tovufm::CONDSeq *&);
// The result must be tested before the pointer is used, since it is null whenever the types do not
// match.
Tovufm_Export ::CORBA::Boolean operator>>= (const ::CORBA::Any &, const Tovufm::CONDSeq *&);

#endif /* TOVUFM_ANY_BASIC_SEQUENCES_ANY_H */
