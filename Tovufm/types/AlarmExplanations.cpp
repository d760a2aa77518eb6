// Out-of-line members and CDR operators of the types declared in AlarmExplanations.h.
// Records are written and read field by field, stopping at the first failure;
// sequences go whole through the generic sequence marshalling.
#include "types/AlarmExplanations.h"
#include "tao/Unbounded_Sequence_CDR_T.h"

// Carries alarm explanations and alarm knowledge between memory and CDR streams. Control nests: a
// list operator hands over to the generic sequence helper, which calls the record operator for
// each element, and the NBAlmExp operators in turn call the list operators for their reasons.
// These three lines emit the sequence base code that the extern template declarations in the
// header keep other translation units from instantiating. A new list type needs both halves, or
// its users can fail to link.
template class ::TAO::unbounded_value_sequence< ::Tovufm::NBReason>;
template class ::TAO::unbounded_value_sequence< ::Tovufm::NBAlmExp>;
template class ::TAO::unbounded_value_sequence< ::Tovufm::NBAlmKnowlg>;

// --------------------------------------------------------------------------
// NBReason

void
Tovufm::NBReason::_tao_any_destructor (void *_tao_void_pointer)
{
  // A CORBA Any releases its value through a plain function taking void *, so the real type has to
  // be restored first. Deleting the untyped pointer would not run the destructor and the four
  // strings would leak. The object must have been created with new as an NBReason; null does
  // nothing.
  NBReason *_tao_tmp_pointer = static_cast<NBReason *> (_tao_void_pointer);
  delete _tao_tmp_pointer;
}

::CORBA::Boolean
operator<< (TAO_OutputCDR &strm, const Tovufm::NBReason &_tao_aggregate)
{
  // CDR carries no field names or tags, so this order is the wire format and must match the reader
  // and the peer. With a start aligned to 4, ExpTimeStamp takes bytes 0-3, OperationType byte 4,
  // padding 5-7, ReasonId 8-11. An Exp of "abc" then puts its length 4, counting the terminating
  // zero, in bytes 12-15 and its characters in 16-19.
  return
    (strm << _tao_aggregate.ExpTimeStamp) &&
    (strm << ::ACE_OutputCDR::from_char (_tao_aggregate.OperationType)) &&
    (strm << _tao_aggregate.ReasonId) &&
    (strm << _tao_aggregate.Exp.in ()) &&
    (strm << _tao_aggregate.Advice.in ()) &&
    (strm << _tao_aggregate.Format.in ()) &&
    (strm << _tao_aggregate.Meaning.in ());
}

::CORBA::Boolean
operator>> (TAO_InputCDR &strm, Tovufm::NBReason &_tao_aggregate)
{
  // Each out () releases the string held before and exposes the emptied pointer for the stream to
  // fill, so a record can be read into repeatedly without leaking. After a failure the earlier
  // fields are already overwritten and the later ones keep their old values, so the record must
  // not be used.
  return
    (strm >> _tao_aggregate.ExpTimeStamp) &&
    (strm >> ::ACE_InputCDR::to_char (_tao_aggregate.OperationType)) &&
    (strm >> _tao_aggregate.ReasonId) &&
    (strm >> _tao_aggregate.Exp.out ()) &&
    (strm >> _tao_aggregate.Advice.out ()) &&
    (strm >> _tao_aggregate.Format.out ()) &&
    (strm >> _tao_aggregate.Meaning.out ());
}

// --------------------------------------------------------------------------
// NBReasonSeq

Tovufm::NBReasonSeq::NBReasonSeq (::CORBA::ULong max)
  : ::TAO::unbounded_value_sequence< ::Tovufm::NBReason> (max)
{
}

// Adopts an existing buffer instead of allocating one. With max 8 and length 3, three elements are
// visible and the list can grow to 8 in place; a length of 9 moves it to a new buffer.
Tovufm::NBReasonSeq::NBReasonSeq (
    ::CORBA::ULong max, ::CORBA::ULong length, ::Tovufm::NBReason *buffer,
    ::CORBA::Boolean release)
  : ::TAO::unbounded_value_sequence< ::Tovufm::NBReason> (max, length, buffer, release)
{
}

