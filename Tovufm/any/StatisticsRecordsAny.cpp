// Any operators of the statistics filter, item row and result:
// thin calls into TAO::Any_Dual_Impl_T with each type's destructor function and type
// code constant.
#include "any/StatisticsRecordsAny.h"
#include "any/Null_Address.h"
#include "typecodes/TypeCodes.h"
#include "tao/AnyTypeCode/Any_Dual_Impl_T.h"

// --------------------------------------------------------------------------
// NBStatFilter

void
operator<<= (::CORBA::Any &_tao_any, const Tovufm::NBStatFilter &_tao_elem)
{
  // insert_copy would have to read through the reference, so an element whose address is null is
  // diverted before the copy is attempted.
  if (Tovufm::details::is_null_address (&_tao_elem))
    {
      // The cast to a non-const pointer selects the pointer overload, which places a null pointer
      // in the Any instead of a copy.
      _tao_any <<= static_cast<Tovufm::NBStatFilter *> (nullptr);
      return;
    }
  // The Any receives its own heap copy, so the caller keeps the filter and may change or destroy
  // it afterwards.
  TAO::Any_Dual_Impl_T<Tovufm::NBStatFilter>::insert_copy (
    _tao_any, Tovufm::NBStatFilter::_tao_any_destructor, Tovufm::_tc_NBStatFilter, _tao_elem);
}

// Inserting by pointer hands the filter over without a copy. The Any later frees it through
// _tao_any_destructor, so the caller must neither delete it nor insert the same pointer again.
void
operator<<= (::CORBA::Any &_tao_any, Tovufm::NBStatFilter *_tao_elem)
{
  TAO::Any_Dual_Impl_T<Tovufm::NBStatFilter>::insert (
    _tao_any, Tovufm::NBStatFilter::_tao_any_destructor, Tovufm::_tc_NBStatFilter, _tao_elem);
}

::CORBA::Boolean
operator>>= (const ::CORBA::Any &_tao_any, Tovufm::NBStatFilter *&_tao_elem)
{
  // The const_cast adds const to the pointee so that the call resolves to the const overload;
  // without it this operator would call itself.
  return _tao_any >>= const_cast<const Tovufm::NBStatFilter *&> (_tao_elem);
}

::CORBA::Boolean
operator>>= (const ::CORBA::Any &_tao_any, const Tovufm::NBStatFilter *&_tao_elem)
{
  // A type code mismatch makes extract return false. On success the Any still owns the filter, so
  // the pointer must not be deleted and is valid only while the Any holds that value.
  return TAO::Any_Dual_Impl_T<Tovufm::NBStatFilter>::extract (
    _tao_any, Tovufm::NBStatFilter::_tao_any_destructor, Tovufm::_tc_NBStatFilter, _tao_elem);
}

// --------------------------------------------------------------------------
// StatItem

void
operator<<= (::CORBA::Any &_tao_any, const Tovufm::StatItem &_tao_elem)
{
  if (Tovufm::details::is_null_address (&_tao_elem))
    {
      _tao_any <<= static_cast<Tovufm::StatItem *> (nullptr);
      return;
    }
  // Template argument, destructor and type code must all belong to one type, because extraction
  // later trusts the type code to tell what the stored pointer refers to.
  TAO::Any_Dual_Impl_T<Tovufm::StatItem>::insert_copy (
    _tao_any, Tovufm::StatItem::_tao_any_destructor, Tovufm::_tc_StatItem, _tao_elem);
}

// The Any adopts the row here, so it must come from the heap and not from the stack or the inside
// of a sequence.
void
operator<<= (::CORBA::Any &_tao_any, Tovufm::StatItem *_tao_elem)
{
  TAO::Any_Dual_Impl_T<Tovufm::StatItem>::insert (
    _tao_any, Tovufm::StatItem::_tao_any_destructor, Tovufm::_tc_StatItem, _tao_elem);
}

::CORBA::Boolean
operator>>= (const ::CORBA::Any &_tao_any, Tovufm::StatItem *&_tao_elem)
{
  return _tao_any >>= const_cast<const Tovufm::StatItem *&> (_tao_elem);
}

::CORBA::Boolean
operator>>= (const ::CORBA::Any &_tao_any, const Tovufm::StatItem *&_tao_elem)
{
  return TAO::Any_Dual_Impl_T<Tovufm::StatItem>::extract (
    _tao_any, Tovufm::StatItem::_tao_any_destructor, Tovufm::_tc_StatItem, _tao_elem);
}

// --------------------------------------------------------------------------
// NBStatResult

void
operator<<= (::CORBA::Any &_tao_any, const Tovufm::NBStatResult &_tao_elem)
{
  if (Tovufm::details::is_null_address (&_tao_elem))
    {
      _tao_any <<= static_cast<Tovufm::NBStatResult *> (nullptr);
      return;
    }
  TAO::Any_Dual_Impl_T<Tovufm::NBStatResult>::insert_copy (
    _tao_any, Tovufm::NBStatResult::_tao_any_destructor, Tovufm::_tc_NBStatResult, _tao_elem);
}

// Ownership of the whole result passes to the Any, which avoids the deep copy made by the
// reference form.
void
operator<<= (::CORBA::Any &_tao_any, Tovufm::NBStatResult *_tao_elem)
{
  TAO::Any_Dual_Impl_T<Tovufm::NBStatResult>::insert (
    _tao_any, Tovufm::NBStatResult::_tao_any_destructor, Tovufm::_tc_NBStatResult, _tao_elem);
}

::CORBA::Boolean
operator>>= (const ::CORBA::Any &_tao_any, Tovufm::NBStatResult *&_tao_elem)
{
  return _tao_any >>= const_cast<const Tovufm::NBStatResult *&> (_tao_elem);
}

::CORBA::Boolean
operator>>= (const ::CORBA::Any &_tao_any, const Tovufm::NBStatResult *&_tao_elem)
{
  // The destructor is passed on extraction too: if the Any still holds marshaled data, extract
  // decodes a new result that the Any must later free.
  return TAO::Any_Dual_Impl_T<Tovufm::NBStatResult>::extract (
    _tao_any, Tovufm::NBStatResult::_tao_any_destructor, Tovufm::_tc_NBStatResult, _tao_elem);
}
