// The forms of an IDL array `typedef E A[N]...;` as the mapping gives them: the array A,
// its slice A_slice (A without its first dimension), and
//
//   typedef TAO_FixedArray_Var_T<A, A_slice, A_tag> A_var;   // or TAO_VarArray_Var_T
//   typedef TAO_Array_Out_T<A, A_var, A_slice, A_tag> A_out; // variable-size elements
//   typedef TAO_Array_Forany_T<A, A_slice, A_tag> A_forany;
//
// A_tag is an empty struct of the array's own, so that two typedefs of the same C++ array
// get distinct forany types (their type codes and Any operators differ). A_alloc, A_dup,
// A_copy and A_free are TAO::Array_Traits<A, A_slice>, which serves every array: the
// elements are copied, cleared and freed as one flat run of the innermost element type.
#ifndef TAO_ARRAY_VAROUT_T_H
#define TAO_ARRAY_VAROUT_T_H

#include "tao/Basic_Types.h"

#include <memory>
#include <new>
#include <type_traits>

class TAO_InputCDR;

namespace TAO
{
  template <typename T, typename T_slice> struct Array_Traits
  {
    typedef typename std::remove_all_extents<T>::type element_type;

    /// The number of innermost elements of one array.
    static constexpr CORBA::ULong count = sizeof (T) / sizeof (element_type);

    /// A new array with value-initialised elements (zeros, empty strings, nil references),
    /// or null when memory is short.
    static T_slice *alloc () { return new (std::nothrow) T_slice[std::extent<T>::value](); }

    static void free (T_slice *s) { delete[] s; }

    static void copy (T_slice *to, const T_slice *from)
    {
      element_type *t = flat (to);
      const element_type *f = flat (from);
      for (CORBA::ULong i = 0; i < count; ++i)
        t[i] = f[i];
    }

    /// A new copy of @a from, or null when memory is short; nothing is left behind when
    /// copying an element throws.
    static T_slice *dup (const T_slice *from)
    {
      if (from == nullptr)
        return nullptr;
      std::unique_ptr<T_slice[]> to (alloc ());
      if (to)
        copy (to.get (), from);
      return to.release ();
    }

    static element_type *flat (T_slice *s) { return reinterpret_cast<element_type *> (s); }
    static const element_type *flat (const T_slice *s)
    {
      return reinterpret_cast<const element_type *> (s);
    }
  };
}

/// What the _var types share: one owned heap array, indexed through its slices.
template <typename T, typename T_slice, typename TAG> class TAO_Array_Var_Base_T
{
public:
  typedef TAO::Array_Traits<T, T_slice> TRAITS;

  TAO_Array_Var_Base_T () = default;
  TAO_Array_Var_Base_T (T_slice *p) : ptr_ (p) {}
  TAO_Array_Var_Base_T (const TAO_Array_Var_Base_T &v) : ptr_ (TRAITS::dup (v.ptr_)) {}
  ~TAO_Array_Var_Base_T () { TRAITS::free (this->ptr_); }

  T_slice &operator[] (CORBA::ULong i) { return this->ptr_[i]; }
  const T_slice &operator[] (CORBA::ULong i) const { return this->ptr_[i]; }
  operator T_slice * const & () const { return this->ptr_; }

  const T_slice *in () const { return this->ptr_; }
  T_slice *inout () { return this->ptr_; }
  T_slice *ptr () const { return this->ptr_; }

  /// Gives the array away; the _var is empty afterwards.
  T_slice *_retn ()
  {
    T_slice *p = this->ptr_;
    this->ptr_ = nullptr;
    return p;
  }

protected:
  void reset (T_slice *p)
  {
    if (p != this->ptr_)
      {
        TRAITS::free (this->ptr_);
        this->ptr_ = p;
      }
  }

  void assign (const TAO_Array_Var_Base_T &v)
  {
    if (this != &v)
      this->reset (TRAITS::dup (v.ptr_));
  }

  T_slice *ptr_ = nullptr;
};

/// _var of an array of fixed-size elements: an out parameter is the array itself.
template <typename T, typename T_slice, typename TAG>
class TAO_FixedArray_Var_T : public TAO_Array_Var_Base_T<T, T_slice, TAG>
{
  typedef TAO_Array_Var_Base_T<T, T_slice, TAG> Base;

public:
  TAO_FixedArray_Var_T () = default;
  TAO_FixedArray_Var_T (T_slice *p) : Base (p) {}
  TAO_FixedArray_Var_T (const TAO_FixedArray_Var_T &v) = default;

