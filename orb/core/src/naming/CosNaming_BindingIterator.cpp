// The operations of CosNaming::BindingIterator; none declares a user exception.
#include "naming/CosNaming_Arg_Traits.h"
#include "naming/CosNaming_Stub_Call.h"

CORBA::Boolean
CosNaming::BindingIterator::next_one (Binding_out b)
{
  TAO::Arg_Traits<CORBA::Boolean>::ret_val result;
  TAO::Arg_Traits<Binding>::out_arg_val binding (b);
  // The return slot comes first, then the parameters in signature order. The array holds addresses
  // of locals, which must outlive the call.
  TAO::Argument *args[] = {&result, &binding};
  TAO::details::naming_call (this, args, "next_one");
  return result.retn ();
}

CORBA::Boolean
CosNaming::BindingIterator::next_n (CORBA::ULong how_many, BindingList_out bl)
{
  TAO::Arg_Traits<CORBA::Boolean>::ret_val result;
  TAO::Arg_Traits<CORBA::ULong>::in_arg_val count (how_many);
  TAO::Arg_Traits<BindingList>::out_arg_val bindings (bl);
  // how_many travels in an in argument and the list in an out argument; result is meaningful only
  // once naming_call has returned.
  TAO::Argument *args[] = {&result, &count, &bindings};
  TAO::details::naming_call (this, args, "next_n");
  return result.retn ();
}

void
CosNaming::BindingIterator::destroy ()
{
  // A void operation still supplies a return slot, so args[0] has the same role in all three
  // operations.
  TAO::Arg_Traits<void>::ret_val result;
  TAO::Argument *args[] = {&result};
  TAO::details::naming_call (this, args, "destroy");
}
