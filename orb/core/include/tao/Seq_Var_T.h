// _var types of sequences: own one heap sequence and index into it.
#ifndef TAO_SEQ_VAR_T_H
#define TAO_SEQ_VAR_T_H

#include "tao/VarOut_T.h"
#include "tao/Basic_Types.h"

#include <utility>

template <typename T> class TAO_Seq_Var_Base_T : public TAO::Var_Base_T<T>
{
public:
  TAO_Seq_Var_Base_T () = default;
  TAO_Seq_Var_Base_T (T *p) : TAO::Var_Base_T<T> (p) {}
  TAO_Seq_Var_Base_T (const TAO_Seq_Var_Base_T &v) = default;

  decltype (auto) operator[] (CORBA::ULong i) { return (*this->ptr_)[i]; }
  decltype (auto) operator[] (CORBA::ULong i) const
  {
    return (*static_cast<const T *> (this->ptr_))[i];
  }

  operator T *& () { return this->ptr_; }

  /// Frees the held sequence and gives access to the now null pointer.
  T *&out ()
  {
    delete this->ptr_;
    this->ptr_ = nullptr;
    return this->ptr_;
  }
};

/// _var of a sequence of fixed-size elements.
template <typename T> class TAO_FixedSeq_Var_T : public TAO_Seq_Var_Base_T<T>
{
public:
  TAO_FixedSeq_Var_T () = default;
  TAO_FixedSeq_Var_T (T *p) : TAO_Seq_Var_Base_T<T> (p) {}
  TAO_FixedSeq_Var_T (const TAO_FixedSeq_Var_T &v) = default;
  TAO_FixedSeq_Var_T (const T &t) : TAO_Seq_Var_Base_T<T> (new T (t)) {}

  TAO_FixedSeq_Var_T &operator= (T *p)
  {
    this->reset (p);
    return *this;
  }
  TAO_FixedSeq_Var_T &operator= (const TAO_FixedSeq_Var_T &v)
  {
    this->assign (v);
    return *this;
  }
  TAO_FixedSeq_Var_T &operator= (const T &t)
  {
    if (this->ptr_ == nullptr)
      this->ptr_ = new T (t);
    else if (this->ptr_ != &t)
      *this->ptr_ = t;
    return *this;
  }
};

/// _var of a sequence of variable-size elements.
template <typename T> class TAO_VarSeq_Var_T : public TAO_Seq_Var_Base_T<T>
{
public:
  TAO_VarSeq_Var_T () = default;
  TAO_VarSeq_Var_T (T *p) : TAO_Seq_Var_Base_T<T> (p) {}
  TAO_VarSeq_Var_T (const TAO_VarSeq_Var_T &v) = default;

  TAO_VarSeq_Var_T &operator= (T *p)
  {
    this->reset (p);
    return *this;
  }
  TAO_VarSeq_Var_T &operator= (const TAO_VarSeq_Var_T &v)
  {
    this->assign (v);
    return *this;
  }
};

#endif /* TAO_SEQ_VAR_T_H */
