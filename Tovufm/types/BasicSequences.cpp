// Out-of-line members and CDR operators of the types declared in BasicSequences.h.
// Sequences go whole through the generic sequence marshalling: written element by
// element (basic elements in one array call), read all or nothing.
#include "types/BasicSequences.h"
#include "tao/Unbounded_Sequence_CDR_T.h"

// Supplies the one definition behind the extern template declaration in the header, which stops
// other files from instantiating this base themselves; without this line they could fail to link.
// It stands outside namespace Tovufm because a template of TAO cannot be explicitly instantiated
// from inside an unrelated namespace.
template class ::TAO::unbounded_value_sequence< ::Tovufm::IntSeq>;
// The string-list counterpart, needed for StrSeqSeq. The bases over characters, longs, shorts and
// plain strings have no extern declaration in the header and so need no line here.
template class ::TAO::unbounded_value_sequence< ::Tovufm::StrSeq>;

// --------------------------------------------------------------------------
// CHSeq

Tovufm::CHSeq::CHSeq (::CORBA::ULong max)
  : ::TAO::unbounded_value_sequence< ::CORBA::Char> (max)
{
}

// Passes the flag straight to the base, which stores the pointer and copies nothing. If the list
// later grows beyond max, the base moves to a buffer of its own and no longer uses the caller's.
Tovufm::CHSeq::CHSeq (
    ::CORBA::ULong max, ::CORBA::ULong length, ::CORBA::Char *buffer,
    ::CORBA::Boolean release)
  : ::TAO::unbounded_value_sequence< ::CORBA::Char> (max, length, buffer, release)
{
}

// The base has to be named in the initializer. A copy constructor that left it out would
// default-construct the base and produce an empty list instead of a copy.
Tovufm::CHSeq::CHSeq (const CHSeq &seq)
  : ::TAO::unbounded_value_sequence< ::CORBA::Char> (seq)
{
}

// The body is empty because the base destructor does the work: it frees the buffer if the list
// owns it and leaves a borrowed one alone.
Tovufm::CHSeq::~CHSeq ()
{
}

void
Tovufm::CHSeq::_tao_any_destructor (void *_tao_void_pointer)
{
  // The cast must name exactly the type that was stored, because void * carries nothing to check
  // it against.
  CHSeq *_tao_tmp_pointer = static_cast<CHSeq *> (_tao_void_pointer);
  // Deleting through the typed pointer runs the destructor and so frees the buffer; deleting a
  // void * would not. The object must have been made with new, and a null pointer is harmless.
  delete _tao_tmp_pointer;
}

::CORBA::Boolean
operator<< (TAO_OutputCDR &strm, const Tovufm::CHSeq &_tao_sequence)
{
  // The element type is deduced from the base class. The count goes first as a ULong, then the
  // characters at one byte each: 'A','B' takes 4 + 2 = 6 bytes, and an empty list just the 4 bytes
  // of its count.
  return TAO::marshal_sequence (strm, _tao_sequence);
}

::CORBA::Boolean
operator>> (TAO_InputCDR &strm, Tovufm::CHSeq &_tao_sequence)
{
  // The elements are read into a temporary list that is swapped in on success, so after a false
  // result the target still holds its earlier contents.
  return TAO::demarshal_sequence (strm, _tao_sequence);
}

// --------------------------------------------------------------------------
// LGSeq

Tovufm::LGSeq::LGSeq (::CORBA::ULong max)
  : ::TAO::unbounded_value_sequence< ::CORBA::Long> (max)
{
}

Tovufm::LGSeq::LGSeq (
    ::CORBA::ULong max, ::CORBA::ULong length, ::CORBA::Long *buffer,
    ::CORBA::Boolean release)
  : ::TAO::unbounded_value_sequence< ::CORBA::Long> (max, length, buffer, release)
{
}

Tovufm::LGSeq::LGSeq (const LGSeq &seq)
  : ::TAO::unbounded_value_sequence< ::CORBA::Long> (seq)
{
}

Tovufm::LGSeq::~LGSeq ()
{
}

void
Tovufm::LGSeq::_tao_any_destructor (void *_tao_void_pointer)
{
  LGSeq *_tao_tmp_pointer = static_cast<LGSeq *> (_tao_void_pointer);
  delete _tao_tmp_pointer;
}

