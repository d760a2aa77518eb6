// Out-of-line members and CDR operators of the types declared in SortItemsAndFieldMaps.h.
// Records are written and read field by field, stopping at the first failure;
// sequences go whole through the generic sequence marshalling.
#include "types/SortItemsAndFieldMaps.h"
#include "tao/Unbounded_Sequence_CDR_T.h"

// Emits the code of three sequence base classes and adds the ownership and wire code built on
// them. A list of field maps is written by descent: the FMIDMapsSeq operator marshals each
// FMIDMAPs, which writes its name and then its FieldIDValueSeq, whose elements are FieldIDValue
// pairs; reading follows the same path. The sequence classes hold no data of their own and leave
// storage and copying to their base. The instantiations pair with the extern template declarations
// in the header, which stop including code from instantiating the bases itself, so removing one
// can leave unresolved symbols.
template class ::TAO::unbounded_value_sequence< ::Tovufm::ITFieldSortItem>;
template class ::TAO::unbounded_value_sequence< ::Tovufm::FieldIDValue>;
template class ::TAO::unbounded_value_sequence< ::Tovufm::FMIDMAPs>;

// --------------------------------------------------------------------------
// ITFieldSortItem

void
Tovufm::ITFieldSortItem::_tao_any_destructor (void *_tao_void_pointer)
{
  // Neither Long needs releasing, but the cast is still required, because deleting through a void
  // * is undefined behaviour.
  ITFieldSortItem *_tao_tmp_pointer = static_cast<ITFieldSortItem *> (_tao_void_pointer);
  delete _tao_tmp_pointer;
}

::CORBA::Boolean
operator<< (TAO_OutputCDR &strm, const Tovufm::ITFieldSortItem &_tao_aggregate)
{
  // Two 4-byte Longs with no padding between them: field 3 with order 1 goes out as 3, then 1, in
  // 8 bytes.
  return
    (strm << _tao_aggregate.field) &&
    (strm << _tao_aggregate.order);
}

::CORBA::Boolean
operator>> (TAO_InputCDR &strm, Tovufm::ITFieldSortItem &_tao_aggregate)
{
  return
    (strm >> _tao_aggregate.field) &&
    (strm >> _tao_aggregate.order);
}

// --------------------------------------------------------------------------
// ITFieldSortItemSeq

Tovufm::ITFieldSortItemSeq::ITFieldSortItemSeq (::CORBA::ULong max)
  : ::TAO::unbounded_value_sequence< ::Tovufm::ITFieldSortItem> (max)
{
}

// With release true the sequence frees the buffer itself, so the buffer must come from allocbuf;
// with false it stays the caller's. length may not exceed max.
Tovufm::ITFieldSortItemSeq::ITFieldSortItemSeq (
    ::CORBA::ULong max, ::CORBA::ULong length, ::Tovufm::ITFieldSortItem *buffer,
    ::CORBA::Boolean release)
  : ::TAO::unbounded_value_sequence< ::Tovufm::ITFieldSortItem> (max, length, buffer, release)
{
}

// The base copies the elements into a buffer of its own, so the copy does not depend on the source
// or on who owned the source's buffer.
Tovufm::ITFieldSortItemSeq::ITFieldSortItemSeq (const ITFieldSortItemSeq &seq)
  : ::TAO::unbounded_value_sequence< ::Tovufm::ITFieldSortItem> (seq)
{
}

// The base destructor frees the buffer, and only if the sequence owns it.
Tovufm::ITFieldSortItemSeq::~ITFieldSortItemSeq ()
{
}

void
Tovufm::ITFieldSortItemSeq::_tao_any_destructor (void *_tao_void_pointer)
{
  ITFieldSortItemSeq *_tao_tmp_pointer = static_cast<ITFieldSortItemSeq *> (_tao_void_pointer);
  delete _tao_tmp_pointer;
}

::CORBA::Boolean
operator<< (TAO_OutputCDR &strm, const Tovufm::ITFieldSortItemSeq &_tao_sequence)
{
  // Writes the element count as a ULong, then each item through its own operator<<. Two items give
  // 4 + 2 * 8 = 20 bytes; an empty list is just a zero count.
  return TAO::marshal_sequence (strm, _tao_sequence);
}

::CORBA::Boolean
operator>> (TAO_InputCDR &strm, Tovufm::ITFieldSortItemSeq &_tao_sequence)
{
  return TAO::demarshal_sequence (strm, _tao_sequence);
}

// --------------------------------------------------------------------------
// MOInfo

void
Tovufm::MOInfo::_tao_any_destructor (void *_tao_void_pointer)
{
  MOInfo *_tao_tmp_pointer = static_cast<MOInfo *> (_tao_void_pointer);
  delete _tao_tmp_pointer;
}

::CORBA::Boolean
operator<< (TAO_OutputCDR &strm, const Tovufm::MOInfo &_tao_aggregate)
{
  // The struct adds no framing, so the bytes equal those of a bare string: "NE1" is sent as length
  // 4, which counts the terminating null, then four bytes.
  return (strm << _tao_aggregate.szMOName.in ());
}

::CORBA::Boolean
operator>> (TAO_InputCDR &strm, Tovufm::MOInfo &_tao_aggregate)
{
  // out() drops the old name before the read, so the previous value is gone even if the read
  // fails.
  return (strm >> _tao_aggregate.szMOName.out ());
}

// --------------------------------------------------------------------------
// FieldIDValue

void
Tovufm::FieldIDValue::_tao_any_destructor (void *_tao_void_pointer)
{
  FieldIDValue *_tao_tmp_pointer = static_cast<FieldIDValue *> (_tao_void_pointer);
  delete _tao_tmp_pointer;
}

