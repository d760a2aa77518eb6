// Out-of-line members and CDR operators of the types declared in IdentityRecords.h.
// Records are written and read field by field, stopping at the first failure;
// sequences go whole through the generic sequence marshalling.
#include "types/IdentityRecords.h"
#include "tao/Unbounded_Sequence_CDR_T.h"

// Defines how the identity records and their lists are destroyed, copied and moved through CDR
// streams. Writing a list sends its count and then applies the element's own operator to each
// entry; reading reverses this, so each pair of operators must agree on field order. The records'
// string managers and the sequence bases own the memory, which leaves most members here as thin
// forwards. These four instantiations supply the code that the header's extern template
// declarations promise, and without them users of the lists would fail to link.
template class ::TAO::unbounded_value_sequence< ::Tovufm::NBFMNameValue>;
template class ::TAO::unbounded_value_sequence< ::Tovufm::NeInfo>;
template class ::TAO::unbounded_value_sequence< ::Tovufm::AlmInfo>;
template class ::TAO::unbounded_value_sequence< ::Tovufm::FdnQry>;

// --------------------------------------------------------------------------
// NBFMNameValue

void
Tovufm::NBFMNameValue::_tao_any_destructor (void *_tao_void_pointer)
{
  // The cast restores the type before deletion; deleting a void pointer would not run the
  // destructor and would leak both strings. The pointer must come from new and really be an
  // NBFMNameValue, as nothing here can check it.
  NBFMNameValue *_tao_tmp_pointer = static_cast<NBFMNameValue *> (_tao_void_pointer);
  delete _tao_tmp_pointer;
}

::CORBA::Boolean
operator<< (TAO_OutputCDR &strm, const Tovufm::NBFMNameValue &_tao_aggregate)
{
  // The in () calls lend the text without giving it up. A CDR string is a length that counts the
  // closing zero, then the bytes: "id" and "7" take 4+3 bytes, one byte of padding, then 4+2, 14
  // in all from an aligned start.
  return
    (strm << _tao_aggregate.name.in ()) &&
    (strm << _tao_aggregate.value.in ());
}

::CORBA::Boolean
operator>> (TAO_InputCDR &strm, Tovufm::NBFMNameValue &_tao_aggregate)
{
  // Calling out () frees the held string and exposes the empty pointer, so the stream can store a
  // newly allocated one. The old text is therefore gone even if the read then fails.
  return
    (strm >> _tao_aggregate.name.out ()) &&
    (strm >> _tao_aggregate.value.out ());
}

// --------------------------------------------------------------------------
// NBFMNameValueSeq

Tovufm::NBFMNameValueSeq::NBFMNameValueSeq (::CORBA::ULong max)
  : ::TAO::unbounded_value_sequence< ::Tovufm::NBFMNameValue> (max)
{
}

// Passes the buffer on uncopied; release decides whether the base frees it later.
Tovufm::NBFMNameValueSeq::NBFMNameValueSeq (
    ::CORBA::ULong max, ::CORBA::ULong length, ::Tovufm::NBFMNameValue *buffer,
    ::CORBA::Boolean release)
  : ::TAO::unbounded_value_sequence< ::Tovufm::NBFMNameValue> (max, length, buffer, release)
{
}

// The base makes the deep copy. It is named explicitly because a derived copy constructor that
// omits it would default-construct the base and yield an empty list.
Tovufm::NBFMNameValueSeq::NBFMNameValueSeq (const NBFMNameValueSeq &seq)
  : ::TAO::unbounded_value_sequence< ::Tovufm::NBFMNameValue> (seq)
{
}

// The body is empty because the base destructor frees the buffer, provided the list owns it.
Tovufm::NBFMNameValueSeq::~NBFMNameValueSeq ()
{
}

void
Tovufm::NBFMNameValueSeq::_tao_any_destructor (void *_tao_void_pointer)
{
  // Deleting the list through its own type also destroys the elements it owns.
  NBFMNameValueSeq *_tao_tmp_pointer = static_cast<NBFMNameValueSeq *> (_tao_void_pointer);
  delete _tao_tmp_pointer;
}

