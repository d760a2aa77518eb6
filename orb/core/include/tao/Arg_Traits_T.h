// Which argument class a stub builds for a type: TAO::Arg_Traits<T> names them, as
// in_arg_val, out_arg_val and ret_val, with the mapped parameter types in_type, out_type
// and ret_type. Each value category has one traits template (Basic_Arguments.h,
// Special_Basic_Arguments.h, UB_String_Arguments.h, Var_Size_Argument_T.h,
// Fixed_Size_Argument_T.h, Object_Argument_T.h); a type's specialisation derives from one.
#ifndef TAO_ARG_TRAITS_T_H
#define TAO_ARG_TRAITS_T_H

#include "tao/Argument.h"

namespace TAO
{
  template <typename T> class Arg_Traits;

  /// A void result: the result slot reads nothing.
  template <> class Arg_Traits<void>
  {
  public:
    typedef void ret_type;
    typedef RetArgument ret_val;
  };
}

#endif /* TAO_ARG_TRAITS_T_H */
