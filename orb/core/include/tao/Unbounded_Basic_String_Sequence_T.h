// Unbounded sequence of strings. The buffer holds owned string pointers; a slot may hold
// no string (null) until something is stored in it, and is read as "" then.
//
// allocbuf keeps the slot count in front of the slots, so that freebuf can release
// every string of a buffer it is handed.
#ifndef TAO_UNBOUNDED_BASIC_STRING_SEQUENCE_T_H
#define TAO_UNBOUNDED_BASIC_STRING_SEQUENCE_T_H

#include "tao/Sequence_Base_T.h"
#include "tao/String_Sequence_Element_T.h"

#include <cstdint>
#include <utility>

namespace TAO
{
  template <typename charT>
  class unbounded_basic_string_sequence
    : public details::sequence_base<unbounded_basic_string_sequence<charT>, charT *>
  {
    typedef details::sequence_base<unbounded_basic_string_sequence<charT>, charT *> base;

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

    unbounded_basic_string_sequence (const unbounded_basic_string_sequence &rhs) : base ()
    {
      if (rhs.buffer_ == nullptr)
        return;
      unbounded_basic_string_sequence tmp (rhs.maximum_, 0, allocbuf (rhs.maximum_), true);
      for (CORBA::ULong i = 0; i != rhs.length_; ++i, ++tmp.length_)
        tmp.buffer_[i] =
          traits::dup_held (rhs.buffer_[i] == nullptr ? traits::empty () : rhs.buffer_[i]);
      this->swap (tmp);
    }

    unbounded_basic_string_sequence &operator= (const unbounded_basic_string_sequence &rhs)
    {
      unbounded_basic_string_sequence tmp (rhs);
      this->swap (tmp);
      return *this;
    }

    using base::length;

    /// New slots hold empty strings; dropped slots of an owned buffer are freed.
    void length (CORBA::ULong length)
    {
      if (length > this->maximum_ || this->buffer_ == nullptr)
        {
          CORBA::ULong const max = length > this->maximum_ ? length : this->maximum_;
          unbounded_basic_string_sequence tmp (max, 0, allocbuf (max), true);
          for (; tmp.length_ != this->length_ && tmp.length_ != length; ++tmp.length_)
            {
              // Move owned strings over; copy borrowed ones.
              value_type &src = this->buffer_[tmp.length_];
              if (this->release_)
                std::swap (tmp.buffer_[tmp.length_], src);
              else
                tmp.buffer_[tmp.length_] =
                  traits::dup_held (src == nullptr ? traits::empty () : src);
            }
          this->swap (tmp);
        }
      for (CORBA::ULong i = length; i < this->length_ && this->release_; ++i)
        {
          traits::free (this->buffer_[i]);
          this->buffer_[i] = nullptr;
        }
      for (CORBA::ULong i = this->length_; i < length; ++i)
        {
          if (this->release_)
            traits::free (this->buffer_[i]);
          this->buffer_[i] = traits::empty_string ();
        }
      this->length_ = length;
    }

    const_subscript_type operator[] (CORBA::ULong i) const
    {
      return const_element_proxy (this->buffer_[i]);
    }
    subscript_type operator[] (CORBA::ULong i)
    {
      return element_proxy (this->buffer_[i], this->release_);
    }

    /// @a n slots that hold no string.
    static value_type *allocbuf (CORBA::ULong n)
    {
      value_type *block = new value_type[n + 1];
      block[0] = reinterpret_cast<value_type> (static_cast<std::uintptr_t> (n));
      for (CORBA::ULong i = 1; i <= n; ++i)
        block[i] = nullptr;
      return block + 1;
    }

    /// Frees every string of a buffer made by allocbuf, then the buffer.
    static void freebuf (value_type *buffer)
    {
      if (buffer == nullptr)
        return;
      value_type *block = buffer - 1;
      std::uintptr_t const n = reinterpret_cast<std::uintptr_t> (block[0]);
      for (std::uintptr_t i = 0; i != n; ++i)
        traits::free (buffer[i]);
      delete[] block;
    }
  };
}

#endif /* TAO_UNBOUNDED_BASIC_STRING_SEQUENCE_T_H */
