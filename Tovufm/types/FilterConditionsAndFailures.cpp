// Out-of-line members and CDR operators of the types declared in FilterConditionsAndFailures.h.
// Records are written and read field by field, stopping at the first failure;
// sequences go whole through the generic sequence marshalling.
#include "types/FilterConditionsAndFailures.h"
#include "tao/Unbounded_Sequence_CDR_T.h"

// One instantiation for each record type that has a list below, which puts the member code of that
// list's base into this object file. The base creates, copies and assigns elements by value, so
// each of these types must be default-constructible and copyable.
template class ::TAO::unbounded_value_sequence< ::Tovufm::Param>;
template class ::TAO::unbounded_value_sequence< ::Tovufm::FilterCond>;
template class ::TAO::unbounded_value_sequence< ::Tovufm::stCommonFailInfo>;
template class ::TAO::unbounded_value_sequence< ::Tovufm::FailReason>;
template class ::TAO::unbounded_value_sequence< ::Tovufm::AlarmOperateErrInfo>;
template class ::TAO::unbounded_value_sequence< ::Tovufm::GroupReason>;
template class ::TAO::unbounded_value_sequence< ::Tovufm::GroupReasonExp>;

// --------------------------------------------------------------------------
// Param

void
Tovufm::Param::_tao_any_destructor (void *_tao_void_pointer)
{
  // The record has no buffer handling of its own here. Its compiler-made destructor releases the
  // name string when the typed pointer is deleted, which is why the cast comes first.
  Param *_tao_tmp_pointer = static_cast<Param *> (_tao_void_pointer);
  delete _tao_tmp_pointer;
}

::CORBA::Boolean
operator<< (TAO_OutputCDR &strm, const Tovufm::Param &_tao_aggregate)
{
  // && fixes the order, name before value, and skips the value once the name fails. What was
  // already written stays in the stream, so after a false result the whole message has to be given
  // up.
  return
    (strm << _tao_aggregate.name.in ()) &&
    (strm << _tao_aggregate.value);
}

::CORBA::Boolean
operator>> (TAO_InputCDR &strm, Tovufm::Param &_tao_aggregate)
{
  // out () frees the old name and hands the stream a null pointer to fill with a newly allocated
  // string. The old name is therefore lost even if the read fails, and a false result can leave
  // the name new and the value old.
  return
    (strm >> _tao_aggregate.name.out ()) &&
    (strm >> _tao_aggregate.value);
}

// --------------------------------------------------------------------------
// SeqParamList

Tovufm::SeqParamList::SeqParamList (::CORBA::ULong max)
  : ::TAO::unbounded_value_sequence< ::Tovufm::Param> (max)
{
}

// Takes an array of whole Param records. With release true the array is freed together with the
// string inside each record, so it must have been made with allocbuf.
Tovufm::SeqParamList::SeqParamList (
    ::CORBA::ULong max, ::CORBA::ULong length, ::Tovufm::Param *buffer,
    ::CORBA::Boolean release)
  : ::TAO::unbounded_value_sequence< ::Tovufm::Param> (max, length, buffer, release)
{
}

// Copies the records by value; each name is duplicated, so renaming a parameter in one list does
// not show in the other.
Tovufm::SeqParamList::SeqParamList (const SeqParamList &seq)
  : ::TAO::unbounded_value_sequence< ::Tovufm::Param> (seq)
{
}

Tovufm::SeqParamList::~SeqParamList ()
{
}

void
Tovufm::SeqParamList::_tao_any_destructor (void *_tao_void_pointer)
{
  SeqParamList *_tao_tmp_pointer = static_cast<SeqParamList *> (_tao_void_pointer);
  delete _tao_tmp_pointer;
}

::CORBA::Boolean
operator<< (TAO_OutputCDR &strm, const Tovufm::SeqParamList &_tao_sequence)
{
  // Writes the count and then runs the Param operator above for each element. The first element
  // that fails ends the loop and makes the whole call return false.
  return TAO::marshal_sequence (strm, _tao_sequence);
}

