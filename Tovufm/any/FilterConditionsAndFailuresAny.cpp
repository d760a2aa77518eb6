// Any operators of the filter conditions and failure reports and their sequences:
// thin calls into TAO::Any_Dual_Impl_T with each type's destructor function and type
// code constant.
#include "any/FilterConditionsAndFailuresAny.h"
#include "any/Null_Address.h"
#include "typecodes/TypeCodes.h"
#include "tao/AnyTypeCode/Any_Dual_Impl_T.h"

// --------------------------------------------------------------------------
// Param

void
operator<<= (::CORBA::Any &_tao_any, const Tovufm::Param &_tao_elem)
{
  // A reference should never be null, but a caller writing any <<= *p with a null p arrives here
  // with one. The address is tested before anything reads _tao_elem, because the copy further down
  // would read fields through that address.
  if (Tovufm::details::is_null_address (&_tao_elem))
    {
      // The cast picks the overload that takes Param *. A bare nullptr has no pointee type, so it
      // could not choose among the many pointer overloads of this operator. The Any ends up typed
      // as Param but holding a null pointer.
      _tao_any <<= static_cast<Tovufm::Param *> (nullptr);
      // Without this return, control would fall through to insert_copy and copy from the null
      // reference after all.
      return;
    }
  // The Any gets its own heap copy, so the caller keeps _tao_elem and may change or destroy it
  // straight afterwards. The destructor function goes along because the Any stores the value
  // untyped and needs a way to delete it later.
  TAO::Any_Dual_Impl_T<Tovufm::Param>::insert_copy (
    _tao_any, Tovufm::Param::_tao_any_destructor, Tovufm::_tc_Param, _tao_elem);
}

void
operator<<= (::CORBA::Any &_tao_any, Tovufm::Param *_tao_elem)
{
  // No copy is made here: the Any adopts the pointer and later frees it through the destructor
  // function. The object must therefore come from new, and the caller must not delete it or insert
  // it into a second Any.
  TAO::Any_Dual_Impl_T<Tovufm::Param>::insert (
    _tao_any, Tovufm::Param::_tao_any_destructor, Tovufm::_tc_Param, _tao_elem);
}

::CORBA::Boolean
operator>>= (const ::CORBA::Any &_tao_any, Tovufm::Param *&_tao_elem)
{
  // The const_cast is what selects the const overload below. Passing _tao_elem as it stands would
  // match this same function again and recurse without end. The cast yields a reference to the
  // caller's own pointer variable, so the result lands there directly, but the object it points to
  // still belongs to the Any.
  return _tao_any >>= const_cast<const Tovufm::Param *&> (_tao_elem);
}

::CORBA::Boolean
operator>>= (const ::CORBA::Any &_tao_any, const Tovufm::Param *&_tao_elem)
{
  // Extraction compares the type code stored in the Any with _tc_Param. On a mismatch it returns
  // false and leaves _tao_elem null. On a match, _tao_elem points into storage owned by the Any,
  // so it must not be deleted and is good only until the Any is destroyed or refilled.
  return TAO::Any_Dual_Impl_T<Tovufm::Param>::extract (
    _tao_any, Tovufm::Param::_tao_any_destructor, Tovufm::_tc_Param, _tao_elem);
}

// --------------------------------------------------------------------------
// SeqParamList

void
operator<<= (::CORBA::Any &_tao_any, const Tovufm::SeqParamList &_tao_elem)
{
  // This tests for a missing sequence object, not for an empty one. A sequence of length 0 has a
  // real address, passes this check and is copied like any other.
  if (Tovufm::details::is_null_address (&_tao_elem))
    {
      _tao_any <<= static_cast<Tovufm::SeqParamList *> (nullptr);
      return;
    }
  // The whole sequence is copied, elements included. If a list of 3 is inserted and the caller
  // then sets its own list to length 0, the Any still holds 3. For long lists the pointer overload
  // avoids that cost.
  TAO::Any_Dual_Impl_T<Tovufm::SeqParamList>::insert_copy (
    _tao_any, Tovufm::SeqParamList::_tao_any_destructor, Tovufm::_tc_SeqParamList, _tao_elem);
}

