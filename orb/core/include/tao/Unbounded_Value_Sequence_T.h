// Unbounded sequence of values (basic types, records, other sequences). The state and the
// buffer handling are those of every sequence (Sequence_Base_T.h).
#ifndef TAO_UNBOUNDED_VALUE_SEQUENCE_T_H
#define TAO_UNBOUNDED_VALUE_SEQUENCE_T_H

#include "tao/Sequence_Base_T.h"

#include <algorithm>

namespace TAO
{
  template <typename T>
  class unbounded_value_sequence : public details::sequence_base<unbounded_value_sequence<T>, T>
  {
    typedef details::sequence_base<unbounded_value_sequence<T>, T> base;

  public:
    typedef T value_type;
    typedef T element_type;
    typedef T const const_value_type;
    typedef value_type &subscript_type;
    typedef value_type const &const_subscript_type;

    unbounded_value_sequence () = default;

    explicit unbounded_value_sequence (CORBA::ULong maximum) : base (maximum) {}

    unbounded_value_sequence (CORBA::ULong maximum, CORBA::ULong length, value_type *data,
                              CORBA::Boolean release = false)
      : base (maximum, length, data, release)
    {
    }

    /// A deep copy with a buffer of its own, or no buffer when @a rhs has none.
    unbounded_value_sequence (const unbounded_value_sequence &rhs) : base ()
    {
      if (rhs.buffer_ == nullptr)
        return;
      value_type *buffer = allocbuf (rhs.maximum_);
      try
        {
          std::copy (rhs.buffer_, rhs.buffer_ + rhs.length_, buffer);
        }
      catch (...)
        {
          freebuf (buffer);
          throw;
        }
      this->maximum_ = rhs.maximum_;
      this->length_ = rhs.length_;
      this->buffer_ = buffer;
      this->release_ = true;
    }

    /// Copy and swap: the old buffer is freed once, with the temporary.
    unbounded_value_sequence &operator= (const unbounded_value_sequence &rhs)
    {
      unbounded_value_sequence tmp (rhs);
      this->swap (tmp);
      return *this;
    }

    using base::length;

    /// Within the maximum the buffer stays and dropped elements are reset; beyond it a new
    /// owned buffer of exactly @a length elements takes the old elements over.
    void length (CORBA::ULong length)
    {
      if (length <= this->maximum_ && this->buffer_ != nullptr)
        {
          if (length < this->length_ && this->release_)
            std::fill (this->buffer_ + length, this->buffer_ + this->length_, value_type ());
          this->length_ = length;
          return;
        }
      if (length <= this->maximum_)
        {
          // No buffer yet: make the one the maximum promised.
          this->buffer_ = allocbuf (this->maximum_);
          this->release_ = true;
          this->length_ = length;
          return;
        }
      unbounded_value_sequence tmp (length, length, allocbuf (length), true);
      std::copy (this->buffer_, this->buffer_ + this->length_, tmp.buffer_);
      this->swap (tmp);
    }

    const_subscript_type operator[] (CORBA::ULong i) const { return this->buffer_[i]; }
    subscript_type operator[] (CORBA::ULong i) { return this->buffer_[i]; }

    /// An array of @a n default-constructed elements (array new).
    static value_type *allocbuf (CORBA::ULong n) { return new value_type[n]; }
    static void freebuf (value_type *buffer) { delete[] buffer; }
  };
}

#endif /* TAO_UNBOUNDED_VALUE_SEQUENCE_T_H */
