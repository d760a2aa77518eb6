/*
 * Gives the string sequence its constructors, the deleter used by an Any and the CDR stream
 * operators, all resting on TAO's sequence templates.
 */
#include "TovucommonC.h"

Tovucommon::StringSeq::StringSeq () = default;

Tovucommon::StringSeq::StringSeq (CORBA::ULong max) : TAO::unbounded_basic_string_sequence<char> (max) {}

Tovucommon::StringSeq::StringSeq (CORBA::ULong max, CORBA::ULong length, char ** buffer, CORBA::Boolean release)
  : TAO::unbounded_basic_string_sequence<char> (max, length, buffer, release)
{
}

Tovucommon::StringSeq::StringSeq (const StringSeq &) = default;

Tovucommon::StringSeq::~StringSeq () = default;

void
Tovucommon::StringSeq::_tao_any_destructor (void *p)
{
  // An Any holds its value as void *; the cast restores the type so that the right destructor
  // runs.
  delete static_cast<StringSeq *> (p);
}

CORBA::Boolean
operator<< (TAO_OutputCDR &strm, const Tovucommon::StringSeq &seq)
{
  return TAO::marshal_sequence (strm, seq);
}

CORBA::Boolean
operator>> (TAO_InputCDR &strm, Tovucommon::StringSeq &seq)
{
  return TAO::demarshal_sequence (strm, seq);
}
