// The basic types of the IDL-to-C++ mapping, taken from ACE's CDR types.
#ifndef TAO_BASIC_TYPES_H
#define TAO_BASIC_TYPES_H

#include "ace/CDR_Base.h"

namespace CORBA
{
  // Each _out name is a plain reference: these types own no heap storage, so a callee assigns
  // straight into the caller's variable with nothing to free first.
  typedef ACE_CDR::Boolean Boolean;
  typedef Boolean &Boolean_out;
  typedef ACE_CDR::Octet Octet;
  typedef Octet &Octet_out;
  typedef ACE_CDR::Short Short;
  typedef Short &Short_out;
  typedef ACE_CDR::UShort UShort;
  typedef UShort &UShort_out;
  // Four octets even where C++ long has eight; TAO_InputCDR::read_fixed uses sizeof (T) as both
  // wire size and alignment.
  typedef ACE_CDR::Long Long;
  typedef Long &Long_out;
  typedef ACE_CDR::ULong ULong;
  typedef ULong &ULong_out;
  typedef ACE_CDR::LongLong LongLong;
  typedef LongLong &LongLong_out;
  typedef ACE_CDR::ULongLong ULongLong;
  typedef ULongLong &ULongLong_out;
  typedef ACE_CDR::Float Float;
  typedef Float &Float_out;
  typedef ACE_CDR::Double Double;
  typedef Double &Double_out;
  typedef ACE_CDR::LongDouble LongDouble;
  typedef LongDouble &LongDouble_out;
  typedef ACE_CDR::Char Char;
  typedef Char &Char_out;
  // Its size in memory follows the platform's wchar_t, so it does not give the size on the wire.
  typedef ACE_CDR::WChar WChar;
  typedef WChar &WChar_out;
}

#endif /* TAO_BASIC_TYPES_H */
