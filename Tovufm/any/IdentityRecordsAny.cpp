// Any operators of the operator, element and alarm identity records and their sequences:
// thin calls into TAO::Any_Dual_Impl_T with each type's destructor function and type
// code constant.
#include "any/IdentityRecordsAny.h"
#include "any/Null_Address.h"
#include "typecodes/TypeCodes.h"
#include "tao/AnyTypeCode/Any_Dual_Impl_T.h"

// --------------------------------------------------------------------------
// NBFMNameValue

void
operator<<= (::CORBA::Any &_tao_any, const Tovufm::NBFMNameValue &_tao_elem)
{
  // Guards against a reference made from a null pointer, for which copying the name and value
  // would read from address zero.
  if (Tovufm::details::is_null_address (&_tao_elem))
    {
      // Goes through the pointer overload, which stores the null without reading from it. The cast
      // supplies the type that overload resolution needs.
      _tao_any <<= static_cast<Tovufm::NBFMNameValue *> (nullptr);
      return;
    }
  // Stores a separate heap copy together with the type code that describes it and the function
  // that will delete it. The caller's object stays the caller's and can go out of scope at once.
  TAO::Any_Dual_Impl_T<Tovufm::NBFMNameValue>::insert_copy (
    _tao_any, Tovufm::NBFMNameValue::_tao_any_destructor, Tovufm::_tc_NBFMNameValue, _tao_elem);
}

void
operator<<= (::CORBA::Any &_tao_any, Tovufm::NBFMNameValue *_tao_elem)
{
  // Adopts the caller's object instead of copying it. From here on the Any deletes it, so it must
  // have been created with new and must not be freed elsewhere.
  TAO::Any_Dual_Impl_T<Tovufm::NBFMNameValue>::insert (
    _tao_any, Tovufm::NBFMNameValue::_tao_any_destructor, Tovufm::_tc_NBFMNameValue, _tao_elem);
}

::CORBA::Boolean
operator>>= (const ::CORBA::Any &_tao_any, Tovufm::NBFMNameValue *&_tao_elem)
{
  // Hands the work to the const overload, writing through to the caller's own pointer. Without the
  // cast the call would resolve to this very operator and never finish.
  return _tao_any >>= const_cast<const Tovufm::NBFMNameValue *&> (_tao_elem);
}

::CORBA::Boolean
operator>>= (const ::CORBA::Any &_tao_any, const Tovufm::NBFMNameValue *&_tao_elem)
{
  // Succeeds when the stored type code is equivalent to the one given. The pointer then refers to
  // the Any's own value; otherwise it is null and the result is false.
  return TAO::Any_Dual_Impl_T<Tovufm::NBFMNameValue>::extract (
    _tao_any, Tovufm::NBFMNameValue::_tao_any_destructor, Tovufm::_tc_NBFMNameValue, _tao_elem);
}

// --------------------------------------------------------------------------
// NBFMNameValueSeq

void
operator<<= (::CORBA::Any &_tao_any, const Tovufm::NBFMNameValueSeq &_tao_elem)
{
  // A null sequence and an empty one take different paths: the first is stored as a null pointer,
  // the second as a real sequence of length 0.
  if (Tovufm::details::is_null_address (&_tao_elem))
    {
      _tao_any <<= static_cast<Tovufm::NBFMNameValueSeq *> (nullptr);
      return;
    }
  // With 4 pairs in the source, 4 pairs are copied. Clearing the source afterwards leaves the
  // Any's 4 in place.
  TAO::Any_Dual_Impl_T<Tovufm::NBFMNameValueSeq>::insert_copy (
    _tao_any, Tovufm::NBFMNameValueSeq::_tao_any_destructor,
    Tovufm::_tc_NBFMNameValueSeq, _tao_elem);
}

void
operator<<= (::CORBA::Any &_tao_any, Tovufm::NBFMNameValueSeq *_tao_elem)
{
  TAO::Any_Dual_Impl_T<Tovufm::NBFMNameValueSeq>::insert (
    _tao_any, Tovufm::NBFMNameValueSeq::_tao_any_destructor,
    Tovufm::_tc_NBFMNameValueSeq, _tao_elem);
}

