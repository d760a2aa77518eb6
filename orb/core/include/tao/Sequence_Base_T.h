// State and buffer handling that every unbounded sequence shares: the maximum, the length,
// the buffer and the release flag. With the flag set the sequence owns the buffer (made by
// the element kind's allocbuf) and frees it with freebuf; without it the buffer is the
// caller's. The element kinds (values, strings) add copying, resizing and indexing.
#ifndef TAO_SEQUENCE_BASE_T_H
#define TAO_SEQUENCE_BASE_T_H

#include "tao/Basic_Types.h"

#include <utility>

namespace TAO
{
  namespace details
  {
    /// @a Derived supplies static allocbuf and freebuf for buffers of @a Value.
    template <typename Derived, typename Value> class sequence_base
    {
    public:
      CORBA::ULong maximum () const { return this->maximum_; }
      CORBA::Boolean release () const { return this->release_; }
      CORBA::ULong length () const { return this->length_; }

      const Value *get_buffer () const { return this->buffer_; }

      /// Without @a orphan: the buffer, made first if there is none and the maximum
      /// has room (null for a sequence without room, as the constant form gives). With
      /// @a orphan: the caller takes the owned buffer and the sequence is left empty
      /// (null if not owned).
      Value *get_buffer (CORBA::Boolean orphan = false)
      {
        if (orphan)
          {
            if (!this->release_)
              return nullptr;
            Value *b = this->buffer_;
            this->maximum_ = 0;
            this->length_ = 0;
            this->buffer_ = nullptr;
            this->release_ = false;
            return b;
          }
        if (this->buffer_ == nullptr && this->maximum_ != 0)
          {
            this->buffer_ = Derived::allocbuf (this->maximum_);
            this->release_ = true;
          }
        return this->buffer_;
      }

      void replace (CORBA::ULong maximum, CORBA::ULong length, Value *data,
                    CORBA::Boolean release = false)
      {
        sequence_base tmp (maximum, length, data, release);
        this->swap (tmp);
      }

      void swap (sequence_base &rhs) noexcept
      {
        std::swap (this->maximum_, rhs.maximum_);
        std::swap (this->length_, rhs.length_);
        std::swap (this->buffer_, rhs.buffer_);
        std::swap (this->release_, rhs.release_);
      }

    protected:
      sequence_base () = default;

      explicit sequence_base (CORBA::ULong maximum)
        : maximum_ (maximum), buffer_ (Derived::allocbuf (maximum)), release_ (true)
      {
      }

      sequence_base (CORBA::ULong maximum, CORBA::ULong length, Value *data, CORBA::Boolean release)
        : maximum_ (maximum), length_ (length), buffer_ (data), release_ (release)
      {
      }

      sequence_base (const sequence_base &) = delete;
      sequence_base &operator= (const sequence_base &) = delete;

      ~sequence_base ()
      {
        if (this->release_)
          Derived::freebuf (this->buffer_);
      }

      CORBA::ULong maximum_ = 0;
      CORBA::ULong length_ = 0;
      Value *buffer_ = nullptr;
      CORBA::Boolean release_ = false;
    };
  }
}

#endif /* TAO_SEQUENCE_BASE_T_H */
