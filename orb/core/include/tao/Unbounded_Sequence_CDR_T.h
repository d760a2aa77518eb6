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
#include "tao/Unbounded_Object_Reference_Sequence_T.h"

#include <type_traits>
#include <utility>

namespace TAO
{
  namespace details
  {
    /// Array calls for the basic element types; `octets` is the encoded size of one.
    template <typename T> struct cdr_array_traits
    {
      static constexpr bool is_array = false;
    };

#define TAO_CDR_ARRAY_TRAITS(TYPE, SUFFIX, OCTETS) \
  template <> struct cdr_array_traits<TYPE> \
  { \
    static constexpr bool is_array = true; \
    static constexpr CORBA::ULong octets = OCTETS; \
    static bool write (TAO_OutputCDR &s, const TYPE *b, CORBA::ULong n) \
    { \
      return s.write_##SUFFIX##_array (b, n); \
    } \
    static bool read (TAO_InputCDR &s, TYPE *b, CORBA::ULong n) \
    { \
      return s.read_##SUFFIX##_array (b, n); \
    } \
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

    /// Wide characters go through the same calls, one by one: their encoding follows the
    /// stream's GIOP version and code set, which ACE's wchar array call does not.
    template <> struct cdr_array_traits<CORBA::WChar>
    {
      static constexpr bool is_array = true;
      static constexpr CORBA::ULong octets = 1;
      static bool write (TAO_OutputCDR &s, const CORBA::WChar *b, CORBA::ULong n)
      {
        for (CORBA::ULong i = 0; i != n; ++i)
          if (!(s << ACE_OutputCDR::from_wchar (b[i])))
            return false;
        return true;
      }
      static bool read (TAO_InputCDR &s, CORBA::WChar *b, CORBA::ULong n)
      {
        for (CORBA::ULong i = 0; i != n; ++i)
          if (!(s >> ACE_InputCDR::to_wchar (b[i])))
            return false;
        return true;
      }
    };

    /// A sequence buffer may take up to this many times the octets left, plus this many
    /// octets, before its count is checked by reading the elements first.
    constexpr unsigned long long max_unproven_buffer_ratio = 4;
    constexpr unsigned long long max_unproven_buffer_octets = 1u << 20;
    /// From a stream still arriving, a buffer may take this many times the octets that
    /// have come.
    constexpr unsigned long long arriving_buffer_ratio = 16;

    template <typename S>
    constexpr bool is_narrow_string_sequence =
      std::is_base_of<unbounded_basic_string_sequence<char>, S>::value;
    template <typename S>
    constexpr bool is_wide_string_sequence =
      std::is_base_of<unbounded_basic_string_sequence<CORBA::WChar>, S>::value;
    /// Sequences of strings, narrow or wide: their elements are owned string pointers.
    template <typename S>
    constexpr bool is_string_sequence = is_narrow_string_sequence<S> || is_wide_string_sequence<S>;

    template <typename S, typename = void> constexpr bool is_object_reference_sequence = false;
    /// Sequences of references: their elements are owned reference pointers, nil at first.
    template <typename S>
    constexpr bool is_object_reference_sequence<S, std::void_t<typename S::object_type_var>> =
      std::is_base_of<
        unbounded_object_reference_sequence<typename S::object_type, typename S::object_type_var>,
        S>::value;
  }

  template <typename S> bool marshal_sequence (TAO_OutputCDR &strm, const S &source)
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

