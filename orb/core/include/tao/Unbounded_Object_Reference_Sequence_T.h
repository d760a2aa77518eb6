// Unbounded sequence of object references, the base of `sequence<I>` classes. The buffer
// holds one count on each reference it owns (nil in new slots); operator[] returns a proxy
// that follows the mapping's rules for reference elements: a _ptr is adopted, a _var or
// another element is duplicated, the old reference is released when the sequence owns
// its buffer. References are counted through TAO::Objref_Traits<object_t>. Copying,
// length () and the buffers are those of every pointer sequence (tao/Pointer_Sequence_T.h).
#ifndef TAO_UNBOUNDED_OBJECT_REFERENCE_SEQUENCE_T_H
#define TAO_UNBOUNDED_OBJECT_REFERENCE_SEQUENCE_T_H

#include "tao/Objref_VarOut_T.h"
#include "tao/Pointer_Sequence_T.h"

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

    /// A reference slot: nil when empty; a copy is a count; length () adds nil slots.
    template <typename object_t> struct object_reference_slots
    {
      typedef Objref_Traits<object_t> traits;
      static object_t *none () { return traits::nil (); }
      static object_t *copy (object_t *p) { return traits::duplicate (p); }
      static void release (object_t *p) { traits::release (p); }
      static void fill (object_t *&, bool) {}
    };
  }

  template <typename object_t, typename object_t_var>
  class unbounded_object_reference_sequence
    : public details::pointer_sequence<unbounded_object_reference_sequence<object_t, object_t_var>,
                                       object_t *, details::object_reference_slots<object_t>>
  {
    typedef details::pointer_sequence<unbounded_object_reference_sequence<object_t, object_t_var>,
                                      object_t *, details::object_reference_slots<object_t>>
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

    const_subscript_type operator[] (CORBA::ULong i) const { return this->buffer_[i]; }
    subscript_type operator[] (CORBA::ULong i)
    {
      return element_proxy (this->buffer_[i], this->release_);
    }
  };
}

#endif /* TAO_UNBOUNDED_OBJECT_REFERENCE_SEQUENCE_T_H */
