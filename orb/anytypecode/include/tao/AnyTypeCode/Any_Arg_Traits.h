// The argument classes of `any` parameters and results: an Any travels as a variable-size
// value (an out or result Any is a new heap object the caller owns).
#ifndef TAO_ANYTYPECODE_ANY_ARG_TRAITS_H
#define TAO_ANYTYPECODE_ANY_ARG_TRAITS_H

#include "tao/AnyTypeCode/Any.h"
#include "tao/Var_Size_Argument_T.h"

namespace TAO
{
  template <>
  class Arg_Traits<CORBA::Any> : public Var_Size_Arg_Traits_T<CORBA::Any, Any_Insert_Policy_Stream>
  {
  };
}

#endif /* TAO_ANYTYPECODE_ANY_ARG_TRAITS_H */
