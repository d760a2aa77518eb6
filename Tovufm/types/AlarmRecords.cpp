// Out-of-line members and CDR operators of the types declared in AlarmRecords.h.
// Records are written and read field by field, stopping at the first failure;
// sequences go whole through the generic sequence marshalling.
#include "types/AlarmRecords.h"
#include "tao/Unbounded_Sequence_CDR_T.h"

// Converts alarm records, alarm events and external alarm records to and from CDR streams, and
// supplies the list classes around them. A list operator delegates to the generic sequence helper,
// which calls the matching record operator for every element; the record operators call the
// operators of their nested members. Each pair of operators must keep the same field order,
// because the stream holds values without names. The lines here emit the base class code of the
// three lists.
template class ::TAO::unbounded_value_sequence< ::Tovufm::AlmRecord>;
template class ::TAO::unbounded_value_sequence< ::Tovufm::AlarmEvent>;
template class ::TAO::unbounded_value_sequence< ::Tovufm::ExternalAlarmRecord>;

// --------------------------------------------------------------------------
// AlmRecord

void
Tovufm::AlmRecord::_tao_any_destructor (void *_tao_void_pointer)
{
  // Restores the type an Any has dropped, so that delete runs the record's destructor and releases
  // its strings and nested lists. The pointer must come from new, not from inside a list buffer.
  AlmRecord *_tao_tmp_pointer = static_cast<AlmRecord *> (_tao_void_pointer);
  delete _tao_tmp_pointer;
}

::CORBA::Boolean
operator<< (TAO_OutputCDR &strm, const Tovufm::AlmRecord &_tao_aggregate)
{
  // Field order is the wire format. Restore and Confirm travel as characters, like Category, Type
  // and Level, not as CDR booleans, so the peer has to declare them as char. Adding, dropping or
  // moving a field breaks every peer that was built with the old order, even if the code still
  // compiles.
  return
    (strm << _tao_aggregate.Csn) &&
    (strm << ::ACE_OutputCDR::from_char (_tao_aggregate.Category)) &&
    (strm << _tao_aggregate.FDN.in ()) &&
    (strm << _tao_aggregate.NE) &&
    (strm << _tao_aggregate.DevCsn) &&
    (strm << _tao_aggregate.Id) &&
    (strm << ::ACE_OutputCDR::from_char (_tao_aggregate.Type)) &&
    (strm << ::ACE_OutputCDR::from_char (_tao_aggregate.Level)) &&
    (strm << ::ACE_OutputCDR::from_char (_tao_aggregate.Restore)) &&
    (strm << ::ACE_OutputCDR::from_char (_tao_aggregate.Confirm)) &&
    (strm << _tao_aggregate.Operator.in ()) &&
    (strm << _tao_aggregate.Paras) &&
    (strm << _tao_aggregate.ExtendInfo.in ()) &&
    (strm << _tao_aggregate.LinkFDN.in ()) &&
    (strm << _tao_aggregate.LinkType) &&
    (strm << _tao_aggregate.ReasonId) &&
    (strm << _tao_aggregate.ClearOperator.in ()) &&
    (strm << _tao_aggregate.intExtParam) &&
    (strm << _tao_aggregate.strExtParam);
}

