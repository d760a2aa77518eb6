// Any operators of the alarm records and alarm events and their sequences:
// thin calls into TAO::Any_Dual_Impl_T with each type's destructor function and type
// code constant.
#include "any/AlarmRecordsAny.h"
#include "any/Null_Address.h"
#include "typecodes/TypeCodes.h"
#include "tao/AnyTypeCode/Any_Dual_Impl_T.h"

// --------------------------------------------------------------------------
// AlmRecord

void
operator<<= (::CORBA::Any &_tao_any, const Tovufm::AlmRecord &_tao_elem)
{
  // An AlmRecord reference made from a null pointer is caught here, before anything reads the
  // record. The helper is used because an optimizer may take a direct comparison of a reference's
  // address with null as always false.
  if (Tovufm::details::is_null_address (&_tao_elem))
    {
      // The static type of this null pointer is what leads to the AlmRecord type code, so the Any
      // still tells its receiver which type was meant.
      _tao_any <<= static_cast<Tovufm::AlmRecord *> (nullptr);
      return;
    }
  // The new Any content is built from a copy of the record and is tied to the destructor function
  // that will free that copy. When a block like this is duplicated for a new type, all the names
  // in the call must be changed together, as a leftover type code or destructor would still
  // compile.
  TAO::Any_Dual_Impl_T<Tovufm::AlmRecord>::insert_copy (
    _tao_any, Tovufm::AlmRecord::_tao_any_destructor, Tovufm::_tc_AlmRecord, _tao_elem);
}

// The caller gives up the record here. A pointer obtained by extraction must not be passed in,
// because the Any it came from still owns it and both would free the same record.
void
operator<<= (::CORBA::Any &_tao_any, Tovufm::AlmRecord *_tao_elem)
{
  TAO::Any_Dual_Impl_T<Tovufm::AlmRecord>::insert (
    _tao_any, Tovufm::AlmRecord::_tao_any_destructor, Tovufm::_tc_AlmRecord, _tao_elem);
}

::CORBA::Boolean
operator>>= (const ::CORBA::Any &_tao_any, Tovufm::AlmRecord *&_tao_elem)
{
  // Both extraction forms share one implementation through this cast. It only adds const to the
  // pointed-to type, which is what selects the other overload instead of calling this one again.
  return _tao_any >>= const_cast<const Tovufm::AlmRecord *&> (_tao_elem);
}

::CORBA::Boolean
operator>>= (const ::CORBA::Any &_tao_any, const Tovufm::AlmRecord *&_tao_elem)
{
  // The type code is compared before any decoding, so an Any with unrelated content is turned down
  // without reading its data. On success the pointer refers to the record inside the Any, not to a
  // fresh copy.
  return TAO::Any_Dual_Impl_T<Tovufm::AlmRecord>::extract (
    _tao_any, Tovufm::AlmRecord::_tao_any_destructor, Tovufm::_tc_AlmRecord, _tao_elem);
}

// --------------------------------------------------------------------------
// AlmRecordSeq

void
operator<<= (::CORBA::Any &_tao_any, const Tovufm::AlmRecordSeq &_tao_elem)
{
  if (Tovufm::details::is_null_address (&_tao_elem))
    {
      _tao_any <<= static_cast<Tovufm::AlmRecordSeq *> (nullptr);
      return;
    }
  // All the records are duplicated here. With 1000 records in the sequence, 1000 are copied,
  // whereas the pointer form moves only the ownership of the one sequence object.
  TAO::Any_Dual_Impl_T<Tovufm::AlmRecordSeq>::insert_copy (
    _tao_any, Tovufm::AlmRecordSeq::_tao_any_destructor, Tovufm::_tc_AlmRecordSeq, _tao_elem);
}

void
operator<<= (::CORBA::Any &_tao_any, Tovufm::AlmRecordSeq *_tao_elem)
{
  // The Any takes the sequence object together with its elements, so element references the caller
  // kept are valid only while the Any holds this content.
  TAO::Any_Dual_Impl_T<Tovufm::AlmRecordSeq>::insert (
    _tao_any, Tovufm::AlmRecordSeq::_tao_any_destructor, Tovufm::_tc_AlmRecordSeq, _tao_elem);
}