::CORBA::Boolean
operator<< (TAO_OutputCDR &strm, const Tovufm::LGSeq &_tao_sequence)
{
  // Longs take four bytes each after the count, so three of them make 4 + 12 = 16 bytes from an
  // aligned start.
  return TAO::marshal_sequence (strm, _tao_sequence);
}

::CORBA::Boolean
operator>> (TAO_InputCDR &strm, Tovufm::LGSeq &_tao_sequence)
{
  return TAO::demarshal_sequence (strm, _tao_sequence);
}

// --------------------------------------------------------------------------
// SHSeq

Tovufm::SHSeq::SHSeq (::CORBA::ULong max)
  : ::TAO::unbounded_value_sequence< ::CORBA::Short> (max)
{
}

// Max and length count shorts, not bytes: an array of 8 shorts is passed as max 8, although it
// occupies 16 bytes.
Tovufm::SHSeq::SHSeq (
    ::CORBA::ULong max, ::CORBA::ULong length, ::CORBA::Short *buffer,
    ::CORBA::Boolean release)
  : ::TAO::unbounded_value_sequence< ::CORBA::Short> (max, length, buffer, release)
{
}

Tovufm::SHSeq::SHSeq (const SHSeq &seq)
  : ::TAO::unbounded_value_sequence< ::CORBA::Short> (seq)
{
}

Tovufm::SHSeq::~SHSeq ()
{
}

void
Tovufm::SHSeq::_tao_any_destructor (void *_tao_void_pointer)
{
  SHSeq *_tao_tmp_pointer = static_cast<SHSeq *> (_tao_void_pointer);
  delete _tao_tmp_pointer;
}

::CORBA::Boolean
operator<< (TAO_OutputCDR &strm, const Tovufm::SHSeq &_tao_sequence)
{
  // Three shorts take 4 + 6 = 10 bytes. A four-byte value written next is preceded by two bytes of
  // padding, which the CDR stream adds and skips by itself.
  return TAO::marshal_sequence (strm, _tao_sequence);
}

::CORBA::Boolean
operator>> (TAO_InputCDR &strm, Tovufm::SHSeq &_tao_sequence)
{
  return TAO::demarshal_sequence (strm, _tao_sequence);
}

// --------------------------------------------------------------------------
// ASSeq

Tovufm::ASSeq::ASSeq (::CORBA::ULong max)
  : ::TAO::unbounded_basic_string_sequence<char> (max)
{
}

// The array holds string pointers. With release true the list frees each string as well as the
// array, so the strings must come from the CORBA string functions and not from malloc or a
// literal.
Tovufm::ASSeq::ASSeq (
    ::CORBA::ULong max, ::CORBA::ULong length, char * *buffer,
    ::CORBA::Boolean release)
  : ::TAO::unbounded_basic_string_sequence<char> (max, length, buffer, release)
{
}

// Duplicates the text of each string, not just the pointers, so both lists can be changed and
// destroyed independently.
Tovufm::ASSeq::ASSeq (const ASSeq &seq)
  : ::TAO::unbounded_basic_string_sequence<char> (seq)
{
}

Tovufm::ASSeq::~ASSeq ()
{
}

void
Tovufm::ASSeq::_tao_any_destructor (void *_tao_void_pointer)
{
  ASSeq *_tao_tmp_pointer = static_cast<ASSeq *> (_tao_void_pointer);
  delete _tao_tmp_pointer;
}

::CORBA::Boolean
operator<< (TAO_OutputCDR &strm, const Tovufm::ASSeq &_tao_sequence)
{
  // Each string is written as a length that counts its terminating NUL, then its bytes. "ab","c"
  // takes 4 for the count, 4 + 3 for "ab", 1 of padding and 4 + 2 for "c", 18 bytes in all.
  return TAO::marshal_sequence (strm, _tao_sequence);
}

::CORBA::Boolean
operator>> (TAO_InputCDR &strm, Tovufm::ASSeq &_tao_sequence)
{
  // Each string read gets its own allocation, owned by the list. If a later string fails, the
  // temporary list frees those already read.
  return TAO::demarshal_sequence (strm, _tao_sequence);
}

