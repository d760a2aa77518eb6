// Any operators of the query and login conditions:
// thin calls into TAO::Any_Dual_Impl_T with each type's destructor function and type
// code constant.
#include "any/QueryConditionsAny.h"
#include "any/Null_Address.h"
#include "typecodes/TypeCodes.h"
#include "tao/AnyTypeCode/Any_Dual_Impl_T.h"

// --------------------------------------------------------------------------
// QueryCond

void
operator<<= (::CORBA::Any &_tao_any, const Tovufm::QueryCond &_tao_elem)
{
  // The test comes before insert_copy, which reads through the reference to build its copy.
  if (Tovufm::details::is_null_address (&_tao_elem))
    {
      // The cast selects the pointer overload below. A bare nullptr would fit the pointer forms of
      // both conditions and be ambiguous.
      _tao_any <<= static_cast<Tovufm::QueryCond *> (nullptr);
      return;
    }
  TAO::Any_Dual_Impl_T<Tovufm::QueryCond>::insert_copy (
    _tao_any, Tovufm::QueryCond::_tao_any_destructor, Tovufm::_tc_QueryCond, _tao_elem);
}

void
operator<<= (::CORBA::Any &_tao_any, Tovufm::QueryCond *_tao_elem)
{
  // No copy is made: the Any keeps this pointer and later frees it through _tao_any_destructor.
  TAO::Any_Dual_Impl_T<Tovufm::QueryCond>::insert (
    _tao_any, Tovufm::QueryCond::_tao_any_destructor, Tovufm::_tc_QueryCond, _tao_elem);
}

::CORBA::Boolean
operator>>= (const ::CORBA::Any &_tao_any, Tovufm::QueryCond *&_tao_elem)
{
  // The cast selects the const overload, which fills the caller's own pointer variable. Without it
  // this operator would call itself without end.
  return _tao_any >>= const_cast<const Tovufm::QueryCond *&> (_tao_elem);
}

::CORBA::Boolean
operator>>= (const ::CORBA::Any &_tao_any, const Tovufm::QueryCond *&_tao_elem)
{
  // Gives false when the Any's type code is not equivalent to this constant.
  return TAO::Any_Dual_Impl_T<Tovufm::QueryCond>::extract (
    _tao_any, Tovufm::QueryCond::_tao_any_destructor, Tovufm::_tc_QueryCond, _tao_elem);
}

// --------------------------------------------------------------------------
// AlmEfdCond

void
operator<<= (::CORBA::Any &_tao_any, const Tovufm::AlmEfdCond &_tao_elem)
{
  if (Tovufm::details::is_null_address (&_tao_elem))
    {
      _tao_any <<= static_cast<Tovufm::AlmEfdCond *> (nullptr);
      // Leaving here keeps the null reference away from the copy below.
      return;
    }
  TAO::Any_Dual_Impl_T<Tovufm::AlmEfdCond>::insert_copy (
    _tao_any, Tovufm::AlmEfdCond::_tao_any_destructor, Tovufm::_tc_AlmEfdCond, _tao_elem);
}

void
operator<<= (::CORBA::Any &_tao_any, Tovufm::AlmEfdCond *_tao_elem)
{
  TAO::Any_Dual_Impl_T<Tovufm::AlmEfdCond>::insert (
    _tao_any, Tovufm::AlmEfdCond::_tao_any_destructor, Tovufm::_tc_AlmEfdCond, _tao_elem);
}

::CORBA::Boolean
operator>>= (const ::CORBA::Any &_tao_any, Tovufm::AlmEfdCond *&_tao_elem)
{
  // Binds to the same pointer variable, so no separate assignment back is needed.
  return _tao_any >>= const_cast<const Tovufm::AlmEfdCond *&> (_tao_elem);
}

::CORBA::Boolean
operator>>= (const ::CORBA::Any &_tao_any, const Tovufm::AlmEfdCond *&_tao_elem)
{
  // On success the pointer refers to storage of the Any, and is good only while the Any keeps that
  // value.
  return TAO::Any_Dual_Impl_T<Tovufm::AlmEfdCond>::extract (
    _tao_any, Tovufm::AlmEfdCond::_tao_any_destructor, Tovufm::_tc_AlmEfdCond, _tao_elem);
}