void
operator<<= (::CORBA::Any &_tao_any, Tovufm::SeqParamList *_tao_elem)
{
  // Ownership of the whole sequence object passes to the Any, so the elements are freed with it
  // and need no separate cleanup by the caller.
  TAO::Any_Dual_Impl_T<Tovufm::SeqParamList>::insert (
    _tao_any, Tovufm::SeqParamList::_tao_any_destructor, Tovufm::_tc_SeqParamList, _tao_elem);
}

::CORBA::Boolean
operator>>= (const ::CORBA::Any &_tao_any, Tovufm::SeqParamList *&_tao_elem)
{
  return _tao_any >>= const_cast<const Tovufm::SeqParamList *&> (_tao_elem);
}

::CORBA::Boolean
operator>>= (const ::CORBA::Any &_tao_any, const Tovufm::SeqParamList *&_tao_elem)
{
  // A sequence has a different type code from its element, so an Any holding a single Param does
  // not extract as SeqParamList. It gives false, not a list of length 1.
  return TAO::Any_Dual_Impl_T<Tovufm::SeqParamList>::extract (
    _tao_any, Tovufm::SeqParamList::_tao_any_destructor, Tovufm::_tc_SeqParamList, _tao_elem);
}

// --------------------------------------------------------------------------
// FilterCond

void
operator<<= (::CORBA::Any &_tao_any, const Tovufm::FilterCond &_tao_elem)
{
  // A null source is turned into a typed null insertion, so the Any is still refilled and does not
  // keep what it held before the call.
  if (Tovufm::details::is_null_address (&_tao_elem))
    {
      _tao_any <<= static_cast<Tovufm::FilterCond *> (nullptr);
      return;
    }
  // The compiler checks _tao_elem against the template argument, but not the destructor function
  // or the type code, which have the same C++ types for every class. When this block is copied for
  // a new type, all three must be changed together.
  TAO::Any_Dual_Impl_T<Tovufm::FilterCond>::insert_copy (
    _tao_any, Tovufm::FilterCond::_tao_any_destructor, Tovufm::_tc_FilterCond, _tao_elem);
}

void
operator<<= (::CORBA::Any &_tao_any, Tovufm::FilterCond *_tao_elem)
{
  // Whatever the Any held before is released by the insertion, so pointers extracted from it
  // earlier are dangling from here on.
  TAO::Any_Dual_Impl_T<Tovufm::FilterCond>::insert (
    _tao_any, Tovufm::FilterCond::_tao_any_destructor, Tovufm::_tc_FilterCond, _tao_elem);
}

::CORBA::Boolean
operator>>= (const ::CORBA::Any &_tao_any, Tovufm::FilterCond *&_tao_elem)
{
  // The constness is cast away for the caller's pointer only. The FilterCond reached through it is
  // the Any's own value, so writing to it changes what later extractions see.
  return _tao_any >>= const_cast<const Tovufm::FilterCond *&> (_tao_elem);
}

::CORBA::Boolean
operator>>= (const ::CORBA::Any &_tao_any, const Tovufm::FilterCond *&_tao_elem)
{
  // When the Any arrived in a message, its value is still in encoded form. The first successful
  // extraction decodes it and keeps the result in the Any, so although the Any is const here, this
  // is not a pure read.
  return TAO::Any_Dual_Impl_T<Tovufm::FilterCond>::extract (
    _tao_any, Tovufm::FilterCond::_tao_any_destructor, Tovufm::_tc_FilterCond, _tao_elem);
}

// --------------------------------------------------------------------------
// FilterCondSeq

void
operator<<= (::CORBA::Any &_tao_any, const Tovufm::FilterCondSeq &_tao_elem)
{
  if (Tovufm::details::is_null_address (&_tao_elem))
    {
      _tao_any <<= static_cast<Tovufm::FilterCondSeq *> (nullptr);
      return;
    }
  // The copy is complete before the operator returns, so inserting a local sequence is fine even
  // if the Any outlives the function that built it.
  TAO::Any_Dual_Impl_T<Tovufm::FilterCondSeq>::insert_copy (
    _tao_any, Tovufm::FilterCondSeq::_tao_any_destructor, Tovufm::_tc_FilterCondSeq, _tao_elem);
}

