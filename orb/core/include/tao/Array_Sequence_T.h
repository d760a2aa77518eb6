// Sequences of arrays: TAO::unbounded_array_sequence<A, A_slice, A_tag> and
// TAO::bounded_array_sequence<A, A_slice, A_tag, MAX>, the bases of `sequence<A>` classes for
// an IDL array A, with their CDR operators.
//
// The state and buffer handling are those of every sequence (Sequence_Base_T.h). C++ arrays
// cannot be assigned, so the elements are copied and reset through TAO::Array_Traits;
// operator[] gives the array itself, which decays to A_slice * where the mapping wants one.
//
// Each array travels through its A_forany, whose CDR operators the array's own generated
// code defines. Extraction checks the count against the octets left before it allocates
// (every innermost element takes an octet at least), reads into a temporary and swaps it
// in, so the target is replaced whole or not at all.
#ifndef TAO_ARRAY_SEQUENCE_T_H
#define TAO_ARRAY_SEQUENCE_T_H

#include "tao/Array_VarOut_T.h"
#include "tao/Bounded_Sequence_T.h"
#include "tao/CDR.h"
#include "tao/Sequence_Base_T.h"

namespace TAO
{
  template <typename T_array, typename T_slice, typename T_tag>
  class unbounded_array_sequence
    : public details::sequence_base<unbounded_array_sequence<T_array, T_slice, T_tag>, T_array>
  {
    typedef details::sequence_base<unbounded_array_sequence<T_array, T_slice, T_tag>, T_array> base;
    typedef Array_Traits<T_array, T_slice> traits;

  public:
    typedef T_array value_type;
    typedef T_array element_type;
    typedef T_slice slice_type;
    typedef T_tag tag_type;
    typedef value_type &subscript_type;
    typedef value_type const &const_subscript_type;

    unbounded_array_sequence () = default;

    explicit unbounded_array_sequence (CORBA::ULong maximum) : base (maximum) {}

    unbounded_array_sequence (CORBA::ULong maximum, CORBA::ULong length, value_type *data,
                              CORBA::Boolean release = false)
      : base (maximum, length, data, release)
    {
    }

    /// A deep copy with a buffer of its own, or no buffer when @a rhs has none.
    unbounded_array_sequence (const unbounded_array_sequence &rhs) : base ()
    {
      if (rhs.buffer_ == nullptr)
        return;
      unbounded_array_sequence tmp (rhs.maximum_, 0, allocbuf (rhs.maximum_), true);
      for (CORBA::ULong i = 0; i != rhs.length_; ++i)
        traits::copy (tmp.buffer_[i], rhs.buffer_[i]);
      tmp.length_ = rhs.length_;
      this->swap (tmp);
    }

    unbounded_array_sequence &operator= (const unbounded_array_sequence &rhs)
    {
      unbounded_array_sequence tmp (rhs);
      this->swap (tmp);
      return *this;
    }

    using base::length;

    /// Within the maximum the buffer stays and dropped elements are reset; beyond it a new
    /// owned buffer of exactly @a length arrays takes the old ones over.
    void length (CORBA::ULong length)
    {
      if (length <= this->maximum_ && this->buffer_ != nullptr)
        {
          if (this->release_)
            for (CORBA::ULong i = length; i < this->length_; ++i)
              reset (this->buffer_[i]);
          this->length_ = length;
          return;
        }
      if (length <= this->maximum_)
        {
          this->buffer_ = allocbuf (this->maximum_);
          this->release_ = true;
          this->length_ = length;
          return;
        }
      unbounded_array_sequence tmp (length, length, allocbuf (length), true);
      for (CORBA::ULong i = 0; i != this->length_; ++i)
        traits::copy (tmp.buffer_[i], this->buffer_[i]);
      this->swap (tmp);
    }

    const_subscript_type operator[] (CORBA::ULong i) const { return this->buffer_[i]; }
    subscript_type operator[] (CORBA::ULong i) { return this->buffer_[i]; }

    /// @a n value-initialised arrays (zeros, empty strings, nil references).
    static value_type *allocbuf (CORBA::ULong n) { return new value_type[n](); }
    static void freebuf (value_type *buffer) { delete[] buffer; }

  private:
    static void reset (value_type &a)
    {
      value_type const fresh{};
      traits::copy (a, fresh);
    }
  };

  template <typename T_array, typename T_slice, typename T_tag, CORBA::ULong MAX>
  class bounded_array_sequence
    : public details::bounded_sequence<unbounded_array_sequence<T_array, T_slice, T_tag>, MAX>
  {
    typedef details::bounded_sequence<unbounded_array_sequence<T_array, T_slice, T_tag>, MAX> base;

  public:
    using base::base;
  };

  /// Writes the count, then each array through @a T_forany.
  template <typename T_forany, typename S>
  bool marshal_array_sequence (TAO_OutputCDR &strm, const S &source)
  {
    typedef typename S::slice_type T_slice;
    CORBA::ULong const length = source.length ();
    if (!(strm << length))
      return false;
    for (CORBA::ULong i = 0; i != length; ++i)
      if (!(strm << T_forany (const_cast<T_slice *> (source[i]))))
        return false;
    return true;
  }

  /// Reads a sequence of arrays into @a target, replacing it whole or leaving it as it was;
  /// a count beyond @a bound (a bounded sequence's) is refused first.
  template <typename T_forany, typename S>
  bool demarshal_array_sequence (TAO_InputCDR &strm, S &target, CORBA::ULong bound = ~0U)
  {
    typedef unbounded_array_sequence<typename S::value_type, typename S::slice_type,
                                     typename S::tag_type>
      plain;
    typedef Array_Traits<typename S::value_type, typename S::slice_type> traits;
    CORBA::ULong n = 0;
    if (!(strm >> n) || n > bound)
      return false;
    if (static_cast<unsigned long long> (n) * traits::count > strm.octets_left ())
      return false;
    plain tmp (n, n, n == 0 ? nullptr : plain::allocbuf (n), true);
    for (CORBA::ULong i = 0; i != n; ++i)
      {
        T_forany element (tmp[i]);
        if (!(strm >> element))
          return false;
      }
    target.swap (tmp);
    return true;
  }

  template <typename T_forany, typename S>
  bool marshal_bounded_array_sequence (TAO_OutputCDR &strm, const S &source)
  {
    return source.length () <= S::bound && marshal_array_sequence<T_forany> (strm, source);
  }

  template <typename T_forany, typename S>
  bool demarshal_bounded_array_sequence (TAO_InputCDR &strm, S &target)
  {
    return demarshal_array_sequence<T_forany> (strm, target, S::bound);
  }
}

#endif /* TAO_ARRAY_SEQUENCE_T_H */