::CORBA::Boolean
operator>>= (const ::CORBA::Any &_tao_any, Tovufm::NBFMNameValueSeq *&_tao_elem)
{
  return _tao_any >>= const_cast<const Tovufm::NBFMNameValueSeq *&> (_tao_elem);
}

::CORBA::Boolean
operator>>= (const ::CORBA::Any &_tao_any, const Tovufm::NBFMNameValueSeq *&_tao_elem)
{
  // The pairs stay inside the Any, so pointers to single elements are bound by the same lifetime
  // as the sequence pointer itself.
  return TAO::Any_Dual_Impl_T<Tovufm::NBFMNameValueSeq>::extract (
    _tao_any, Tovufm::NBFMNameValueSeq::_tao_any_destructor,
    Tovufm::_tc_NBFMNameValueSeq, _tao_elem);
}

// --------------------------------------------------------------------------
// NeInfo

void
operator<<= (::CORBA::Any &_tao_any, const Tovufm::NeInfo &_tao_elem)
{
  if (Tovufm::details::is_null_address (&_tao_elem))
    {
      _tao_any <<= static_cast<Tovufm::NeInfo *> (nullptr);
      return;
    }
  // Template argument, destructor function and type code must all name NeInfo. A wrong one among
  // the last two still compiles and shows up at run time, as a failed extraction or a wrong
  // delete.
  TAO::Any_Dual_Impl_T<Tovufm::NeInfo>::insert_copy (
    _tao_any, Tovufm::NeInfo::_tao_any_destructor, Tovufm::_tc_NeInfo, _tao_elem);
}

void
operator<<= (::CORBA::Any &_tao_any, Tovufm::NeInfo *_tao_elem)
{
  TAO::Any_Dual_Impl_T<Tovufm::NeInfo>::insert (
    _tao_any, Tovufm::NeInfo::_tao_any_destructor, Tovufm::_tc_NeInfo, _tao_elem);
}

::CORBA::Boolean
operator>>= (const ::CORBA::Any &_tao_any, Tovufm::NeInfo *&_tao_elem)
{
  // The caller can write through this pointer, but the write goes into the Any's value and not
  // into a private copy.
  return _tao_any >>= const_cast<const Tovufm::NeInfo *&> (_tao_elem);
}

::CORBA::Boolean
operator>>= (const ::CORBA::Any &_tao_any, const Tovufm::NeInfo *&_tao_elem)
{
  // For an Any received from another process the value is decoded at the first matching extraction
  // and then kept, so later calls return the stored object.
  return TAO::Any_Dual_Impl_T<Tovufm::NeInfo>::extract (
    _tao_any, Tovufm::NeInfo::_tao_any_destructor, Tovufm::_tc_NeInfo, _tao_elem);
}

// --------------------------------------------------------------------------
// NeInfoSeq

void
operator<<= (::CORBA::Any &_tao_any, const Tovufm::NeInfoSeq &_tao_elem)
{
  if (Tovufm::details::is_null_address (&_tao_elem))
    {
      _tao_any <<= static_cast<Tovufm::NeInfoSeq *> (nullptr);
      // Leaves before the copy below, which needs a real sequence to read from.
      return;
    }
  TAO::Any_Dual_Impl_T<Tovufm::NeInfoSeq>::insert_copy (
    _tao_any, Tovufm::NeInfoSeq::_tao_any_destructor, Tovufm::_tc_NeInfoSeq, _tao_elem);
}

void
operator<<= (::CORBA::Any &_tao_any, Tovufm::NeInfoSeq *_tao_elem)
{
  // Build the sequence completely first, then insert it. The Any takes the object as it is, with
  // no copy of the elements.
  TAO::Any_Dual_Impl_T<Tovufm::NeInfoSeq>::insert (
    _tao_any, Tovufm::NeInfoSeq::_tao_any_destructor, Tovufm::_tc_NeInfoSeq, _tao_elem);
}

