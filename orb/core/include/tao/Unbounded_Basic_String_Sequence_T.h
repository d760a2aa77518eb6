// Unbounded sequence of strings. The buffer holds owned string pointers; a slot may hold
// no string (null) until something is stored in it, and is read as "" then. Copying,
// length () and the buffers are those of every pointer sequence (tao/Pointer_Sequence_T.h).
#ifndef TAO_UNBOUNDED_BASIC_STRING_SEQUENCE_T_H
#define TAO_UNBOUNDED_BASIC_STRING_SEQUENCE_T_H

#include "tao/Pointer_Sequence_T.h"
#include "tao/String_Sequence_Element_T.h"

namespace TAO
{
  namespace details
  {
    /// A string slot: null when empty, copied as "" then; length () adds empty strings.
    template <typename charT> struct string_slots
    {
      typedef String_Traits<charT> traits;
      static charT *none () { return nullptr; }
      static charT *copy (const charT *s)
      {
        return traits::dup_held (s == nullptr ? traits::empty () : s);
      }
      static void release (charT *s) { traits::free (s); }
      static void fill (charT *&slot, bool owned)
      {
        if (owned)
          traits::free (slot);
        slot = traits::empty_string ();
      }
    };
  }

  template <typename charT>
  class unbounded_basic_string_sequence
    : public details::pointer_sequence<unbounded_basic_string_sequence<charT>, charT *,
                                       details::string_slots<charT>>
  {
    typedef details::pointer_sequence<unbounded_basic_string_sequence<charT>, charT *,
                                      details::string_slots<charT>>
      base;

  public:
    typedef String_Traits<charT> traits;
    typedef charT *value_type;
    typedef charT *element_type;
    typedef charT const *const_value_type;
    typedef details::string_sequence_element<charT> element_proxy;
    typedef details::string_const_sequence_element<charT> const_element_proxy;
    typedef element_proxy subscript_type;
    typedef const_element_proxy const_subscript_type;

    unbounded_basic_string_sequence () = default;

    explicit unbounded_basic_string_sequence (CORBA::ULong maximum) : base (maximum) {}

    unbounded_basic_string_sequence (CORBA::ULong maximum, CORBA::ULong length, value_type *data,
                                     CORBA::Boolean release = false)
      : base (maximum, length, data, release)
    {
    }

    const_subscript_type operator[] (CORBA::ULong i) const
    {
      return const_element_proxy (this->buffer_[i]);
    }
    subscript_type operator[] (CORBA::ULong i)
    {
      return element_proxy (this->buffer_[i], this->release_);
    }
  };
}

#endif /* TAO_UNBOUNDED_BASIC_STRING_SEQUENCE_T_H */