::CORBA::Boolean
operator<< (TAO_OutputCDR &strm, const Tovufm::NBFMNameValueSeq &_tao_sequence)
{
  // An empty list is still written, as a count of 0 with no elements after it.
  return TAO::marshal_sequence (strm, _tao_sequence);
}

::CORBA::Boolean
operator>> (TAO_InputCDR &strm, Tovufm::NBFMNameValueSeq &_tao_sequence)
{
  // Elements are read into a temporary list that is swapped in on success, so a failed read leaves
  // the previous contents in place.
  return TAO::demarshal_sequence (strm, _tao_sequence);
}

// --------------------------------------------------------------------------
// NeInfo

void
Tovufm::NeInfo::_tao_any_destructor (void *_tao_void_pointer)
{
  NeInfo *_tao_tmp_pointer = static_cast<NeInfo *> (_tao_void_pointer);
  delete _tao_tmp_pointer;
}

::CORBA::Boolean
operator<< (TAO_OutputCDR &strm, const Tovufm::NeInfo &_tao_aggregate)
{
  // The number goes first and the name second. For NEFdn "NE=5" that is 4 bytes, a length of 5,
  // then 5 bytes: 13 in total, and a following Long is padded to start at 16.
  return
    (strm << _tao_aggregate.NEType) &&
    (strm << _tao_aggregate.NEFdn.in ());
}

::CORBA::Boolean
operator>> (TAO_InputCDR &strm, Tovufm::NeInfo &_tao_aggregate)
{
  // If the name cannot be read, NEType has already been overwritten, so discard the record on a
  // false result.
  return
    (strm >> _tao_aggregate.NEType) &&
    (strm >> _tao_aggregate.NEFdn.out ());
}

// --------------------------------------------------------------------------
// NeInfoSeq

Tovufm::NeInfoSeq::NeInfoSeq (::CORBA::ULong max)
  : ::TAO::unbounded_value_sequence< ::Tovufm::NeInfo> (max)
{
}

// Here max is the buffer's capacity and length the number of elements already filled in.
Tovufm::NeInfoSeq::NeInfoSeq (
    ::CORBA::ULong max, ::CORBA::ULong length, ::Tovufm::NeInfo *buffer,
    ::CORBA::Boolean release)
  : ::TAO::unbounded_value_sequence< ::Tovufm::NeInfo> (max, length, buffer, release)
{
}

Tovufm::NeInfoSeq::NeInfoSeq (const NeInfoSeq &seq)
  : ::TAO::unbounded_value_sequence< ::Tovufm::NeInfo> (seq)
{
}

Tovufm::NeInfoSeq::~NeInfoSeq ()
{
}

void
Tovufm::NeInfoSeq::_tao_any_destructor (void *_tao_void_pointer)
{
  NeInfoSeq *_tao_tmp_pointer = static_cast<NeInfoSeq *> (_tao_void_pointer);
  delete _tao_tmp_pointer;
}

::CORBA::Boolean
operator<< (TAO_OutputCDR &strm, const Tovufm::NeInfoSeq &_tao_sequence)
{
  // Reaches the NeInfo operator above for each element, so a change to that layout changes the
  // list's layout too.
  return TAO::marshal_sequence (strm, _tao_sequence);
}

::CORBA::Boolean
operator>> (TAO_InputCDR &strm, Tovufm::NeInfoSeq &_tao_sequence)
{
  return TAO::demarshal_sequence (strm, _tao_sequence);
}

// --------------------------------------------------------------------------
// OpInfo

void
Tovufm::OpInfo::_tao_any_destructor (void *_tao_void_pointer)
{
  OpInfo *_tao_tmp_pointer = static_cast<OpInfo *> (_tao_void_pointer);
  delete _tao_tmp_pointer;
}

