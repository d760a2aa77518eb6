// Any operators of the sequences of plain values and strings and the sequences of sequences:
// thin calls into TAO::Any_Dual_Impl_T with each type's destructor function and type
// code constant.
#include "any/BasicSequencesAny.h"
#include "any/Null_Address.h"
#include "typecodes/TypeCodes.h"
#include "tao/AnyTypeCode/Any_Dual_Impl_T.h"

// --------------------------------------------------------------------------
// CHSeq

void
operator<<= (::CORBA::Any &_tao_any, const Tovufm::CHSeq &_tao_elem)
{
  // This test guards against a reference bound to no object, not against an empty sequence: a
  // CHSeq of length zero has a valid address and takes the copying path below.
  if (Tovufm::details::is_null_address (&_tao_elem))
    {
      // Without the cast there would be no way to tell which sequence type is meant, as each one
      // has its own pointer overload. With it, the Any is marked as a CHSeq although no elements
      // are present.
      _tao_any <<= static_cast<Tovufm::CHSeq *> (nullptr);
      return;
    }
  // The three names in this call belong together: the destructor function frees the copy and the
  // type code describes it to receivers. Taking one of them from a neighbouring sequence would
  // still compile, because their C++ types are the same for every sequence here.
  TAO::Any_Dual_Impl_T<Tovufm::CHSeq>::insert_copy (
    _tao_any, Tovufm::CHSeq::_tao_any_destructor, Tovufm::_tc_CHSeq, _tao_elem);
}

// The sequence is taken over without copying its elements. From here on the Any decides when it is
// freed, so it must have been created with new and have no other owner.
void
operator<<= (::CORBA::Any &_tao_any, Tovufm::CHSeq *_tao_elem)
{
  TAO::Any_Dual_Impl_T<Tovufm::CHSeq>::insert (
    _tao_any, Tovufm::CHSeq::_tao_any_destructor, Tovufm::_tc_CHSeq, _tao_elem);
}

::CORBA::Boolean
operator>>= (const ::CORBA::Any &_tao_any, Tovufm::CHSeq *&_tao_elem)
{
  // Adding const here sends the call to the extraction below. Calling with the pointer as it
  // stands would select this operator again and never return.
  return _tao_any >>= const_cast<const Tovufm::CHSeq *&> (_tao_elem);
}

::CORBA::Boolean
operator>>= (const ::CORBA::Any &_tao_any, const Tovufm::CHSeq *&_tao_elem)
{
  // Equivalence of type codes looks through alias names, so two sequence types with the same
  // element type and bound can both pass that test. For a value that is already decoded, the C++
  // type it was inserted with then decides.
  return TAO::Any_Dual_Impl_T<Tovufm::CHSeq>::extract (
    _tao_any, Tovufm::CHSeq::_tao_any_destructor, Tovufm::_tc_CHSeq, _tao_elem);
}

// --------------------------------------------------------------------------
// LGSeq

void
operator<<= (::CORBA::Any &_tao_any, const Tovufm::LGSeq &_tao_elem)
{
  if (Tovufm::details::is_null_address (&_tao_elem))
    {
      _tao_any <<= static_cast<Tovufm::LGSeq *> (nullptr);
      return;
    }
  // The copy has its own buffer, so the caller may resize or overwrite the source LGSeq afterwards
  // without affecting the Any.
  TAO::Any_Dual_Impl_T<Tovufm::LGSeq>::insert_copy (
    _tao_any, Tovufm::LGSeq::_tao_any_destructor, Tovufm::_tc_LGSeq, _tao_elem);
}

void
operator<<= (::CORBA::Any &_tao_any, Tovufm::LGSeq *_tao_elem)
{
  TAO::Any_Dual_Impl_T<Tovufm::LGSeq>::insert (
    _tao_any, Tovufm::LGSeq::_tao_any_destructor, Tovufm::_tc_LGSeq, _tao_elem);
}

::CORBA::Boolean
operator>>= (const ::CORBA::Any &_tao_any, Tovufm::LGSeq *&_tao_elem)
{
  return _tao_any >>= const_cast<const Tovufm::LGSeq *&> (_tao_elem);
}