::CORBA::Boolean
operator>> (TAO_InputCDR &strm, Tovufm::SeqParamList &_tao_sequence)
{
  // A Param can be left half filled by a failed read, but here that happens in a temporary list
  // that is thrown away, so the caller's list is not touched.
  return TAO::demarshal_sequence (strm, _tao_sequence);
}

// --------------------------------------------------------------------------
// FilterCond

void
Tovufm::FilterCond::_tao_any_destructor (void *_tao_void_pointer)
{
  FilterCond *_tao_tmp_pointer = static_cast<FilterCond *> (_tao_void_pointer);
  delete _tao_tmp_pointer;
}

::CORBA::Boolean
operator<< (TAO_OutputCDR &strm, const Tovufm::FilterCond &_tao_aggregate)
{
  // The rule goes through the operator of its own type, so its wire form is decided there and not
  // in this function. The ID comes first and must stay first to match the reader below.
  return
    (strm << _tao_aggregate.FilterID) &&
    (strm << _tao_aggregate.FilterRule);
}

::CORBA::Boolean
operator>> (TAO_InputCDR &strm, Tovufm::FilterCond &_tao_aggregate)
{
  // Must mirror the writer above field for field. A swapped pair may still read without error and
  // just yield wrong values, because CDR does not mark where one field ends and the next begins.
  return
    (strm >> _tao_aggregate.FilterID) &&
    (strm >> _tao_aggregate.FilterRule);
}

// --------------------------------------------------------------------------
// FilterCondSeq

Tovufm::FilterCondSeq::FilterCondSeq (::CORBA::ULong max)
  : ::TAO::unbounded_value_sequence< ::Tovufm::FilterCond> (max)
{
}

// The records must already be constructed up to max, not merely up to length, because growing the
// length within max reuses the slots in place.
Tovufm::FilterCondSeq::FilterCondSeq (
    ::CORBA::ULong max, ::CORBA::ULong length, ::Tovufm::FilterCond *buffer,
    ::CORBA::Boolean release)
  : ::TAO::unbounded_value_sequence< ::Tovufm::FilterCond> (max, length, buffer, release)
{
}

Tovufm::FilterCondSeq::FilterCondSeq (const FilterCondSeq &seq)
  : ::TAO::unbounded_value_sequence< ::Tovufm::FilterCond> (seq)
{
}

Tovufm::FilterCondSeq::~FilterCondSeq ()
{
}

void
Tovufm::FilterCondSeq::_tao_any_destructor (void *_tao_void_pointer)
{
  FilterCondSeq *_tao_tmp_pointer = static_cast<FilterCondSeq *> (_tao_void_pointer);
  delete _tao_tmp_pointer;
}

::CORBA::Boolean
operator<< (TAO_OutputCDR &strm, const Tovufm::FilterCondSeq &_tao_sequence)
{
  // An empty list is valid and is written as a zero count, so a receiver can tell it from a read
  // failure.
  return TAO::marshal_sequence (strm, _tao_sequence);
}

::CORBA::Boolean
operator>> (TAO_InputCDR &strm, Tovufm::FilterCondSeq &_tao_sequence)
{
  // Replaces the target's contents and does not append: a list of 5 conditions that reads a
  // message of 2 ends with length 2.
  return TAO::demarshal_sequence (strm, _tao_sequence);
}

// --------------------------------------------------------------------------
// stCommonFailInfo

void
Tovufm::stCommonFailInfo::_tao_any_destructor (void *_tao_void_pointer)
{
  stCommonFailInfo *_tao_tmp_pointer = static_cast<stCommonFailInfo *> (_tao_void_pointer);
  delete _tao_tmp_pointer;
}