// --------------------------------------------------------------------------
// IntSeq

Tovufm::IntSeq::IntSeq (::CORBA::ULong max)
  : ::TAO::unbounded_value_sequence< ::CORBA::Long> (max)
{
}

Tovufm::IntSeq::IntSeq (
    ::CORBA::ULong max, ::CORBA::ULong length, ::CORBA::Long *buffer,
    ::CORBA::Boolean release)
  : ::TAO::unbounded_value_sequence< ::CORBA::Long> (max, length, buffer, release)
{
}

Tovufm::IntSeq::IntSeq (const IntSeq &seq)
  : ::TAO::unbounded_value_sequence< ::CORBA::Long> (seq)
{
}

Tovufm::IntSeq::~IntSeq ()
{
}

void
Tovufm::IntSeq::_tao_any_destructor (void *_tao_void_pointer)
{
  IntSeq *_tao_tmp_pointer = static_cast<IntSeq *> (_tao_void_pointer);
  delete _tao_tmp_pointer;
}

::CORBA::Boolean
operator<< (TAO_OutputCDR &strm, const Tovufm::IntSeq &_tao_sequence)
{
  // The bytes are the same as for an LGSeq with equal values, since both lists share the base over
  // Long; just the C++ types differ.
  return TAO::marshal_sequence (strm, _tao_sequence);
}

::CORBA::Boolean
operator>> (TAO_InputCDR &strm, Tovufm::IntSeq &_tao_sequence)
{
  return TAO::demarshal_sequence (strm, _tao_sequence);
}

// --------------------------------------------------------------------------
// IntSeqSeq

Tovufm::IntSeqSeq::IntSeqSeq (::CORBA::ULong max)
  : ::TAO::unbounded_value_sequence< ::Tovufm::IntSeq> (max)
{
}

// The array holds IntSeq objects, each with its own buffer and its own release flag; the flag
// given here governs just the outer array.
Tovufm::IntSeqSeq::IntSeqSeq (
    ::CORBA::ULong max, ::CORBA::ULong length, ::Tovufm::IntSeq *buffer,
    ::CORBA::Boolean release)
  : ::TAO::unbounded_value_sequence< ::Tovufm::IntSeq> (max, length, buffer, release)
{
}

Tovufm::IntSeqSeq::IntSeqSeq (const IntSeqSeq &seq)
  : ::TAO::unbounded_value_sequence< ::Tovufm::IntSeq> (seq)
{
}

Tovufm::IntSeqSeq::~IntSeqSeq ()
{
}

void
Tovufm::IntSeqSeq::_tao_any_destructor (void *_tao_void_pointer)
{
  IntSeqSeq *_tao_tmp_pointer = static_cast<IntSeqSeq *> (_tao_void_pointer);
  delete _tao_tmp_pointer;
}

::CORBA::Boolean
operator<< (TAO_OutputCDR &strm, const Tovufm::IntSeqSeq &_tao_sequence)
{
  // Each inner list goes through the IntSeq operator above and so carries its own count. {1,2} and
  // {} take 4 + (4 + 8) + 4 = 20 bytes.
  return TAO::marshal_sequence (strm, _tao_sequence);
}

::CORBA::Boolean
operator>> (TAO_InputCDR &strm, Tovufm::IntSeqSeq &_tao_sequence)
{
  // All or nothing holds for the whole nest: a failure inside one inner list discards the inner
  // lists read before it too.
  return TAO::demarshal_sequence (strm, _tao_sequence);
}

// --------------------------------------------------------------------------
// StrSeq

Tovufm::StrSeq::StrSeq (::CORBA::ULong max)
  : ::TAO::unbounded_basic_string_sequence<char> (max)
{
}

Tovufm::StrSeq::StrSeq (
    ::CORBA::ULong max, ::CORBA::ULong length, char * *buffer,
    ::CORBA::Boolean release)
  : ::TAO::unbounded_basic_string_sequence<char> (max, length, buffer, release)
{
}

Tovufm::StrSeq::StrSeq (const StrSeq &seq)
  : ::TAO::unbounded_basic_string_sequence<char> (seq)
{
}

