// Argument classes of the basic types that have a CDR operator of their own (short, long,
// long long, their unsigned forms, float, double, long double). In and out arguments refer
// to the caller's variable; the result slot holds the value.
#ifndef TAO_BASIC_ARGUMENTS_H
#define TAO_BASIC_ARGUMENTS_H

#include "tao/Arg_Traits_T.h"
#include "tao/Any_Insert_Policy_T.h"
#include "tao/CDR.h"

namespace TAO
{
  template <typename S, template <typename> class Insert_Policy>
  class In_Basic_Argument_T : public InArgument
  {
  public:
    explicit In_Basic_Argument_T (S const &x) : x_ (x) {}
    CORBA::Boolean marshal (TAO_OutputCDR &cdr) override { return cdr << this->x_; }
    void interceptor_value (CORBA::Any *any) const override
    {
      Insert_Policy<S>::any_insert (any, this->x_);
    }
    S arg () const { return this->x_; }

  private:
    S const &x_;
  };

  template <typename S, template <typename> class Insert_Policy>
  class Out_Basic_Argument_T : public OutArgument
  {
  public:
    explicit Out_Basic_Argument_T (S &x) : x_ (x) {}
    CORBA::Boolean demarshal (TAO_InputCDR &cdr) override { return cdr >> this->x_; }
    void interceptor_value (CORBA::Any *any) const override
    {
      Insert_Policy<S>::any_insert (any, this->x_);
    }
    S &arg () { return this->x_; }

  private:
    S &x_;
  };

  template <typename S, template <typename> class Insert_Policy>
  class Ret_Basic_Argument_T : public RetArgument
  {
  public:
    Ret_Basic_Argument_T () : x_ () {}
    CORBA::Boolean demarshal (TAO_InputCDR &cdr) override { return cdr >> this->x_; }
    void interceptor_value (CORBA::Any *any) const override
    {
      Insert_Policy<S>::any_insert (any, this->x_);
    }
    S &arg () { return this->x_; }
    /// The decoded result, for the stub to return.
    S retn () { return this->x_; }

  private:
    S x_;
  };

  template <typename T, template <typename> class Insert_Policy>
  struct Basic_Arg_Traits_T
  {
    typedef T ret_type;
    typedef T in_type;
    typedef T &out_type;

    typedef In_Basic_Argument_T<T, Insert_Policy> in_arg_val;
    typedef Out_Basic_Argument_T<T, Insert_Policy> out_arg_val;
    typedef Ret_Basic_Argument_T<T, Insert_Policy> ret_val;
  };

#define TAO_BASIC_ARG_TRAITS(TYPE) \
  template <> \
  class Arg_Traits<TYPE> \
    : public Basic_Arg_Traits_T<TYPE, Any_Insert_Policy_AnyTypeCode_Adapter> \
  {};

  TAO_BASIC_ARG_TRAITS (CORBA::Short)
  TAO_BASIC_ARG_TRAITS (CORBA::UShort)
  TAO_BASIC_ARG_TRAITS (CORBA::Long)
  TAO_BASIC_ARG_TRAITS (CORBA::ULong)
  TAO_BASIC_ARG_TRAITS (CORBA::LongLong)
  TAO_BASIC_ARG_TRAITS (CORBA::ULongLong)
  TAO_BASIC_ARG_TRAITS (CORBA::Float)
  TAO_BASIC_ARG_TRAITS (CORBA::Double)
  TAO_BASIC_ARG_TRAITS (CORBA::LongDouble)
#undef TAO_BASIC_ARG_TRAITS
}

#endif /* TAO_BASIC_ARGUMENTS_H */