::CORBA::Boolean
operator<< (TAO_OutputCDR &strm, const Tovufm::stCommonFailInfo &_tao_aggregate)
{
  // in () lends the stream a const pointer to the text; ownership stays with the record, which can
  // be sent again afterwards.
  return
    (strm << _tao_aggregate.reason) &&
    (strm << _tao_aggregate.strObject.in ());
}

::CORBA::Boolean
operator>> (TAO_InputCDR &strm, Tovufm::stCommonFailInfo &_tao_aggregate)
{
  // The reason is overwritten before the string is tried. If the string then fails, the record
  // pairs a new reason with no usable object text, so it must not be used after a false result.
  return
    (strm >> _tao_aggregate.reason) &&
    (strm >> _tao_aggregate.strObject.out ());
}

// --------------------------------------------------------------------------
// stCommonFailInfoSeq

Tovufm::stCommonFailInfoSeq::stCommonFailInfoSeq (::CORBA::ULong max)
  : ::TAO::unbounded_value_sequence< ::Tovufm::stCommonFailInfo> (max)
{
}

Tovufm::stCommonFailInfoSeq::stCommonFailInfoSeq (
    ::CORBA::ULong max, ::CORBA::ULong length, ::Tovufm::stCommonFailInfo *buffer,
    ::CORBA::Boolean release)
  : ::TAO::unbounded_value_sequence< ::Tovufm::stCommonFailInfo> (max, length, buffer, release)
{
}

// Duplicates strObject for each entry, which lets a failure list be kept after the reply it came
// from has been destroyed.
Tovufm::stCommonFailInfoSeq::stCommonFailInfoSeq (const stCommonFailInfoSeq &seq)
  : ::TAO::unbounded_value_sequence< ::Tovufm::stCommonFailInfo> (seq)
{
}

Tovufm::stCommonFailInfoSeq::~stCommonFailInfoSeq ()
{
}

void
Tovufm::stCommonFailInfoSeq::_tao_any_destructor (void *_tao_void_pointer)
{
  stCommonFailInfoSeq *_tao_tmp_pointer = static_cast<stCommonFailInfoSeq *> (_tao_void_pointer);
  delete _tao_tmp_pointer;
}

::CORBA::Boolean
operator<< (TAO_OutputCDR &strm, const Tovufm::stCommonFailInfoSeq &_tao_sequence)
{
  return TAO::marshal_sequence (strm, _tao_sequence);
}

::CORBA::Boolean
operator>> (TAO_InputCDR &strm, Tovufm::stCommonFailInfoSeq &_tao_sequence)
{
  // Strings of different length make the entries differ in size on the wire, so they can be found
  // only by reading in sequence; one bad entry leaves the rest unreadable.
  return TAO::demarshal_sequence (strm, _tao_sequence);
}

// --------------------------------------------------------------------------
// FailReason

void
Tovufm::FailReason::_tao_any_destructor (void *_tao_void_pointer)
{
  FailReason *_tao_tmp_pointer = static_cast<FailReason *> (_tao_void_pointer);
  delete _tao_tmp_pointer;
}

::CORBA::Boolean
operator<< (TAO_OutputCDR &strm, const Tovufm::FailReason &_tao_aggregate)
{
  // Pairs one serial number with one error code. AlarmOperateErrInfo below turns this round and
  // puts a list of numbers under one code.
  return
    (strm << _tao_aggregate.csn) &&
    (strm << _tao_aggregate.errorCode);
}

::CORBA::Boolean
operator>> (TAO_InputCDR &strm, Tovufm::FailReason &_tao_aggregate)
{
  // No string is released here, yet a false result can still leave the new csn beside the old
  // error code.
  return
    (strm >> _tao_aggregate.csn) &&
    (strm >> _tao_aggregate.errorCode);
}

// --------------------------------------------------------------------------
// FailReasonSeq

