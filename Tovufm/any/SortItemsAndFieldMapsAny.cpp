// Any operators of the sort items and field identifier maps and their sequences:
// thin calls into TAO::Any_Dual_Impl_T with each type's destructor function and type
// code constant.
#include "any/SortItemsAndFieldMapsAny.h"
#include "any/Null_Address.h"
#include "typecodes/TypeCodes.h"
#include "tao/AnyTypeCode/Any_Dual_Impl_T.h"

// --------------------------------------------------------------------------
// ITFieldSortItem

void
operator<<= (::CORBA::Any &_tao_any, const Tovufm::ITFieldSortItem &_tao_elem)
{
  // The copy is built from the referenced object, so a reference with no object behind it has to
  // be caught first.
  if (Tovufm::details::is_null_address (&_tao_elem))
    {
      // The typed null makes the pointer insertion the exact match. A bare nullptr would fit the
      // pointer form of every type in this group and be ambiguous.
      _tao_any <<= static_cast<Tovufm::ITFieldSortItem *> (nullptr);
      // Without this return, control would go on to copy an object that is not there.
      return;
    }
  TAO::Any_Dual_Impl_T<Tovufm::ITFieldSortItem>::insert_copy (
    _tao_any, Tovufm::ITFieldSortItem::_tao_any_destructor,
    Tovufm::_tc_ITFieldSortItem, _tao_elem);
}

// Takes the object over as it is. The caller must not use or delete it afterwards, and must not
// pass the address of a local.
void
operator<<= (::CORBA::Any &_tao_any, Tovufm::ITFieldSortItem *_tao_elem)
{
  TAO::Any_Dual_Impl_T<Tovufm::ITFieldSortItem>::insert (
    _tao_any, Tovufm::ITFieldSortItem::_tao_any_destructor,
    Tovufm::_tc_ITFieldSortItem, _tao_elem);
}

::CORBA::Boolean
operator>>= (const ::CORBA::Any &_tao_any, Tovufm::ITFieldSortItem *&_tao_elem)
{
  // Without the cast, overload resolution would pick this same operator again and recurse without
  // end.
  return _tao_any >>= const_cast<const Tovufm::ITFieldSortItem *&> (_tao_elem);
}

::CORBA::Boolean
operator>>= (const ::CORBA::Any &_tao_any, const Tovufm::ITFieldSortItem *&_tao_elem)
{
  // The type code of the Any is compared with this constant first. A value that arrived in encoded
  // form is then decoded, and the Any keeps the decoded object.
  return TAO::Any_Dual_Impl_T<Tovufm::ITFieldSortItem>::extract (
    _tao_any, Tovufm::ITFieldSortItem::_tao_any_destructor,
    Tovufm::_tc_ITFieldSortItem, _tao_elem);
}

// --------------------------------------------------------------------------
// ITFieldSortItemSeq

void
operator<<= (::CORBA::Any &_tao_any, const Tovufm::ITFieldSortItemSeq &_tao_elem)
{
  if (Tovufm::details::is_null_address (&_tao_elem))
    {
      _tao_any <<= static_cast<Tovufm::ITFieldSortItemSeq *> (nullptr);
      return;
    }
  // Copies the whole sequence with its elements, so later changes to the caller's sequence do not
  // reach the Any.
  TAO::Any_Dual_Impl_T<Tovufm::ITFieldSortItemSeq>::insert_copy (
    _tao_any, Tovufm::ITFieldSortItemSeq::_tao_any_destructor,
    Tovufm::_tc_ITFieldSortItemSeq, _tao_elem);
}

void
operator<<= (::CORBA::Any &_tao_any, Tovufm::ITFieldSortItemSeq *_tao_elem)
{
  // Handing the sequence over avoids copying each element, which counts when it is long.
  TAO::Any_Dual_Impl_T<Tovufm::ITFieldSortItemSeq>::insert (
    _tao_any, Tovufm::ITFieldSortItemSeq::_tao_any_destructor,
    Tovufm::_tc_ITFieldSortItemSeq, _tao_elem);
}

::CORBA::Boolean
operator>>= (const ::CORBA::Any &_tao_any, Tovufm::ITFieldSortItemSeq *&_tao_elem)
{
  return _tao_any >>= const_cast<const Tovufm::ITFieldSortItemSeq *&> (_tao_elem);
}

::CORBA::Boolean
operator>>= (const ::CORBA::Any &_tao_any, const Tovufm::ITFieldSortItemSeq *&_tao_elem)
{
  // A sequence is matched as a sequence whatever its length: one that holds 1 item is extracted
  // here, and an attempt to read it as a single ITFieldSortItem gives false.
  return TAO::Any_Dual_Impl_T<Tovufm::ITFieldSortItemSeq>::extract (
    _tao_any, Tovufm::ITFieldSortItemSeq::_tao_any_destructor,
    Tovufm::_tc_ITFieldSortItemSeq, _tao_elem);
}