::CORBA::Boolean
operator>> (TAO_InputCDR &strm, Tovufm::AlmRecord &_tao_aggregate)
{
  // Has to mirror the writer line for line. A mismatch is not always reported: if two fields of
  // the same type are swapped, reading succeeds and the values simply land in the wrong members.
  // On failure the record is left partly filled, so check the result before using any field.
  return
    (strm >> _tao_aggregate.Csn) &&
    (strm >> ::ACE_InputCDR::to_char (_tao_aggregate.Category)) &&
    (strm >> _tao_aggregate.FDN.out ()) &&
    (strm >> _tao_aggregate.NE) &&
    (strm >> _tao_aggregate.DevCsn) &&
    (strm >> _tao_aggregate.Id) &&
    (strm >> ::ACE_InputCDR::to_char (_tao_aggregate.Type)) &&
    (strm >> ::ACE_InputCDR::to_char (_tao_aggregate.Level)) &&
    (strm >> ::ACE_InputCDR::to_char (_tao_aggregate.Restore)) &&
    (strm >> ::ACE_InputCDR::to_char (_tao_aggregate.Confirm)) &&
    (strm >> _tao_aggregate.Operator.out ()) &&
    (strm >> _tao_aggregate.Paras) &&
    (strm >> _tao_aggregate.ExtendInfo.out ()) &&
    (strm >> _tao_aggregate.LinkFDN.out ()) &&
    (strm >> _tao_aggregate.LinkType) &&
    (strm >> _tao_aggregate.ReasonId) &&
    (strm >> _tao_aggregate.ClearOperator.out ()) &&
    (strm >> _tao_aggregate.intExtParam) &&
    (strm >> _tao_aggregate.strExtParam);
}

// --------------------------------------------------------------------------
// AlmRecordSeq

Tovufm::AlmRecordSeq::AlmRecordSeq (::CORBA::ULong max)
  : ::TAO::unbounded_value_sequence< ::Tovufm::AlmRecord> (max)
{
}

// Wraps the caller's array without copying it. If release is true, the list later frees the array
// with freebuf, so it must have been obtained from allocbuf; if false, the caller frees it after
// the list is gone.
Tovufm::AlmRecordSeq::AlmRecordSeq (
    ::CORBA::ULong max, ::CORBA::ULong length, ::Tovufm::AlmRecord *buffer,
    ::CORBA::Boolean release)
  : ::TAO::unbounded_value_sequence< ::Tovufm::AlmRecord> (max, length, buffer, release)
{
}

// The copy gets a buffer of its own, whatever the release setting of the source, so changing one
// list does not touch the other.
Tovufm::AlmRecordSeq::AlmRecordSeq (const AlmRecordSeq &seq)
  : ::TAO::unbounded_value_sequence< ::Tovufm::AlmRecord> (seq)
{
}

// The body is empty because the base class frees the buffer, and only if the list owns it. Being
// virtual and defined outside the class, the destructor also gives compilers that follow the
// Itanium C++ ABI one place to emit the virtual table.
Tovufm::AlmRecordSeq::~AlmRecordSeq ()
{
}

void
Tovufm::AlmRecordSeq::_tao_any_destructor (void *_tao_void_pointer)
{
  // This deletes the list object itself; its destructor then takes care of the buffer and the
  // records in it.
  AlmRecordSeq *_tao_tmp_pointer = static_cast<AlmRecordSeq *> (_tao_void_pointer);
  delete _tao_tmp_pointer;
}

::CORBA::Boolean
operator<< (TAO_OutputCDR &strm, const Tovufm::AlmRecordSeq &_tao_sequence)
{
  // For three records the stream receives the count 3 and then the records one after another. A
  // failure midway returns false but leaves what was already written in the stream, so the message
  // has to be dropped.
  return TAO::marshal_sequence (strm, _tao_sequence);
}

::CORBA::Boolean
operator>> (TAO_InputCDR &strm, Tovufm::AlmRecordSeq &_tao_sequence)
{
  // The count comes from the sender. TAO refuses one larger than the number of bytes left, since
  // an element needs at least one byte, before it allocates anything. Elements are read into a
  // temporary list that is swapped in at the end, so a failure leaves the target as it was.
  return TAO::demarshal_sequence (strm, _tao_sequence);
}

// --------------------------------------------------------------------------
// AlarmEvent

void
Tovufm::AlarmEvent::_tao_any_destructor (void *_tao_void_pointer)
{
  AlarmEvent *_tao_tmp_pointer = static_cast<AlarmEvent *> (_tao_void_pointer);
  delete _tao_tmp_pointer;
}

::CORBA::Boolean
operator<< (TAO_OutputCDR &strm, const Tovufm::AlarmEvent &_tao_aggregate)
{
  // The event identifier goes first, and the alarm is then written by the overload for its own
  // type, so a change to that type's layout also changes the layout of every event.
  return
    (strm << _tao_aggregate.eventId) &&
    (strm << _tao_aggregate.alarm);
}

