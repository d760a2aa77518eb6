// The proxies that operator[] of a string sequence returns: the writable one manages one
// slot of the buffer by the mapping's rules for string sequence elements (free the old
// string when the sequence owns its buffer, adopt a non-const pointer, copy a const one);
// the const one reads the slot.
#ifndef TAO_STRING_SEQUENCE_ELEMENT_T_H
#define TAO_STRING_SEQUENCE_ELEMENT_T_H

#include "tao/String_Manager_T.h"

namespace TAO
{
  namespace details
  {
    template <typename charT> class string_sequence_element
    {
    public:
      typedef String_Traits<charT> traits;
      typedef charT *value_type;
      typedef charT const *const_value_type;

      string_sequence_element (value_type &e, CORBA::Boolean release)
        : element_ (&e), release_ (release)
      {
      }

      string_sequence_element &operator= (const charT *s)
      {
        return this->adopt (traits::dup_held (s));
      }
      string_sequence_element &operator= (charT *s) { return this->adopt (s); }
      string_sequence_element &operator= (const String_var<charT> &s)
      {
        return *this = static_cast<const charT *> (s);
      }
      string_sequence_element &operator= (const String_Manager_T<charT> &s)
      {
        return *this = s.in ();
      }
      string_sequence_element &operator= (const string_sequence_element &rhs)
      {
        if (this != &rhs)
          *this = static_cast<const charT *> (*rhs.element_);
        return *this;
      }

      operator const_value_type () const { return *this->element_; }
      const_value_type in () const { return *this->element_; }
      value_type &inout () { return *this->element_; }
      /// Frees the slot's string (when owned) and gives access to the null slot.
      value_type &out ()
      {
        if (this->release_)
          traits::free (*this->element_);
        *this->element_ = nullptr;
        return *this->element_;
      }
      value_type _retn ()
      {
        value_type p = *this->element_;
        *this->element_ = nullptr;
        return p;
      }

    private:
      string_sequence_element &adopt (value_type s)
      {
        if (this->release_)
          traits::free (*this->element_);
        *this->element_ = s;
        return *this;
      }

      value_type *element_;
      CORBA::Boolean release_;
    };

    /// What operator[] const of a string sequence returns: the slot read-only, as the
    /// string it holds (in (), or the conversion).
    template <typename charT> class string_const_sequence_element
    {
    public:
      typedef charT const *const_value_type;

      explicit string_const_sequence_element (charT *const &e) : element_ (&e) {}

      operator const_value_type () const { return *this->element_; }
      const_value_type in () const { return *this->element_; }

    private:
      charT *const *element_;
    };
  }
}

#endif /* TAO_STRING_SEQUENCE_ELEMENT_T_H */
