// Unbounded sequence of values (basic types, records, other sequences).
//
// State: maximum, length, buffer and the release flag. With the flag set the sequence
// owns the buffer (made by allocbuf) and frees it; without it the buffer is the caller's.
#ifndef TAO_UNBOUNDED_VALUE_SEQUENCE_T_H
#define TAO_UNBOUNDED_VALUE_SEQUENCE_T_H

#include "tao/Basic_Types.h"

#include <algorithm>
#include <utility>

namespace TAO
{
  template <typename T>
  class unbounded_value_sequence
  {
  public:
    typedef T value_type;
    typedef T element_type;
    typedef T const const_value_type;
    typedef value_type &subscript_type;
    typedef value_type const &const_subscript_type;

    unbounded_value_sequence () = default;

    explicit unbounded_value_sequence (CORBA::ULong maximum)
      : maximum_ (maximum), buffer_ (allocbuf (maximum)), release_ (true)
    {}

    unbounded_value_sequence (CORBA::ULong maximum, CORBA::ULong length, value_type *data,
                              CORBA::Boolean release = false)
      : maximum_ (maximum), length_ (length), buffer_ (data), release_ (release)
    {}

    /// A deep copy with a buffer of its own, or no buffer when @a rhs has none.
    unbounded_value_sequence (const unbounded_value_sequence &rhs)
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

    ~unbounded_value_sequence ()
    {
      if (this->release_)
        freebuf (this->buffer_);
    }

    CORBA::ULong maximum () const { return this->maximum_; }
    CORBA::Boolean release () const { return this->release_; }
    CORBA::ULong length () const { return this->length_; }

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

    const value_type *get_buffer () const { return this->buffer_; }

    /// Without @a orphan: the buffer, made first if there is none. With @a orphan: the
    /// caller takes the owned buffer and the sequence is left empty (null if not owned).
    value_type *get_buffer (CORBA::Boolean orphan)
    {
      if (orphan)
        {
          if (!this->release_)
            return nullptr;
          value_type *b = this->buffer_;
          this->maximum_ = 0;
          this->length_ = 0;
          this->buffer_ = nullptr;
          this->release_ = false;
          return b;
        }
      if (this->buffer_ == nullptr)
        {
          this->buffer_ = allocbuf (this->maximum_);
          this->release_ = true;
        }
      return this->buffer_;
    }

    void replace (CORBA::ULong maximum, CORBA::ULong length, value_type *data,
                  CORBA::Boolean release = false)
    {
      unbounded_value_sequence tmp (maximum, length, data, release);
      this->swap (tmp);
    }

    void swap (unbounded_value_sequence &rhs) noexcept
    {
      std::swap (this->maximum_, rhs.maximum_);
      std::swap (this->length_, rhs.length_);
      std::swap (this->buffer_, rhs.buffer_);
      std::swap (this->release_, rhs.release_);
    }

    /// An array of @a n default-constructed elements (array new).
    static value_type *allocbuf (CORBA::ULong n) { return new value_type[n]; }
    static void freebuf (value_type *buffer) { delete [] buffer; }

  private:
    CORBA::ULong maximum_ = 0;
    CORBA::ULong length_ = 0;
    value_type *buffer_ = nullptr;
    CORBA::Boolean release_ = false;
  };
}

#endif /* TAO_UNBOUNDED_VALUE_SEQUENCE_T_H */
