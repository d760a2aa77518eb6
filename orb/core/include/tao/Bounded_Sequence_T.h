// Bounded sequences: TAO::bounded_value_sequence<T, MAX>,
// TAO::bounded_basic_string_sequence<charT, MAX> and
// TAO::bounded_object_reference_sequence<object_t, object_t_var, MAX>, the bases of
// `sequence<T, MAX>` classes.
//
// They keep the unbounded templates' state and buffer handling and add the bound: the
// maximum is always MAX, growing past it raises CORBA::BAD_PARAM, and their CDR operators
// (TAO::marshal_bounded_sequence, TAO::demarshal_bounded_sequence) refuse a length beyond
// it, on the way in before anything is allocated.
#ifndef TAO_BOUNDED_SEQUENCE_T_H
#define TAO_BOUNDED_SEQUENCE_T_H

#include "tao/Unbounded_Value_Sequence_T.h"
#include "tao/Unbounded_Basic_String_Sequence_T.h"
#include "tao/Unbounded_Sequence_CDR_T.h"
#include "tao/SystemException.h"

namespace TAO
{
  namespace details
  {
    /// The bound shared by both bounded templates, over the unbounded @a Base.
    template <class Base, CORBA::ULong MAX> class bounded_sequence : public Base
    {
    public:
      typedef typename Base::value_type value_type;
      static constexpr CORBA::ULong bound = MAX;

      bounded_sequence () = default;
      /// Stores the arguments unchanged, without copying the buffer; @a length beyond
      /// the bound raises CORBA::BAD_PARAM.
      bounded_sequence (CORBA::ULong length, value_type *data, CORBA::Boolean release = false)
        : Base (MAX, checked (length), data, release)
      {
      }

      CORBA::ULong maximum () const { return MAX; }
      CORBA::ULong length () const { return Base::length (); }
      /// CORBA::BAD_PARAM beyond the bound, the sequence unchanged.
      void length (CORBA::ULong n) { Base::length (checked (n)); }
      void replace (CORBA::ULong length, value_type *data, CORBA::Boolean release = false)
      {
        Base::replace (MAX, checked (length), data, release);
      }

    private:
      static CORBA::ULong checked (CORBA::ULong n)
      {
        if (n > MAX)
          throw CORBA::BAD_PARAM ();
        return n;
      }
    };
  }

  template <typename T, CORBA::ULong MAX>
  class bounded_value_sequence : public details::bounded_sequence<unbounded_value_sequence<T>, MAX>
  {
    typedef details::bounded_sequence<unbounded_value_sequence<T>, MAX> base;

  public:
    using base::base;
  };

  template <typename charT, CORBA::ULong MAX>
  class bounded_basic_string_sequence
    : public details::bounded_sequence<unbounded_basic_string_sequence<charT>, MAX>
  {
    typedef details::bounded_sequence<unbounded_basic_string_sequence<charT>, MAX> base;

  public:
    using base::base;
  };

  template <typename object_t, typename object_t_var, CORBA::ULong MAX>
  class bounded_object_reference_sequence
    : public details::bounded_sequence<unbounded_object_reference_sequence<object_t, object_t_var>,
                                       MAX>
  {
    typedef details::bounded_sequence<unbounded_object_reference_sequence<object_t, object_t_var>,
                                      MAX>
      base;

  public:
    using base::base;
  };

  /// Writes a bounded sequence; false for a length beyond the bound.
  template <typename S> bool marshal_bounded_sequence (TAO_OutputCDR &strm, const S &source)
  {
    return source.length () <= S::bound && marshal_sequence (strm, source);
  }

  /// Reads a bounded sequence; a count beyond the bound is refused before anything is
  /// allocated and leaves the target as it was.
  template <typename S> bool demarshal_bounded_sequence (TAO_InputCDR &strm, S &target)
  {
    return demarshal_sequence (strm, target, S::bound);
  }
}

#endif /* TAO_BOUNDED_SEQUENCE_T_H */