Tovufm::NBReasonSeq::NBReasonSeq (const NBReasonSeq &seq)
  : ::TAO::unbounded_value_sequence< ::Tovufm::NBReason> (seq)
{
}

Tovufm::NBReasonSeq::~NBReasonSeq ()
{
}

void
Tovufm::NBReasonSeq::_tao_any_destructor (void *_tao_void_pointer)
{
  NBReasonSeq *_tao_tmp_pointer = static_cast<NBReasonSeq *> (_tao_void_pointer);
  delete _tao_tmp_pointer;
}

::CORBA::Boolean
operator<< (TAO_OutputCDR &strm, const Tovufm::NBReasonSeq &_tao_sequence)
{
  // Writes the element count first, then each reason through the NBReason operator above; an empty
  // list is just the count 0.
  return TAO::marshal_sequence (strm, _tao_sequence);
}

::CORBA::Boolean
operator>> (TAO_InputCDR &strm, Tovufm::NBReasonSeq &_tao_sequence)
{
  return TAO::demarshal_sequence (strm, _tao_sequence);
}

// --------------------------------------------------------------------------
// NBAlmExp

void
Tovufm::NBAlmExp::_tao_any_destructor (void *_tao_void_pointer)
{
  NBAlmExp *_tao_tmp_pointer = static_cast<NBAlmExp *> (_tao_void_pointer);
  delete _tao_tmp_pointer;
}

::CORBA::Boolean
operator<< (TAO_OutputCDR &strm, const Tovufm::NBAlmExp &_tao_aggregate)
{
  // The from_char wrappers select the character overload, since a CORBA char, octet and boolean
  // can share a C++ representation. Alm and Reasons recurse into their own operators; two reasons
  // come out as the count 2 followed by two complete NBReason records.
  return
    (strm << _tao_aggregate.Alm) &&
    (strm << ::ACE_OutputCDR::from_char (_tao_aggregate.Category)) &&
    (strm << ::ACE_OutputCDR::from_char (_tao_aggregate.Level)) &&
    (strm << ::ACE_OutputCDR::from_char (_tao_aggregate.Type)) &&
    (strm << _tao_aggregate.AlmName.in ()) &&
    (strm << _tao_aggregate.LinkType) &&
    (strm << _tao_aggregate.ReasonType) &&
    (strm << _tao_aggregate.Reasons);
}

::CORBA::Boolean
operator>> (TAO_InputCDR &strm, Tovufm::NBAlmExp &_tao_aggregate)
{
  // The to_char wrappers mirror from_char on the writing side. Because Reasons comes last, a bad
  // reason fails the whole explanation after all its other fields have been replaced.
  return
    (strm >> _tao_aggregate.Alm) &&
    (strm >> ::ACE_InputCDR::to_char (_tao_aggregate.Category)) &&
    (strm >> ::ACE_InputCDR::to_char (_tao_aggregate.Level)) &&
    (strm >> ::ACE_InputCDR::to_char (_tao_aggregate.Type)) &&
    (strm >> _tao_aggregate.AlmName.out ()) &&
    (strm >> _tao_aggregate.LinkType) &&
    (strm >> _tao_aggregate.ReasonType) &&
    (strm >> _tao_aggregate.Reasons);
}

// --------------------------------------------------------------------------
// NBAlmExpSeq

Tovufm::NBAlmExpSeq::NBAlmExpSeq (::CORBA::ULong max)
  : ::TAO::unbounded_value_sequence< ::Tovufm::NBAlmExp> (max)
{
}

Tovufm::NBAlmExpSeq::NBAlmExpSeq (
    ::CORBA::ULong max, ::CORBA::ULong length, ::Tovufm::NBAlmExp *buffer,
    ::CORBA::Boolean release)
  : ::TAO::unbounded_value_sequence< ::Tovufm::NBAlmExp> (max, length, buffer, release)
{
}

