// Alarm payloads: the alarm record of queries and pushed events, the event that
// tags it with a number, and the flat external alarm form.
#ifndef TOVUFM_TYPES_ALARM_RECORDS_H
#define TOVUFM_TYPES_ALARM_RECORDS_H

#include "Tovufm_export.h"
#include "types/IdentityRecords.h"
#include "tao/Basic_Types.h"
#include "tao/CDR.h"
#include "tao/CORBA_String.h"
#include "tao/String_Manager_T.h"
#include "tao/VarOut_T.h"
#include "tao/Sequence_T.h"
#include "tao/Seq_Var_T.h"
#include "tao/Seq_Out_T.h"

namespace Tovufm
{
  // One alarm as queries return it and pushed events carry it.
  struct AlmRecord;
  // Named while AlmRecord is still incomplete, which works because a typedef does not instantiate
  // TAO_Var_Var_T. The _var owns one heap record and deletes it on destruction; the
  // variable-length form is used because the record holds strings and sequences.
  typedef TAO_Var_Var_T<AlmRecord> AlmRecord_var;
  // Built from an AlmRecord_var, it first frees the record that _var holds, so a callee starts
  // from a null pointer and has to supply a record made with new.
  typedef TAO_Out_T<AlmRecord> AlmRecord_out;

  // The numbers and characters have no initializers, so a plain local or new AlmRecord leaves them
  // indeterminate, while the strings and sequences construct themselves. Set each of them before
  // the record is sent. A copy goes member by member and gives each string and sequence storage of
  // its own.
  struct Tovufm_Export AlmRecord
  {
    // TAO_Out_T looks up the matching _var through this name, so the typedef is needed even where
    // no code here mentions it.
    typedef AlmRecord_var _var_type;
    typedef AlmRecord_out _out_type;

    // Static and taking void *, so that a TAO Any can keep its address as an ordinary function
    // pointer and destroy a value whose static type it no longer knows.
    static void _tao_any_destructor (void *);

    ::CORBA::Long Csn;
    ::CORBA::Char Category;
    ::TAO::String_Manager FDN;
    ::Tovufm::NeInfo NE;
    ::CORBA::Long DevCsn;
    ::CORBA::Long Id;
    ::CORBA::Char Type;
    ::CORBA::Char Level;
    ::CORBA::Char Restore;
    ::CORBA::Char Confirm;
    ::TAO::String_Manager Operator;
    ::Tovufm::LGSeq Paras;
    ::TAO::String_Manager ExtendInfo;
    ::TAO::String_Manager LinkFDN;
    ::CORBA::Long LinkType;
    ::CORBA::Long ReasonId;
    ::TAO::String_Manager ClearOperator;
    ::Tovufm::IntSeqSeq intExtParam;
    ::Tovufm::StrSeqSeq strExtParam;
  };
}

// Base of AlmRecordSeq, instantiated in this library.
extern template class Tovufm_Export ::TAO::unbounded_value_sequence< ::Tovufm::AlmRecord>;

namespace Tovufm
{
  // A list of alarm records.
  class AlmRecordSeq;
  typedef TAO_VarSeq_Var_T<AlmRecordSeq> AlmRecordSeq_var;
  typedef TAO_Seq_Out_T<AlmRecordSeq> AlmRecordSeq_out;

  class Tovufm_Export AlmRecordSeq
    : public ::TAO::unbounded_value_sequence< ::Tovufm::AlmRecord>
  {
  public:
    typedef AlmRecordSeq_var _var_type;
    typedef AlmRecordSeq_out _out_type;

    AlmRecordSeq () {}
    AlmRecordSeq (::CORBA::ULong max);
    // Wraps the caller's array without copying the records. With release left false the caller
    // still owns the array and must keep it alive as long as the list uses it; with true the list
    // frees it, so it must come from allocbuf.
    AlmRecordSeq (::CORBA::ULong max, ::CORBA::ULong length, ::Tovufm::AlmRecord *buffer,
                  ::CORBA::Boolean release = false);
    AlmRecordSeq (const AlmRecordSeq &seq);
    // The declared copy operations and destructor suppress implicit moves, so assigning from a
    // temporary list still copies each record with its strings and nested sequences.
    AlmRecordSeq &operator= (const AlmRecordSeq &) = default;
    virtual ~AlmRecordSeq ();

    static void _tao_any_destructor (void *);
  };

