// _out type of every sequence: refers to the caller's pointer and clears it.
#ifndef TAO_SEQ_OUT_T_H
#define TAO_SEQ_OUT_T_H

#include "tao/Seq_Var_T.h"

// Lets a callee return a heap sequence: assignment stores the pointer in the caller's variable,
// without copying or freeing anything.
template <typename T> class TAO_Seq_Out_T
{
public:
  TAO_Seq_Out_T (T *&p) : ptr_ (p) { this->ptr_ = nullptr; }
  TAO_Seq_Out_T (TAO_Seq_Var_Base_T<T> &v) : ptr_ (v.out ()) {}
  TAO_Seq_Out_T (const TAO_Seq_Out_T &o) : ptr_ (o.ptr_) {}

  TAO_Seq_Out_T &operator= (const TAO_Seq_Out_T &o)
  {
    this->ptr_ = o.ptr_;
    return *this;
  }
  TAO_Seq_Out_T &operator= (T *p)
  {
    this->ptr_ = p;
    return *this;
  }

  operator T *& () { return this->ptr_; }
  T *&ptr () { return this->ptr_; }
  T *operator->() { return this->ptr_; }
  // Requires a sequence to have been assigned, as the pointer starts null; decltype (auto) passes
  // on exactly what the sequence's own operator returns.
  decltype (auto) operator[] (CORBA::ULong i) { return (*this->ptr_)[i]; }

private:
  T *&ptr_;
};

#endif /* TAO_SEQ_OUT_T_H */
