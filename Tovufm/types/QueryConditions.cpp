// Out-of-line members and CDR operators of the types declared in QueryConditions.h.
// Records are written and read field by field, stopping at the first failure.
#include "types/QueryConditions.h"

// --------------------------------------------------------------------------
// QueryCond

void
Tovufm::QueryCond::_tao_any_destructor (void *_tao_void_pointer)
{
  // CORBA::Any keeps one callback signature for every type, so the value arrives as void *.
  // Casting back first lets delete run the destructors of the sequences and the string; the
  // pointer must come from new QueryCond.
  QueryCond *_tao_tmp_pointer = static_cast<QueryCond *> (_tao_void_pointer);
  delete _tao_tmp_pointer;
}

::CORBA::Boolean
operator<< (TAO_OutputCDR &strm, const Tovufm::QueryCond &_tao_aggregate)
{
  // No names or tags go on the wire, so this order is the format and has to match operator>> and
  // the peer. Once aligned to 4, the five Longs after Category take 20 bytes.
  return
    (strm << _tao_aggregate.Category) &&
    (strm << _tao_aggregate.lTimeType) &&
    (strm << _tao_aggregate.StartDate) &&
    (strm << _tao_aggregate.StartTime) &&
    (strm << _tao_aggregate.EndDate) &&
    (strm << _tao_aggregate.EndTime) &&
    (strm << _tao_aggregate.Alms) &&
    (strm << _tao_aggregate.FDNs) &&
    (strm << _tao_aggregate.Domain.in ()) &&
    (strm << _tao_aggregate.AlarmTypes) &&
    (strm << _tao_aggregate.AlarmLevels) &&
    (strm << _tao_aggregate.Status) &&
    (strm << _tao_aggregate.lsNameValue);
}

::CORBA::Boolean
operator>> (TAO_InputCDR &strm, Tovufm::QueryCond &_tao_aggregate)
{
  // out() frees the string held so far and gives the read an empty slot, whose new string Domain
  // then owns. If Status fails, the eleven fields before it are already overwritten, so a false
  // result means the record must not be used.
  return
    (strm >> _tao_aggregate.Category) &&
    (strm >> _tao_aggregate.lTimeType) &&
    (strm >> _tao_aggregate.StartDate) &&
    (strm >> _tao_aggregate.StartTime) &&
    (strm >> _tao_aggregate.EndDate) &&
    (strm >> _tao_aggregate.EndTime) &&
    (strm >> _tao_aggregate.Alms) &&
    (strm >> _tao_aggregate.FDNs) &&
    (strm >> _tao_aggregate.Domain.out ()) &&
    (strm >> _tao_aggregate.AlarmTypes) &&
    (strm >> _tao_aggregate.AlarmLevels) &&
    (strm >> _tao_aggregate.Status) &&
    (strm >> _tao_aggregate.lsNameValue);
}

// --------------------------------------------------------------------------
// AlmEfdCond

void
Tovufm::AlmEfdCond::_tao_any_destructor (void *_tao_void_pointer)
{
  AlmEfdCond *_tao_tmp_pointer = static_cast<AlmEfdCond *> (_tao_void_pointer);
  delete _tao_tmp_pointer;
}

::CORBA::Boolean
operator<< (TAO_OutputCDR &strm, const Tovufm::AlmEfdCond &_tao_aggregate)
{
  // FDNs is an ASSeq here but an FdnQrySeq in QueryCond, so equal field names do not make the two
  // conditions interchangeable on the wire.
  return
    (strm << _tao_aggregate.Category) &&
    (strm << _tao_aggregate.NEType) &&
    (strm << _tao_aggregate.FDNs) &&
    (strm << _tao_aggregate.domain.in ()) &&
    (strm << _tao_aggregate.AlarmIDs) &&
    (strm << _tao_aggregate.AlarmTypes) &&
    (strm << _tao_aggregate.AlarmLevels);
}

::CORBA::Boolean
operator>> (TAO_InputCDR &strm, Tovufm::AlmEfdCond &_tao_aggregate)
{
  // The built-in && evaluates strictly left to right, which keeps the reads in wire order.
  return
    (strm >> _tao_aggregate.Category) &&
    (strm >> _tao_aggregate.NEType) &&
    (strm >> _tao_aggregate.FDNs) &&
    (strm >> _tao_aggregate.domain.out ()) &&
    (strm >> _tao_aggregate.AlarmIDs) &&
    (strm >> _tao_aggregate.AlarmTypes) &&
    (strm >> _tao_aggregate.AlarmLevels);
}
