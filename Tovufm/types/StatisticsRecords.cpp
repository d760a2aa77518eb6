// Out-of-line members and CDR operators of the types declared in StatisticsRecords.h.
// Records are written and read field by field, stopping at the first failure.
#include "types/StatisticsRecords.h"

// --------------------------------------------------------------------------
// NBStatFilter

void
Tovufm::NBStatFilter::_tao_any_destructor (void *_tao_void_pointer)
{
  // The cast has to name the type that was allocated; with it, delete destroys each member of the
  // filter. A null pointer is harmless, as delete ignores it.
  NBStatFilter *_tao_tmp_pointer = static_cast<NBStatFilter *> (_tao_void_pointer);
  delete _tao_tmp_pointer;
}

::CORBA::Boolean
operator<< (TAO_OutputCDR &strm, const Tovufm::NBStatFilter &_tao_aggregate)
{
  // Fifteen fields go out in this fixed order. The time fields come first and Categorys follows
  // AlarmIDs, whereas QueryCond starts with Category, so the two cannot be decoded as each other
  // in spite of their similar fields.
  return
    (strm << _tao_aggregate.lTimeType) &&
    (strm << _tao_aggregate.StartDate) &&
    (strm << _tao_aggregate.StartTime) &&
    (strm << _tao_aggregate.EndDate) &&
    (strm << _tao_aggregate.EndTime) &&
    (strm << _tao_aggregate.NEFDNs) &&
    (strm << _tao_aggregate.FDNs) &&
    (strm << _tao_aggregate.NETypes) &&
    (strm << _tao_aggregate.AlarmIDs) &&
    (strm << _tao_aggregate.Categorys) &&
    (strm << _tao_aggregate.AlarmTypes) &&
    (strm << _tao_aggregate.AlarmLevels) &&
    (strm << _tao_aggregate.Status) &&
    (strm << _tao_aggregate.LinkFDNs) &&
    (strm << _tao_aggregate.LinkTypes);
}

::CORBA::Boolean
operator>> (TAO_InputCDR &strm, Tovufm::NBStatFilter &_tao_aggregate)
{
  // Must mirror the write order exactly, since a swap of two fields of the same type would still
  // decode and return true with the values exchanged. If LinkTypes fails, the fourteen fields
  // before it already hold new data.
  return
    (strm >> _tao_aggregate.lTimeType) &&
    (strm >> _tao_aggregate.StartDate) &&
    (strm >> _tao_aggregate.StartTime) &&
    (strm >> _tao_aggregate.EndDate) &&
    (strm >> _tao_aggregate.EndTime) &&
    (strm >> _tao_aggregate.NEFDNs) &&
    (strm >> _tao_aggregate.FDNs) &&
    (strm >> _tao_aggregate.NETypes) &&
    (strm >> _tao_aggregate.AlarmIDs) &&
    (strm >> _tao_aggregate.Categorys) &&
    (strm >> _tao_aggregate.AlarmTypes) &&
    (strm >> _tao_aggregate.AlarmLevels) &&
    (strm >> _tao_aggregate.Status) &&
    (strm >> _tao_aggregate.LinkFDNs) &&
    (strm >> _tao_aggregate.LinkTypes);
}

// --------------------------------------------------------------------------
// StatItem

void
Tovufm::StatItem::_tao_any_destructor (void *_tao_void_pointer)
{
  StatItem *_tao_tmp_pointer = static_cast<StatItem *> (_tao_void_pointer);
  delete _tao_tmp_pointer;
}