Tovufm::NBAlmExpSeq::NBAlmExpSeq (const NBAlmExpSeq &seq)
  : ::TAO::unbounded_value_sequence< ::Tovufm::NBAlmExp> (seq)
{
}

Tovufm::NBAlmExpSeq::~NBAlmExpSeq ()
{
}

void
Tovufm::NBAlmExpSeq::_tao_any_destructor (void *_tao_void_pointer)
{
  NBAlmExpSeq *_tao_tmp_pointer = static_cast<NBAlmExpSeq *> (_tao_void_pointer);
  delete _tao_tmp_pointer;
}

::CORBA::Boolean
operator<< (TAO_OutputCDR &strm, const Tovufm::NBAlmExpSeq &_tao_sequence)
{
  return TAO::marshal_sequence (strm, _tao_sequence);
}

::CORBA::Boolean
operator>> (TAO_InputCDR &strm, Tovufm::NBAlmExpSeq &_tao_sequence)
{
  return TAO::demarshal_sequence (strm, _tao_sequence);
}

// --------------------------------------------------------------------------
// NBAlmKnowlg

void
Tovufm::NBAlmKnowlg::_tao_any_destructor (void *_tao_void_pointer)
{
  NBAlmKnowlg *_tao_tmp_pointer = static_cast<NBAlmKnowlg *> (_tao_void_pointer);
  delete _tao_tmp_pointer;
}

::CORBA::Boolean
operator<< (TAO_OutputCDR &strm, const Tovufm::NBAlmKnowlg &_tao_aggregate)
{
  return
    (strm << _tao_aggregate.Alm) &&
    (strm << _tao_aggregate.Knowlg.in ());
}

::CORBA::Boolean
operator>> (TAO_InputCDR &strm, Tovufm::NBAlmKnowlg &_tao_aggregate)
{
  return
    (strm >> _tao_aggregate.Alm) &&
    (strm >> _tao_aggregate.Knowlg.out ());
}

// --------------------------------------------------------------------------
// NBAlmKnowlgSeq

Tovufm::NBAlmKnowlgSeq::NBAlmKnowlgSeq (::CORBA::ULong max)
  : ::TAO::unbounded_value_sequence< ::Tovufm::NBAlmKnowlg> (max)
{
}

Tovufm::NBAlmKnowlgSeq::NBAlmKnowlgSeq (
    ::CORBA::ULong max, ::CORBA::ULong length, ::Tovufm::NBAlmKnowlg *buffer,
    ::CORBA::Boolean release)
  : ::TAO::unbounded_value_sequence< ::Tovufm::NBAlmKnowlg> (max, length, buffer, release)
{
}

Tovufm::NBAlmKnowlgSeq::NBAlmKnowlgSeq (const NBAlmKnowlgSeq &seq)
  : ::TAO::unbounded_value_sequence< ::Tovufm::NBAlmKnowlg> (seq)
{
}

Tovufm::NBAlmKnowlgSeq::~NBAlmKnowlgSeq ()
{
}

void
Tovufm::NBAlmKnowlgSeq::_tao_any_destructor (void *_tao_void_pointer)
{
  NBAlmKnowlgSeq *_tao_tmp_pointer = static_cast<NBAlmKnowlgSeq *> (_tao_void_pointer);
  delete _tao_tmp_pointer;
}

::CORBA::Boolean
operator<< (TAO_OutputCDR &strm, const Tovufm::NBAlmKnowlgSeq &_tao_sequence)
{
  // The record operator must stay visible under the global scope for the helper to find it for
  // each element.
  return TAO::marshal_sequence (strm, _tao_sequence);
}

::CORBA::Boolean
operator>> (TAO_InputCDR &strm, Tovufm::NBAlmKnowlgSeq &_tao_sequence)
{
  return TAO::demarshal_sequence (strm, _tao_sequence);
}
