// Any insertion and extraction of the filter conditions and failure reports and their
// sequences.
#ifndef TOVUFM_ANY_FILTER_CONDITIONS_AND_FAILURES_ANY_H
#define TOVUFM_ANY_FILTER_CONDITIONS_AND_FAILURES_ANY_H

#include "Tovufm_export.h"
#include "types/FilterConditionsAndFailures.h"
#include "tao/AnyTypeCode/Any.h"

// Moves filter condition and failure report values into and out of CORBA::Any through four
// overloads for each type. Insertion by const reference copies the value, while insertion by
// pointer gives the object to the Any. Both extraction forms return false when the Any holds
// another type, and otherwise set the pointer to a value the Any still owns. The pointer must
// therefore not be deleted, and it lasts no longer than the Any's current content.
Tovufm_Export void operator<<= (::CORBA::Any &, const Tovufm::Param &);
// The pointer must come from new, and the caller gives up the right to delete it.
Tovufm_Export void operator<<= (::CORBA::Any &, Tovufm::Param *);
// This form forwards to the const one. The non-const result does not mean that ownership has
// moved.
Tovufm_Export ::CORBA::Boolean operator>>= (const ::CORBA::Any &, Tovufm::Param *&);
// Prefer this form for reading, as its type stops the caller from altering the Any's value by
// accident.
Tovufm_Export ::CORBA::Boolean operator>>= (const ::CORBA::Any &, const Tovufm::Param *&);

// Copies the elements too, so an Any and its source list can change independently.
Tovufm_Export void operator<<= (::CORBA::Any &, const Tovufm::SeqParamList &);
Tovufm_Export void operator<<= (::CORBA::Any &, Tovufm::SeqParamList *);
Tovufm_Export ::CORBA::Boolean operator>>= (const ::CORBA::Any &, Tovufm::SeqParamList *&);
Tovufm_Export ::CORBA::Boolean operator>>= (const ::CORBA::Any &, const Tovufm::SeqParamList *&);

Tovufm_Export void operator<<= (::CORBA::Any &, const Tovufm::FilterCond &);
// Writing any <<= p selects this overload and any <<= *p the copying one. One character thus
// decides who frees the object.
Tovufm_Export void operator<<= (::CORBA::Any &, Tovufm::FilterCond *);
Tovufm_Export ::CORBA::Boolean operator>>= (const ::CORBA::Any &, Tovufm::FilterCond *&);
Tovufm_Export ::CORBA::Boolean operator>>= (const ::CORBA::Any &, const Tovufm::FilterCond *&);

Tovufm_Export void operator<<= (::CORBA::Any &, const Tovufm::FilterCondSeq &);
Tovufm_Export void operator<<= (::CORBA::Any &, Tovufm::FilterCondSeq *);
Tovufm_Export ::CORBA::Boolean operator>>= (const ::CORBA::Any &, Tovufm::FilterCondSeq *&);
// An empty sequence is a valid value: the result is true and the length 0.
Tovufm_Export ::CORBA::Boolean operator>>= (const ::CORBA::Any &, const Tovufm::FilterCondSeq *&);

Tovufm_Export void operator<<= (::CORBA::Any &, const Tovufm::stCommonFailInfo &);
Tovufm_Export void operator<<= (::CORBA::Any &, Tovufm::stCommonFailInfo *);
Tovufm_Export ::CORBA::Boolean operator>>= (const ::CORBA::Any &, Tovufm::stCommonFailInfo *&);
// Check the result before using the pointer, which is null after a failed match.
Tovufm_Export ::CORBA::Boolean
operator>>= (const ::CORBA::Any &, const Tovufm::stCommonFailInfo *&);

Tovufm_Export void operator<<= (::CORBA::Any &, const Tovufm::stCommonFailInfoSeq &);
// The elements go with the sequence and are freed along with it.
Tovufm_Export void operator<<= (::CORBA::Any &, Tovufm::stCommonFailInfoSeq *);
Tovufm_Export ::CORBA::Boolean operator>>= (const ::CORBA::Any &, Tovufm::stCommonFailInfoSeq *&);
Tovufm_Export ::CORBA::Boolean
operator>>= (const ::CORBA::Any &, const Tovufm::stCommonFailInfoSeq *&);

