// Any insertion and extraction of the alarm explanations and knowledge and their sequences.
#ifndef TOVUFM_ANY_ALARM_EXPLANATIONS_ANY_H
#define TOVUFM_ANY_ALARM_EXPLANATIONS_ANY_H

#include "Tovufm_export.h"
#include "types/AlarmExplanations.h"
#include "tao/AnyTypeCode/Any.h"

// Lets NBReason, NBAlmExp, NBAlmKnowlg and their sequences travel inside a CORBA Any. The form of
// the argument decides who owns the value: an object is copied in, a pointer is handed over, and
// extraction lends a pointer into the Any. The caller inserts first and extracts later with the
// same type, testing the returned Boolean before using the pointer.
Tovufm_Export void operator<<= (::CORBA::Any &, const Tovufm::NBReason &);
Tovufm_Export void operator<<= (::CORBA::Any &, Tovufm::NBReason *);
Tovufm_Export ::CORBA::Boolean operator>>= (const ::CORBA::Any &, Tovufm::NBReason *&);
Tovufm_Export ::CORBA::Boolean operator>>= (const ::CORBA::Any &, const Tovufm::NBReason *&);

Tovufm_Export void operator<<= (::CORBA::Any &, const Tovufm::NBReasonSeq &);
// One ampersand changes the meaning: inserting `seq` copies it, while inserting `&seq` hands the
// object over and leaves the Any to delete it.
Tovufm_Export void operator<<= (::CORBA::Any &, Tovufm::NBReasonSeq *);
Tovufm_Export ::CORBA::Boolean operator>>= (const ::CORBA::Any &, Tovufm::NBReasonSeq *&);
Tovufm_Export ::CORBA::Boolean operator>>= (const ::CORBA::Any &, const Tovufm::NBReasonSeq *&);

Tovufm_Export void operator<<= (::CORBA::Any &, const Tovufm::NBAlmExp &);
Tovufm_Export void operator<<= (::CORBA::Any &, Tovufm::NBAlmExp *);
Tovufm_Export ::CORBA::Boolean operator>>= (const ::CORBA::Any &, Tovufm::NBAlmExp *&);
Tovufm_Export ::CORBA::Boolean operator>>= (const ::CORBA::Any &, const Tovufm::NBAlmExp *&);

Tovufm_Export void operator<<= (::CORBA::Any &, const Tovufm::NBAlmExpSeq &);
Tovufm_Export void operator<<= (::CORBA::Any &, Tovufm::NBAlmExpSeq *);
Tovufm_Export ::CORBA::Boolean operator>>= (const ::CORBA::Any &, Tovufm::NBAlmExpSeq *&);
Tovufm_Export ::CORBA::Boolean operator>>= (const ::CORBA::Any &, const Tovufm::NBAlmExpSeq *&);

Tovufm_Export void operator<<= (::CORBA::Any &, const Tovufm::NBAlmKnowlg &);
Tovufm_Export void operator<<= (::CORBA::Any &, Tovufm::NBAlmKnowlg *);
Tovufm_Export ::CORBA::Boolean operator>>= (const ::CORBA::Any &, Tovufm::NBAlmKnowlg *&);
// Prefer this form for reading, since a constant pointer keeps the caller from altering a value
// that the Any still owns.
Tovufm_Export ::CORBA::Boolean operator>>= (const ::CORBA::Any &, const Tovufm::NBAlmKnowlg *&);

Tovufm_Export void operator<<= (::CORBA::Any &, const Tovufm::NBAlmKnowlgSeq &);
Tovufm_Export void operator<<= (::CORBA::Any &, Tovufm::NBAlmKnowlgSeq *);
Tovufm_Export ::CORBA::Boolean operator>>= (const ::CORBA::Any &, Tovufm::NBAlmKnowlgSeq *&);
Tovufm_Export ::CORBA::Boolean operator>>= (const ::CORBA::Any &, const Tovufm::NBAlmKnowlgSeq *&);

#endif /* TOVUFM_ANY_ALARM_EXPLANATIONS_ANY_H */