::CORBA::Boolean
operator<< (TAO_OutputCDR &strm, const Tovufm::OpInfo &_tao_aggregate)
{
  // These six fields form one fixed order shared with the reader. A new field has to be added at
  // the same place in both operators, and both ends of a connection must change together.
  return
    (strm << _tao_aggregate.Wsid) &&
    (strm << _tao_aggregate.Domain.in ()) &&
    (strm << _tao_aggregate.Username.in ()) &&
    (strm << _tao_aggregate.Userid) &&
    (strm << _tao_aggregate.Terminal.in ()) &&
    (strm << _tao_aggregate.Token);
}

::CORBA::Boolean
operator>> (TAO_InputCDR &strm, Tovufm::OpInfo &_tao_aggregate)
{
  // The chain stops at the first failure: if Userid cannot be read, Wsid, Domain and Username are
  // already new while Terminal and Token keep their old values. A partly read operator must not be
  // used.
  return
    (strm >> _tao_aggregate.Wsid) &&
    (strm >> _tao_aggregate.Domain.out ()) &&
    (strm >> _tao_aggregate.Username.out ()) &&
    (strm >> _tao_aggregate.Userid) &&
    (strm >> _tao_aggregate.Terminal.out ()) &&
    (strm >> _tao_aggregate.Token);
}

// --------------------------------------------------------------------------
// AlmInfo

void
Tovufm::AlmInfo::_tao_any_destructor (void *_tao_void_pointer)
{
  AlmInfo *_tao_tmp_pointer = static_cast<AlmInfo *> (_tao_void_pointer);
  delete _tao_tmp_pointer;
}

::CORBA::Boolean
operator<< (TAO_OutputCDR &strm, const Tovufm::AlmInfo &_tao_aggregate)
{
  // Two Longs, 8 bytes from an aligned start. No in () is needed because plain numbers are written
  // by value.
  return
    (strm << _tao_aggregate.NEType) &&
    (strm << _tao_aggregate.AlmID);
}

::CORBA::Boolean
operator>> (TAO_InputCDR &strm, Tovufm::AlmInfo &_tao_aggregate)
{
  // Both fields have the same type, so a swapped order would still read successfully and silently
  // exchange element type and alarm number.
  return
    (strm >> _tao_aggregate.NEType) &&
    (strm >> _tao_aggregate.AlmID);
}

// --------------------------------------------------------------------------
// AlmInfoSeq

Tovufm::AlmInfoSeq::AlmInfoSeq (::CORBA::ULong max)
  : ::TAO::unbounded_value_sequence< ::Tovufm::AlmInfo> (max)
{
}

Tovufm::AlmInfoSeq::AlmInfoSeq (
    ::CORBA::ULong max, ::CORBA::ULong length, ::Tovufm::AlmInfo *buffer,
    ::CORBA::Boolean release)
  : ::TAO::unbounded_value_sequence< ::Tovufm::AlmInfo> (max, length, buffer, release)
{
}

// AlmInfo elements hold no pointers, but the copy still needs its own buffer so that the two lists
// can change and be freed separately.
Tovufm::AlmInfoSeq::AlmInfoSeq (const AlmInfoSeq &seq)
  : ::TAO::unbounded_value_sequence< ::Tovufm::AlmInfo> (seq)
{
}

Tovufm::AlmInfoSeq::~AlmInfoSeq ()
{
}

void
Tovufm::AlmInfoSeq::_tao_any_destructor (void *_tao_void_pointer)
{
  AlmInfoSeq *_tao_tmp_pointer = static_cast<AlmInfoSeq *> (_tao_void_pointer);
  delete _tao_tmp_pointer;
}

::CORBA::Boolean
operator<< (TAO_OutputCDR &strm, const Tovufm::AlmInfoSeq &_tao_sequence)
{
  return TAO::marshal_sequence (strm, _tao_sequence);
}