::CORBA::Boolean
operator>>= (const ::CORBA::Any &_tao_any, const Tovufm::LGSeq *&_tao_elem)
{
  // Repeated extraction from the same unchanged Any gives the same pointer once the content is
  // decoded, so two callers may be looking at one shared LGSeq.
  return TAO::Any_Dual_Impl_T<Tovufm::LGSeq>::extract (
    _tao_any, Tovufm::LGSeq::_tao_any_destructor, Tovufm::_tc_LGSeq, _tao_elem);
}

// --------------------------------------------------------------------------
// SHSeq

void
operator<<= (::CORBA::Any &_tao_any, const Tovufm::SHSeq &_tao_elem)
{
  if (Tovufm::details::is_null_address (&_tao_elem))
    {
      _tao_any <<= static_cast<Tovufm::SHSeq *> (nullptr);
      return;
    }
  // The Any's former content is released as part of the insertion, and an SHSeq pointer extracted
  // from it before this call is then left dangling.
  TAO::Any_Dual_Impl_T<Tovufm::SHSeq>::insert_copy (
    _tao_any, Tovufm::SHSeq::_tao_any_destructor, Tovufm::_tc_SHSeq, _tao_elem);
}

void
operator<<= (::CORBA::Any &_tao_any, Tovufm::SHSeq *_tao_elem)
{
  TAO::Any_Dual_Impl_T<Tovufm::SHSeq>::insert (
    _tao_any, Tovufm::SHSeq::_tao_any_destructor, Tovufm::_tc_SHSeq, _tao_elem);
}

::CORBA::Boolean
operator>>= (const ::CORBA::Any &_tao_any, Tovufm::SHSeq *&_tao_elem)
{
  // The cast is sound because both pointer types refer to the same object and only the constness
  // of what they point at differs.
  return _tao_any >>= const_cast<const Tovufm::SHSeq *&> (_tao_elem);
}

::CORBA::Boolean
operator>>= (const ::CORBA::Any &_tao_any, const Tovufm::SHSeq *&_tao_elem)
{
  return TAO::Any_Dual_Impl_T<Tovufm::SHSeq>::extract (
    _tao_any, Tovufm::SHSeq::_tao_any_destructor, Tovufm::_tc_SHSeq, _tao_elem);
}

// --------------------------------------------------------------------------
// ASSeq

void
operator<<= (::CORBA::Any &_tao_any, const Tovufm::ASSeq &_tao_elem)
{
  if (Tovufm::details::is_null_address (&_tao_elem))
    {
      _tao_any <<= static_cast<Tovufm::ASSeq *> (nullptr);
      return;
    }
  // This form suits a sequence held in a local variable or a member, since the Any never tries to
  // free the caller's object.
  TAO::Any_Dual_Impl_T<Tovufm::ASSeq>::insert_copy (
    _tao_any, Tovufm::ASSeq::_tao_any_destructor, Tovufm::_tc_ASSeq, _tao_elem);
}

void
operator<<= (::CORBA::Any &_tao_any, Tovufm::ASSeq *_tao_elem)
{
  TAO::Any_Dual_Impl_T<Tovufm::ASSeq>::insert (
    _tao_any, Tovufm::ASSeq::_tao_any_destructor, Tovufm::_tc_ASSeq, _tao_elem);
}

::CORBA::Boolean
operator>>= (const ::CORBA::Any &_tao_any, Tovufm::ASSeq *&_tao_elem)
{
  return _tao_any >>= const_cast<const Tovufm::ASSeq *&> (_tao_elem);
}

::CORBA::Boolean
operator>>= (const ::CORBA::Any &_tao_any, const Tovufm::ASSeq *&_tao_elem)
{
  // A false result also sets the pointer to null, so a caller that reuses one variable for several
  // attempts does not keep a value from an earlier one.
  return TAO::Any_Dual_Impl_T<Tovufm::ASSeq>::extract (
    _tao_any, Tovufm::ASSeq::_tao_any_destructor, Tovufm::_tc_ASSeq, _tao_elem);
}

// --------------------------------------------------------------------------
// IntSeq

void
operator<<= (::CORBA::Any &_tao_any, const Tovufm::IntSeq &_tao_elem)
{
  if (Tovufm::details::is_null_address (&_tao_elem))
    {
      _tao_any <<= static_cast<Tovufm::IntSeq *> (nullptr);
      return;
    }
  TAO::Any_Dual_Impl_T<Tovufm::IntSeq>::insert_copy (
    _tao_any, Tovufm::IntSeq::_tao_any_destructor, Tovufm::_tc_IntSeq, _tao_elem);
}