::CORBA::Boolean
operator>> (TAO_InputCDR &strm, Tovufm::AlarmEvent &_tao_aggregate)
{
  // If the alarm part fails, eventId has already been replaced; a new identifier in the event is
  // no sign of a complete read.
  return
    (strm >> _tao_aggregate.eventId) &&
    (strm >> _tao_aggregate.alarm);
}

// --------------------------------------------------------------------------
// AlarmEventSeq

Tovufm::AlarmEventSeq::AlarmEventSeq (::CORBA::ULong max)
  : ::TAO::unbounded_value_sequence< ::Tovufm::AlarmEvent> (max)
{
}

// Length counts the elements already filled in buffer, and max its full capacity. With length 0
// and max 10 the list starts empty but can grow to 10 events without allocating.
Tovufm::AlarmEventSeq::AlarmEventSeq (
    ::CORBA::ULong max, ::CORBA::ULong length, ::Tovufm::AlarmEvent *buffer,
    ::CORBA::Boolean release)
  : ::TAO::unbounded_value_sequence< ::Tovufm::AlarmEvent> (max, length, buffer, release)
{
}

Tovufm::AlarmEventSeq::AlarmEventSeq (const AlarmEventSeq &seq)
  : ::TAO::unbounded_value_sequence< ::Tovufm::AlarmEvent> (seq)
{
}

Tovufm::AlarmEventSeq::~AlarmEventSeq ()
{
}

void
Tovufm::AlarmEventSeq::_tao_any_destructor (void *_tao_void_pointer)
{
  // The cast is unchecked, so this function must be paired only with values created as
  // AlarmEventSeq; handing it a single AlarmEvent would be undefined behaviour.
  AlarmEventSeq *_tao_tmp_pointer = static_cast<AlarmEventSeq *> (_tao_void_pointer);
  delete _tao_tmp_pointer;
}

::CORBA::Boolean
operator<< (TAO_OutputCDR &strm, const Tovufm::AlarmEventSeq &_tao_sequence)
{
  return TAO::marshal_sequence (strm, _tao_sequence);
}

::CORBA::Boolean
operator>> (TAO_InputCDR &strm, Tovufm::AlarmEventSeq &_tao_sequence)
{
  // An event that fails to read ends the loop, and the events read before it are discarded with
  // the temporary list.
  return TAO::demarshal_sequence (strm, _tao_sequence);
}

// --------------------------------------------------------------------------
// ExternalAlarmRecord

void
Tovufm::ExternalAlarmRecord::_tao_any_destructor (void *_tao_void_pointer)
{
  // The cast has to name exactly the type the object was created with, as delete picks the
  // destructor from it.
  ExternalAlarmRecord *_tao_tmp_pointer = static_cast<ExternalAlarmRecord *> (_tao_void_pointer);
  delete _tao_tmp_pointer;
}