void
operator<<= (::CORBA::Any &_tao_any, Tovufm::FilterCondSeq *_tao_elem)
{
  // A sequence on the stack or inside another struct must not be given to this overload, because
  // the Any would later delete memory that was not allocated on its own. Such values belong with
  // the copying overload.
  TAO::Any_Dual_Impl_T<Tovufm::FilterCondSeq>::insert (
    _tao_any, Tovufm::FilterCondSeq::_tao_any_destructor, Tovufm::_tc_FilterCondSeq, _tao_elem);
}

::CORBA::Boolean
operator>>= (const ::CORBA::Any &_tao_any, Tovufm::FilterCondSeq *&_tao_elem)
{
  return _tao_any >>= const_cast<const Tovufm::FilterCondSeq *&> (_tao_elem);
}

::CORBA::Boolean
operator>>= (const ::CORBA::Any &_tao_any, const Tovufm::FilterCondSeq *&_tao_elem)
{
  // An empty sequence extracts successfully with a length of 0, so false means a wrong type or a
  // failed decode and not an absence of conditions.
  return TAO::Any_Dual_Impl_T<Tovufm::FilterCondSeq>::extract (
    _tao_any, Tovufm::FilterCondSeq::_tao_any_destructor, Tovufm::_tc_FilterCondSeq, _tao_elem);
}

// --------------------------------------------------------------------------
// stCommonFailInfo

void
operator<<= (::CORBA::Any &_tao_any, const Tovufm::stCommonFailInfo &_tao_elem)
{
  // The fallback mirrors that of the other types here, so null handling stays the same whichever
  // record a caller inserts.
  if (Tovufm::details::is_null_address (&_tao_elem))
    {
      _tao_any <<= static_cast<Tovufm::stCommonFailInfo *> (nullptr);
      return;
    }
  // The type code stored now is what a later extraction is matched against. If it differed from
  // the one named in the extract call for this type, a value inserted here could not be read back.
  TAO::Any_Dual_Impl_T<Tovufm::stCommonFailInfo>::insert_copy (
    _tao_any, Tovufm::stCommonFailInfo::_tao_any_destructor,
    Tovufm::_tc_stCommonFailInfo, _tao_elem);
}

void
operator<<= (::CORBA::Any &_tao_any, Tovufm::stCommonFailInfo *_tao_elem)
{
  // Once this call has been made the caller may still hold the pointer, but its lifetime is that
  // of the Any's content.
  TAO::Any_Dual_Impl_T<Tovufm::stCommonFailInfo>::insert (
    _tao_any, Tovufm::stCommonFailInfo::_tao_any_destructor,
    Tovufm::_tc_stCommonFailInfo, _tao_elem);
}

::CORBA::Boolean
operator>>= (const ::CORBA::Any &_tao_any, Tovufm::stCommonFailInfo *&_tao_elem)
{
  return _tao_any >>= const_cast<const Tovufm::stCommonFailInfo *&> (_tao_elem);
}

::CORBA::Boolean
operator>>= (const ::CORBA::Any &_tao_any, const Tovufm::stCommonFailInfo *&_tao_elem)
{
  // Matching goes by type code and not by C++ layout. A record with the same fields but a
  // non-equivalent type code is refused.
  return TAO::Any_Dual_Impl_T<Tovufm::stCommonFailInfo>::extract (
    _tao_any, Tovufm::stCommonFailInfo::_tao_any_destructor,
    Tovufm::_tc_stCommonFailInfo, _tao_elem);
}

// --------------------------------------------------------------------------
// stCommonFailInfoSeq

void
operator<<= (::CORBA::Any &_tao_any, const Tovufm::stCommonFailInfoSeq &_tao_elem)
{
  if (Tovufm::details::is_null_address (&_tao_elem))
    {
      _tao_any <<= static_cast<Tovufm::stCommonFailInfoSeq *> (nullptr);
      return;
    }
  // Each element is duplicated with the sequence, so later edits to the caller's elements do not
  // reach the Any.
  TAO::Any_Dual_Impl_T<Tovufm::stCommonFailInfoSeq>::insert_copy (
    _tao_any, Tovufm::stCommonFailInfoSeq::_tao_any_destructor,
    Tovufm::_tc_stCommonFailInfoSeq, _tao_elem);
}

