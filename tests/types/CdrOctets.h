// Octet-level helpers for the type tests: write a value and collect the octets, read a
// value from literal octets in either byte order.
//
// ACE writes the machine's byte order only, so written octets are compared with the
// native-order literal of a case; both literals are decoded.
#ifndef TOVUFM_TESTS_TYPES_CDR_OCTETS_H
#define TOVUFM_TESTS_TYPES_CDR_OCTETS_H

#include "../support/CdrOctets.h"

#include <sstream>
#include <string>

namespace types_test
{
  using tovufm_test::hex;
  using tovufm_test::Octets;
  using tovufm_test::operator+;
  /// An input stream over a copy of literal octets in an 8-aligned buffer.
  using LiteralInput = tovufm_test::InputOver;

  inline std::string dump (const Octets &o)
  {
    std::ostringstream s;
    static const char digit[] = "0123456789ABCDEF";
    for (std::size_t i = 0; i != o.size (); ++i)
      s << (i % 4 == 0 && i != 0 ? " | " : " ") << digit[o[i] >> 4] << digit[o[i] & 0xF];
    return s.str ();
  }

  /// The octets that `cdr << value` writes; @a ok receives the operator's result.
  template <typename T> Octets encode (const T &value, bool *ok = nullptr)
  {
    TAO_OutputCDR out;
    bool const written = (out << value);
    if (ok != nullptr)
      *ok = written;
    return tovufm_test::octets_of (out);
  }

  /// `cdr >> target` over @a octets; true when the operator succeeded.
  template <typename T> bool decode (const Octets &octets, int byte_order, T &target)
  {
    LiteralInput in (octets, byte_order);
    return static_cast<bool> (in.cdr () >> target);
  }

  inline bool native_is_big_endian ()
  {
    return ACE_CDR_BYTE_ORDER == 0;
  }
}

#endif /* TOVUFM_TESTS_TYPES_CDR_OCTETS_H */