::CORBA::Boolean
operator<< (TAO_OutputCDR &strm, const Tovufm::ExternalAlarmRecord &_tao_aggregate)
{
  // The long middle part is six groups of four, each in the order date, time, time zone, DST
  // offset: NE occurrence, server occurrence, NE acknowledgement, server acknowledgement, NE
  // clearing, server clearing. That makes 24 fields between isAcked and operatorName. Keep the
  // groups intact when editing, as an exchanged pair may still compile. isCleared and isAcked are
  // sent as characters, not booleans.
  return
    (strm << _tao_aggregate.csn) &&
    (strm << ::ACE_OutputCDR::from_char (_tao_aggregate.category)) &&
    (strm << _tao_aggregate.fdn.in ()) &&
    (strm << _tao_aggregate.moName.in ()) &&
    (strm << _tao_aggregate.neType) &&
    (strm << _tao_aggregate.neFdn.in ()) &&
    (strm << _tao_aggregate.neName.in ()) &&
    (strm << _tao_aggregate.devCsn) &&
    (strm << _tao_aggregate.id) &&
    (strm << _tao_aggregate.alarmName.in ()) &&
    (strm << ::ACE_OutputCDR::from_char (_tao_aggregate.type)) &&
    (strm << ::ACE_OutputCDR::from_char (_tao_aggregate.level)) &&
    (strm << ::ACE_OutputCDR::from_char (_tao_aggregate.isCleared)) &&
    (strm << ::ACE_OutputCDR::from_char (_tao_aggregate.isAcked)) &&
    (strm << _tao_aggregate.lNEOccurDate) &&
    (strm << _tao_aggregate.lNEOccurTime) &&
    (strm << _tao_aggregate.lNEOtTimeZone) &&
    (strm << _tao_aggregate.lNEOtDSTOffset) &&
    (strm << _tao_aggregate.lSvrOccurDate) &&
    (strm << _tao_aggregate.lSvrOccurTime) &&
    (strm << _tao_aggregate.lSvrOtTimeZone) &&
    (strm << _tao_aggregate.lSvrOtDSTOffset) &&
    (strm << _tao_aggregate.lNEAckDate) &&
    (strm << _tao_aggregate.lNEAckTime) &&
    (strm << _tao_aggregate.lNEAtTimeZone) &&
    (strm << _tao_aggregate.lNEAtDSTOffset) &&
    (strm << _tao_aggregate.lSvrAckDate) &&
    (strm << _tao_aggregate.lSvrAckTime) &&
    (strm << _tao_aggregate.lSvrAtTimeZone) &&
    (strm << _tao_aggregate.lSvrAtDSTOffset) &&
    (strm << _tao_aggregate.lNEClearDate) &&
    (strm << _tao_aggregate.lNEClearTime) &&
    (strm << _tao_aggregate.lNECtTimeZone) &&
    (strm << _tao_aggregate.lNECtDSTOffset) &&
    (strm << _tao_aggregate.lSvrClearDate) &&
    (strm << _tao_aggregate.lSvrClearTime) &&
    (strm << _tao_aggregate.lSvrCtTimeZone) &&
    (strm << _tao_aggregate.lSvrCtDSTOffset) &&
    (strm << _tao_aggregate.operatorName.in ()) &&
    (strm << _tao_aggregate.ClearOperatorName.in ()) &&
    (strm << _tao_aggregate.paras) &&
    (strm << _tao_aggregate.extendInfo.in ());
}