void
operator<<= (::CORBA::Any &_tao_any, Tovufm::IntSeq *_tao_elem)
{
  // The pointer may be null here, which is how the null branch above gets its typed but empty
  // content into the Any.
  TAO::Any_Dual_Impl_T<Tovufm::IntSeq>::insert (
    _tao_any, Tovufm::IntSeq::_tao_any_destructor, Tovufm::_tc_IntSeq, _tao_elem);
}

::CORBA::Boolean
operator>>= (const ::CORBA::Any &_tao_any, Tovufm::IntSeq *&_tao_elem)
{
  return _tao_any >>= const_cast<const Tovufm::IntSeq *&> (_tao_elem);
}

::CORBA::Boolean
operator>>= (const ::CORBA::Any &_tao_any, const Tovufm::IntSeq *&_tao_elem)
{
  // Encoded data is decoded on the first successful extraction and the result is stored in the
  // Any, so later extractions skip that work.
  return TAO::Any_Dual_Impl_T<Tovufm::IntSeq>::extract (
    _tao_any, Tovufm::IntSeq::_tao_any_destructor, Tovufm::_tc_IntSeq, _tao_elem);
}

// --------------------------------------------------------------------------
// IntSeqSeq

void
operator<<= (::CORBA::Any &_tao_any, const Tovufm::IntSeqSeq &_tao_elem)
{
  if (Tovufm::details::is_null_address (&_tao_elem))
    {
      _tao_any <<= static_cast<Tovufm::IntSeqSeq *> (nullptr);
      return;
    }
  // The copy goes through both levels. An outer sequence with 3 inner sequences of 4 values each
  // yields 3 new inner buffers and 12 copied values, so nothing is shared with the source.
  TAO::Any_Dual_Impl_T<Tovufm::IntSeqSeq>::insert_copy (
    _tao_any, Tovufm::IntSeqSeq::_tao_any_destructor, Tovufm::_tc_IntSeqSeq, _tao_elem);
}

void
operator<<= (::CORBA::Any &_tao_any, Tovufm::IntSeqSeq *_tao_elem)
{
  TAO::Any_Dual_Impl_T<Tovufm::IntSeqSeq>::insert (
    _tao_any, Tovufm::IntSeqSeq::_tao_any_destructor, Tovufm::_tc_IntSeqSeq, _tao_elem);
}

::CORBA::Boolean
operator>>= (const ::CORBA::Any &_tao_any, Tovufm::IntSeqSeq *&_tao_elem)
{
  return _tao_any >>= const_cast<const Tovufm::IntSeqSeq *&> (_tao_elem);
}

::CORBA::Boolean
operator>>= (const ::CORBA::Any &_tao_any, const Tovufm::IntSeqSeq *&_tao_elem)
{
  // An Any holding a plain IntSeq fails here, since the nesting is part of the type code. A single
  // row has to be extracted as an IntSeq.
  return TAO::Any_Dual_Impl_T<Tovufm::IntSeqSeq>::extract (
    _tao_any, Tovufm::IntSeqSeq::_tao_any_destructor, Tovufm::_tc_IntSeqSeq, _tao_elem);
}

// --------------------------------------------------------------------------
// StrSeq

void
operator<<= (::CORBA::Any &_tao_any, const Tovufm::StrSeq &_tao_elem)
{
  if (Tovufm::details::is_null_address (&_tao_elem))
    {
      _tao_any <<= static_cast<Tovufm::StrSeq *> (nullptr);
      return;
    }
  // The copy holds strings of its own, so freeing or replacing a string in the source leaves the
  // Any untouched.
  TAO::Any_Dual_Impl_T<Tovufm::StrSeq>::insert_copy (
    _tao_any, Tovufm::StrSeq::_tao_any_destructor, Tovufm::_tc_StrSeq, _tao_elem);
}

void
operator<<= (::CORBA::Any &_tao_any, Tovufm::StrSeq *_tao_elem)
{
  TAO::Any_Dual_Impl_T<Tovufm::StrSeq>::insert (
    _tao_any, Tovufm::StrSeq::_tao_any_destructor, Tovufm::_tc_StrSeq, _tao_elem);
}