void
operator<<= (::CORBA::Any &_tao_any, Tovufm::stCommonFailInfoSeq *_tao_elem)
{
  TAO::Any_Dual_Impl_T<Tovufm::stCommonFailInfoSeq>::insert (
    _tao_any, Tovufm::stCommonFailInfoSeq::_tao_any_destructor,
    Tovufm::_tc_stCommonFailInfoSeq, _tao_elem);
}

::CORBA::Boolean
operator>>= (const ::CORBA::Any &_tao_any, Tovufm::stCommonFailInfoSeq *&_tao_elem)
{
  // Both extraction forms share one implementation through this forward, so a change to the
  // matching needs to be made in the const form alone.
  return _tao_any >>= const_cast<const Tovufm::stCommonFailInfoSeq *&> (_tao_elem);
}

::CORBA::Boolean
operator>>= (const ::CORBA::Any &_tao_any, const Tovufm::stCommonFailInfoSeq *&_tao_elem)
{
  // To keep the list after the Any is gone, copy the sequence that _tao_elem points to. Copying
  // just the pointer leaves it tied to the Any.
  return TAO::Any_Dual_Impl_T<Tovufm::stCommonFailInfoSeq>::extract (
    _tao_any, Tovufm::stCommonFailInfoSeq::_tao_any_destructor,
    Tovufm::_tc_stCommonFailInfoSeq, _tao_elem);
}

// --------------------------------------------------------------------------
// FailReason

void
operator<<= (::CORBA::Any &_tao_any, const Tovufm::FailReason &_tao_elem)
{
  // The check has to come first in this overload, since it is the one that copies. The pointer
  // overload stores an address without reading the object.
  if (Tovufm::details::is_null_address (&_tao_elem))
    {
      _tao_any <<= static_cast<Tovufm::FailReason *> (nullptr);
      return;
    }
  TAO::Any_Dual_Impl_T<Tovufm::FailReason>::insert_copy (
    _tao_any, Tovufm::FailReason::_tao_any_destructor, Tovufm::_tc_FailReason, _tao_elem);
}

void
operator<<= (::CORBA::Any &_tao_any, Tovufm::FailReason *_tao_elem)
{
  // The choice between copying and adopting depends on the argument alone: any <<= *p copies,
  // while any <<= p hands p over.
  TAO::Any_Dual_Impl_T<Tovufm::FailReason>::insert (
    _tao_any, Tovufm::FailReason::_tao_any_destructor, Tovufm::_tc_FailReason, _tao_elem);
}

::CORBA::Boolean
operator>>= (const ::CORBA::Any &_tao_any, Tovufm::FailReason *&_tao_elem)
{
  return _tao_any >>= const_cast<const Tovufm::FailReason *&> (_tao_elem);
}

::CORBA::Boolean
operator>>= (const ::CORBA::Any &_tao_any, const Tovufm::FailReason *&_tao_elem)
{
  // True reports that the types matched. An Any filled through the null branch above carries the
  // same type code, so the pointer needs its own test before use if null may have been inserted.
  return TAO::Any_Dual_Impl_T<Tovufm::FailReason>::extract (
    _tao_any, Tovufm::FailReason::_tao_any_destructor, Tovufm::_tc_FailReason, _tao_elem);
}

// --------------------------------------------------------------------------
// FailReasonSeq

void
operator<<= (::CORBA::Any &_tao_any, const Tovufm::FailReasonSeq &_tao_elem)
{
  if (Tovufm::details::is_null_address (&_tao_elem))
    {
      _tao_any <<= static_cast<Tovufm::FailReasonSeq *> (nullptr);
      return;
    }
  // Copying allocates for the sequence and for its elements, so the cost grows with the number of
  // reasons reported.
  TAO::Any_Dual_Impl_T<Tovufm::FailReasonSeq>::insert_copy (
    _tao_any, Tovufm::FailReasonSeq::_tao_any_destructor, Tovufm::_tc_FailReasonSeq, _tao_elem);
}

void
operator<<= (::CORBA::Any &_tao_any, Tovufm::FailReasonSeq *_tao_elem)
{
  TAO::Any_Dual_Impl_T<Tovufm::FailReasonSeq>::insert (
    _tao_any, Tovufm::FailReasonSeq::_tao_any_destructor, Tovufm::_tc_FailReasonSeq, _tao_elem);
}