::CORBA::Boolean
operator<< (TAO_OutputCDR &strm, const Tovufm::FieldIDValue &_tao_aggregate)
{
  // The pair 7 and "ab" takes 4 bytes for the number, 4 for the length 3 and 3 for the text, 11 in
  // all. In a list, one padding byte follows so that the next fieldID starts on a multiple of 4.
  return
    (strm << _tao_aggregate.fieldID) &&
    (strm << _tao_aggregate.fieldValue.in ());
}

::CORBA::Boolean
operator>> (TAO_InputCDR &strm, Tovufm::FieldIDValue &_tao_aggregate)
{
  return
    (strm >> _tao_aggregate.fieldID) &&
    (strm >> _tao_aggregate.fieldValue.out ());
}

// --------------------------------------------------------------------------
// FieldIDValueSeq

Tovufm::FieldIDValueSeq::FieldIDValueSeq (::CORBA::ULong max)
  : ::TAO::unbounded_value_sequence< ::Tovufm::FieldIDValue> (max)
{
}

// An owned buffer is released as an array of FieldIDValue, which also frees the string in each
// element.
Tovufm::FieldIDValueSeq::FieldIDValueSeq (
    ::CORBA::ULong max, ::CORBA::ULong length, ::Tovufm::FieldIDValue *buffer,
    ::CORBA::Boolean release)
  : ::TAO::unbounded_value_sequence< ::Tovufm::FieldIDValue> (max, length, buffer, release)
{
}

// Each fieldValue is duplicated along with its element, so the two lists share no strings.
Tovufm::FieldIDValueSeq::FieldIDValueSeq (const FieldIDValueSeq &seq)
  : ::TAO::unbounded_value_sequence< ::Tovufm::FieldIDValue> (seq)
{
}

Tovufm::FieldIDValueSeq::~FieldIDValueSeq ()
{
}

void
Tovufm::FieldIDValueSeq::_tao_any_destructor (void *_tao_void_pointer)
{
  FieldIDValueSeq *_tao_tmp_pointer = static_cast<FieldIDValueSeq *> (_tao_void_pointer);
  delete _tao_tmp_pointer;
}

::CORBA::Boolean
operator<< (TAO_OutputCDR &strm, const Tovufm::FieldIDValueSeq &_tao_sequence)
{
  // Elements differ in length because of their strings, so the size on the wire is not the count
  // times a fixed size.
  return TAO::marshal_sequence (strm, _tao_sequence);
}

::CORBA::Boolean
operator>> (TAO_InputCDR &strm, Tovufm::FieldIDValueSeq &_tao_sequence)
{
  return TAO::demarshal_sequence (strm, _tao_sequence);
}

// --------------------------------------------------------------------------
// FMIDMAPs

void
Tovufm::FMIDMAPs::_tao_any_destructor (void *_tao_void_pointer)
{
  // Deleting the map also destroys idValueSeq and, where that list owns its buffer, the pairs in
  // it.
  FMIDMAPs *_tao_tmp_pointer = static_cast<FMIDMAPs *> (_tao_void_pointer);
  delete _tao_tmp_pointer;
}

::CORBA::Boolean
operator<< (TAO_OutputCDR &strm, const Tovufm::FMIDMAPs &_tao_aggregate)
{
  // The name "abc" with the single pair 7 and "ab" takes 8 bytes for the name, 4 for the count and
  // 11 for the pair, 23 in all. A map without pairs still writes its zero count.
  return
    (strm << _tao_aggregate.fieldName.in ()) &&
    (strm << _tao_aggregate.idValueSeq);
}

::CORBA::Boolean
operator>> (TAO_InputCDR &strm, Tovufm::FMIDMAPs &_tao_aggregate)
{
  // The list can only be found once the name has been read, since the name's length decides where
  // the count starts.
  return
    (strm >> _tao_aggregate.fieldName.out ()) &&
    (strm >> _tao_aggregate.idValueSeq);
}

// --------------------------------------------------------------------------
// FMIDMapsSeq

Tovufm::FMIDMapsSeq::FMIDMapsSeq (::CORBA::ULong max)
  : ::TAO::unbounded_value_sequence< ::Tovufm::FMIDMAPs> (max)
{
}

Tovufm::FMIDMapsSeq::FMIDMapsSeq (
    ::CORBA::ULong max, ::CORBA::ULong length, ::Tovufm::FMIDMAPs *buffer,
    ::CORBA::Boolean release)
  : ::TAO::unbounded_value_sequence< ::Tovufm::FMIDMAPs> (max, length, buffer, release)
{
}

// The copy is deep at each level: maps, their names, their pair lists and the strings in those.
Tovufm::FMIDMapsSeq::FMIDMapsSeq (const FMIDMapsSeq &seq)
  : ::TAO::unbounded_value_sequence< ::Tovufm::FMIDMAPs> (seq)
{
}

Tovufm::FMIDMapsSeq::~FMIDMapsSeq ()
{
}

void
Tovufm::FMIDMapsSeq::_tao_any_destructor (void *_tao_void_pointer)
{
  FMIDMapsSeq *_tao_tmp_pointer = static_cast<FMIDMapsSeq *> (_tao_void_pointer);
  delete _tao_tmp_pointer;
}

::CORBA::Boolean
operator<< (TAO_OutputCDR &strm, const Tovufm::FMIDMapsSeq &_tao_sequence)
{
  return TAO::marshal_sequence (strm, _tao_sequence);
}

::CORBA::Boolean
operator>> (TAO_InputCDR &strm, Tovufm::FMIDMapsSeq &_tao_sequence)
{
  // Reads the count, then each map with the FMIDMAPs operator, so a failure in a nested pair makes
  // the whole read return false.
  return TAO::demarshal_sequence (strm, _tao_sequence);
}
