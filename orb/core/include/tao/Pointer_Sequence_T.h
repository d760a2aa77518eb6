// What the unbounded sequences of strings and of object references share: a buffer of
// pointers, each one the sequence owns (a string to free, a count to release) while it
// owns the buffer. Copying copies every element; length () moves owned elements into a
// larger buffer, copies borrowed ones, and lets go of the elements it drops.
//
// allocbuf keeps the slot count in front of the slots, so that freebuf can let go of every
// element of a buffer it is handed.
//
// @a Slots says what an element is:
//   static Value none ();                          what an empty slot holds
//   static Value copy (Value v);                   a copy the sequence owns
//   static void release (Value v);                 lets go of an owned element
//   static void fill (Value &slot, bool owned);    a slot that length () adds
#ifndef TAO_POINTER_SEQUENCE_T_H
#define TAO_POINTER_SEQUENCE_T_H

#include "tao/Sequence_Base_T.h"

#include <cstdint>
#include <utility>

namespace TAO
{
  namespace details
  {
    template <typename Derived, typename Value, typename Slots>
    class pointer_sequence : public sequence_base<Derived, Value>
    {
      typedef sequence_base<Derived, Value> base;

    public:
      pointer_sequence (const pointer_sequence &rhs) : base ()
      {
        if (rhs.buffer_ == nullptr)
          return;
        pointer_sequence tmp (rhs.maximum_, 0, allocbuf (rhs.maximum_), true);
        for (CORBA::ULong i = 0; i != rhs.length_; ++i, ++tmp.length_)
          tmp.buffer_[i] = Slots::copy (rhs.buffer_[i]);
        this->swap (tmp);
      }

      pointer_sequence &operator= (const pointer_sequence &rhs)
      {
        pointer_sequence tmp (rhs);
        this->swap (tmp);
        return *this;
      }

      using base::length;

      void length (CORBA::ULong length)
      {
        if (length > this->maximum_ || this->buffer_ == nullptr)
          {
            CORBA::ULong const max = length > this->maximum_ ? length : this->maximum_;
            pointer_sequence tmp (max, 0, allocbuf (max), true);
            for (; tmp.length_ != this->length_ && tmp.length_ != length; ++tmp.length_)
              {
                Value &src = this->buffer_[tmp.length_];
                if (this->release_)
                  std::swap (tmp.buffer_[tmp.length_], src);
                else
                  tmp.buffer_[tmp.length_] = Slots::copy (src);
              }
            this->swap (tmp);
          }
        for (CORBA::ULong i = length; i < this->length_ && this->release_; ++i)
          {
            Slots::release (this->buffer_[i]);
            this->buffer_[i] = Slots::none ();
          }
        for (CORBA::ULong i = this->length_; i < length; ++i)
          Slots::fill (this->buffer_[i], this->release_);
        this->length_ = length;
      }

      /// @a n empty slots.
      static Value *allocbuf (CORBA::ULong n)
      {
        Value *block = new Value[n + 1];
        block[0] = reinterpret_cast<Value> (static_cast<std::uintptr_t> (n));
        for (CORBA::ULong i = 1; i <= n; ++i)
          block[i] = Slots::none ();
        return block + 1;
      }

      /// Lets go of every element of a buffer made by allocbuf, then frees the buffer.
      static void freebuf (Value *buffer)
      {
        if (buffer == nullptr)
          return;
        Value *block = buffer - 1;
        std::uintptr_t const n = reinterpret_cast<std::uintptr_t> (block[0]);
        for (std::uintptr_t i = 0; i != n; ++i)
          Slots::release (buffer[i]);
        delete[] block;
      }

    protected:
      pointer_sequence () = default;

      explicit pointer_sequence (CORBA::ULong maximum) : base (maximum) {}

      pointer_sequence (CORBA::ULong maximum, CORBA::ULong length, Value *data,
                        CORBA::Boolean release)
        : base (maximum, length, data, release)
      {
      }
    };
  }
}

#endif /* TAO_POINTER_SEQUENCE_T_H */