::CORBA::Boolean
operator>> (TAO_InputCDR &strm, Tovufm::AlmInfoSeq &_tao_sequence)
{
  // The count comes from the stream and sets how many AlmInfo entries are read; running out of
  // data midway makes the whole read fail.
  return TAO::demarshal_sequence (strm, _tao_sequence);
}

// --------------------------------------------------------------------------
// FdnQry

void
Tovufm::FdnQry::_tao_any_destructor (void *_tao_void_pointer)
{
  FdnQry *_tao_tmp_pointer = static_cast<FdnQry *> (_tao_void_pointer);
  delete _tao_tmp_pointer;
}

::CORBA::Boolean
operator<< (TAO_OutputCDR &strm, const Tovufm::FdnQry &_tao_aggregate)
{
  // AlmId goes through the LGSeq operator, so the record nests a complete list after its name, and
  // a FdnQrySeq becomes a list of lists.
  return
    (strm << _tao_aggregate.FDN.in ()) &&
    (strm << _tao_aggregate.AlmId);
}

::CORBA::Boolean
operator>> (TAO_InputCDR &strm, Tovufm::FdnQry &_tao_aggregate)
{
  // The name must be consumed first, because its length determines where the nested list begins.
  return
    (strm >> _tao_aggregate.FDN.out ()) &&
    (strm >> _tao_aggregate.AlmId);
}

// --------------------------------------------------------------------------
// FdnQrySeq

Tovufm::FdnQrySeq::FdnQrySeq (::CORBA::ULong max)
  : ::TAO::unbounded_value_sequence< ::Tovufm::FdnQry> (max)
{
}

Tovufm::FdnQrySeq::FdnQrySeq (
    ::CORBA::ULong max, ::CORBA::ULong length, ::Tovufm::FdnQry *buffer,
    ::CORBA::Boolean release)
  : ::TAO::unbounded_value_sequence< ::Tovufm::FdnQry> (max, length, buffer, release)
{
}

Tovufm::FdnQrySeq::FdnQrySeq (const FdnQrySeq &seq)
  : ::TAO::unbounded_value_sequence< ::Tovufm::FdnQry> (seq)
{
}

Tovufm::FdnQrySeq::~FdnQrySeq ()
{
}

void
Tovufm::FdnQrySeq::_tao_any_destructor (void *_tao_void_pointer)
{
  // Frees three levels: the list, its queries, and each query's name and alarm numbers.
  FdnQrySeq *_tao_tmp_pointer = static_cast<FdnQrySeq *> (_tao_void_pointer);
  delete _tao_tmp_pointer;
}

::CORBA::Boolean
operator<< (TAO_OutputCDR &strm, const Tovufm::FdnQrySeq &_tao_sequence)
{
  return TAO::marshal_sequence (strm, _tao_sequence);
}

::CORBA::Boolean
operator>> (TAO_InputCDR &strm, Tovufm::FdnQrySeq &_tao_sequence)
{
  return TAO::demarshal_sequence (strm, _tao_sequence);
}

// --------------------------------------------------------------------------
// BufferInfo

void
Tovufm::BufferInfo::_tao_any_destructor (void *_tao_void_pointer)
{
  BufferInfo *_tao_tmp_pointer = static_cast<BufferInfo *> (_tao_void_pointer);
  delete _tao_tmp_pointer;
}

::CORBA::Boolean
operator<< (TAO_OutputCDR &strm, const Tovufm::BufferInfo &_tao_aggregate)
{
  // MaxCount precedes Start on the wire. A window of 50 entries from 100 goes out as 50, then 100.
  return
    (strm << _tao_aggregate.MaxCount) &&
    (strm << _tao_aggregate.Start);
}

::CORBA::Boolean
operator>> (TAO_InputCDR &strm, Tovufm::BufferInfo &_tao_aggregate)
{
  // No range check is made here: negative or oversized values arrive as sent, so whoever uses the
  // window has to validate them.
  return
    (strm >> _tao_aggregate.MaxCount) &&
    (strm >> _tao_aggregate.Start);
}