Tovufm::FailReasonSeq::FailReasonSeq (::CORBA::ULong max)
  : ::TAO::unbounded_value_sequence< ::Tovufm::FailReason> (max)
{
}

// With release false, changes made through the list are visible in the caller's array, since both
// use the same memory until the list grows beyond max.
Tovufm::FailReasonSeq::FailReasonSeq (
    ::CORBA::ULong max, ::CORBA::ULong length, ::Tovufm::FailReason *buffer,
    ::CORBA::Boolean release)
  : ::TAO::unbounded_value_sequence< ::Tovufm::FailReason> (max, length, buffer, release)
{
}

Tovufm::FailReasonSeq::FailReasonSeq (const FailReasonSeq &seq)
  : ::TAO::unbounded_value_sequence< ::Tovufm::FailReason> (seq)
{
}

Tovufm::FailReasonSeq::~FailReasonSeq ()
{
}

void
Tovufm::FailReasonSeq::_tao_any_destructor (void *_tao_void_pointer)
{
  FailReasonSeq *_tao_tmp_pointer = static_cast<FailReasonSeq *> (_tao_void_pointer);
  delete _tao_tmp_pointer;
}

::CORBA::Boolean
operator<< (TAO_OutputCDR &strm, const Tovufm::FailReasonSeq &_tao_sequence)
{
  return TAO::marshal_sequence (strm, _tao_sequence);
}

::CORBA::Boolean
operator>> (TAO_InputCDR &strm, Tovufm::FailReasonSeq &_tao_sequence)
{
  // The number of entries comes from the message and not from the target, so the target needs no
  // length set in advance and may be default-constructed.
  return TAO::demarshal_sequence (strm, _tao_sequence);
}

// --------------------------------------------------------------------------
// AlarmOperateErrInfo

void
Tovufm::AlarmOperateErrInfo::_tao_any_destructor (void *_tao_void_pointer)
{
  AlarmOperateErrInfo *_tao_tmp_pointer = static_cast<AlarmOperateErrInfo *> (_tao_void_pointer);
  delete _tao_tmp_pointer;
}

::CORBA::Boolean
operator<< (TAO_OutputCDR &strm, const Tovufm::AlarmOperateErrInfo &_tao_aggregate)
{
  // The code stands before its list, and the list brings its own count, so the reader knows where
  // the record ends. A code with an empty list is still a complete record.
  return
    (strm << _tao_aggregate.errCode) &&
    (strm << _tao_aggregate.csnSeq);
}

::CORBA::Boolean
operator>> (TAO_InputCDR &strm, Tovufm::AlarmOperateErrInfo &_tao_aggregate)
{
  // The nested list is replaced as a whole or not at all, but the code in front of it is stored at
  // once. After a failure in the list, the new code can stand beside the old numbers.
  return
    (strm >> _tao_aggregate.errCode) &&
    (strm >> _tao_aggregate.csnSeq);
}

// --------------------------------------------------------------------------
// AlarmOperateErrInfoSeq

Tovufm::AlarmOperateErrInfoSeq::AlarmOperateErrInfoSeq (::CORBA::ULong max)
  : ::TAO::unbounded_value_sequence< ::Tovufm::AlarmOperateErrInfo> (max)
{
}

Tovufm::AlarmOperateErrInfoSeq::AlarmOperateErrInfoSeq (
    ::CORBA::ULong max, ::CORBA::ULong length, ::Tovufm::AlarmOperateErrInfo *buffer,
    ::CORBA::Boolean release)
  : ::TAO::unbounded_value_sequence< ::Tovufm::AlarmOperateErrInfo> (max, length, buffer, release)
{
}

// Copies the nested number list of each entry too, so the copy shares no buffer with the source at
// either level.
Tovufm::AlarmOperateErrInfoSeq::AlarmOperateErrInfoSeq (const AlarmOperateErrInfoSeq &seq)
  : ::TAO::unbounded_value_sequence< ::Tovufm::AlarmOperateErrInfo> (seq)
{
}