Tovufm::StrSeq::~StrSeq ()
{
}

void
Tovufm::StrSeq::_tao_any_destructor (void *_tao_void_pointer)
{
  StrSeq *_tao_tmp_pointer = static_cast<StrSeq *> (_tao_void_pointer);
  delete _tao_tmp_pointer;
}

::CORBA::Boolean
operator<< (TAO_OutputCDR &strm, const Tovufm::StrSeq &_tao_sequence)
{
  return TAO::marshal_sequence (strm, _tao_sequence);
}

::CORBA::Boolean
operator>> (TAO_InputCDR &strm, Tovufm::StrSeq &_tao_sequence)
{
  return TAO::demarshal_sequence (strm, _tao_sequence);
}

// --------------------------------------------------------------------------
// StrSeqSeq

Tovufm::StrSeqSeq::StrSeqSeq (::CORBA::ULong max)
  : ::TAO::unbounded_value_sequence< ::Tovufm::StrSeq> (max)
{
}

Tovufm::StrSeqSeq::StrSeqSeq (
    ::CORBA::ULong max, ::CORBA::ULong length, ::Tovufm::StrSeq *buffer,
    ::CORBA::Boolean release)
  : ::TAO::unbounded_value_sequence< ::Tovufm::StrSeq> (max, length, buffer, release)
{
}

// Copies two levels deep, the outer array and each inner list with its strings, so the cost grows
// with the total text and not with the number of inner lists.
Tovufm::StrSeqSeq::StrSeqSeq (const StrSeqSeq &seq)
  : ::TAO::unbounded_value_sequence< ::Tovufm::StrSeq> (seq)
{
}

Tovufm::StrSeqSeq::~StrSeqSeq ()
{
}

void
Tovufm::StrSeqSeq::_tao_any_destructor (void *_tao_void_pointer)
{
  StrSeqSeq *_tao_tmp_pointer = static_cast<StrSeqSeq *> (_tao_void_pointer);
  delete _tao_tmp_pointer;
}

::CORBA::Boolean
operator<< (TAO_OutputCDR &strm, const Tovufm::StrSeqSeq &_tao_sequence)
{
  // Padding can fall between inner lists. {"a"} and {} take 4 for the outer count, 4 for the first
  // inner count, 4 + 2 for "a", 2 of padding and 4 for the zero count, 20 bytes in all.
  return TAO::marshal_sequence (strm, _tao_sequence);
}

::CORBA::Boolean
operator>> (TAO_InputCDR &strm, Tovufm::StrSeqSeq &_tao_sequence)
{
  return TAO::demarshal_sequence (strm, _tao_sequence);
}

// --------------------------------------------------------------------------
// CONDSeq

Tovufm::CONDSeq::CONDSeq (::CORBA::ULong max)
  : ::TAO::unbounded_basic_string_sequence<char> (max)
{
}

Tovufm::CONDSeq::CONDSeq (
    ::CORBA::ULong max, ::CORBA::ULong length, char * *buffer,
    ::CORBA::Boolean release)
  : ::TAO::unbounded_basic_string_sequence<char> (max, length, buffer, release)
{
}

Tovufm::CONDSeq::CONDSeq (const CONDSeq &seq)
  : ::TAO::unbounded_basic_string_sequence<char> (seq)
{
}

Tovufm::CONDSeq::~CONDSeq ()
{
}

void
Tovufm::CONDSeq::_tao_any_destructor (void *_tao_void_pointer)
{
  CONDSeq *_tao_tmp_pointer = static_cast<CONDSeq *> (_tao_void_pointer);
  delete _tao_tmp_pointer;
}

::CORBA::Boolean
operator<< (TAO_OutputCDR &strm, const Tovufm::CONDSeq &_tao_sequence)
{
  // CONDString is a plain char *, so the elements are written as ordinary CORBA strings, and the
  // wire form matches that of ASSeq and StrSeq.
  return TAO::marshal_sequence (strm, _tao_sequence);
}

::CORBA::Boolean
operator>> (TAO_InputCDR &strm, Tovufm::CONDSeq &_tao_sequence)
{
  return TAO::demarshal_sequence (strm, _tao_sequence);
}