  TAO_FixedArray_Var_T &operator= (T_slice *p)
  {
    this->reset (p);
    return *this;
  }
  TAO_FixedArray_Var_T &operator= (const TAO_FixedArray_Var_T &v)
  {
    this->assign (v);
    return *this;
  }

  T_slice *out () { return this->ptr_; }
};

/// _var of an array of variable-size elements: an out parameter is a pointer to a new one.
template <typename T, typename T_slice, typename TAG>
class TAO_VarArray_Var_T : public TAO_Array_Var_Base_T<T, T_slice, TAG>
{
  typedef TAO_Array_Var_Base_T<T, T_slice, TAG> Base;

public:
  TAO_VarArray_Var_T () = default;
  TAO_VarArray_Var_T (T_slice *p) : Base (p) {}
  TAO_VarArray_Var_T (const TAO_VarArray_Var_T &v) = default;

  TAO_VarArray_Var_T &operator= (T_slice *p)
  {
    this->reset (p);
    return *this;
  }
  TAO_VarArray_Var_T &operator= (const TAO_VarArray_Var_T &v)
  {
    this->assign (v);
    return *this;
  }

  operator T_slice *& () { return this->ptr_; }

  /// Frees the held array and gives access to the now null pointer.
  T_slice *&out ()
  {
    this->reset (nullptr);
    return this->ptr_;
  }
};

/// _out of an array of variable-size elements: clears the caller's pointer on the way in.
template <typename T, typename T_var, typename T_slice, typename TAG> class TAO_Array_Out_T
{
public:
  TAO_Array_Out_T (T_slice *&p) : ptr_ (p) { this->ptr_ = nullptr; }
  TAO_Array_Out_T (T_var &v) : ptr_ (v.out ()) {}
  TAO_Array_Out_T (const TAO_Array_Out_T &o) : ptr_ (o.ptr_) {}

  TAO_Array_Out_T &operator= (T_slice *p)
  {
    this->ptr_ = p;
    return *this;
  }

  operator T_slice *& () { return this->ptr_; }
  T_slice *&ptr () { return this->ptr_; }
  T_slice &operator[] (CORBA::ULong i) { return this->ptr_[i]; }

private:
  T_slice *&ptr_;
};

/// An array with the identity of its IDL type, for the Any and CDR operators; refers to
/// the caller's array, which it frees only when made with @a nocopy and given to an Any.
template <typename T, typename T_slice, typename TAG> class TAO_Array_Forany_T
{
public:
  typedef T _array_type;
  typedef T_slice _slice_type;
  typedef TAO::Array_Traits<T, T_slice> TRAITS;

  TAO_Array_Forany_T () = default;
  TAO_Array_Forany_T (T_slice *p, CORBA::Boolean nocopy = false) : ptr_ (p), nocopy_ (nocopy) {}

  T_slice &operator[] (CORBA::ULong i) const { return this->ptr_[i]; }
  operator T_slice * const & () const { return this->ptr_; }
  operator T_slice *& () { return this->ptr_; }

  const T_slice *in () const { return this->ptr_; }
  T_slice *inout () { return this->ptr_; }
  T_slice *&out () { return this->ptr_; }
  T_slice *ptr () const { return this->ptr_; }
  CORBA::Boolean nocopy () const { return this->nocopy_; }

  static T_slice *tao_alloc () { return TRAITS::alloc (); }

private:
  T_slice *ptr_ = nullptr;
  CORBA::Boolean nocopy_ = false;
};

/// Reads into a forany made for the occasion (`cdr >> A_forany (member)`) through the
/// array's own operator.
template <typename T, typename T_slice, typename TAG>
CORBA::Boolean
operator>> (TAO_InputCDR &cdr, TAO_Array_Forany_T<T, T_slice, TAG> &&array)
{
  return cdr >> array;
}

namespace TAO
{
  /// Reads the array at @a p (a member, say) through its forany's CDR operator.
  template <typename T_forany>
  CORBA::Boolean demarshal_array (TAO_InputCDR &cdr, typename T_forany::_slice_type *p)
  {
    T_forany array (p);
    return cdr >> array;
  }
}

#endif /* TAO_ARRAY_VAROUT_T_H */