// --------------------------------------------------------------------------
// MOInfo

void
operator<<= (::CORBA::Any &_tao_any, const Tovufm::MOInfo &_tao_elem)
{
  if (Tovufm::details::is_null_address (&_tao_elem))
    {
      // Goes through the pointer form so that null is handled in one place for both insertions.
      _tao_any <<= static_cast<Tovufm::MOInfo *> (nullptr);
      return;
    }
  // The destructor function and the type code must both belong to MOInfo: the first frees the
  // copy, the second is what extraction later compares.
  TAO::Any_Dual_Impl_T<Tovufm::MOInfo>::insert_copy (
    _tao_any, Tovufm::MOInfo::_tao_any_destructor, Tovufm::_tc_MOInfo, _tao_elem);
}

void
operator<<= (::CORBA::Any &_tao_any, Tovufm::MOInfo *_tao_elem)
{
  TAO::Any_Dual_Impl_T<Tovufm::MOInfo>::insert (
    _tao_any, Tovufm::MOInfo::_tao_any_destructor, Tovufm::_tc_MOInfo, _tao_elem);
}

::CORBA::Boolean
operator>>= (const ::CORBA::Any &_tao_any, Tovufm::MOInfo *&_tao_elem)
{
  // The const overload writes straight into the caller's variable through the cast reference.
  return _tao_any >>= const_cast<const Tovufm::MOInfo *&> (_tao_elem);
}

::CORBA::Boolean
operator>>= (const ::CORBA::Any &_tao_any, const Tovufm::MOInfo *&_tao_elem)
{
  // The pointer set here is lent by the Any; copy the object if it must outlive the value held
  // there.
  return TAO::Any_Dual_Impl_T<Tovufm::MOInfo>::extract (
    _tao_any, Tovufm::MOInfo::_tao_any_destructor, Tovufm::_tc_MOInfo, _tao_elem);
}

// --------------------------------------------------------------------------
// FieldIDValue

void
operator<<= (::CORBA::Any &_tao_any, const Tovufm::FieldIDValue &_tao_elem)
{
  if (Tovufm::details::is_null_address (&_tao_elem))
    {
      _tao_any <<= static_cast<Tovufm::FieldIDValue *> (nullptr);
      return;
    }
  // The caller's object is only read, so it may be a local or a member of another record.
  TAO::Any_Dual_Impl_T<Tovufm::FieldIDValue>::insert_copy (
    _tao_any, Tovufm::FieldIDValue::_tao_any_destructor, Tovufm::_tc_FieldIDValue, _tao_elem);
}

void
operator<<= (::CORBA::Any &_tao_any, Tovufm::FieldIDValue *_tao_elem)
{
  // Whether inserted by copy or by pointer, the value gets the same type code, so extraction does
  // not depend on which form was used.
  TAO::Any_Dual_Impl_T<Tovufm::FieldIDValue>::insert (
    _tao_any, Tovufm::FieldIDValue::_tao_any_destructor, Tovufm::_tc_FieldIDValue, _tao_elem);
}

::CORBA::Boolean
operator>>= (const ::CORBA::Any &_tao_any, Tovufm::FieldIDValue *&_tao_elem)
{
  return _tao_any >>= const_cast<const Tovufm::FieldIDValue *&> (_tao_elem);
}

::CORBA::Boolean
operator>>= (const ::CORBA::Any &_tao_any, const Tovufm::FieldIDValue *&_tao_elem)
{
  // False is an ordinary outcome for an Any of another type, so a caller may try several types in
  // turn.
  return TAO::Any_Dual_Impl_T<Tovufm::FieldIDValue>::extract (
    _tao_any, Tovufm::FieldIDValue::_tao_any_destructor, Tovufm::_tc_FieldIDValue, _tao_elem);
}

// --------------------------------------------------------------------------
// FieldIDValueSeq

void
operator<<= (::CORBA::Any &_tao_any, const Tovufm::FieldIDValueSeq &_tao_elem)
{
  if (Tovufm::details::is_null_address (&_tao_elem))
    {
      // Only a null address comes this way; an empty sequence is a real object and is copied
      // below.
      _tao_any <<= static_cast<Tovufm::FieldIDValueSeq *> (nullptr);
      return;
    }
  // An empty sequence still gives the Any a value, and extraction then succeeds with length 0.
  TAO::Any_Dual_Impl_T<Tovufm::FieldIDValueSeq>::insert_copy (
    _tao_any, Tovufm::FieldIDValueSeq::_tao_any_destructor,
    Tovufm::_tc_FieldIDValueSeq, _tao_elem);
}

void
operator<<= (::CORBA::Any &_tao_any, Tovufm::FieldIDValueSeq *_tao_elem)
{
  // The Any replaces what it held before, so pointers extracted from it earlier must no longer be
  // used.
  TAO::Any_Dual_Impl_T<Tovufm::FieldIDValueSeq>::insert (
    _tao_any, Tovufm::FieldIDValueSeq::_tao_any_destructor,
    Tovufm::_tc_FieldIDValueSeq, _tao_elem);
}