  // An alarm record tagged with the number of its event.
  struct AlarmEvent;
  typedef TAO_Var_Var_T<AlarmEvent> AlarmEvent_var;
  typedef TAO_Out_T<AlarmEvent> AlarmEvent_out;

  // The record is held by value, so copying an event copies the whole alarm, and AlmRecord has to
  // be complete before this point. The event number has no initializer and must be set by whoever
  // fills the event.
  struct Tovufm_Export AlarmEvent
  {
    typedef AlarmEvent_var _var_type;
    typedef AlarmEvent_out _out_type;

    static void _tao_any_destructor (void *);

    ::CORBA::Long eventId;
    ::Tovufm::AlmRecord alarm;
  };
}

// Base of AlarmEventSeq, instantiated in this library.
extern template class Tovufm_Export ::TAO::unbounded_value_sequence< ::Tovufm::AlarmEvent>;

namespace Tovufm
{
  // A list of alarm events, as the push channel delivers them.
  class AlarmEventSeq;
  typedef TAO_VarSeq_Var_T<AlarmEventSeq> AlarmEventSeq_var;
  typedef TAO_Seq_Out_T<AlarmEventSeq> AlarmEventSeq_out;

  class Tovufm_Export AlarmEventSeq
    : public ::TAO::unbounded_value_sequence< ::Tovufm::AlarmEvent>
  {
  public:
    typedef AlarmEventSeq_var _var_type;
    typedef AlarmEventSeq_out _out_type;

    AlarmEventSeq () {}
    AlarmEventSeq (::CORBA::ULong max);
    // Length counts the events already valid in the array and may not exceed max; 3 filled slots
    // in an array of 10 are passed as max 10, length 3.
    AlarmEventSeq (::CORBA::ULong max, ::CORBA::ULong length, ::Tovufm::AlarmEvent *buffer,
                   ::CORBA::Boolean release = false);
    AlarmEventSeq (const AlarmEventSeq &seq);
    AlarmEventSeq &operator= (const AlarmEventSeq &) = default;
    virtual ~AlarmEventSeq ();

    static void _tao_any_destructor (void *);
  };

  // The flat external alarm form: names instead of nested records, and six groups of
  // date, time, time zone and daylight-saving offset (element and server time of
  // occurrence, acknowledgement and clearing).
  struct ExternalAlarmRecord;
  typedef TAO_Var_Var_T<ExternalAlarmRecord> ExternalAlarmRecord_var;
  typedef TAO_Out_T<ExternalAlarmRecord> ExternalAlarmRecord_out;

  // The six time groups of four longs make 24 fields, and a date is meaningful only together with
  // the other three of its own group. The cleared and acknowledged flags are characters, not
  // Booleans: the digit '0' is non-zero, so a bare truth test on it succeeds. LinkFDN, LinkType,
  // ReasonId and the two extension lists of AlmRecord have no counterpart here.
  struct Tovufm_Export ExternalAlarmRecord
  {
    typedef ExternalAlarmRecord_var _var_type;
    typedef ExternalAlarmRecord_out _out_type;

    static void _tao_any_destructor (void *);

    ::CORBA::Long csn;
    ::CORBA::Char category;
    ::TAO::String_Manager fdn;
    ::TAO::String_Manager moName;
    ::CORBA::Long neType;
    ::TAO::String_Manager neFdn;
    ::TAO::String_Manager neName;
    ::CORBA::Long devCsn;
    ::CORBA::Long id;
    ::TAO::String_Manager alarmName;
    ::CORBA::Char type;
    ::CORBA::Char level;
    ::CORBA::Char isCleared;
    ::CORBA::Char isAcked;
    ::CORBA::Long lNEOccurDate;
    ::CORBA::Long lNEOccurTime;
    ::CORBA::Long lNEOtTimeZone;
    ::CORBA::Long lNEOtDSTOffset;
    ::CORBA::Long lSvrOccurDate;
    ::CORBA::Long lSvrOccurTime;
    ::CORBA::Long lSvrOtTimeZone;
    ::CORBA::Long lSvrOtDSTOffset;
    ::CORBA::Long lNEAckDate;
    ::CORBA::Long lNEAckTime;
    ::CORBA::Long lNEAtTimeZone;
    ::CORBA::Long lNEAtDSTOffset;
    ::CORBA::Long lSvrAckDate;
    ::CORBA::Long lSvrAckTime;
    ::CORBA::Long lSvrAtTimeZone;
    ::CORBA::Long lSvrAtDSTOffset;
    ::CORBA::Long lNEClearDate;
    ::CORBA::Long lNEClearTime;
    ::CORBA::Long lNECtTimeZone;
    ::CORBA::Long lNECtDSTOffset;
    ::CORBA::Long lSvrClearDate;
    ::CORBA::Long lSvrClearTime;
    ::CORBA::Long lSvrCtTimeZone;
    ::CORBA::Long lSvrCtDSTOffset;
    ::TAO::String_Manager operatorName;
    ::TAO::String_Manager ClearOperatorName;
    ::Tovufm::LGSeq paras;
    ::TAO::String_Manager extendInfo;
  };
}

