// Out-of-line members and CDR operators of the types declared in StatisticsNodes.h.
// The Any of a node is written as its type code and value and read back encoded; its
// value is decoded when it is first extracted.
#include "types/StatisticsNodes.h"

// --------------------------------------------------------------------------
// StatItemNode

void
Tovufm::StatItemNode::_tao_any_destructor (void *_tao_void_pointer)
{
  StatItemNode *_tao_tmp_pointer = static_cast<StatItemNode *> (_tao_void_pointer);
  delete _tao_tmp_pointer;
}

::CORBA::Boolean
operator<< (TAO_OutputCDR &strm, const Tovufm::StatItemNode &_tao_aggregate)
{
  return
    (strm << ::ACE_OutputCDR::from_char (_tao_aggregate.type)) &&
    (strm << _tao_aggregate.statItem);
}

::CORBA::Boolean
operator>> (TAO_InputCDR &strm, Tovufm::StatItemNode &_tao_aggregate)
{
  return
    (strm >> ::ACE_InputCDR::to_char (_tao_aggregate.type)) &&
    (strm >> _tao_aggregate.statItem);
}

// --------------------------------------------------------------------------
// ItemResult

void
Tovufm::ItemResult::_tao_any_destructor (void *_tao_void_pointer)
{
  ItemResult *_tao_tmp_pointer = static_cast<ItemResult *> (_tao_void_pointer);
  delete _tao_tmp_pointer;
}

::CORBA::Boolean
operator<< (TAO_OutputCDR &strm, const Tovufm::ItemResult &_tao_aggregate)
{
  return
    (strm << _tao_aggregate.Item1s) &&
    (strm << _tao_aggregate.Item2s) &&
    (strm << _tao_aggregate.Item3s) &&
    (strm << _tao_aggregate.Item4s);
}

::CORBA::Boolean
operator>> (TAO_InputCDR &strm, Tovufm::ItemResult &_tao_aggregate)
{
  return
    (strm >> _tao_aggregate.Item1s) &&
    (strm >> _tao_aggregate.Item2s) &&
    (strm >> _tao_aggregate.Item3s) &&
    (strm >> _tao_aggregate.Item4s);
}