::CORBA::Boolean
operator>>= (const ::CORBA::Any &_tao_any, Tovufm::FailReasonSeq *&_tao_elem)
{
  return _tao_any >>= const_cast<const Tovufm::FailReasonSeq *&> (_tao_elem);
}

::CORBA::Boolean
operator>>= (const ::CORBA::Any &_tao_any, const Tovufm::FailReasonSeq *&_tao_elem)
{
  // Each extraction from an unchanged Any that already holds a decoded value gives the same
  // address, so two callers reading it share one sequence.
  return TAO::Any_Dual_Impl_T<Tovufm::FailReasonSeq>::extract (
    _tao_any, Tovufm::FailReasonSeq::_tao_any_destructor, Tovufm::_tc_FailReasonSeq, _tao_elem);
}

// --------------------------------------------------------------------------
// AlarmOperateErrInfo

void
operator<<= (::CORBA::Any &_tao_any, const Tovufm::AlarmOperateErrInfo &_tao_elem)
{
  if (Tovufm::details::is_null_address (&_tao_elem))
    {
      _tao_any <<= static_cast<Tovufm::AlarmOperateErrInfo *> (nullptr);
      return;
    }
  // The destructor function must be the one of AlarmOperateErrInfo, since it casts the stored
  // untyped pointer back to its class before deleting it.
  TAO::Any_Dual_Impl_T<Tovufm::AlarmOperateErrInfo>::insert_copy (
    _tao_any, Tovufm::AlarmOperateErrInfo::_tao_any_destructor,
    Tovufm::_tc_AlarmOperateErrInfo, _tao_elem);
}

void
operator<<= (::CORBA::Any &_tao_any, Tovufm::AlarmOperateErrInfo *_tao_elem)
{
  TAO::Any_Dual_Impl_T<Tovufm::AlarmOperateErrInfo>::insert (
    _tao_any, Tovufm::AlarmOperateErrInfo::_tao_any_destructor,
    Tovufm::_tc_AlarmOperateErrInfo, _tao_elem);
}

::CORBA::Boolean
operator>>= (const ::CORBA::Any &_tao_any, Tovufm::AlarmOperateErrInfo *&_tao_elem)
{
  return _tao_any >>= const_cast<const Tovufm::AlarmOperateErrInfo *&> (_tao_elem);
}

::CORBA::Boolean
operator>>= (const ::CORBA::Any &_tao_any, const Tovufm::AlarmOperateErrInfo *&_tao_elem)
{
  // Reading an Any of unknown content can be done by trying one type after another, because a
  // refused extraction leaves the Any's content as it was.
  return TAO::Any_Dual_Impl_T<Tovufm::AlarmOperateErrInfo>::extract (
    _tao_any, Tovufm::AlarmOperateErrInfo::_tao_any_destructor,
    Tovufm::_tc_AlarmOperateErrInfo, _tao_elem);
}

// --------------------------------------------------------------------------
// AlarmOperateErrInfoSeq

void
operator<<= (::CORBA::Any &_tao_any, const Tovufm::AlarmOperateErrInfoSeq &_tao_elem)
{
  if (Tovufm::details::is_null_address (&_tao_elem))
    {
      _tao_any <<= static_cast<Tovufm::AlarmOperateErrInfoSeq *> (nullptr);
      return;
    }
  // The Any does not follow the original: a sequence of 2 that grows to 5 after this call is still
  // 2 long in the Any.
  TAO::Any_Dual_Impl_T<Tovufm::AlarmOperateErrInfoSeq>::insert_copy (
    _tao_any, Tovufm::AlarmOperateErrInfoSeq::_tao_any_destructor,
    Tovufm::_tc_AlarmOperateErrInfoSeq, _tao_elem);
}

void
operator<<= (::CORBA::Any &_tao_any, Tovufm::AlarmOperateErrInfoSeq *_tao_elem)
{
  TAO::Any_Dual_Impl_T<Tovufm::AlarmOperateErrInfoSeq>::insert (
    _tao_any, Tovufm::AlarmOperateErrInfoSeq::_tao_any_destructor,
    Tovufm::_tc_AlarmOperateErrInfoSeq, _tao_elem);
}