::CORBA::Boolean
operator<< (TAO_OutputCDR &strm, const Tovufm::StatItem &_tao_aggregate)
{
  // The from_char wrapper picks the character encoding explicitly, because char, octet and Boolean
  // may not be distinct enough for overloading. Each field is one byte and needs no alignment, so
  // an item takes twelve consecutive bytes, whatever position in the stream it starts at.
  return
    (strm << ::ACE_OutputCDR::from_char (_tao_aggregate.NEFDN)) &&
    (strm << ::ACE_OutputCDR::from_char (_tao_aggregate.FDN)) &&
    (strm << ::ACE_OutputCDR::from_char (_tao_aggregate.NEType)) &&
    (strm << ::ACE_OutputCDR::from_char (_tao_aggregate.AlarmName)) &&
    (strm << ::ACE_OutputCDR::from_char (_tao_aggregate.AlarmLevel)) &&
    (strm << ::ACE_OutputCDR::from_char (_tao_aggregate.AlarmType)) &&
    (strm << ::ACE_OutputCDR::from_char (_tao_aggregate.Category)) &&
    (strm << ::ACE_OutputCDR::from_char (_tao_aggregate.Status)) &&
    (strm << ::ACE_OutputCDR::from_char (_tao_aggregate.Day)) &&
    (strm << ::ACE_OutputCDR::from_char (_tao_aggregate.Hour)) &&
    (strm << ::ACE_OutputCDR::from_char (_tao_aggregate.LinkFDN)) &&
    (strm << ::ACE_OutputCDR::from_char (_tao_aggregate.LinkType));
}

::CORBA::Boolean
operator>> (TAO_InputCDR &strm, Tovufm::StatItem &_tao_aggregate)
{
  // to_char wraps a reference to the member, so the byte lands directly in the struct. If only ten
  // bytes are left, NEFDN to Hour are filled, the read of LinkFDN fails, and LinkFDN and LinkType
  // receive nothing from the stream.
  return
    (strm >> ::ACE_InputCDR::to_char (_tao_aggregate.NEFDN)) &&
    (strm >> ::ACE_InputCDR::to_char (_tao_aggregate.FDN)) &&
    (strm >> ::ACE_InputCDR::to_char (_tao_aggregate.NEType)) &&
    (strm >> ::ACE_InputCDR::to_char (_tao_aggregate.AlarmName)) &&
    (strm >> ::ACE_InputCDR::to_char (_tao_aggregate.AlarmLevel)) &&
    (strm >> ::ACE_InputCDR::to_char (_tao_aggregate.AlarmType)) &&
    (strm >> ::ACE_InputCDR::to_char (_tao_aggregate.Category)) &&
    (strm >> ::ACE_InputCDR::to_char (_tao_aggregate.Status)) &&
    (strm >> ::ACE_InputCDR::to_char (_tao_aggregate.Day)) &&
    (strm >> ::ACE_InputCDR::to_char (_tao_aggregate.Hour)) &&
    (strm >> ::ACE_InputCDR::to_char (_tao_aggregate.LinkFDN)) &&
    (strm >> ::ACE_InputCDR::to_char (_tao_aggregate.LinkType));
}

// --------------------------------------------------------------------------
// NBStatResult

void
Tovufm::NBStatResult::_tao_any_destructor (void *_tao_void_pointer)
{
  // Destroying the result destroys the four items and Data with it, so no pointer into them may be
  // used once the Any has called this.
  NBStatResult *_tao_tmp_pointer = static_cast<NBStatResult *> (_tao_void_pointer);
  delete _tao_tmp_pointer;
}

::CORBA::Boolean
operator<< (TAO_OutputCDR &strm, const Tovufm::NBStatResult &_tao_aggregate)
{
  // The items are separate members, not a counted list, so all four are written even when the
  // caller uses fewer, and nothing on the wire tells which ones matter.
  return
    (strm << _tao_aggregate.Item1s) &&
    (strm << _tao_aggregate.Item2s) &&
    (strm << _tao_aggregate.Item3s) &&
    (strm << _tao_aggregate.Item4s) &&
    (strm << _tao_aggregate.Data);
}

::CORBA::Boolean
operator>> (TAO_InputCDR &strm, Tovufm::NBStatResult &_tao_aggregate)
{
  // Data comes last and is reached only after all four items have been read. If it fails, the new
  // items stand beside a Data that was not fully read, so the caller must drop the whole result on
  // false.
  return
    (strm >> _tao_aggregate.Item1s) &&
    (strm >> _tao_aggregate.Item2s) &&
    (strm >> _tao_aggregate.Item3s) &&
    (strm >> _tao_aggregate.Item4s) &&
    (strm >> _tao_aggregate.Data);
}
