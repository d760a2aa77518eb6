// The _var and _out types of object references. Both reach the reference class only
// through TAO::Objref_Traits<T>, which each reference class specialises with duplicate,
// release, nil and marshal; so the templates work on a class that is only declared.
#ifndef TAO_OBJREF_VAROUT_T_H
#define TAO_OBJREF_VAROUT_T_H

#include "tao/Basic_Types.h"

class TAO_OutputCDR;

namespace TAO
{
  /// Specialised for every reference class T with:
  ///   static T *duplicate (T *);   // adds a count unless nil, returns the argument
  ///   static void release (T *);   // takes a count away unless nil
  ///   static T *nil ();
  ///   static CORBA::Boolean marshal (const T *, TAO_OutputCDR &);
  template <typename T> struct Objref_Traits;
}

/// Owns one count on a reference; nil by default.
template <typename T> class TAO_Objref_Var_T
{
public:
  typedef TAO::Objref_Traits<T> traits;

  TAO_Objref_Var_T () : ptr_ (traits::nil ()) {}
  /// Adopts @a p's count.
  TAO_Objref_Var_T (T *p) : ptr_ (p) {}
  TAO_Objref_Var_T (const TAO_Objref_Var_T &v) : ptr_ (traits::duplicate (v.ptr_)) {}
  TAO_Objref_Var_T (TAO_Objref_Var_T &&v) noexcept : ptr_ (v.ptr_) { v.ptr_ = traits::nil (); }
  ~TAO_Objref_Var_T () { traits::release (this->ptr_); }

  /// Releases the held reference and adopts @a p's count (so `v = T::_duplicate (v.in ())`
  /// keeps exactly one count).
  TAO_Objref_Var_T &operator= (T *p)
  {
    traits::release (this->ptr_);
    this->ptr_ = p;
    return *this;
  }
  TAO_Objref_Var_T &operator= (const TAO_Objref_Var_T &v)
  {
    if (this != &v)
      {
        T *copy = traits::duplicate (v.ptr_);
        traits::release (this->ptr_);
        this->ptr_ = copy;
      }
    return *this;
  }
  TAO_Objref_Var_T &operator= (TAO_Objref_Var_T &&v) noexcept
  {
    if (this != &v)
      {
        traits::release (this->ptr_);
        this->ptr_ = v.ptr_;
        v.ptr_ = traits::nil ();
      }
    return *this;
  }

  T *operator->() const { return this->ptr_; }
  operator T * const & () const { return this->ptr_; }
  operator T *& () { return this->ptr_; }

  T *in () const { return this->ptr_; }
  T *&inout () { return this->ptr_; }
  /// Releases the held reference and gives access to the now nil pointer.
  T *&out ()
  {
    traits::release (this->ptr_);
    this->ptr_ = traits::nil ();
    return this->ptr_;
  }
  /// Gives the count up to the caller.
  T *_retn ()
  {
    T *p = this->ptr_;
    this->ptr_ = traits::nil ();
    return p;
  }
  T *ptr () const { return this->ptr_; }

  static T *tao_duplicate (T *p) { return traits::duplicate (p); }
  static void tao_release (T *p) { traits::release (p); }
  static T *tao_nil () { return traits::nil (); }

private:
  T *ptr_;
};

/// Out parameter of a reference: built from a pointer it sets the pointer nil (without
/// releasing it), built from a _var it releases what the _var held.
template <typename T> class TAO_Objref_Out_T
{
public:
  typedef TAO::Objref_Traits<T> traits;

  TAO_Objref_Out_T (T *&p) : ptr_ (p) { this->ptr_ = traits::nil (); }
  TAO_Objref_Out_T (TAO_Objref_Var_T<T> &v) : ptr_ (v.out ()) {}
  TAO_Objref_Out_T (const TAO_Objref_Out_T &o) : ptr_ (o.ptr_) {}

  TAO_Objref_Out_T &operator= (const TAO_Objref_Out_T &o)
  {
    this->ptr_ = o.ptr_;
    return *this;
  }
  TAO_Objref_Out_T &operator= (const TAO_Objref_Var_T<T> &v)
  {
    this->ptr_ = traits::duplicate (v.ptr ());
    return *this;
  }
  /// Stores @a p, handing its count to the caller.
  TAO_Objref_Out_T &operator= (T *p)
  {
    this->ptr_ = p;
    return *this;
  }

  operator T *& () { return this->ptr_; }
  T *&ptr () { return this->ptr_; }
  T *operator->() { return this->ptr_; }

private:
  T *&ptr_;
};

#endif /* TAO_OBJREF_VAROUT_T_H */