::CORBA::Boolean
operator>>= (const ::CORBA::Any &_tao_any, Tovufm::FieldIDValueSeq *&_tao_elem)
{
  return _tao_any >>= const_cast<const Tovufm::FieldIDValueSeq *&> (_tao_elem);
}

::CORBA::Boolean
operator>>= (const ::CORBA::Any &_tao_any, const Tovufm::FieldIDValueSeq *&_tao_elem)
{
  // Uses the sequence's own type code; that of FieldIDValue would reject what the two insertions
  // above store.
  return TAO::Any_Dual_Impl_T<Tovufm::FieldIDValueSeq>::extract (
    _tao_any, Tovufm::FieldIDValueSeq::_tao_any_destructor,
    Tovufm::_tc_FieldIDValueSeq, _tao_elem);
}

// --------------------------------------------------------------------------
// FMIDMAPs

void
operator<<= (::CORBA::Any &_tao_any, const Tovufm::FMIDMAPs &_tao_elem)
{
  if (Tovufm::details::is_null_address (&_tao_elem))
    {
      _tao_any <<= static_cast<Tovufm::FMIDMAPs *> (nullptr);
      return;
    }
  // The Any owns this copy, and frees it with the destructor function passed beside it.
  TAO::Any_Dual_Impl_T<Tovufm::FMIDMAPs>::insert_copy (
    _tao_any, Tovufm::FMIDMAPs::_tao_any_destructor, Tovufm::_tc_FMIDMAPs, _tao_elem);
}

void
operator<<= (::CORBA::Any &_tao_any, Tovufm::FMIDMAPs *_tao_elem)
{
  TAO::Any_Dual_Impl_T<Tovufm::FMIDMAPs>::insert (
    _tao_any, Tovufm::FMIDMAPs::_tao_any_destructor, Tovufm::_tc_FMIDMAPs, _tao_elem);
}

::CORBA::Boolean
operator>>= (const ::CORBA::Any &_tao_any, Tovufm::FMIDMAPs *&_tao_elem)
{
  // Removes no protection from the stored object's ownership: the result is still not the caller's
  // to delete.
  return _tao_any >>= const_cast<const Tovufm::FMIDMAPs *&> (_tao_elem);
}

::CORBA::Boolean
operator>>= (const ::CORBA::Any &_tao_any, const Tovufm::FMIDMAPs *&_tao_elem)
{
  // Decoding may replace the Any's internal holder even though the Any is const, so threads
  // sharing one Any need their own locking.
  return TAO::Any_Dual_Impl_T<Tovufm::FMIDMAPs>::extract (
    _tao_any, Tovufm::FMIDMAPs::_tao_any_destructor, Tovufm::_tc_FMIDMAPs, _tao_elem);
}

// --------------------------------------------------------------------------
// FMIDMapsSeq

void
operator<<= (::CORBA::Any &_tao_any, const Tovufm::FMIDMapsSeq &_tao_elem)
{
  if (Tovufm::details::is_null_address (&_tao_elem))
    {
      _tao_any <<= static_cast<Tovufm::FMIDMapsSeq *> (nullptr);
      return;
    }
  // Copying costs time and memory in step with the sequence; the pointer form below avoids that
  // when the caller no longer needs it.
  TAO::Any_Dual_Impl_T<Tovufm::FMIDMapsSeq>::insert_copy (
    _tao_any, Tovufm::FMIDMapsSeq::_tao_any_destructor, Tovufm::_tc_FMIDMapsSeq, _tao_elem);
}

void
operator<<= (::CORBA::Any &_tao_any, Tovufm::FMIDMapsSeq *_tao_elem)
{
  // After this call the Any alone is responsible for freeing the sequence and its elements.
  TAO::Any_Dual_Impl_T<Tovufm::FMIDMapsSeq>::insert (
    _tao_any, Tovufm::FMIDMapsSeq::_tao_any_destructor, Tovufm::_tc_FMIDMapsSeq, _tao_elem);
}

::CORBA::Boolean
operator>>= (const ::CORBA::Any &_tao_any, Tovufm::FMIDMapsSeq *&_tao_elem)
{
  return _tao_any >>= const_cast<const Tovufm::FMIDMapsSeq *&> (_tao_elem);
}

::CORBA::Boolean
operator>>= (const ::CORBA::Any &_tao_any, const Tovufm::FMIDMapsSeq *&_tao_elem)
{
  // Elements are reached through the sequence obtained here, and share its lifetime inside the
  // Any.
  return TAO::Any_Dual_Impl_T<Tovufm::FMIDMapsSeq>::extract (
    _tao_any, Tovufm::FMIDMapsSeq::_tao_any_destructor, Tovufm::_tc_FMIDMapsSeq, _tao_elem);
}
