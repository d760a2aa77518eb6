// Unbounded sequence of object references, the base of `sequence<I>` classes. The buffer
// holds one count on each reference it owns (nil in new slots); operator[] returns a proxy
// that follows the mapping's rules for reference elements: a _ptr is adopted, a _var or
// another element is duplicated, the old reference is released when the sequence owns
// its buffer. References are counted through TAO::Objref_Traits<object_t>.
//
// allocbuf keeps the slot count in front of the slots, so that freebuf can release every
// reference of a buffer it is handed.
#ifndef TAO_UNBOUNDED_OBJECT_REFERENCE_SEQUENCE_T_H
#define TAO_UNBOUNDED_OBJECT_REFERENCE_SEQUENCE_T_H

#include "tao/Objref_VarOut_T.h"
#include "tao/Sequence_Base_T.h"

#include <cstdint>
#include <new>
#include <utility>

namespace TAO
{
  namespace details
  {
    template <typename object_t, typename object_t_var> class object_reference_sequence_element
    {
    public:
      typedef Objref_Traits<object_t> traits;
      typedef object_t *value_type;

      object_reference_sequence_element (value_type &e, CORBA::Boolean release)
        : element_ (&e), release_ (release)
      {
      }

      object_reference_sequence_element &operator= (value_type p) { return this->adopt (p); }
      object_reference_sequence_element &operator= (const object_t_var &v)
      {
        return this->adopt (traits::duplicate (v.in ()));
      }
      object_reference_sequence_element &operator= (const object_reference_sequence_element &rhs)
      {
        if (this != &rhs)
          this->adopt (traits::duplicate (*rhs.element_));
        return *this;
      }

      operator value_type () const { return *this->element_; }
      value_type operator->() const { return *this->element_; }
      value_type in () const { return *this->element_; }
      value_type &inout () { return *this->element_; }
      /// Releases the slot's reference (when owned) and gives access to the nil slot.
      value_type &out ()
      {
        this->adopt (traits::nil ());
        return *this->element_;
      }
      value_type _retn ()
      {
        value_type p = *this->element_;
        *this->element_ = traits::nil ();
        return p;
      }

    private:
      object_reference_sequence_element &adopt (value_type p)
      {
        if (this->release_)
          traits::release (*this->element_);
        *this->element_ = p;
        return *this;
      }

      value_type *element_;
      CORBA::Boolean release_;
    };
  }

  template <typename object_t, typename object_t_var>
  class unbounded_object_reference_sequence
    : public details::sequence_base<unbounded_object_reference_sequence<object_t, object_t_var>,
                                    object_t *>
  {
    typedef details::sequence_base<unbounded_object_reference_sequence<object_t, object_t_var>,
                                   object_t *>
      base;

  public:
    typedef Objref_Traits<object_t> traits;
    typedef object_t object_type;
    typedef object_t_var object_type_var;
    typedef object_t *value_type;
    typedef object_t *element_type;
    typedef object_t *const const_value_type;
    typedef details::object_reference_sequence_element<object_t, object_t_var> element_proxy;
    typedef element_proxy subscript_type;
    typedef value_type const_subscript_type;

    unbounded_object_reference_sequence () = default;

    explicit unbounded_object_reference_sequence (CORBA::ULong maximum) : base (maximum) {}

    unbounded_object_reference_sequence (CORBA::ULong maximum, CORBA::ULong length,
                                         value_type *data, CORBA::Boolean release = false)
      : base (maximum, length, data, release)
    {
    }

    unbounded_object_reference_sequence (const unbounded_object_reference_sequence &rhs) : base ()
    {
      if (rhs.buffer_ == nullptr)
        return;
      unbounded_object_reference_sequence tmp (rhs.maximum_, rhs.length_, allocbuf (rhs.maximum_),
                                               true);
      for (CORBA::ULong i = 0; i != rhs.length_; ++i)
        tmp.buffer_[i] = traits::duplicate (rhs.buffer_[i]);
      this->swap (tmp);
    }

    unbounded_object_reference_sequence &operator= (const unbounded_object_reference_sequence &rhs)
    {
      unbounded_object_reference_sequence tmp (rhs);
      this->swap (tmp);
      return *this;
    }

    using base::length;

    /// New slots hold nil; dropped slots of an owned buffer are released.
    void length (CORBA::ULong length)
    {
      if (length > this->maximum_ || this->buffer_ == nullptr)
        {
          CORBA::ULong const max = length > this->maximum_ ? length : this->maximum_;
          unbounded_object_reference_sequence tmp (max, 0, allocbuf (max), true);
          for (; tmp.length_ != this->length_ && tmp.length_ != length; ++tmp.length_)
            {
              value_type &src = this->buffer_[tmp.length_];
              if (this->release_)
                std::swap (tmp.buffer_[tmp.length_], src);
              else
                tmp.buffer_[tmp.length_] = traits::duplicate (src);
            }
          this->swap (tmp);
        }
      for (CORBA::ULong i = length; i < this->length_ && this->release_; ++i)
        {
          traits::release (this->buffer_[i]);
          this->buffer_[i] = traits::nil ();
        }
      this->length_ = length;
    }

    const_subscript_type operator[] (CORBA::ULong i) const { return this->buffer_[i]; }
    subscript_type operator[] (CORBA::ULong i)
    {
      return element_proxy (this->buffer_[i], this->release_);
    }

    /// @a n nil slots.
    static value_type *allocbuf (CORBA::ULong n)
    {
      value_type *block = new value_type[n + 1];
      block[0] = reinterpret_cast<value_type> (static_cast<std::uintptr_t> (n));
      for (CORBA::ULong i = 1; i <= n; ++i)
        block[i] = traits::nil ();
      return block + 1;
    }

    /// Releases every reference of a buffer made by allocbuf, then frees the buffer.
    static void freebuf (value_type *buffer)
    {
      if (buffer == nullptr)
        return;
      value_type *block = buffer - 1;
      std::uintptr_t const n = reinterpret_cast<std::uintptr_t> (block[0]);
      for (std::uintptr_t i = 0; i != n; ++i)
        traits::release (buffer[i]);
      delete[] block;
    }
  };
}

#endif /* TAO_UNBOUNDED_OBJECT_REFERENCE_SEQUENCE_T_H */
