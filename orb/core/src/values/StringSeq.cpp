/*
 * Ties the string sequence to the shared templates: the base class manages the elements, and the
 * stream operators pass the work to marshal_sequence () and demarshal_sequence ().
 */
#include "tao/StringSeqC.h"

#include "tao/Unbounded_Sequence_CDR_T.h"

CORBA::StringSeq::StringSeq () = default;

CORBA::StringSeq::StringSeq (ULong max) : TAO::unbounded_basic_string_sequence<char> (max) {}

CORBA::StringSeq::StringSeq (ULong max, ULong length, char **buffer, Boolean release)
  : TAO::unbounded_basic_string_sequence<char> (max, length, buffer, release)
{
}

CORBA::StringSeq::StringSeq (const StringSeq &) = default;

CORBA::StringSeq::~StringSeq () = default;

void
CORBA::StringSeq::_tao_any_destructor (void *p)
{
  // Deleting needs the real type for the destructor to run, so p must point to a StringSeq made
  // with new.
  delete static_cast<StringSeq *> (p);
}

CORBA::Boolean
operator<< (TAO_OutputCDR &strm, const CORBA::StringSeq &seq)
{
  return TAO::marshal_sequence (strm, seq);
}

CORBA::Boolean
operator>> (TAO_InputCDR &strm, CORBA::StringSeq &seq)
{
  return TAO::demarshal_sequence (strm, seq);
}