::CORBA::Boolean
operator>> (TAO_InputCDR &strm, Tovufm::ExternalAlarmRecord &_tao_aggregate)
{
  // Follows the same six groups of four as the writer. Strings are read through out (), which
  // drops the old text first, so a record reused after a failed read may have lost strings it held
  // before. Nothing is rolled back here; only the list reader below protects its target from a
  // partial read.
  return
    (strm >> _tao_aggregate.csn) &&
    (strm >> ::ACE_InputCDR::to_char (_tao_aggregate.category)) &&
    (strm >> _tao_aggregate.fdn.out ()) &&
    (strm >> _tao_aggregate.moName.out ()) &&
    (strm >> _tao_aggregate.neType) &&
    (strm >> _tao_aggregate.neFdn.out ()) &&
    (strm >> _tao_aggregate.neName.out ()) &&
    (strm >> _tao_aggregate.devCsn) &&
    (strm >> _tao_aggregate.id) &&
    (strm >> _tao_aggregate.alarmName.out ()) &&
    (strm >> ::ACE_InputCDR::to_char (_tao_aggregate.type)) &&
    (strm >> ::ACE_InputCDR::to_char (_tao_aggregate.level)) &&
    (strm >> ::ACE_InputCDR::to_char (_tao_aggregate.isCleared)) &&
    (strm >> ::ACE_InputCDR::to_char (_tao_aggregate.isAcked)) &&
    (strm >> _tao_aggregate.lNEOccurDate) &&
    (strm >> _tao_aggregate.lNEOccurTime) &&
    (strm >> _tao_aggregate.lNEOtTimeZone) &&
    (strm >> _tao_aggregate.lNEOtDSTOffset) &&
    (strm >> _tao_aggregate.lSvrOccurDate) &&
    (strm >> _tao_aggregate.lSvrOccurTime) &&
    (strm >> _tao_aggregate.lSvrOtTimeZone) &&
    (strm >> _tao_aggregate.lSvrOtDSTOffset) &&
    (strm >> _tao_aggregate.lNEAckDate) &&
    (strm >> _tao_aggregate.lNEAckTime) &&
    (strm >> _tao_aggregate.lNEAtTimeZone) &&
    (strm >> _tao_aggregate.lNEAtDSTOffset) &&
    (strm >> _tao_aggregate.lSvrAckDate) &&
    (strm >> _tao_aggregate.lSvrAckTime) &&
    (strm >> _tao_aggregate.lSvrAtTimeZone) &&
    (strm >> _tao_aggregate.lSvrAtDSTOffset) &&
    (strm >> _tao_aggregate.lNEClearDate) &&
    (strm >> _tao_aggregate.lNEClearTime) &&
    (strm >> _tao_aggregate.lNECtTimeZone) &&
    (strm >> _tao_aggregate.lNECtDSTOffset) &&
    (strm >> _tao_aggregate.lSvrClearDate) &&
    (strm >> _tao_aggregate.lSvrClearTime) &&
    (strm >> _tao_aggregate.lSvrCtTimeZone) &&
    (strm >> _tao_aggregate.lSvrCtDSTOffset) &&
    (strm >> _tao_aggregate.operatorName.out ()) &&
    (strm >> _tao_aggregate.ClearOperatorName.out ()) &&
    (strm >> _tao_aggregate.paras) &&
    (strm >> _tao_aggregate.extendInfo.out ());
}

// --------------------------------------------------------------------------
// ExternalAlarmRecordSeq

Tovufm::ExternalAlarmRecordSeq::ExternalAlarmRecordSeq (::CORBA::ULong max)
  : ::TAO::unbounded_value_sequence< ::Tovufm::ExternalAlarmRecord> (max)
{
}

// Only the pointer is taken over, so with release false, changes made through the list show up in
// the caller's array until the list outgrows max and moves to its own buffer.
Tovufm::ExternalAlarmRecordSeq::ExternalAlarmRecordSeq (
    ::CORBA::ULong max, ::CORBA::ULong length, ::Tovufm::ExternalAlarmRecord *buffer,
    ::CORBA::Boolean release)
  : ::TAO::unbounded_value_sequence< ::Tovufm::ExternalAlarmRecord> (max, length, buffer, release)
{
}

// Every record is copied with its strings, so prefer passing a long list by reference.
Tovufm::ExternalAlarmRecordSeq::ExternalAlarmRecordSeq (const ExternalAlarmRecordSeq &seq)
  : ::TAO::unbounded_value_sequence< ::Tovufm::ExternalAlarmRecord> (seq)
{
}

Tovufm::ExternalAlarmRecordSeq::~ExternalAlarmRecordSeq ()
{
}

void
Tovufm::ExternalAlarmRecordSeq::_tao_any_destructor (void *_tao_void_pointer)
{
  ExternalAlarmRecordSeq *_tao_tmp_pointer = static_cast<ExternalAlarmRecordSeq *> (_tao_void_pointer);
  delete _tao_tmp_pointer;
}

::CORBA::Boolean
operator<< (TAO_OutputCDR &strm, const Tovufm::ExternalAlarmRecordSeq &_tao_sequence)
{
  // Returns false as soon as one record fails to write, without trying the rest.
  return TAO::marshal_sequence (strm, _tao_sequence);
}

::CORBA::Boolean
operator>> (TAO_InputCDR &strm, Tovufm::ExternalAlarmRecordSeq &_tao_sequence)
{
  // A count of 0 is valid and yields an empty list, replacing whatever the target held.
  return TAO::demarshal_sequence (strm, _tao_sequence);
}