::CORBA::Boolean
operator>>= (const ::CORBA::Any &_tao_any, Tovufm::AlarmOperateErrInfoSeq *&_tao_elem)
{
  return _tao_any >>= const_cast<const Tovufm::AlarmOperateErrInfoSeq *&> (_tao_elem);
}

::CORBA::Boolean
operator>>= (const ::CORBA::Any &_tao_any, const Tovufm::AlarmOperateErrInfoSeq *&_tao_elem)
{
  // The single record and its sequence are matched separately, so the receiver must ask for the
  // same form that the sender inserted.
  return TAO::Any_Dual_Impl_T<Tovufm::AlarmOperateErrInfoSeq>::extract (
    _tao_any, Tovufm::AlarmOperateErrInfoSeq::_tao_any_destructor,
    Tovufm::_tc_AlarmOperateErrInfoSeq, _tao_elem);
}

// --------------------------------------------------------------------------
// GroupReason

void
operator<<= (::CORBA::Any &_tao_any, const Tovufm::GroupReason &_tao_elem)
{
  if (Tovufm::details::is_null_address (&_tao_elem))
    {
      _tao_any <<= static_cast<Tovufm::GroupReason *> (nullptr);
      return;
    }
  // Replacing an Any's content this way also drops its former type, so an Any that held a
  // FailReason no longer extracts as one.
  TAO::Any_Dual_Impl_T<Tovufm::GroupReason>::insert_copy (
    _tao_any, Tovufm::GroupReason::_tao_any_destructor, Tovufm::_tc_GroupReason, _tao_elem);
}

void
operator<<= (::CORBA::Any &_tao_any, Tovufm::GroupReason *_tao_elem)
{
  TAO::Any_Dual_Impl_T<Tovufm::GroupReason>::insert (
    _tao_any, Tovufm::GroupReason::_tao_any_destructor, Tovufm::_tc_GroupReason, _tao_elem);
}

::CORBA::Boolean
operator>>= (const ::CORBA::Any &_tao_any, Tovufm::GroupReason *&_tao_elem)
{
  return _tao_any >>= const_cast<const Tovufm::GroupReason *&> (_tao_elem);
}

::CORBA::Boolean
operator>>= (const ::CORBA::Any &_tao_any, const Tovufm::GroupReason *&_tao_elem)
{
  // GroupReason and GroupReasonExp are extracted under separate type code constants. Keep the pair
  // straight when editing, since swapping the constants would still compile.
  return TAO::Any_Dual_Impl_T<Tovufm::GroupReason>::extract (
    _tao_any, Tovufm::GroupReason::_tao_any_destructor, Tovufm::_tc_GroupReason, _tao_elem);
}

// --------------------------------------------------------------------------
// GroupReasonSeq

void
operator<<= (::CORBA::Any &_tao_any, const Tovufm::GroupReasonSeq &_tao_elem)
{
  if (Tovufm::details::is_null_address (&_tao_elem))
    {
      _tao_any <<= static_cast<Tovufm::GroupReasonSeq *> (nullptr);
      return;
    }
  TAO::Any_Dual_Impl_T<Tovufm::GroupReasonSeq>::insert_copy (
    _tao_any, Tovufm::GroupReasonSeq::_tao_any_destructor,
    Tovufm::_tc_GroupReasonSeq, _tao_elem);
}

void
operator<<= (::CORBA::Any &_tao_any, Tovufm::GroupReasonSeq *_tao_elem)
{
  // Fill the sequence before handing it over. Afterwards another insertion into the same Any would
  // delete it while the caller still held its address.
  TAO::Any_Dual_Impl_T<Tovufm::GroupReasonSeq>::insert (
    _tao_any, Tovufm::GroupReasonSeq::_tao_any_destructor,
    Tovufm::_tc_GroupReasonSeq, _tao_elem);
}

::CORBA::Boolean
operator>>= (const ::CORBA::Any &_tao_any, Tovufm::GroupReasonSeq *&_tao_elem)
{
  return _tao_any >>= const_cast<const Tovufm::GroupReasonSeq *&> (_tao_elem);
}