::CORBA::Boolean
operator>>= (const ::CORBA::Any &_tao_any, Tovufm::StrSeq *&_tao_elem)
{
  // Strings reached through this pointer belong to the sequence in the Any. They may be replaced
  // through the sequence's own element assignment but must not be freed directly.
  return _tao_any >>= const_cast<const Tovufm::StrSeq *&> (_tao_elem);
}

::CORBA::Boolean
operator>>= (const ::CORBA::Any &_tao_any, const Tovufm::StrSeq *&_tao_elem)
{
  return TAO::Any_Dual_Impl_T<Tovufm::StrSeq>::extract (
    _tao_any, Tovufm::StrSeq::_tao_any_destructor, Tovufm::_tc_StrSeq, _tao_elem);
}

// --------------------------------------------------------------------------
// StrSeqSeq

void
operator<<= (::CORBA::Any &_tao_any, const Tovufm::StrSeqSeq &_tao_elem)
{
  if (Tovufm::details::is_null_address (&_tao_elem))
    {
      _tao_any <<= static_cast<Tovufm::StrSeqSeq *> (nullptr);
      return;
    }
  // This is the costliest kind of copy in the group, as outer sequence, inner sequences and
  // strings are all duplicated. The adopting form is worth using for large tables that the caller
  // no longer needs.
  TAO::Any_Dual_Impl_T<Tovufm::StrSeqSeq>::insert_copy (
    _tao_any, Tovufm::StrSeqSeq::_tao_any_destructor, Tovufm::_tc_StrSeqSeq, _tao_elem);
}

void
operator<<= (::CORBA::Any &_tao_any, Tovufm::StrSeqSeq *_tao_elem)
{
  TAO::Any_Dual_Impl_T<Tovufm::StrSeqSeq>::insert (
    _tao_any, Tovufm::StrSeqSeq::_tao_any_destructor, Tovufm::_tc_StrSeqSeq, _tao_elem);
}

::CORBA::Boolean
operator>>= (const ::CORBA::Any &_tao_any, Tovufm::StrSeqSeq *&_tao_elem)
{
  return _tao_any >>= const_cast<const Tovufm::StrSeqSeq *&> (_tao_elem);
}

::CORBA::Boolean
operator>>= (const ::CORBA::Any &_tao_any, const Tovufm::StrSeqSeq *&_tao_elem)
{
  // The pointer gives access to the whole nested structure, and all of it disappears together when
  // the Any is changed or destroyed.
  return TAO::Any_Dual_Impl_T<Tovufm::StrSeqSeq>::extract (
    _tao_any, Tovufm::StrSeqSeq::_tao_any_destructor, Tovufm::_tc_StrSeqSeq, _tao_elem);
}

// --------------------------------------------------------------------------
// CONDSeq

void
operator<<= (::CORBA::Any &_tao_any, const Tovufm::CONDSeq &_tao_elem)
{
  if (Tovufm::details::is_null_address (&_tao_elem))
    {
      _tao_any <<= static_cast<Tovufm::CONDSeq *> (nullptr);
      return;
    }
  // A CONDSeq is treated like the other sequences: the Any gets its own copy, freed through the
  // destructor function named here.
  TAO::Any_Dual_Impl_T<Tovufm::CONDSeq>::insert_copy (
    _tao_any, Tovufm::CONDSeq::_tao_any_destructor, Tovufm::_tc_CONDSeq, _tao_elem);
}

void
operator<<= (::CORBA::Any &_tao_any, Tovufm::CONDSeq *_tao_elem)
{
  TAO::Any_Dual_Impl_T<Tovufm::CONDSeq>::insert (
    _tao_any, Tovufm::CONDSeq::_tao_any_destructor, Tovufm::_tc_CONDSeq, _tao_elem);
}

::CORBA::Boolean
operator>>= (const ::CORBA::Any &_tao_any, Tovufm::CONDSeq *&_tao_elem)
{
  return _tao_any >>= const_cast<const Tovufm::CONDSeq *&> (_tao_elem);
}

::CORBA::Boolean
operator>>= (const ::CORBA::Any &_tao_any, const Tovufm::CONDSeq *&_tao_elem)
{
  // The constant pointer is for looking only. To change the conditions without touching the Any,
  // copy the sequence and work on the copy.
  return TAO::Any_Dual_Impl_T<Tovufm::CONDSeq>::extract (
    _tao_any, Tovufm::CONDSeq::_tao_any_destructor, Tovufm::_tc_CONDSeq, _tao_elem);
}
