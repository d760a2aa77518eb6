// CDR encoding of unbounded sequences: an unsigned long count, then the elements.
//
// Basic elements travel in one array call. Extraction checks the count against the bytes
// left before it allocates anything, reads into a temporary and swaps it in, so the target
// is replaced whole or not at all.
#ifndef TAO_UNBOUNDED_SEQUENCE_CDR_T_H
#define TAO_UNBOUNDED_SEQUENCE_CDR_T_H

#include "tao/CDR.h"
#include "tao/Sequence_T.h"

#include <type_traits>

namespace TAO
{
  namespace details
  {
    /// Array calls for the basic element types; `octets` is the encoded size of one.
    template <typename T> struct cdr_array_traits { static constexpr bool is_array = false; };

#define TAO_CDR_ARRAY_TRAITS(TYPE, SUFFIX, OCTETS) \
    template <> struct cdr_array_traits<TYPE> \
    { \
      static constexpr bool is_array = true; \
      static constexpr CORBA::ULong octets = OCTETS; \
      static bool write (TAO_OutputCDR &s, const TYPE *b, CORBA::ULong n) \
      { return s.write_##SUFFIX##_array (b, n); } \
      static bool read (TAO_InputCDR &s, TYPE *b, CORBA::ULong n) \
      { return s.read_##SUFFIX##_array (b, n); } \
    };
    TAO_CDR_ARRAY_TRAITS (CORBA::Char, char, 1)
    TAO_CDR_ARRAY_TRAITS (CORBA::Octet, octet, 1)
    TAO_CDR_ARRAY_TRAITS (CORBA::Boolean, boolean, 1)
    TAO_CDR_ARRAY_TRAITS (CORBA::Short, short, 2)
    TAO_CDR_ARRAY_TRAITS (CORBA::UShort, ushort, 2)
    TAO_CDR_ARRAY_TRAITS (CORBA::Long, long, 4)
    TAO_CDR_ARRAY_TRAITS (CORBA::ULong, ulong, 4)
    TAO_CDR_ARRAY_TRAITS (CORBA::LongLong, longlong, 8)
    TAO_CDR_ARRAY_TRAITS (CORBA::ULongLong, ulonglong, 8)
    TAO_CDR_ARRAY_TRAITS (CORBA::Float, float, 4)
    TAO_CDR_ARRAY_TRAITS (CORBA::Double, double, 8)
#undef TAO_CDR_ARRAY_TRAITS

    /// A sequence buffer may take up to this many times the octets left, plus this many
    /// octets, before its count is checked by reading the elements first.
    constexpr unsigned long long max_unproven_buffer_ratio = 4;
    constexpr unsigned long long max_unproven_buffer_octets = 1u << 20;

    template <typename S>
    constexpr bool is_string_sequence = std::is_base_of<unbounded_basic_string_sequence<char>, S>::value;
  }

  template <typename S>
  bool marshal_sequence (TAO_OutputCDR &strm, const S &source)
  {
    typedef typename S::element_type E;
    CORBA::ULong const length = source.length ();
    if (!(strm << length))
      return false;
    if constexpr (details::cdr_array_traits<E>::is_array)
      {
        return length == 0
          || details::cdr_array_traits<E>::write (strm, source.get_buffer (), length);
      }
    else
      {
        for (CORBA::ULong i = 0; i != length; ++i)
          if (!(strm << source[i]))
            return false;
        return true;
      }
  }

  template <typename S>
  bool demarshal_sequence (TAO_InputCDR &strm, S &target)
  {
    typedef typename S::element_type E;
    CORBA::ULong n = 0;
    if (!(strm >> n))
      return false;
    // A count that cannot fit the bytes left is refused before anything is allocated.
    // Basic elements know their size, so their whole array must fit.
    if (n > strm.length ())
      return false;
    if constexpr (details::cdr_array_traits<E>::is_array)
      {
        if (static_cast<unsigned long long> (n) * details::cdr_array_traits<E>::octets
            > strm.length ())
          return false;
      }
    else if constexpr (!details::is_string_sequence<S>)
      {
        // A record or an inner sequence may take far more memory than its octets on the
        // wire. Before the buffer grows much larger than the message, the octets must be
        // shown to hold n elements: they are read once, each into the same scratch
        // element, from a copy of the stream. Honest replies stay well below the bound.
        if (static_cast<unsigned long long> (n) * sizeof (E)
            > details::max_unproven_buffer_ratio * static_cast<unsigned long long> (strm.length ())
                + details::max_unproven_buffer_octets)
          {
            TAO_InputCDR probe (strm);
            E scratch;
            for (CORBA::ULong i = 0; i != n; ++i)
              if (!(probe >> scratch))
                return false;
          }
      }

    // An empty list needs no buffer; most nested lists on the wire are empty.
    S tmp (n, n, n == 0 ? nullptr : S::allocbuf (n), true);
    if constexpr (details::cdr_array_traits<E>::is_array)
      {
        if (n != 0 && !details::cdr_array_traits<E>::read (strm, tmp.get_buffer (false), n))
          return false;
      }
    else if constexpr (details::is_string_sequence<S>)
      {
        typename S::value_type *slots = tmp.get_buffer (false);
        for (CORBA::ULong i = 0; i != n; ++i)
          if (!(strm >> slots[i]))
            return false;
      }
    else
      {
        for (CORBA::ULong i = 0; i != n; ++i)
          if (!(strm >> tmp[i]))
            return false;
      }
    target.swap (tmp);
    return true;
  }
}

#endif /* TAO_UNBOUNDED_SEQUENCE_CDR_T_H */