::CORBA::Boolean
operator>>= (const ::CORBA::Any &_tao_any, Tovufm::AlmRecordSeq *&_tao_elem)
{
  return _tao_any >>= const_cast<const Tovufm::AlmRecordSeq *&> (_tao_elem);
}

::CORBA::Boolean
operator>>= (const ::CORBA::Any &_tao_any, const Tovufm::AlmRecordSeq *&_tao_elem)
{
  // Success says nothing about the length. An inserted sequence of length zero extracts as true
  // with a usable pointer, so callers must check the length before indexing.
  return TAO::Any_Dual_Impl_T<Tovufm::AlmRecordSeq>::extract (
    _tao_any, Tovufm::AlmRecordSeq::_tao_any_destructor, Tovufm::_tc_AlmRecordSeq, _tao_elem);
}

// --------------------------------------------------------------------------
// AlarmEvent

void
operator<<= (::CORBA::Any &_tao_any, const Tovufm::AlarmEvent &_tao_elem)
{
  if (Tovufm::details::is_null_address (&_tao_elem))
    {
      _tao_any <<= static_cast<Tovufm::AlarmEvent *> (nullptr);
      return;
    }
  // An AlarmEvent goes in under its own type code and comes out only as an AlarmEvent; the
  // operators do no conversion to or from AlmRecord.
  TAO::Any_Dual_Impl_T<Tovufm::AlarmEvent>::insert_copy (
    _tao_any, Tovufm::AlarmEvent::_tao_any_destructor, Tovufm::_tc_AlarmEvent, _tao_elem);
}

void
operator<<= (::CORBA::Any &_tao_any, Tovufm::AlarmEvent *_tao_elem)
{
  TAO::Any_Dual_Impl_T<Tovufm::AlarmEvent>::insert (
    _tao_any, Tovufm::AlarmEvent::_tao_any_destructor, Tovufm::_tc_AlarmEvent, _tao_elem);
}

::CORBA::Boolean
operator>>= (const ::CORBA::Any &_tao_any, Tovufm::AlarmEvent *&_tao_elem)
{
  // Changes made through this pointer alter the value held by the Any, and so also what is later
  // read from it or sent with it.
  return _tao_any >>= const_cast<const Tovufm::AlarmEvent *&> (_tao_elem);
}

::CORBA::Boolean
operator>>= (const ::CORBA::Any &_tao_any, const Tovufm::AlarmEvent *&_tao_elem)
{
  return TAO::Any_Dual_Impl_T<Tovufm::AlarmEvent>::extract (
    _tao_any, Tovufm::AlarmEvent::_tao_any_destructor, Tovufm::_tc_AlarmEvent, _tao_elem);
}

// --------------------------------------------------------------------------
// AlarmEventSeq

void
operator<<= (::CORBA::Any &_tao_any, const Tovufm::AlarmEventSeq &_tao_elem)
{
  if (Tovufm::details::is_null_address (&_tao_elem))
    {
      // Control passes to the pointer form and comes straight back, so a null reference and a null
      // pointer leave the Any in the same state.
      _tao_any <<= static_cast<Tovufm::AlarmEventSeq *> (nullptr);
      return;
    }
  TAO::Any_Dual_Impl_T<Tovufm::AlarmEventSeq>::insert_copy (
    _tao_any, Tovufm::AlarmEventSeq::_tao_any_destructor, Tovufm::_tc_AlarmEventSeq, _tao_elem);
}

void
operator<<= (::CORBA::Any &_tao_any, Tovufm::AlarmEventSeq *_tao_elem)
{
  // Passing the same pointer to two Anys would have both of them delete it. To fill several, use
  // the copying form for each.
  TAO::Any_Dual_Impl_T<Tovufm::AlarmEventSeq>::insert (
    _tao_any, Tovufm::AlarmEventSeq::_tao_any_destructor, Tovufm::_tc_AlarmEventSeq, _tao_elem);
}

::CORBA::Boolean
operator>>= (const ::CORBA::Any &_tao_any, Tovufm::AlarmEventSeq *&_tao_elem)
{
  return _tao_any >>= const_cast<const Tovufm::AlarmEventSeq *&> (_tao_elem);
}

::CORBA::Boolean
operator>>= (const ::CORBA::Any &_tao_any, const Tovufm::AlarmEventSeq *&_tao_elem)
{
  return TAO::Any_Dual_Impl_T<Tovufm::AlarmEventSeq>::extract (
    _tao_any, Tovufm::AlarmEventSeq::_tao_any_destructor, Tovufm::_tc_AlarmEventSeq, _tao_elem);
}

