// Any operators of the statistics records that carry an Any:
// thin calls into TAO::Any_Dual_Impl_T with each type's destructor function and type
// code constant.
#include "any/StatisticsNodesAny.h"
#include "any/Null_Address.h"
#include "typecodes/TypeCodes.h"
#include "tao/AnyTypeCode/Any_Dual_Impl_T.h"

// --------------------------------------------------------------------------
// StatItemNode

void
operator<<= (::CORBA::Any &_tao_any, const Tovufm::StatItemNode &_tao_elem)
{
  // Checked before anything reads the record, since copying through a null address would be
  // undefined behaviour.
  if (Tovufm::details::is_null_address (&_tao_elem))
    {
      // Naming the pointer type avoids an ambiguous call, as ItemResult has a pointer insertion
      // too.
      _tao_any <<= static_cast<Tovufm::StatItemNode *> (nullptr);
      return;
    }
  // The Any receives a record of its own, so the caller may change or destroy the original at
  // once.
  TAO::Any_Dual_Impl_T<Tovufm::StatItemNode>::insert_copy (
    _tao_any, Tovufm::StatItemNode::_tao_any_destructor, Tovufm::_tc_StatItemNode, _tao_elem);
}

// Ownership moves with the pointer, so inserting the same pointer into two Anys would free the
// record twice.
void
operator<<= (::CORBA::Any &_tao_any, Tovufm::StatItemNode *_tao_elem)
{
  TAO::Any_Dual_Impl_T<Tovufm::StatItemNode>::insert (
    _tao_any, Tovufm::StatItemNode::_tao_any_destructor, Tovufm::_tc_StatItemNode, _tao_elem);
}

::CORBA::Boolean
operator>>= (const ::CORBA::Any &_tao_any, Tovufm::StatItemNode *&_tao_elem)
{
  // The cast steers the call to the const overload and so stops this operator from calling itself.
  return _tao_any >>= const_cast<const Tovufm::StatItemNode *&> (_tao_elem);
}

::CORBA::Boolean
operator>>= (const ::CORBA::Any &_tao_any, const Tovufm::StatItemNode *&_tao_elem)
{
  // Compares type codes before giving out a pointer, so a stored ItemResult yields false here.
  return TAO::Any_Dual_Impl_T<Tovufm::StatItemNode>::extract (
    _tao_any, Tovufm::StatItemNode::_tao_any_destructor, Tovufm::_tc_StatItemNode, _tao_elem);
}

// --------------------------------------------------------------------------
// ItemResult

void
operator<<= (::CORBA::Any &_tao_any, const Tovufm::ItemResult &_tao_elem)
{
  if (Tovufm::details::is_null_address (&_tao_elem))
    {
      _tao_any <<= static_cast<Tovufm::ItemResult *> (nullptr);
      // The null case ends here, without reaching insert_copy.
      return;
    }
  TAO::Any_Dual_Impl_T<Tovufm::ItemResult>::insert_copy (
    _tao_any, Tovufm::ItemResult::_tao_any_destructor, Tovufm::_tc_ItemResult, _tao_elem);
}

void
operator<<= (::CORBA::Any &_tao_any, Tovufm::ItemResult *_tao_elem)
{
  // This destructor function runs when the Any drops the value, so it has to match the type of the
  // pointer.
  TAO::Any_Dual_Impl_T<Tovufm::ItemResult>::insert (
    _tao_any, Tovufm::ItemResult::_tao_any_destructor, Tovufm::_tc_ItemResult, _tao_elem);
}

::CORBA::Boolean
operator>>= (const ::CORBA::Any &_tao_any, Tovufm::ItemResult *&_tao_elem)
{
  return _tao_any >>= const_cast<const Tovufm::ItemResult *&> (_tao_elem);
}

::CORBA::Boolean
operator>>= (const ::CORBA::Any &_tao_any, const Tovufm::ItemResult *&_tao_elem)
{
  // Dereference the pointer only after a true result, and do not delete it.
  return TAO::Any_Dual_Impl_T<Tovufm::ItemResult>::extract (
    _tao_any, Tovufm::ItemResult::_tao_any_destructor, Tovufm::_tc_ItemResult, _tao_elem);
}