::CORBA::Boolean
operator>>= (const ::CORBA::Any &_tao_any, Tovufm::NeInfoSeq *&_tao_elem)
{
  return _tao_any >>= const_cast<const Tovufm::NeInfoSeq *&> (_tao_elem);
}

::CORBA::Boolean
operator>>= (const ::CORBA::Any &_tao_any, const Tovufm::NeInfoSeq *&_tao_elem)
{
  // Asks for the sequence type. A lone NeInfo in the Any is refused and has to be read with its
  // own operator.
  return TAO::Any_Dual_Impl_T<Tovufm::NeInfoSeq>::extract (
    _tao_any, Tovufm::NeInfoSeq::_tao_any_destructor, Tovufm::_tc_NeInfoSeq, _tao_elem);
}

// --------------------------------------------------------------------------
// OpInfo

void
operator<<= (::CORBA::Any &_tao_any, const Tovufm::OpInfo &_tao_elem)
{
  if (Tovufm::details::is_null_address (&_tao_elem))
    {
      _tao_any <<= static_cast<Tovufm::OpInfo *> (nullptr);
      return;
    }
  // Refills the Any whatever it held before, so any pointer extracted from it earlier must no
  // longer be used.
  TAO::Any_Dual_Impl_T<Tovufm::OpInfo>::insert_copy (
    _tao_any, Tovufm::OpInfo::_tao_any_destructor, Tovufm::_tc_OpInfo, _tao_elem);
}

void
operator<<= (::CORBA::Any &_tao_any, Tovufm::OpInfo *_tao_elem)
{
  TAO::Any_Dual_Impl_T<Tovufm::OpInfo>::insert (
    _tao_any, Tovufm::OpInfo::_tao_any_destructor, Tovufm::_tc_OpInfo, _tao_elem);
}

::CORBA::Boolean
operator>>= (const ::CORBA::Any &_tao_any, Tovufm::OpInfo *&_tao_elem)
{
  return _tao_any >>= const_cast<const Tovufm::OpInfo *&> (_tao_elem);
}

::CORBA::Boolean
operator>>= (const ::CORBA::Any &_tao_any, const Tovufm::OpInfo *&_tao_elem)
{
  // A false result leaves the content of the Any in place, so the caller can go on to try another
  // type.
  return TAO::Any_Dual_Impl_T<Tovufm::OpInfo>::extract (
    _tao_any, Tovufm::OpInfo::_tao_any_destructor, Tovufm::_tc_OpInfo, _tao_elem);
}

// --------------------------------------------------------------------------
// AlmInfo

void
operator<<= (::CORBA::Any &_tao_any, const Tovufm::AlmInfo &_tao_elem)
{
  if (Tovufm::details::is_null_address (&_tao_elem))
    {
      _tao_any <<= static_cast<Tovufm::AlmInfo *> (nullptr);
      return;
    }
  // Later changes to the caller's AlmInfo are not seen by the Any. Insert it again to publish
  // them.
  TAO::Any_Dual_Impl_T<Tovufm::AlmInfo>::insert_copy (
    _tao_any, Tovufm::AlmInfo::_tao_any_destructor, Tovufm::_tc_AlmInfo, _tao_elem);
}

void
operator<<= (::CORBA::Any &_tao_any, Tovufm::AlmInfo *_tao_elem)
{
  // Passing the address of a local variable here would compile, but the Any would later try to
  // delete stack memory. Use the reference overload for locals.
  TAO::Any_Dual_Impl_T<Tovufm::AlmInfo>::insert (
    _tao_any, Tovufm::AlmInfo::_tao_any_destructor, Tovufm::_tc_AlmInfo, _tao_elem);
}

::CORBA::Boolean
operator>>= (const ::CORBA::Any &_tao_any, Tovufm::AlmInfo *&_tao_elem)
{
  return _tao_any >>= const_cast<const Tovufm::AlmInfo *&> (_tao_elem);
}

