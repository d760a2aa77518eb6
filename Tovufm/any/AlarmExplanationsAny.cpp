// Any operators of the alarm explanations and knowledge and their sequences:
// thin calls into TAO::Any_Dual_Impl_T with each type's destructor function and type
// code constant.
#include "any/AlarmExplanationsAny.h"
#include "any/Null_Address.h"
#include "typecodes/TypeCodes.h"
#include "tao/AnyTypeCode/Any_Dual_Impl_T.h"

// --------------------------------------------------------------------------
// NBReason

void
operator<<= (::CORBA::Any &_tao_any, const Tovufm::NBReason &_tao_elem)
{
  // The address of a reference is tested through a helper because compilers may assume that such
  // an address is never null and drop a plain comparison. The test has to come before the copy,
  // which would otherwise read an NBReason at address zero.
  if (Tovufm::details::is_null_address (&_tao_elem))
    {
      // The cast picks the NBReason pointer overload defined just below. A bare nullptr names no
      // type, so it could not select among the pointer overloads of the module. The early return
      // keeps the null reference away from insert_copy.
      _tao_any <<= static_cast<Tovufm::NBReason *> (nullptr);
      return;
    }
  // The template argument, the destructor function and the type code must all name the same type.
  // The compiler cannot check this, since the type code carries no C++ type and the destructor
  // takes an untyped pointer; a mixed set would build and then free or encode the value wrongly.
  TAO::Any_Dual_Impl_T<Tovufm::NBReason>::insert_copy (
    _tao_any, Tovufm::NBReason::_tao_any_destructor, Tovufm::_tc_NBReason, _tao_elem);
}

// Ownership moves to the Any, which later frees the value through the destructor function passed
// here. The pointer must therefore come from new: a local variable, or a pointer already given to
// another Any, would be deleted wrongly.
void
operator<<= (::CORBA::Any &_tao_any, Tovufm::NBReason *_tao_elem)
{
  TAO::Any_Dual_Impl_T<Tovufm::NBReason>::insert (
    _tao_any, Tovufm::NBReason::_tao_any_destructor, Tovufm::_tc_NBReason, _tao_elem);
}

::CORBA::Boolean
operator>>= (const ::CORBA::Any &_tao_any, Tovufm::NBReason *&_tao_elem)
{
  // The cast makes the call resolve to the overload for constant pointers. Without it the
  // expression would match this same operator again and recurse without end. The cast yields a
  // reference to the caller's own variable, so the result lands there directly.
  return _tao_any >>= const_cast<const Tovufm::NBReason *&> (_tao_elem);
}

::CORBA::Boolean
operator>>= (const ::CORBA::Any &_tao_any, const Tovufm::NBReason *&_tao_elem)
{
  // The destructor function is needed even for reading: when the Any holds encoded data, the
  // decoded NBReason is stored back into the Any, which must then know how to free it.
  return TAO::Any_Dual_Impl_T<Tovufm::NBReason>::extract (
    _tao_any, Tovufm::NBReason::_tao_any_destructor, Tovufm::_tc_NBReason, _tao_elem);
}

// --------------------------------------------------------------------------
// NBReasonSeq

void
operator<<= (::CORBA::Any &_tao_any, const Tovufm::NBReasonSeq &_tao_elem)
{
  if (Tovufm::details::is_null_address (&_tao_elem))
    {
      // An empty sequence does not come here. It has an address like any other object, so it is
      // inserted as a value of length zero, while a null reference leaves no sequence at all.
      _tao_any <<= static_cast<Tovufm::NBReasonSeq *> (nullptr);
      return;
    }
  // Copying a sequence copies its elements too, so the cost grows with the length. The pointer
  // form avoids that when the caller can give the sequence away.
  TAO::Any_Dual_Impl_T<Tovufm::NBReasonSeq>::insert_copy (
    _tao_any, Tovufm::NBReasonSeq::_tao_any_destructor, Tovufm::_tc_NBReasonSeq, _tao_elem);
}

void
operator<<= (::CORBA::Any &_tao_any, Tovufm::NBReasonSeq *_tao_elem)
{
  TAO::Any_Dual_Impl_T<Tovufm::NBReasonSeq>::insert (
    _tao_any, Tovufm::NBReasonSeq::_tao_any_destructor, Tovufm::_tc_NBReasonSeq, _tao_elem);
}

