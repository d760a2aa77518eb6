// Argument classes of fixed-size records: the in value is referred to, the out value is
// decoded straight into the caller's record.
#ifndef TAO_FIXED_SIZE_ARGUMENT_T_H
#define TAO_FIXED_SIZE_ARGUMENT_T_H

#include "tao/Arg_Traits_T.h"
#include "tao/Any_Insert_Policy_T.h"
#include "tao/CDR.h"

namespace TAO
{
  template <typename S, template <typename> class Insert_Policy>
  class In_Fixed_Size_Argument_T : public InArgument
  {
  public:
    explicit In_Fixed_Size_Argument_T (S const &x) : x_ (&x) {}
    CORBA::Boolean marshal (TAO_OutputCDR &cdr) override { return cdr << *this->x_; }
    void interceptor_value (CORBA::Any *any) const override
    {
      Insert_Policy<S>::any_insert (any, *this->x_);
    }
    S const &arg () const { return *this->x_; }

  private:
    S const *x_;
  };

  template <typename S, template <typename> class Insert_Policy>
  class Out_Fixed_Size_Argument_T : public OutArgument
  {
  public:
    explicit Out_Fixed_Size_Argument_T (S &x) : x_ (&x) {}
    CORBA::Boolean demarshal (TAO_InputCDR &cdr) override { return cdr >> *this->x_; }
    void interceptor_value (CORBA::Any *any) const override
    {
      Insert_Policy<S>::any_insert (any, *this->x_);
    }
    S &arg () { return *this->x_; }

  private:
    S *x_;
  };

  template <typename S, template <typename> class Insert_Policy>
  class Ret_Fixed_Size_Argument_T : public RetArgument
  {
  public:
    Ret_Fixed_Size_Argument_T () : x_ () {}
    CORBA::Boolean demarshal (TAO_InputCDR &cdr) override { return cdr >> this->x_; }
    void interceptor_value (CORBA::Any *any) const override
    {
      Insert_Policy<S>::any_insert (any, this->x_);
    }
    S &arg () { return this->x_; }
    S retn () { return this->x_; }

  private:
    S x_;
  };

  template <typename T, template <typename> class Insert_Policy>
  struct Fixed_Size_Arg_Traits_T
  {
    typedef T ret_type;
    typedef T const &in_type;
    typedef T &out_type;

    typedef In_Fixed_Size_Argument_T<T, Insert_Policy> in_arg_val;
    typedef Out_Fixed_Size_Argument_T<T, Insert_Policy> out_arg_val;
    typedef Ret_Fixed_Size_Argument_T<T, Insert_Policy> ret_val;
  };
}

#endif /* TAO_FIXED_SIZE_ARGUMENT_T_H */
