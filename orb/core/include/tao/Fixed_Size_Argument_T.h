// Argument classes of fixed-size records: the in value is referred to, the out value is
// decoded straight into the caller's record.
#ifndef TAO_FIXED_SIZE_ARGUMENT_T_H
#define TAO_FIXED_SIZE_ARGUMENT_T_H

#include "tao/Arg_Traits_T.h"
#include "tao/Any_Insert_Policy_T.h"
#include "tao/CDR.h"
#include "tao/Value_Argument_T.h"

namespace TAO
{
  TAO_NAMED_ARGUMENT_CLASS (In_Fixed_Size_Argument_T, In_Value_Argument_T)
  TAO_NAMED_ARGUMENT_CLASS (Out_Fixed_Size_Argument_T, Out_Value_Argument_T)
  TAO_NAMED_ARGUMENT_CLASS (Inout_Fixed_Size_Argument_T, Inout_Value_Argument_T)
  TAO_NAMED_ARGUMENT_CLASS (Ret_Fixed_Size_Argument_T, Ret_Value_Argument_T)

  template <typename T, template <typename> class Insert_Policy> struct Fixed_Size_Arg_Traits_T
  {
    typedef T ret_type;
    typedef T const &in_type;
    typedef T &inout_type;
    typedef T &out_type;

    typedef In_Fixed_Size_Argument_T<T, Insert_Policy> in_arg_val;
    typedef Inout_Fixed_Size_Argument_T<T, Insert_Policy> inout_arg_val;
    typedef Out_Fixed_Size_Argument_T<T, Insert_Policy> out_arg_val;
    typedef Ret_Fixed_Size_Argument_T<T, Insert_Policy> ret_val;
  };
}

#endif /* TAO_FIXED_SIZE_ARGUMENT_T_H */