::CORBA::Boolean
operator>>= (const ::CORBA::Any &_tao_any, const Tovufm::AlmInfo *&_tao_elem)
{
  // A match does not rule out a null pointer, since the null branch of the insertion stores one
  // under this same type code.
  return TAO::Any_Dual_Impl_T<Tovufm::AlmInfo>::extract (
    _tao_any, Tovufm::AlmInfo::_tao_any_destructor, Tovufm::_tc_AlmInfo, _tao_elem);
}

// --------------------------------------------------------------------------
// AlmInfoSeq

void
operator<<= (::CORBA::Any &_tao_any, const Tovufm::AlmInfoSeq &_tao_elem)
{
  if (Tovufm::details::is_null_address (&_tao_elem))
    {
      _tao_any <<= static_cast<Tovufm::AlmInfoSeq *> (nullptr);
      return;
    }
  // The copy runs over every element, so for long alarm lists that are not needed afterwards the
  // pointer overload is cheaper.
  TAO::Any_Dual_Impl_T<Tovufm::AlmInfoSeq>::insert_copy (
    _tao_any, Tovufm::AlmInfoSeq::_tao_any_destructor, Tovufm::_tc_AlmInfoSeq, _tao_elem);
}

void
operator<<= (::CORBA::Any &_tao_any, Tovufm::AlmInfoSeq *_tao_elem)
{
  TAO::Any_Dual_Impl_T<Tovufm::AlmInfoSeq>::insert (
    _tao_any, Tovufm::AlmInfoSeq::_tao_any_destructor, Tovufm::_tc_AlmInfoSeq, _tao_elem);
}

::CORBA::Boolean
operator>>= (const ::CORBA::Any &_tao_any, Tovufm::AlmInfoSeq *&_tao_elem)
{
  return _tao_any >>= const_cast<const Tovufm::AlmInfoSeq *&> (_tao_elem);
}

::CORBA::Boolean
operator>>= (const ::CORBA::Any &_tao_any, const Tovufm::AlmInfoSeq *&_tao_elem)
{
  // No count is returned. The length is read from the sequence, and 0 is a normal outcome.
  return TAO::Any_Dual_Impl_T<Tovufm::AlmInfoSeq>::extract (
    _tao_any, Tovufm::AlmInfoSeq::_tao_any_destructor, Tovufm::_tc_AlmInfoSeq, _tao_elem);
}

// --------------------------------------------------------------------------
// FdnQry

void
operator<<= (::CORBA::Any &_tao_any, const Tovufm::FdnQry &_tao_elem)
{
  if (Tovufm::details::is_null_address (&_tao_elem))
    {
      _tao_any <<= static_cast<Tovufm::FdnQry *> (nullptr);
      return;
    }
  // One FdnQry can fill several Anys through this overload, because each of them receives its own
  // copy.
  TAO::Any_Dual_Impl_T<Tovufm::FdnQry>::insert_copy (
    _tao_any, Tovufm::FdnQry::_tao_any_destructor, Tovufm::_tc_FdnQry, _tao_elem);
}

void
operator<<= (::CORBA::Any &_tao_any, Tovufm::FdnQry *_tao_elem)
{
  // One object may be adopted by one Any at most, or it would be deleted twice.
  TAO::Any_Dual_Impl_T<Tovufm::FdnQry>::insert (
    _tao_any, Tovufm::FdnQry::_tao_any_destructor, Tovufm::_tc_FdnQry, _tao_elem);
}

::CORBA::Boolean
operator>>= (const ::CORBA::Any &_tao_any, Tovufm::FdnQry *&_tao_elem)
{
  return _tao_any >>= const_cast<const Tovufm::FdnQry *&> (_tao_elem);
}

::CORBA::Boolean
operator>>= (const ::CORBA::Any &_tao_any, const Tovufm::FdnQry *&_tao_elem)
{
  // The address stays the same across repeated extractions while the Any is not refilled, so its
  // readers share a single object.
  return TAO::Any_Dual_Impl_T<Tovufm::FdnQry>::extract (
    _tao_any, Tovufm::FdnQry::_tao_any_destructor, Tovufm::_tc_FdnQry, _tao_elem);
}

