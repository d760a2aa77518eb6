// Any insertion and extraction of the alarm records and alarm events and their sequences.
#ifndef TOVUFM_ANY_ALARM_RECORDS_ANY_H
#define TOVUFM_ANY_ALARM_RECORDS_ANY_H

#include "Tovufm_export.h"
#include "types/AlarmRecords.h"
#include "tao/AnyTypeCode/Any.h"

// Moves AlmRecord, AlarmEvent, ExternalAlarmRecord and their sequences into and out of a CORBA
// Any. Each type has a copying and an adopting insertion, and two extractions that differ only in
// the constness of the pointer. The overload is chosen at compile time from the argument, while a
// match between the Any's content and the requested type is found out only at run time, through
// the Boolean result.
Tovufm_Export void operator<<= (::CORBA::Any &, const Tovufm::AlmRecord &);
Tovufm_Export void operator<<= (::CORBA::Any &, Tovufm::AlmRecord *);
Tovufm_Export ::CORBA::Boolean operator>>= (const ::CORBA::Any &, Tovufm::AlmRecord *&);
Tovufm_Export ::CORBA::Boolean operator>>= (const ::CORBA::Any &, const Tovufm::AlmRecord *&);

Tovufm_Export void operator<<= (::CORBA::Any &, const Tovufm::AlmRecordSeq &);
// The argument must be a heap object that nobody else will delete, as the Any frees it when its
// content is replaced or the Any is destroyed.
Tovufm_Export void operator<<= (::CORBA::Any &, Tovufm::AlmRecordSeq *);
Tovufm_Export ::CORBA::Boolean operator>>= (const ::CORBA::Any &, Tovufm::AlmRecordSeq *&);
Tovufm_Export ::CORBA::Boolean operator>>= (const ::CORBA::Any &, const Tovufm::AlmRecordSeq *&);

Tovufm_Export void operator<<= (::CORBA::Any &, const Tovufm::AlarmEvent &);
Tovufm_Export void operator<<= (::CORBA::Any &, Tovufm::AlarmEvent *);
Tovufm_Export ::CORBA::Boolean operator>>= (const ::CORBA::Any &, Tovufm::AlarmEvent *&);
Tovufm_Export ::CORBA::Boolean operator>>= (const ::CORBA::Any &, const Tovufm::AlarmEvent *&);

Tovufm_Export void operator<<= (::CORBA::Any &, const Tovufm::AlarmEventSeq &);
Tovufm_Export void operator<<= (::CORBA::Any &, Tovufm::AlarmEventSeq *);
Tovufm_Export ::CORBA::Boolean operator>>= (const ::CORBA::Any &, Tovufm::AlarmEventSeq *&);
Tovufm_Export ::CORBA::Boolean operator>>= (const ::CORBA::Any &, const Tovufm::AlarmEventSeq *&);

Tovufm_Export void operator<<= (::CORBA::Any &, const Tovufm::ExternalAlarmRecord &);
Tovufm_Export void operator<<= (::CORBA::Any &, Tovufm::ExternalAlarmRecord *);
Tovufm_Export ::CORBA::Boolean operator>>= (const ::CORBA::Any &, Tovufm::ExternalAlarmRecord *&);
Tovufm_Export ::CORBA::Boolean
operator>>= (const ::CORBA::Any &, const Tovufm::ExternalAlarmRecord *&);

Tovufm_Export void operator<<= (::CORBA::Any &, const Tovufm::ExternalAlarmRecordSeq &);
Tovufm_Export void operator<<= (::CORBA::Any &, Tovufm::ExternalAlarmRecordSeq *);
// The pointer variable is passed by reference because it is the output; its value before the call
// is not used.
Tovufm_Export ::CORBA::Boolean
operator>>= (const ::CORBA::Any &, Tovufm::ExternalAlarmRecordSeq *&);
Tovufm_Export ::CORBA::Boolean
operator>>= (const ::CORBA::Any &, const Tovufm::ExternalAlarmRecordSeq *&);

#endif /* TOVUFM_ANY_ALARM_RECORDS_ANY_H */
