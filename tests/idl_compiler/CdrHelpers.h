// Helpers of the generated-code tests: a value's octets, a round trip, and decoding
// literal octets in a given byte order.
#ifndef TOVU_IDL_TEST_CDR_HELPERS_H
#define TOVU_IDL_TEST_CDR_HELPERS_H

#include "CdrOctets.h"

#include <gtest/gtest.h>

namespace idl_test
{
  using tovufm_test::Octets;

  template <typename T> Octets encode (const T &value)
  {
    TAO_OutputCDR out;
    EXPECT_TRUE (out << value);
    return tovufm_test::octets_of (out);
  }

  template <typename T> T round_trip (const T &value)
  {
    TAO_OutputCDR out;
    EXPECT_TRUE (out << value);
    TAO_InputCDR in (out);
    T back;
    EXPECT_TRUE (in >> back);
    return back;
  }

  template <typename T> bool decode (const Octets &octets, int order, T &value)
  {
    tovufm_test::InputOver in (octets, order);
    return static_cast<bool> (in.cdr () >> value);
  }

  /// Literal octets in one byte order.
  struct Encoded
  {
    const char *name;
    int order;
    Octets octets;
  };

  /// Decodes each of @a cases into a new T and hands it to @a check.
  template <typename T, std::size_t N, typename Check>
  void expect_decoded (const Encoded (&cases)[N], Check check)
  {
    for (const Encoded &c : cases)
      {
        SCOPED_TRACE (c.name);
        T value;
        ASSERT_TRUE (decode (c.octets, c.order, value));
        check (value);
      }
  }
}

#endif /* TOVU_IDL_TEST_CDR_HELPERS_H */
