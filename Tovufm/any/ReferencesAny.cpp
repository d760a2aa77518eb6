// Any operators of the three interfaces: thin calls into TAO::Any_Impl_T with each class's
// destructor function (which releases the count the Any held) and type code constant.
#include "any/ReferencesAny.h"
#include "typecodes/TypeCodes.h"

// The specialisations come before any use of the holders, so that their virtual tables
// are built with them.
namespace TAO
{
  template <>
  ::CORBA::Boolean
  Any_Impl_T< ::Tovufm::AlarmConsumer>::to_object (::CORBA::Object_ptr &_tao_elem) const
  {
    // The added count belongs to the caller, who must release it, while value_ keeps the count of
    // the Any. Without _duplicate both sides would release the same one.
    _tao_elem = ::CORBA::Object::_duplicate (this->value_);
    // A nil reference also gives true, since _duplicate of nil is nil, so callers still have to
    // test for nil.
    return true;
  }

  template <>
  ::CORBA::Boolean
  Any_Impl_T< ::Tovufm::AlarmSupplier>::to_object (::CORBA::Object_ptr &_tao_elem) const
  {
    // Converts the typed reference to its CORBA::Object base; no remote call or narrowing is
    // involved.
    _tao_elem = ::CORBA::Object::_duplicate (this->value_);
    return true;
  }

  template <>
  ::CORBA::Boolean
  Any_Impl_T< ::Tovufm::NorthboundFaultManager>::to_object (::CORBA::Object_ptr &_tao_elem) const
  {
    _tao_elem = ::CORBA::Object::_duplicate (this->value_);
    return true;
  }
}

// --------------------------------------------------------------------------
// AlarmConsumer

void
operator<<= (::CORBA::Any &_tao_any, Tovufm::AlarmConsumer_ptr _tao_elem)
{
  // Takes a count for the Any, so the caller still has to release its own reference.
  Tovufm::AlarmConsumer_ptr _tao_objptr = Tovufm::AlarmConsumer::_duplicate (_tao_elem);
  // Passing the address selects the consuming overload. Passing _tao_objptr itself would call this
  // operator again and add counts without end.
  _tao_any <<= &_tao_objptr;
}

void
operator<<= (::CORBA::Any &_tao_any, Tovufm::AlarmConsumer_ptr *_tao_elem)
{
  // Reads through the pointer untested, so it must not be null. No count is added: the caller's
  // count passes to the Any.
  TAO::Any_Impl_T<Tovufm::AlarmConsumer>::insert (
    _tao_any, Tovufm::AlarmConsumer::_tao_any_destructor, Tovufm::_tc_AlarmConsumer, *_tao_elem);
}

::CORBA::Boolean
operator>>= (const ::CORBA::Any &_tao_any, Tovufm::AlarmConsumer_ptr &_tao_elem)
{
  // The reference comes out without a count for the caller, who must duplicate it to keep it
  // beyond the Any's hold on it.
  return TAO::Any_Impl_T<Tovufm::AlarmConsumer>::extract (
    _tao_any, Tovufm::AlarmConsumer::_tao_any_destructor, Tovufm::_tc_AlarmConsumer, _tao_elem);
}

// --------------------------------------------------------------------------
// AlarmSupplier

void
operator<<= (::CORBA::Any &_tao_any, Tovufm::AlarmSupplier_ptr _tao_elem)
{
  Tovufm::AlarmSupplier_ptr _tao_objptr = Tovufm::AlarmSupplier::_duplicate (_tao_elem);
  _tao_any <<= &_tao_objptr;
}

// The caller must not release the reference after this call, because the Any now does so.
void
operator<<= (::CORBA::Any &_tao_any, Tovufm::AlarmSupplier_ptr *_tao_elem)
{
  TAO::Any_Impl_T<Tovufm::AlarmSupplier>::insert (
    _tao_any, Tovufm::AlarmSupplier::_tao_any_destructor, Tovufm::_tc_AlarmSupplier, *_tao_elem);
}

::CORBA::Boolean
operator>>= (const ::CORBA::Any &_tao_any, Tovufm::AlarmSupplier_ptr &_tao_elem)
{
  return TAO::Any_Impl_T<Tovufm::AlarmSupplier>::extract (
    _tao_any, Tovufm::AlarmSupplier::_tao_any_destructor, Tovufm::_tc_AlarmSupplier, _tao_elem);
}

// --------------------------------------------------------------------------
// NorthboundFaultManager

void
operator<<= (::CORBA::Any &_tao_any, Tovufm::NorthboundFaultManager_ptr _tao_elem)
{
  // With one count held by the caller, this makes two; when the Any drops its value, the count
  // returns to one.
  Tovufm::NorthboundFaultManager_ptr _tao_objptr =
    Tovufm::NorthboundFaultManager::_duplicate (_tao_elem);
  _tao_any <<= &_tao_objptr;
}

void
operator<<= (::CORBA::Any &_tao_any, Tovufm::NorthboundFaultManager_ptr *_tao_elem)
{
  TAO::Any_Impl_T<Tovufm::NorthboundFaultManager>::insert (
    _tao_any, Tovufm::NorthboundFaultManager::_tao_any_destructor,
    Tovufm::_tc_NorthboundFaultManager, *_tao_elem);
}

::CORBA::Boolean
operator>>= (const ::CORBA::Any &_tao_any, Tovufm::NorthboundFaultManager_ptr &_tao_elem)
{
  return TAO::Any_Impl_T<Tovufm::NorthboundFaultManager>::extract (
    _tao_any, Tovufm::NorthboundFaultManager::_tao_any_destructor,
    Tovufm::_tc_NorthboundFaultManager, _tao_elem);
}