::CORBA::Boolean
operator>>= (const ::CORBA::Any &_tao_any, Tovufm::NBReasonSeq *&_tao_elem)
{
  return _tao_any >>= const_cast<const Tovufm::NBReasonSeq *&> (_tao_elem);
}

::CORBA::Boolean
operator>>= (const ::CORBA::Any &_tao_any, const Tovufm::NBReasonSeq *&_tao_elem)
{
  // The sequence has its own type code, so an Any holding a single NBReason does not extract as an
  // NBReasonSeq of length one: the result is false.
  return TAO::Any_Dual_Impl_T<Tovufm::NBReasonSeq>::extract (
    _tao_any, Tovufm::NBReasonSeq::_tao_any_destructor, Tovufm::_tc_NBReasonSeq, _tao_elem);
}

// --------------------------------------------------------------------------
// NBAlmExp

void
operator<<= (::CORBA::Any &_tao_any, const Tovufm::NBAlmExp &_tao_elem)
{
  if (Tovufm::details::is_null_address (&_tao_elem))
    {
      _tao_any <<= static_cast<Tovufm::NBAlmExp *> (nullptr);
      return;
    }
  TAO::Any_Dual_Impl_T<Tovufm::NBAlmExp>::insert_copy (
    _tao_any, Tovufm::NBAlmExp::_tao_any_destructor, Tovufm::_tc_NBAlmExp, _tao_elem);
}

void
operator<<= (::CORBA::Any &_tao_any, Tovufm::NBAlmExp *_tao_elem)
{
  // Whatever the Any held before is released on insertion, so pointers extracted from it earlier
  // must no longer be used.
  TAO::Any_Dual_Impl_T<Tovufm::NBAlmExp>::insert (
    _tao_any, Tovufm::NBAlmExp::_tao_any_destructor, Tovufm::_tc_NBAlmExp, _tao_elem);
}

::CORBA::Boolean
operator>>= (const ::CORBA::Any &_tao_any, Tovufm::NBAlmExp *&_tao_elem)
{
  return _tao_any >>= const_cast<const Tovufm::NBAlmExp *&> (_tao_elem);
}

::CORBA::Boolean
operator>>= (const ::CORBA::Any &_tao_any, const Tovufm::NBAlmExp *&_tao_elem)
{
  // The pointer handed out lives only as long as this content of the Any. Callers that need the
  // NBAlmExp after the Any is changed or destroyed must copy it.
  return TAO::Any_Dual_Impl_T<Tovufm::NBAlmExp>::extract (
    _tao_any, Tovufm::NBAlmExp::_tao_any_destructor, Tovufm::_tc_NBAlmExp, _tao_elem);
}

// --------------------------------------------------------------------------
// NBAlmExpSeq

void
operator<<= (::CORBA::Any &_tao_any, const Tovufm::NBAlmExpSeq &_tao_elem)
{
  if (Tovufm::details::is_null_address (&_tao_elem))
    {
      _tao_any <<= static_cast<Tovufm::NBAlmExpSeq *> (nullptr);
      return;
    }
  TAO::Any_Dual_Impl_T<Tovufm::NBAlmExpSeq>::insert_copy (
    _tao_any, Tovufm::NBAlmExpSeq::_tao_any_destructor, Tovufm::_tc_NBAlmExpSeq, _tao_elem);
}

void
operator<<= (::CORBA::Any &_tao_any, Tovufm::NBAlmExpSeq *_tao_elem)
{
  // No null test is made here, because the null branch of the copying form relies on passing a
  // null pointer through this call.
  TAO::Any_Dual_Impl_T<Tovufm::NBAlmExpSeq>::insert (
    _tao_any, Tovufm::NBAlmExpSeq::_tao_any_destructor, Tovufm::_tc_NBAlmExpSeq, _tao_elem);
}

::CORBA::Boolean
operator>>= (const ::CORBA::Any &_tao_any, Tovufm::NBAlmExpSeq *&_tao_elem)
{
  return _tao_any >>= const_cast<const Tovufm::NBAlmExpSeq *&> (_tao_elem);
}

