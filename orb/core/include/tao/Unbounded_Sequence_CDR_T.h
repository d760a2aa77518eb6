// CDR encoding of unbounded sequences: an unsigned long count, then the elements.
//
// Basic elements travel in one array call. Extraction checks the count against the bytes
// left before it allocates anything, reads into a temporary and swaps it in, so the target
// is replaced whole or not at all.
//
// From a stream a transport feeds (a reply still arriving), the bytes left are not all
// there yet: a count whose buffer would run far ahead of the octets that have arrived
// waits for enough of them (read ahead, a sixteenth of the buffer's size); when they do not
// come, the buffer starts smaller and doubles as the elements are read. Either way the
// client never holds much more than the octets the server really sent.
#ifndef TAO_UNBOUNDED_SEQUENCE_CDR_T_H
#define TAO_UNBOUNDED_SEQUENCE_CDR_T_H

#include "tao/CDR.h"
#include "tao/Sequence_T.h"

#include <type_traits>
#include <utility>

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
    /// From a stream still arriving, a buffer may take this many times the octets that
    /// have come.
    constexpr unsigned long long arriving_buffer_ratio = 16;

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

  namespace details
  {
    /// The buffer size that may be allocated on the strength of @a held octets.
    inline unsigned long long unproven_buffer_bound (size_t held)
    {
      return max_unproven_buffer_ratio * static_cast<unsigned long long> (held)
             + max_unproven_buffer_octets;
    }

    template <typename S>
    bool read_element (TAO_InputCDR &strm, S &seq, CORBA::ULong i)
    {
      typedef typename S::element_type E;
      if constexpr (is_string_sequence<S>)
        return static_cast<bool> (strm >> seq.get_buffer (false)[i]);
      else if constexpr (cdr_array_traits<E>::is_array)
        return cdr_array_traits<E>::read (strm, seq.get_buffer (false) + i, 1);
      else
        return static_cast<bool> (strm >> seq[i]);
    }

    /// Reads elements [from, to) of @a seq: basic ones with one array call.
    template <typename S>
    bool read_elements (TAO_InputCDR &strm, S &seq, CORBA::ULong from, CORBA::ULong to)
    {
      typedef typename S::element_type E;
      if constexpr (cdr_array_traits<E>::is_array)
        return from == to
          || cdr_array_traits<E>::read (strm, seq.get_buffer (false) + from, to - from);
      else
        {
          for (CORBA::ULong i = from; i != to; ++i)
            if (!read_element (strm, seq, i))
              return false;
          return true;
        }
    }

    /// The @a n elements of @a seq into a buffer of @a maximum (which owns them then).
    template <typename S>
    void grow (S &seq, CORBA::ULong n, CORBA::ULong maximum)
    {
      typedef typename S::value_type V;
      V *const to = S::allocbuf (maximum);
      S bigger (maximum, 0, to, true);
      V *const from = seq.get_buffer (false);
      for (CORBA::ULong i = 0; i != n; ++i)
        to[i] = std::move (from[i]);
      seq.swap (bigger);   // the old buffer goes with bigger
    }

    /// For a fed stream: @a n elements into @a tmp, whose buffer starts at @a first
    /// elements and doubles (to exactly @a n at the last step) as elements are read.
    template <typename S>
    bool read_growing (TAO_InputCDR &strm, S &tmp, CORBA::ULong n, CORBA::ULong first)
    {
      typedef typename S::value_type V;
      CORBA::ULong maximum = first;
      tmp.replace (maximum, 0, S::allocbuf (maximum), true);
      CORBA::ULong done = 0;
      while (done != n)
        {
          if (done == maximum)
            {
              maximum = n - maximum <= maximum ? n : maximum * 2;
              grow (tmp, done, maximum);
            }
          if (!read_elements (strm, tmp, done, maximum))
            return false;
          done = maximum;
        }
      V *const whole = tmp.get_buffer (true);
      tmp.replace (n, n, whole, true);
      return true;
    }
  }

  template <typename S>
  bool demarshal_sequence (TAO_InputCDR &strm, S &target)
  {
    typedef typename S::element_type E;
    typedef typename S::value_type V;
    CORBA::ULong n = 0;
    if (!(strm >> n))
      return false;
    // A count that cannot fit the bytes left is refused before anything is allocated.
    // Basic elements know their size, so their whole array must fit.
    size_t const left = strm.octets_left ();
    if (n > left)
      return false;
    if constexpr (details::cdr_array_traits<E>::is_array)
      {
        if (static_cast<unsigned long long> (n) * details::cdr_array_traits<E>::octets > left)
          return false;
      }

    unsigned long long bound = details::unproven_buffer_bound (strm.window_size ());
    unsigned long long const buffer_size = static_cast<unsigned long long> (n) * sizeof (V);
    if (strm.source () != nullptr && buffer_size > bound)
      {
        // The octets are still arriving: the count is believed once enough of them have
        // come (they are read ahead into the window for that); short of that the buffer
        // grows with the elements read.
        unsigned long long const wanted =
          (buffer_size - details::max_unproven_buffer_octets) / details::arriving_buffer_ratio
          + 1;
        if (wanted <= left && strm.prefetch (static_cast<size_t> (wanted)))
          bound = buffer_size;
      }
    if (strm.source () != nullptr && buffer_size > bound)
      {
        S tmp;
        if (!details::read_growing (strm, tmp, n, static_cast<CORBA::ULong> (bound / sizeof (V))))
          return false;
        target.swap (tmp);
        return true;
      }

    if constexpr (!details::cdr_array_traits<E>::is_array && !details::is_string_sequence<S>)
      {
        // A record or an inner sequence may take far more memory than its octets on the
        // wire. Before the buffer grows much larger than the message, the octets must be
        // shown to hold n elements: they are read once, each into the same scratch
        // element, from a copy of the stream. Honest replies stay well below the bound.
        if (static_cast<unsigned long long> (n) * sizeof (E) > bound)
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
    if (!details::read_elements (strm, tmp, 0, n))
      return false;
    target.swap (tmp);
    return true;
  }
}

#endif /* TAO_UNBOUNDED_SEQUENCE_CDR_T_H */