    template <typename S> bool read_element (TAO_InputCDR &strm, S &seq, CORBA::ULong i)
    {
      typedef typename S::element_type E;
      if constexpr (is_string_sequence<S> || is_object_reference_sequence<S>)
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
    template <typename S> void grow (S &seq, CORBA::ULong n, CORBA::ULong maximum)
    {
      typedef typename S::value_type V;
      V *const to = S::allocbuf (maximum);
      S bigger (maximum, 0, to, true);
      V *const from = seq.get_buffer (false);
      for (CORBA::ULong i = 0; i != n; ++i)
        to[i] = std::move (from[i]);
      seq.swap (bigger); // the old buffer goes with bigger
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

  namespace details
  {
    /// The base that holds a sequence class's state, without its virtual table: the
    /// temporary of an extraction.
    template <typename S, typename = void> struct plain_sequence_of
    {
      typedef std::conditional_t<
        is_narrow_string_sequence<S>, unbounded_basic_string_sequence<char>,
        std::conditional_t<is_wide_string_sequence<S>,
                           unbounded_basic_string_sequence<CORBA::WChar>,
                           unbounded_value_sequence<typename S::element_type>>>
        type;
    };
    template <typename S> struct plain_sequence_of<S, std::void_t<typename S::object_type_var>>
    {
      typedef unbounded_object_reference_sequence<typename S::object_type,
                                                  typename S::object_type_var>
        type;
    };
    template <typename S> using plain_sequence = typename plain_sequence_of<S>::type;

    /// True when @a n elements may be read into a buffer of n without a further check:
    /// the window holds at least n octets (all of them for basic elements) and the buffer
    /// stays within what the window's octets allow.
    template <typename S> bool backed_by_window (CORBA::ULong n, size_t window)
    {
      typedef typename S::element_type E;
      unsigned long long octets = n;
      if constexpr (cdr_array_traits<E>::is_array)
        octets *= cdr_array_traits<E>::octets;
      return octets <= window
             && static_cast<unsigned long long> (n) * sizeof (typename S::value_type)
                  <= unproven_buffer_bound (window);
    }

    /// The @a n elements into a new buffer of n, swapped into @a target on success.
    template <typename S> bool read_whole (TAO_InputCDR &strm, S &target, CORBA::ULong n)
    {
      plain_sequence<S> tmp (n, n, S::allocbuf (n), true);
      if (!read_elements (strm, tmp, 0, n))
        return false;
      target.swap (tmp);
      return true;
    }

    /// A count the window alone does not back: checked against what may still come,
    /// read ahead for, or read into a growing buffer.
    template <typename S> bool demarshal_unbacked (TAO_InputCDR &strm, S &target, CORBA::ULong n)
    {
      typedef typename S::element_type E;
      typedef typename S::value_type V;
      // A count that cannot fit the bytes left is refused before anything is allocated.
      // Basic elements know their size, so their whole array must fit.
      size_t const left = strm.octets_left ();
      if (n > left)
        return false;
      if constexpr (cdr_array_traits<E>::is_array)
        {
          if (static_cast<unsigned long long> (n) * cdr_array_traits<E>::octets > left)
            return false;
        }

      unsigned long long bound = unproven_buffer_bound (strm.window_size ());
      unsigned long long const buffer_size = static_cast<unsigned long long> (n) * sizeof (V);
      if (strm.source () != nullptr && buffer_size > bound)
        {
          // The octets are still arriving: the count is believed once enough of them
          // have come (they are read ahead into the window for that); short of that the
          // buffer grows with the elements read.
          unsigned long long const wanted =
            (buffer_size - max_unproven_buffer_octets) / arriving_buffer_ratio + 1;
          if (wanted <= left && strm.prefetch (static_cast<size_t> (wanted)))
            bound = buffer_size;
        }
      if (strm.source () != nullptr && buffer_size > bound)
        {
          plain_sequence<S> tmp;
          if (!read_growing (strm, tmp, n, static_cast<CORBA::ULong> (bound / sizeof (V))))
            return false;
          target.swap (tmp);
          return true;
        }

      if constexpr (!cdr_array_traits<E>::is_array && !is_string_sequence<S>)
        {
          // A record or an inner sequence may take far more memory than its octets on
          // the wire. Before the buffer grows much larger than the message, the octets
          // must be shown to hold n elements: they are read once, each into the same
          // scratch element, from a copy of the stream. Honest replies stay well below
          // the bound.
          if (static_cast<unsigned long long> (n) * sizeof (E) > bound)
            {
              TAO_InputCDR probe (strm);
              E scratch;
              for (CORBA::ULong i = 0; i != n; ++i)
                if (!(probe >> scratch))
                  return false;
            }
        }
      return read_whole (strm, target, n);
    }
  }

  /// Reads a sequence into @a target, replacing it whole or leaving it as it was. A count
  /// beyond @a bound (a bounded sequence's) is refused before anything is allocated.
  template <typename S>
  bool demarshal_sequence (TAO_InputCDR &strm, S &target, CORBA::ULong bound = ~0U)
  {
    CORBA::ULong n = 0;
    if (!(strm >> n) || n > bound)
      return false;
    if (n == 0)
      {
        // An empty list needs no buffer; most nested lists on the wire are empty.
        details::plain_sequence<S> empty (0, 0, nullptr, true);
        target.swap (empty);
        return true;
      }
    // The common case, decided by the window alone: the octets are there.
    if (details::backed_by_window<S> (n, strm.window_size ()))
      return details::read_whole (strm, target, n);
    return details::demarshal_unbacked (strm, target, n);
  }
}

#endif /* TAO_UNBOUNDED_SEQUENCE_CDR_T_H */
