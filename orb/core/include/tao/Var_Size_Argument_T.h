// Argument classes of variable-size records and of sequences. An in value is referred to;
// an out value is a new heap object whose address goes into the caller's pointer before it
// is decoded, so whatever was decoded belongs to the caller even when decoding fails.
#ifndef TAO_VAR_SIZE_ARGUMENT_T_H
#define TAO_VAR_SIZE_ARGUMENT_T_H

#include "tao/Arg_Traits_T.h"
#include "tao/Any_Insert_Policy_T.h"
#include "tao/CDR.h"
#include "tao/Value_Argument_T.h"

#include <new>

namespace TAO
{
  TAO_NAMED_ARGUMENT_CLASS (In_Var_Size_Argument_T, In_Value_Argument_T)

  /// An inout value is the caller's own object, written and then read over.
  TAO_NAMED_ARGUMENT_CLASS (Inout_Var_Size_Argument_T, Inout_Value_Argument_T)

  template <typename S, template <typename> class Insert_Policy>
  class Out_Var_Size_Argument_T : public OutArgument
  {
  public:
    typedef typename S::_out_type out_type;

    explicit Out_Var_Size_Argument_T (out_type x) : x_ (x.ptr ()) {}
    CORBA::Boolean demarshal (TAO_InputCDR &cdr) override
    {
      this->x_ = new (std::nothrow) S ();
      return this->x_ != nullptr && cdr >> *this->x_;
    }
    void interceptor_value (CORBA::Any *any) const override
    {
      if (this->x_ != nullptr)
        Insert_Policy<S>::any_insert (any, *this->x_);
    }
    S *&arg () { return this->x_; }

  private:
    S *&x_;
  };

  template <typename S, template <typename> class Insert_Policy>
  class Ret_Var_Size_Argument_T : public RetArgument
  {
  public:
    typedef typename S::_var_type var_type;

    CORBA::Boolean demarshal (TAO_InputCDR &cdr) override
    {
      S *value = new (std::nothrow) S ();
      this->x_ = value;
      return value != nullptr && cdr >> *value;
    }
    void interceptor_value (CORBA::Any *any) const override
    {
      if (this->x_.ptr () != nullptr)
        Insert_Policy<S>::any_insert (any, *this->x_.ptr ());
    }
    S *retn () { return this->x_._retn (); }

  private:
    var_type x_;
  };

  template <typename T, template <typename> class Insert_Policy> struct Var_Size_Arg_Traits_T
  {
    typedef T *ret_type;
    typedef T const &in_type;
    typedef T &inout_type;
    typedef typename T::_out_type out_type;

    typedef In_Var_Size_Argument_T<T, Insert_Policy> in_arg_val;
    typedef Inout_Var_Size_Argument_T<T, Insert_Policy> inout_arg_val;
    typedef Out_Var_Size_Argument_T<T, Insert_Policy> out_arg_val;
    typedef Ret_Var_Size_Argument_T<T, Insert_Policy> ret_val;
  };
}

#endif /* TAO_VAR_SIZE_ARGUMENT_T_H */