Tovufm::AlarmOperateErrInfoSeq::~AlarmOperateErrInfoSeq ()
{
}

void
Tovufm::AlarmOperateErrInfoSeq::_tao_any_destructor (void *_tao_void_pointer)
{
  AlarmOperateErrInfoSeq *_tao_tmp_pointer = static_cast<AlarmOperateErrInfoSeq *> (_tao_void_pointer);
  delete _tao_tmp_pointer;
}

::CORBA::Boolean
operator<< (TAO_OutputCDR &strm, const Tovufm::AlarmOperateErrInfoSeq &_tao_sequence)
{
  // Entries vary in size with their nested lists. The outer count gives the number of entries, not
  // the number of alarms; three codes with 2, 0 and 5 alarms are written with an outer count of 3.
  return TAO::marshal_sequence (strm, _tao_sequence);
}

::CORBA::Boolean
operator>> (TAO_InputCDR &strm, Tovufm::AlarmOperateErrInfoSeq &_tao_sequence)
{
  return TAO::demarshal_sequence (strm, _tao_sequence);
}

// --------------------------------------------------------------------------
// GroupReason

void
Tovufm::GroupReason::_tao_any_destructor (void *_tao_void_pointer)
{
  GroupReason *_tao_tmp_pointer = static_cast<GroupReason *> (_tao_void_pointer);
  delete _tao_tmp_pointer;
}

::CORBA::Boolean
operator<< (TAO_OutputCDR &strm, const Tovufm::GroupReason &_tao_aggregate)
{
  // Writes the two ids that GroupReasonExp also begins with, but no text. The two records are
  // separate types with separate operators, so a change here does not carry over to the other.
  return
    (strm << _tao_aggregate.groupId) &&
    (strm << _tao_aggregate.reasonId);
}

::CORBA::Boolean
operator>> (TAO_InputCDR &strm, Tovufm::GroupReason &_tao_aggregate)
{
  // Group before reason, as in the writer. Both are ids, so exchanging them could go unnoticed by
  // the stream and surface only as wrong lookups.
  return
    (strm >> _tao_aggregate.groupId) &&
    (strm >> _tao_aggregate.reasonId);
}

// --------------------------------------------------------------------------
// GroupReasonSeq

Tovufm::GroupReasonSeq::GroupReasonSeq (::CORBA::ULong max)
  : ::TAO::unbounded_value_sequence< ::Tovufm::GroupReason> (max)
{
}

// A length smaller than max leaves spare slots at the end of the array. They are not sent, because
// marshalling stops at length.
Tovufm::GroupReasonSeq::GroupReasonSeq (
    ::CORBA::ULong max, ::CORBA::ULong length, ::Tovufm::GroupReason *buffer,
    ::CORBA::Boolean release)
  : ::TAO::unbounded_value_sequence< ::Tovufm::GroupReason> (max, length, buffer, release)
{
}

Tovufm::GroupReasonSeq::GroupReasonSeq (const GroupReasonSeq &seq)
  : ::TAO::unbounded_value_sequence< ::Tovufm::GroupReason> (seq)
{
}

Tovufm::GroupReasonSeq::~GroupReasonSeq ()
{
}

void
Tovufm::GroupReasonSeq::_tao_any_destructor (void *_tao_void_pointer)
{
  GroupReasonSeq *_tao_tmp_pointer = static_cast<GroupReasonSeq *> (_tao_void_pointer);
  delete _tao_tmp_pointer;
}

::CORBA::Boolean
operator<< (TAO_OutputCDR &strm, const Tovufm::GroupReasonSeq &_tao_sequence)
{
  return TAO::marshal_sequence (strm, _tao_sequence);
}