// --------------------------------------------------------------------------
// FdnQrySeq

void
operator<<= (::CORBA::Any &_tao_any, const Tovufm::FdnQrySeq &_tao_elem)
{
  if (Tovufm::details::is_null_address (&_tao_elem))
    {
      _tao_any <<= static_cast<Tovufm::FdnQrySeq *> (nullptr);
      return;
    }
  // Inserting a sequence and inserting its elements one by one are not interchangeable, as an Any
  // holds a single value and each insertion replaces the last.
  TAO::Any_Dual_Impl_T<Tovufm::FdnQrySeq>::insert_copy (
    _tao_any, Tovufm::FdnQrySeq::_tao_any_destructor, Tovufm::_tc_FdnQrySeq, _tao_elem);
}

void
operator<<= (::CORBA::Any &_tao_any, Tovufm::FdnQrySeq *_tao_elem)
{
  TAO::Any_Dual_Impl_T<Tovufm::FdnQrySeq>::insert (
    _tao_any, Tovufm::FdnQrySeq::_tao_any_destructor, Tovufm::_tc_FdnQrySeq, _tao_elem);
}

::CORBA::Boolean
operator>>= (const ::CORBA::Any &_tao_any, Tovufm::FdnQrySeq *&_tao_elem)
{
  return _tao_any >>= const_cast<const Tovufm::FdnQrySeq *&> (_tao_elem);
}

::CORBA::Boolean
operator>>= (const ::CORBA::Any &_tao_any, const Tovufm::FdnQrySeq *&_tao_elem)
{
  // Keep the Any alive while looping over the result, since the sequence is destroyed with it.
  return TAO::Any_Dual_Impl_T<Tovufm::FdnQrySeq>::extract (
    _tao_any, Tovufm::FdnQrySeq::_tao_any_destructor, Tovufm::_tc_FdnQrySeq, _tao_elem);
}

// --------------------------------------------------------------------------
// BufferInfo

void
operator<<= (::CORBA::Any &_tao_any, const Tovufm::BufferInfo &_tao_elem)
{
  if (Tovufm::details::is_null_address (&_tao_elem))
    {
      _tao_any <<= static_cast<Tovufm::BufferInfo *> (nullptr);
      return;
    }
  // The copy belongs to the Any and is deleted through the function passed here when the Any is
  // refilled or destroyed.
  TAO::Any_Dual_Impl_T<Tovufm::BufferInfo>::insert_copy (
    _tao_any, Tovufm::BufferInfo::_tao_any_destructor, Tovufm::_tc_BufferInfo, _tao_elem);
}

void
operator<<= (::CORBA::Any &_tao_any, Tovufm::BufferInfo *_tao_elem)
{
  TAO::Any_Dual_Impl_T<Tovufm::BufferInfo>::insert (
    _tao_any, Tovufm::BufferInfo::_tao_any_destructor, Tovufm::_tc_BufferInfo, _tao_elem);
}

::CORBA::Boolean
operator>>= (const ::CORBA::Any &_tao_any, Tovufm::BufferInfo *&_tao_elem)
{
  // Casting changes how the pointer variable is viewed, not where it is, so the caller sees the
  // value set by the const overload.
  return _tao_any >>= const_cast<const Tovufm::BufferInfo *&> (_tao_elem);
}

::CORBA::Boolean
operator>>= (const ::CORBA::Any &_tao_any, const Tovufm::BufferInfo *&_tao_elem)
{
  // Callers that need a BufferInfo of their own should copy the struct out while the Any still
  // holds it.
  return TAO::Any_Dual_Impl_T<Tovufm::BufferInfo>::extract (
    _tao_any, Tovufm::BufferInfo::_tao_any_destructor, Tovufm::_tc_BufferInfo, _tao_elem);
}
