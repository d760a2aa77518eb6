// Argument classes of the basic types that have a CDR operator of their own (short, long,
// long long, their unsigned forms, float, double, long double). In and out arguments refer
// to the caller's variable; the result slot holds the value.
#ifndef TAO_BASIC_ARGUMENTS_H
#define TAO_BASIC_ARGUMENTS_H

#include "tao/Arg_Traits_T.h"
#include "tao/Any_Insert_Policy_T.h"
#include "tao/CDR.h"
#include "tao/Value_Argument_T.h"

namespace TAO
{
  TAO_NAMED_ARGUMENT_CLASS (In_Basic_Argument_T, In_Value_Argument_T)
  TAO_NAMED_ARGUMENT_CLASS (Out_Basic_Argument_T, Out_Value_Argument_T)
  TAO_NAMED_ARGUMENT_CLASS (Inout_Basic_Argument_T, Inout_Value_Argument_T)
  TAO_NAMED_ARGUMENT_CLASS (Ret_Basic_Argument_T, Ret_Value_Argument_T)

  template <typename T, template <typename> class Insert_Policy> struct Basic_Arg_Traits_T
  {
    typedef T ret_type;
    typedef T in_type;
    typedef T &inout_type;
    typedef T &out_type;

    typedef In_Basic_Argument_T<T, Insert_Policy> in_arg_val;
    typedef Inout_Basic_Argument_T<T, Insert_Policy> inout_arg_val;
    typedef Out_Basic_Argument_T<T, Insert_Policy> out_arg_val;
    typedef Ret_Basic_Argument_T<T, Insert_Policy> ret_val;
  };

#define TAO_BASIC_ARG_TRAITS(TYPE) \
  template <> \
  class Arg_Traits<TYPE> : public Basic_Arg_Traits_T<TYPE, Any_Insert_Policy_AnyTypeCode_Adapter> \
  { \
  };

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