::CORBA::Boolean
operator>> (TAO_InputCDR &strm, Tovufm::GroupReasonSeq &_tao_sequence)
{
  // Once this returns true, the target owns the buffer it received, and whatever buffer it used
  // before has been dropped, or freed if the list owned it.
  return TAO::demarshal_sequence (strm, _tao_sequence);
}

// --------------------------------------------------------------------------
// GroupReasonExp

void
Tovufm::GroupReasonExp::_tao_any_destructor (void *_tao_void_pointer)
{
  GroupReasonExp *_tao_tmp_pointer = static_cast<GroupReasonExp *> (_tao_void_pointer);
  delete _tao_tmp_pointer;
}

::CORBA::Boolean
operator<< (TAO_OutputCDR &strm, const Tovufm::GroupReasonExp &_tao_aggregate)
{
  // The two texts follow the ids, each with its own length in front. With "ab" and an empty advice
  // they take 4 + 3, 1 of padding and 4 + 1, 13 bytes from an aligned start; the empty text is
  // still written as a lone NUL.
  return
    (strm << _tao_aggregate.groupId) &&
    (strm << _tao_aggregate.reasonId) &&
    (strm << _tao_aggregate.exp.in ()) &&
    (strm << _tao_aggregate.advice.in ());
}

::CORBA::Boolean
operator>> (TAO_InputCDR &strm, Tovufm::GroupReasonExp &_tao_aggregate)
{
  // Each out () runs only when its turn comes, because && stops at the first failure. If exp
  // cannot be read, the old advice is still in place while the old exp has already been freed.
  return
    (strm >> _tao_aggregate.groupId) &&
    (strm >> _tao_aggregate.reasonId) &&
    (strm >> _tao_aggregate.exp.out ()) &&
    (strm >> _tao_aggregate.advice.out ());
}

// --------------------------------------------------------------------------
// GroupReasonExpSeq

Tovufm::GroupReasonExpSeq::GroupReasonExpSeq (::CORBA::ULong max)
  : ::TAO::unbounded_value_sequence< ::Tovufm::GroupReasonExp> (max)
{
}

// With release true, freeing the array destroys each record and so both of its strings; none of
// those strings may be shared with another owner.
Tovufm::GroupReasonExpSeq::GroupReasonExpSeq (
    ::CORBA::ULong max, ::CORBA::ULong length, ::Tovufm::GroupReasonExp *buffer,
    ::CORBA::Boolean release)
  : ::TAO::unbounded_value_sequence< ::Tovufm::GroupReasonExp> (max, length, buffer, release)
{
}

Tovufm::GroupReasonExpSeq::GroupReasonExpSeq (const GroupReasonExpSeq &seq)
  : ::TAO::unbounded_value_sequence< ::Tovufm::GroupReasonExp> (seq)
{
}

Tovufm::GroupReasonExpSeq::~GroupReasonExpSeq ()
{
}

void
Tovufm::GroupReasonExpSeq::_tao_any_destructor (void *_tao_void_pointer)
{
  // The cast has to match the list type and not the record type: treating a GroupReasonExpSeq as a
  // GroupReasonExp would run the wrong destructor, and the compiler cannot notice.
  GroupReasonExpSeq *_tao_tmp_pointer = static_cast<GroupReasonExpSeq *> (_tao_void_pointer);
  delete _tao_tmp_pointer;
}

::CORBA::Boolean
operator<< (TAO_OutputCDR &strm, const Tovufm::GroupReasonExpSeq &_tao_sequence)
{
  // A reader expecting GroupReasonSeq cannot take this list, because the two strings in each entry
  // would be read as the ids of the next one.
  return TAO::marshal_sequence (strm, _tao_sequence);
}

::CORBA::Boolean
operator>> (TAO_InputCDR &strm, Tovufm::GroupReasonExpSeq &_tao_sequence)
{
  // If a string fails in the last entry, the earlier entries are discarded with it, and their
  // strings are freed by the temporary list.
  return TAO::demarshal_sequence (strm, _tao_sequence);
}
