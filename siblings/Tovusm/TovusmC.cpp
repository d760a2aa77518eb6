/*
 * Defines an octet sequence on top of TAO's value sequence: construction, the deleter for an Any,
 * and CDR output and input.
 */
#include "TovusmC.h"

Tovusm::SecurityToken::SecurityToken () = default;

Tovusm::SecurityToken::SecurityToken (CORBA::ULong max) : TAO::unbounded_value_sequence<CORBA::Octet> (max) {}

// The buffer is adopted, not copied; release decides whether the sequence frees it.
Tovusm::SecurityToken::SecurityToken (CORBA::ULong max, CORBA::ULong length, CORBA::Octet * buffer, CORBA::Boolean release)
  : TAO::unbounded_value_sequence<CORBA::Octet> (max, length, buffer, release)
{
}

Tovusm::SecurityToken::SecurityToken (const SecurityToken &) = default;

Tovusm::SecurityToken::~SecurityToken () = default;

void
Tovusm::SecurityToken::_tao_any_destructor (void *p)
{
  // The Any passes an untyped pointer, so the type is restored before deleting.
  delete static_cast<SecurityToken *> (p);
}

CORBA::Boolean
operator<< (TAO_OutputCDR &strm, const Tovusm::SecurityToken &seq)
{
  return TAO::marshal_sequence (strm, seq);
}

CORBA::Boolean
operator>> (TAO_InputCDR &strm, Tovusm::SecurityToken &seq)
{
  return TAO::demarshal_sequence (strm, seq);
}