::CORBA::Boolean
operator>>= (const ::CORBA::Any &_tao_any, const Tovufm::GroupReasonSeq *&_tao_elem)
{
  return TAO::Any_Dual_Impl_T<Tovufm::GroupReasonSeq>::extract (
    _tao_any, Tovufm::GroupReasonSeq::_tao_any_destructor,
    Tovufm::_tc_GroupReasonSeq, _tao_elem);
}

// --------------------------------------------------------------------------
// GroupReasonExp

void
operator<<= (::CORBA::Any &_tao_any, const Tovufm::GroupReasonExp &_tao_elem)
{
  if (Tovufm::details::is_null_address (&_tao_elem))
    {
      _tao_any <<= static_cast<Tovufm::GroupReasonExp *> (nullptr);
      return;
    }
  // The source is taken by const reference and is left untouched, so one GroupReasonExp can be
  // inserted into several Anys, each with a separate copy.
  TAO::Any_Dual_Impl_T<Tovufm::GroupReasonExp>::insert_copy (
    _tao_any, Tovufm::GroupReasonExp::_tao_any_destructor,
    Tovufm::_tc_GroupReasonExp, _tao_elem);
}

void
operator<<= (::CORBA::Any &_tao_any, Tovufm::GroupReasonExp *_tao_elem)
{
  TAO::Any_Dual_Impl_T<Tovufm::GroupReasonExp>::insert (
    _tao_any, Tovufm::GroupReasonExp::_tao_any_destructor,
    Tovufm::_tc_GroupReasonExp, _tao_elem);
}

::CORBA::Boolean
operator>>= (const ::CORBA::Any &_tao_any, Tovufm::GroupReasonExp *&_tao_elem)
{
  return _tao_any >>= const_cast<const Tovufm::GroupReasonExp *&> (_tao_elem);
}

::CORBA::Boolean
operator>>= (const ::CORBA::Any &_tao_any, const Tovufm::GroupReasonExp *&_tao_elem)
{
  // The result is a view of the Any's value. Take a copy of the struct if it has to be changed or
  // kept for longer.
  return TAO::Any_Dual_Impl_T<Tovufm::GroupReasonExp>::extract (
    _tao_any, Tovufm::GroupReasonExp::_tao_any_destructor,
    Tovufm::_tc_GroupReasonExp, _tao_elem);
}

// --------------------------------------------------------------------------
// GroupReasonExpSeq

void
operator<<= (::CORBA::Any &_tao_any, const Tovufm::GroupReasonExpSeq &_tao_elem)
{
  if (Tovufm::details::is_null_address (&_tao_elem))
    {
      _tao_any <<= static_cast<Tovufm::GroupReasonExpSeq *> (nullptr);
      return;
    }
  TAO::Any_Dual_Impl_T<Tovufm::GroupReasonExpSeq>::insert_copy (
    _tao_any, Tovufm::GroupReasonExpSeq::_tao_any_destructor,
    Tovufm::_tc_GroupReasonExpSeq, _tao_elem);
}

void
operator<<= (::CORBA::Any &_tao_any, Tovufm::GroupReasonExpSeq *_tao_elem)
{
  // Inserting one pointer into two Anys would have both delete it, so a second Any needs the
  // copying overload.
  TAO::Any_Dual_Impl_T<Tovufm::GroupReasonExpSeq>::insert (
    _tao_any, Tovufm::GroupReasonExpSeq::_tao_any_destructor,
    Tovufm::_tc_GroupReasonExpSeq, _tao_elem);
}

::CORBA::Boolean
operator>>= (const ::CORBA::Any &_tao_any, Tovufm::GroupReasonExpSeq *&_tao_elem)
{
  return _tao_any >>= const_cast<const Tovufm::GroupReasonExpSeq *&> (_tao_elem);
}

::CORBA::Boolean
operator>>= (const ::CORBA::Any &_tao_any, const Tovufm::GroupReasonExpSeq *&_tao_elem)
{
  // A failed match nulls _tao_elem, so any address the caller's variable held before the call is
  // lost.
  return TAO::Any_Dual_Impl_T<Tovufm::GroupReasonExpSeq>::extract (
    _tao_any, Tovufm::GroupReasonExpSeq::_tao_any_destructor,
    Tovufm::_tc_GroupReasonExpSeq, _tao_elem);
}
