// The argument classes the naming stubs build for the module's types. Request
// interceptors do not see naming calls' values (the types have no Any operators in the
// ORB core), so the Any insertion does nothing.
#ifndef TAO_SRC_NAMING_COSNAMING_ARG_TRAITS_H
#define TAO_SRC_NAMING_COSNAMING_ARG_TRAITS_H

#include "orbsvcs/CosNamingC.h"

#include "tao/Arg_Traits_T.h"
#include "tao/Basic_Arguments.h"
#include "tao/Object_Argument_T.h"
#include "tao/Special_Basic_Arguments.h"
#include "tao/UB_String_Arguments.h"
#include "tao/Var_Size_Argument_T.h"

namespace TAO
{
  namespace details
  {
    template <typename S>
    class Any_Insert_Policy_None
    {
    public:
      static void any_insert (CORBA::Any *, const S &) {}
    };
  }

  template <>
  class Arg_Traits< ::CosNaming::Name>
    : public Var_Size_Arg_Traits_T< ::CosNaming::Name, details::Any_Insert_Policy_None>
  {};

  template <>
  class Arg_Traits< ::CosNaming::Binding>
    : public Var_Size_Arg_Traits_T< ::CosNaming::Binding, details::Any_Insert_Policy_None>
  {};

  template <>
  class Arg_Traits< ::CosNaming::BindingList>
    : public Var_Size_Arg_Traits_T< ::CosNaming::BindingList, details::Any_Insert_Policy_None>
  {};

  template <>
  class Arg_Traits< ::CosNaming::NamingContext>
    : public Object_Arg_Traits_T< ::CosNaming::NamingContext_ptr, ::CosNaming::NamingContext_var,
                                  ::CosNaming::NamingContext_out, details::Any_Insert_Policy_None>
  {};

  template <>
  class Arg_Traits< ::CosNaming::BindingIterator>
    : public Object_Arg_Traits_T< ::CosNaming::BindingIterator_ptr,
                                  ::CosNaming::BindingIterator_var,
                                  ::CosNaming::BindingIterator_out,
                                  details::Any_Insert_Policy_None>
  {};
}

#endif /* TAO_SRC_NAMING_COSNAMING_ARG_TRAITS_H */
