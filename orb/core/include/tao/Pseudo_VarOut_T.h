// The _var and _out types of pseudo objects (the ORB), which count their references
// themselves: T::_duplicate adds a count, T::_tao_release takes one away (both accept nil).
#ifndef TAO_PSEUDO_VAROUT_T_H
#define TAO_PSEUDO_VAROUT_T_H

// Owns one count on a pseudo object and gives it back on destruction. Copying takes a further
// count, while moving or building from a raw pointer transfers an existing one. The out type below
// binds to a caller's pointer instead, so what a callee assigns lands directly in the caller's
// variable.
template <typename T> class TAO_Pseudo_Var_T
{
public:
  TAO_Pseudo_Var_T () : ptr_ (nullptr) {}
  TAO_Pseudo_Var_T (T *p) : ptr_ (p) {}
  TAO_Pseudo_Var_T (const TAO_Pseudo_Var_T &v) : ptr_ (T::_duplicate (v.ptr_)) {}
  TAO_Pseudo_Var_T (TAO_Pseudo_Var_T &&v) noexcept : ptr_ (v.ptr_) { v.ptr_ = nullptr; }
  ~TAO_Pseudo_Var_T () { release (this->ptr_); }

  // Adopts the count that comes with p. The old count goes first, so passing the pointer already
  // held requires a _duplicate beforehand.
  TAO_Pseudo_Var_T &operator= (T *p)
  {
    release (this->ptr_);
    this->ptr_ = p;
    return *this;
  }
  TAO_Pseudo_Var_T &operator= (const TAO_Pseudo_Var_T &v)
  {
    if (this != &v)
      {
        // Taking the new count first keeps the source object alive even if the release destroys
        // whatever contains v.
        T *copy = T::_duplicate (v.ptr_);
        release (this->ptr_);
        this->ptr_ = copy;
      }
    return *this;
  }
  TAO_Pseudo_Var_T &operator= (TAO_Pseudo_Var_T &&v) noexcept
  {
    if (this != &v)
      {
        release (this->ptr_);
        this->ptr_ = v.ptr_;
        v.ptr_ = nullptr;
      }
    return *this;
  }

  T *operator->() const { return this->ptr_; }
  operator T * const & () const { return this->ptr_; }
  // Writing through this reference, or through inout (), replaces the pointer without releasing
  // the old count.
  operator T *& () { return this->ptr_; }

  T *in () const { return this->ptr_; }
  T *&inout () { return this->ptr_; }
  T *&out ()
  {
    release (this->ptr_);
    this->ptr_ = nullptr;
    return this->ptr_;
  }
  // The destructor then finds nil, so the caller must release the count.
  T *_retn ()
  {
    T *p = this->ptr_;
    this->ptr_ = nullptr;
    return p;
  }
  T *ptr () const { return this->ptr_; }

private:
  static void release (T *p) { T::_tao_release (p); }

  T *ptr_;
};

template <typename T> class TAO_Pseudo_Out_T
{
public:
  // A count still held in p is not released here; the _var form releases its own through out ().
  TAO_Pseudo_Out_T (T *&p) : ptr_ (p) { this->ptr_ = nullptr; }
  TAO_Pseudo_Out_T (TAO_Pseudo_Var_T<T> &v) : ptr_ (v.out ()) {}
  TAO_Pseudo_Out_T (const TAO_Pseudo_Out_T &o) : ptr_ (o.ptr_) {}

  TAO_Pseudo_Out_T &operator= (const TAO_Pseudo_Out_T &o)
  {
    this->ptr_ = o.ptr_;
    return *this;
  }
  TAO_Pseudo_Out_T &operator= (T *p)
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

#endif /* TAO_PSEUDO_VAROUT_T_H */