// --------------------------------------------------------------------------
// ExternalAlarmRecord

void
operator<<= (::CORBA::Any &_tao_any, const Tovufm::ExternalAlarmRecord &_tao_elem)
{
  if (Tovufm::details::is_null_address (&_tao_elem))
    {
      _tao_any <<= static_cast<Tovufm::ExternalAlarmRecord *> (nullptr);
      return;
    }
  // The Any owns only the copy made here; the caller remains responsible for the
  // ExternalAlarmRecord passed in.
  TAO::Any_Dual_Impl_T<Tovufm::ExternalAlarmRecord>::insert_copy (
    _tao_any, Tovufm::ExternalAlarmRecord::_tao_any_destructor,
    Tovufm::_tc_ExternalAlarmRecord, _tao_elem);
}

void
operator<<= (::CORBA::Any &_tao_any, Tovufm::ExternalAlarmRecord *_tao_elem)
{
  TAO::Any_Dual_Impl_T<Tovufm::ExternalAlarmRecord>::insert (
    _tao_any, Tovufm::ExternalAlarmRecord::_tao_any_destructor,
    Tovufm::_tc_ExternalAlarmRecord, _tao_elem);
}

::CORBA::Boolean
operator>>= (const ::CORBA::Any &_tao_any, Tovufm::ExternalAlarmRecord *&_tao_elem)
{
  return _tao_any >>= const_cast<const Tovufm::ExternalAlarmRecord *&> (_tao_elem);
}

::CORBA::Boolean
operator>>= (const ::CORBA::Any &_tao_any, const Tovufm::ExternalAlarmRecord *&_tao_elem)
{
  // An Any filled with an AlmRecord is refused here, because extraction goes by the type code
  // given in this call and not by how alike two records are.
  return TAO::Any_Dual_Impl_T<Tovufm::ExternalAlarmRecord>::extract (
    _tao_any, Tovufm::ExternalAlarmRecord::_tao_any_destructor,
    Tovufm::_tc_ExternalAlarmRecord, _tao_elem);
}

// --------------------------------------------------------------------------
// ExternalAlarmRecordSeq

void
operator<<= (::CORBA::Any &_tao_any, const Tovufm::ExternalAlarmRecordSeq &_tao_elem)
{
  if (Tovufm::details::is_null_address (&_tao_elem))
    {
      _tao_any <<= static_cast<Tovufm::ExternalAlarmRecordSeq *> (nullptr);
      return;
    }
  TAO::Any_Dual_Impl_T<Tovufm::ExternalAlarmRecordSeq>::insert_copy (
    _tao_any, Tovufm::ExternalAlarmRecordSeq::_tao_any_destructor,
    Tovufm::_tc_ExternalAlarmRecordSeq, _tao_elem);
}

void
operator<<= (::CORBA::Any &_tao_any, Tovufm::ExternalAlarmRecordSeq *_tao_elem)
{
  // The destructor function receives an untyped pointer and casts it back to the sequence type, so
  // it must be the one that belongs to ExternalAlarmRecordSeq.
  TAO::Any_Dual_Impl_T<Tovufm::ExternalAlarmRecordSeq>::insert (
    _tao_any, Tovufm::ExternalAlarmRecordSeq::_tao_any_destructor,
    Tovufm::_tc_ExternalAlarmRecordSeq, _tao_elem);
}

::CORBA::Boolean
operator>>= (const ::CORBA::Any &_tao_any, Tovufm::ExternalAlarmRecordSeq *&_tao_elem)
{
  return _tao_any >>= const_cast<const Tovufm::ExternalAlarmRecordSeq *&> (_tao_elem);
}

::CORBA::Boolean
operator>>= (const ::CORBA::Any &_tao_any, const Tovufm::ExternalAlarmRecordSeq *&_tao_elem)
{
  // A reader that wants several possible types from one Any can try the extractions in turn, since
  // a failed attempt leaves the content in place for the next.
  return TAO::Any_Dual_Impl_T<Tovufm::ExternalAlarmRecordSeq>::extract (
    _tao_any, Tovufm::ExternalAlarmRecordSeq::_tao_any_destructor,
    Tovufm::_tc_ExternalAlarmRecordSeq, _tao_elem);
}