::CORBA::Boolean
operator>>= (const ::CORBA::Any &_tao_any, const Tovufm::NBAlmExpSeq *&_tao_elem)
{
  return TAO::Any_Dual_Impl_T<Tovufm::NBAlmExpSeq>::extract (
    _tao_any, Tovufm::NBAlmExpSeq::_tao_any_destructor, Tovufm::_tc_NBAlmExpSeq, _tao_elem);
}

// --------------------------------------------------------------------------
// NBAlmKnowlg

void
operator<<= (::CORBA::Any &_tao_any, const Tovufm::NBAlmKnowlg &_tao_elem)
{
  if (Tovufm::details::is_null_address (&_tao_elem))
    {
      _tao_any <<= static_cast<Tovufm::NBAlmKnowlg *> (nullptr);
      return;
    }
  // The caller's NBAlmKnowlg stays independent of the Any: later changes to it do not show in the
  // inserted copy.
  TAO::Any_Dual_Impl_T<Tovufm::NBAlmKnowlg>::insert_copy (
    _tao_any, Tovufm::NBAlmKnowlg::_tao_any_destructor, Tovufm::_tc_NBAlmKnowlg, _tao_elem);
}

void
operator<<= (::CORBA::Any &_tao_any, Tovufm::NBAlmKnowlg *_tao_elem)
{
  TAO::Any_Dual_Impl_T<Tovufm::NBAlmKnowlg>::insert (
    _tao_any, Tovufm::NBAlmKnowlg::_tao_any_destructor, Tovufm::_tc_NBAlmKnowlg, _tao_elem);
}

::CORBA::Boolean
operator>>= (const ::CORBA::Any &_tao_any, Tovufm::NBAlmKnowlg *&_tao_elem)
{
  // The caller gets write access but not ownership. Deleting the value through this pointer would
  // make the Any free it a second time.
  return _tao_any >>= const_cast<const Tovufm::NBAlmKnowlg *&> (_tao_elem);
}

::CORBA::Boolean
operator>>= (const ::CORBA::Any &_tao_any, const Tovufm::NBAlmKnowlg *&_tao_elem)
{
  return TAO::Any_Dual_Impl_T<Tovufm::NBAlmKnowlg>::extract (
    _tao_any, Tovufm::NBAlmKnowlg::_tao_any_destructor, Tovufm::_tc_NBAlmKnowlg, _tao_elem);
}

// --------------------------------------------------------------------------
// NBAlmKnowlgSeq

void
operator<<= (::CORBA::Any &_tao_any, const Tovufm::NBAlmKnowlgSeq &_tao_elem)
{
  if (Tovufm::details::is_null_address (&_tao_elem))
    {
      _tao_any <<= static_cast<Tovufm::NBAlmKnowlgSeq *> (nullptr);
      return;
    }
  // This copy is taken at once, so the source sequence may go out of scope as soon as the operator
  // returns.
  TAO::Any_Dual_Impl_T<Tovufm::NBAlmKnowlgSeq>::insert_copy (
    _tao_any, Tovufm::NBAlmKnowlgSeq::_tao_any_destructor,
    Tovufm::_tc_NBAlmKnowlgSeq, _tao_elem);
}

void
operator<<= (::CORBA::Any &_tao_any, Tovufm::NBAlmKnowlgSeq *_tao_elem)
{
  TAO::Any_Dual_Impl_T<Tovufm::NBAlmKnowlgSeq>::insert (
    _tao_any, Tovufm::NBAlmKnowlgSeq::_tao_any_destructor,
    Tovufm::_tc_NBAlmKnowlgSeq, _tao_elem);
}

::CORBA::Boolean
operator>>= (const ::CORBA::Any &_tao_any, Tovufm::NBAlmKnowlgSeq *&_tao_elem)
{
  return _tao_any >>= const_cast<const Tovufm::NBAlmKnowlgSeq *&> (_tao_elem);
}

::CORBA::Boolean
operator>>= (const ::CORBA::Any &_tao_any, const Tovufm::NBAlmKnowlgSeq *&_tao_elem)
{
  // Extraction may replace encoded content with the decoded sequence, so threads that share one
  // Any need a lock even when they only read from it.
  return TAO::Any_Dual_Impl_T<Tovufm::NBAlmKnowlgSeq>::extract (
    _tao_any, Tovufm::NBAlmKnowlgSeq::_tao_any_destructor,
    Tovufm::_tc_NBAlmKnowlgSeq, _tao_elem);
}