// Base of ExternalAlarmRecordSeq, instantiated in this library.
extern template class Tovufm_Export ::TAO::unbounded_value_sequence< ::Tovufm::ExternalAlarmRecord>;

namespace Tovufm
{
  // A list of external alarm records.
  class ExternalAlarmRecordSeq;
  typedef TAO_VarSeq_Var_T<ExternalAlarmRecordSeq> ExternalAlarmRecordSeq_var;
  typedef TAO_Seq_Out_T<ExternalAlarmRecordSeq> ExternalAlarmRecordSeq_out;

  class Tovufm_Export ExternalAlarmRecordSeq
    : public ::TAO::unbounded_value_sequence< ::Tovufm::ExternalAlarmRecord>
  {
  public:
    typedef ExternalAlarmRecordSeq_var _var_type;
    typedef ExternalAlarmRecordSeq_out _out_type;

    ExternalAlarmRecordSeq () {}
    ExternalAlarmRecordSeq (::CORBA::ULong max);
    ExternalAlarmRecordSeq (::CORBA::ULong max, ::CORBA::ULong length, ::Tovufm::ExternalAlarmRecord *buffer,
                            ::CORBA::Boolean release = false);
    // Copies each record in full, so the new list stays valid after the source is changed or
    // destroyed.
    ExternalAlarmRecordSeq (const ExternalAlarmRecordSeq &seq);
    ExternalAlarmRecordSeq &operator= (const ExternalAlarmRecordSeq &) = default;
    virtual ~ExternalAlarmRecordSeq ();

    static void _tao_any_destructor (void *);
  };
}

// CDR puts no field names or tags on the wire, so sender and receiver have to agree on the order
// and type of the fields. Reordering them breaks peers built with the old layout.
Tovufm_Export ::CORBA::Boolean operator<< (TAO_OutputCDR &, const Tovufm::AlmRecord &);
Tovufm_Export ::CORBA::Boolean operator>> (TAO_InputCDR &, Tovufm::AlmRecord &);
Tovufm_Export ::CORBA::Boolean operator<< (TAO_OutputCDR &, const Tovufm::AlmRecordSeq &);
Tovufm_Export ::CORBA::Boolean operator>> (TAO_InputCDR &, Tovufm::AlmRecordSeq &);
Tovufm_Export ::CORBA::Boolean operator<< (TAO_OutputCDR &, const Tovufm::AlarmEvent &);
Tovufm_Export ::CORBA::Boolean operator>> (TAO_InputCDR &, Tovufm::AlarmEvent &);
Tovufm_Export ::CORBA::Boolean operator<< (TAO_OutputCDR &, const Tovufm::AlarmEventSeq &);
Tovufm_Export ::CORBA::Boolean operator>> (TAO_InputCDR &, Tovufm::AlarmEventSeq &);
Tovufm_Export ::CORBA::Boolean operator<< (TAO_OutputCDR &, const Tovufm::ExternalAlarmRecord &);
Tovufm_Export ::CORBA::Boolean operator>> (TAO_InputCDR &, Tovufm::ExternalAlarmRecord &);
Tovufm_Export ::CORBA::Boolean operator<< (TAO_OutputCDR &, const Tovufm::ExternalAlarmRecordSeq &);
// The result must be tested before the list is used, since false means that the stream did not
// yield a complete list.
Tovufm_Export ::CORBA::Boolean operator>> (TAO_InputCDR &, Tovufm::ExternalAlarmRecordSeq &);

#endif /* TOVUFM_TYPES_ALARM_RECORDS_H */
