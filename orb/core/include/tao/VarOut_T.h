// The _var and _out types the mapping gives records: a _var owns one heap record; the _out
// of a variable-size record is a reference to the caller's pointer, cleared on entry.
#ifndef TAO_VAROUT_T_H
#define TAO_VAROUT_T_H

namespace TAO
{
  /// Shared part of the record and sequence _var types.
  template <typename T> class Var_Base_T
  {
  public:
    Var_Base_T () : ptr_ (nullptr) {}
    explicit Var_Base_T (T *p) : ptr_ (p) {}
    Var_Base_T (const Var_Base_T &v) : ptr_ (v.ptr_ == nullptr ? nullptr : new T (*v.ptr_)) {}
    ~Var_Base_T () { delete this->ptr_; }

    T *operator->() { return this->ptr_; }
    const T *operator->() const { return this->ptr_; }
    operator const T & () const { return *this->ptr_; }
    operator T & () { return *this->ptr_; }

    const T &in () const { return *this->ptr_; }
    T &inout () { return *this->ptr_; }
    T *_retn ()
    {
      T *p = this->ptr_;
      this->ptr_ = nullptr;
      return p;
    }
    T *ptr () const { return this->ptr_; }

  protected:
    /// Adopts @a p.
    void reset (T *p)
    {
      if (p != this->ptr_)
        {
          delete this->ptr_;
          this->ptr_ = p;
        }
    }
    /// Deep copy of @a v.
    void assign (const Var_Base_T &v)
    {
      if (this != &v)
        this->reset (v.ptr_ == nullptr ? nullptr : new T (*v.ptr_));
    }

    T *ptr_;
  };
}

/// _var of a fixed-size record: out access yields the record itself.
template <typename T> class TAO_Fixed_Var_T : public TAO::Var_Base_T<T>
{
public:
  TAO_Fixed_Var_T () = default;
  TAO_Fixed_Var_T (T *p) : TAO::Var_Base_T<T> (p) {}
  TAO_Fixed_Var_T (const TAO_Fixed_Var_T &v) = default;
  TAO_Fixed_Var_T (const T &t) : TAO::Var_Base_T<T> (new T (t)) {}

  TAO_Fixed_Var_T &operator= (T *p)
  {
    this->reset (p);
    return *this;
  }
  TAO_Fixed_Var_T &operator= (const TAO_Fixed_Var_T &v)
  {
    this->assign (v);
    return *this;
  }
  TAO_Fixed_Var_T &operator= (const T &t)
  {
    if (this->ptr_ == nullptr)
      this->ptr_ = new T (t);
    else if (this->ptr_ != &t)
      *this->ptr_ = t;
    return *this;
  }

  /// The record to read into; allocated when the _var holds none.
  T &out ()
  {
    if (this->ptr_ == nullptr)
      this->ptr_ = new T ();
    return *this->ptr_;
  }
};

/// _var of a variable-size record: out access frees what it held and yields the pointer.
template <typename T> class TAO_Var_Var_T : public TAO::Var_Base_T<T>
{
public:
  TAO_Var_Var_T () = default;
  TAO_Var_Var_T (T *p) : TAO::Var_Base_T<T> (p) {}
  TAO_Var_Var_T (const TAO_Var_Var_T &v) = default;

  TAO_Var_Var_T &operator= (T *p)
  {
    this->reset (p);
    return *this;
  }
  TAO_Var_Var_T &operator= (const TAO_Var_Var_T &v)
  {
    this->assign (v);
    return *this;
  }

  operator T *& () { return this->ptr_; }

  T *&out ()
  {
    delete this->ptr_;
    this->ptr_ = nullptr;
    return this->ptr_;
  }
};

/// _out of a variable-size record: refers to the caller's pointer and clears it.
template <typename T> class TAO_Out_T
{
public:
  TAO_Out_T (T *&p) : ptr_ (p) { this->ptr_ = nullptr; }
  TAO_Out_T (TAO_Var_Var_T<T> &v) : ptr_ (v.out ()) {}
  TAO_Out_T (const TAO_Out_T &o) : ptr_ (o.ptr_) {}

  TAO_Out_T &operator= (const TAO_Out_T &o)
  {
    this->ptr_ = o.ptr_;
    return *this;
  }
  TAO_Out_T &operator= (T *p)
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

#endif /* TAO_VAROUT_T_H */