Tovufm_Export void operator<<= (::CORBA::Any &, const Tovufm::FailReason &);
Tovufm_Export void operator<<= (::CORBA::Any &, Tovufm::FailReason *);
Tovufm_Export ::CORBA::Boolean operator>>= (const ::CORBA::Any &, Tovufm::FailReason *&);
// Does not accept an Any that holds a FailReasonSeq, even one of length 1.
Tovufm_Export ::CORBA::Boolean operator>>= (const ::CORBA::Any &, const Tovufm::FailReason *&);

Tovufm_Export void operator<<= (::CORBA::Any &, const Tovufm::FailReasonSeq &);
Tovufm_Export void operator<<= (::CORBA::Any &, Tovufm::FailReasonSeq *);
Tovufm_Export ::CORBA::Boolean operator>>= (const ::CORBA::Any &, Tovufm::FailReasonSeq *&);
Tovufm_Export ::CORBA::Boolean operator>>= (const ::CORBA::Any &, const Tovufm::FailReasonSeq *&);

// The argument may be a local or a temporary, since the Any keeps its own copy.
Tovufm_Export void operator<<= (::CORBA::Any &, const Tovufm::AlarmOperateErrInfo &);
Tovufm_Export void operator<<= (::CORBA::Any &, Tovufm::AlarmOperateErrInfo *);
Tovufm_Export ::CORBA::Boolean operator>>= (const ::CORBA::Any &, Tovufm::AlarmOperateErrInfo *&);
Tovufm_Export ::CORBA::Boolean
operator>>= (const ::CORBA::Any &, const Tovufm::AlarmOperateErrInfo *&);

Tovufm_Export void operator<<= (::CORBA::Any &, const Tovufm::AlarmOperateErrInfoSeq &);
Tovufm_Export void operator<<= (::CORBA::Any &, Tovufm::AlarmOperateErrInfoSeq *);
Tovufm_Export ::CORBA::Boolean
operator>>= (const ::CORBA::Any &, Tovufm::AlarmOperateErrInfoSeq *&);
Tovufm_Export ::CORBA::Boolean
operator>>= (const ::CORBA::Any &, const Tovufm::AlarmOperateErrInfoSeq *&);

Tovufm_Export void operator<<= (::CORBA::Any &, const Tovufm::GroupReason &);
Tovufm_Export void operator<<= (::CORBA::Any &, Tovufm::GroupReason *);
Tovufm_Export ::CORBA::Boolean operator>>= (const ::CORBA::Any &, Tovufm::GroupReason *&);
Tovufm_Export ::CORBA::Boolean operator>>= (const ::CORBA::Any &, const Tovufm::GroupReason *&);

Tovufm_Export void operator<<= (::CORBA::Any &, const Tovufm::GroupReasonSeq &);
// Suits large sequences, as no element is copied.
Tovufm_Export void operator<<= (::CORBA::Any &, Tovufm::GroupReasonSeq *);
Tovufm_Export ::CORBA::Boolean operator>>= (const ::CORBA::Any &, Tovufm::GroupReasonSeq *&);
Tovufm_Export ::CORBA::Boolean operator>>= (const ::CORBA::Any &, const Tovufm::GroupReasonSeq *&);

Tovufm_Export void operator<<= (::CORBA::Any &, const Tovufm::GroupReasonExp &);
Tovufm_Export void operator<<= (::CORBA::Any &, Tovufm::GroupReasonExp *);
Tovufm_Export ::CORBA::Boolean operator>>= (const ::CORBA::Any &, Tovufm::GroupReasonExp *&);
// An Any filled from a GroupReason is matched by type code, so similar fields do not make it
// readable here.
Tovufm_Export ::CORBA::Boolean operator>>= (const ::CORBA::Any &, const Tovufm::GroupReasonExp *&);

Tovufm_Export void operator<<= (::CORBA::Any &, const Tovufm::GroupReasonExpSeq &);
// Any earlier content of the Any is released, along with pointers extracted from it.
Tovufm_Export void operator<<= (::CORBA::Any &, Tovufm::GroupReasonExpSeq *);
Tovufm_Export ::CORBA::Boolean operator>>= (const ::CORBA::Any &, Tovufm::GroupReasonExpSeq *&);
Tovufm_Export ::CORBA::Boolean
operator>>= (const ::CORBA::Any &, const Tovufm::GroupReasonExpSeq *&);

#endif /* TOVUFM_ANY_FILTER_CONDITIONS_AND_FAILURES_ANY_H */
