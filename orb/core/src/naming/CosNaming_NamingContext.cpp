// The operations of CosNaming::NamingContext, each with the user exceptions its IDL
// declares.
#include "naming/CosNaming_Arg_Traits.h"
#include "naming/CosNaming_Stub_Call.h"

namespace
{
  typedef CosNaming::NamingContext NC;

  const char not_found_id[] = "IDL:omg.org/CosNaming/NamingContext/NotFound:1.0";
  const char cannot_proceed_id[] = "IDL:omg.org/CosNaming/NamingContext/CannotProceed:1.0";
  const char invalid_name_id[] = "IDL:omg.org/CosNaming/NamingContext/InvalidName:1.0";
  const char already_bound_id[] = "IDL:omg.org/CosNaming/NamingContext/AlreadyBound:1.0";

  /// resolve, rebind, rebind_context, unbind.
  TAO::Exception_Data lookup_exceptions[] = {
    {not_found_id, NC::NotFound::_alloc, nullptr},
    {cannot_proceed_id, NC::CannotProceed::_alloc, nullptr},
    {invalid_name_id, NC::InvalidName::_alloc, nullptr}};
  /// bind, bind_context, bind_new_context.
  TAO::Exception_Data bind_exceptions[] = {
    {not_found_id, NC::NotFound::_alloc, nullptr},
    {cannot_proceed_id, NC::CannotProceed::_alloc, nullptr},
    {invalid_name_id, NC::InvalidName::_alloc, nullptr},
    {already_bound_id, NC::AlreadyBound::_alloc, nullptr}};
  // Destroying takes no name, so the errors about names are absent and NotEmpty stands alone.
  TAO::Exception_Data destroy_exceptions[] = {
    {"IDL:omg.org/CosNaming/NamingContext/NotEmpty:1.0", NC::NotEmpty::_alloc, nullptr}};
}

void
CosNaming::NamingContext::bind (const Name &n, CORBA::Object_ptr obj)
{
  // The result slot comes first even for void: the invocation takes args[0] as the return value
  // and the rest as parameters in IDL order.
  TAO::Arg_Traits<void>::ret_val result;
  TAO::Arg_Traits<Name>::in_arg_val name (n);
  TAO::Arg_Traits<CORBA::Object>::in_arg_val object (obj);
  // args holds addresses of locals, so they have to live until naming_call returns. The call
  // deduces the count, here 3, from the array's type: one result and two parameters.
  TAO::Argument *args[] = {&result, &name, &object};
  // bind refuses a name that is taken, which is why its table has AlreadyBound as the fourth
  // entry.
  TAO::details::naming_call (this, args, "bind", bind_exceptions);
}

void
CosNaming::NamingContext::rebind (const Name &n, CORBA::Object_ptr obj)
{
  TAO::Arg_Traits<void>::ret_val result;
  TAO::Arg_Traits<Name>::in_arg_val name (n);
  TAO::Arg_Traits<CORBA::Object>::in_arg_val object (obj);
  TAO::Argument *args[] = {&result, &name, &object};
  // rebind replaces an existing binding, so lookup_exceptions, without AlreadyBound, is enough.
  // The table's length, 3, comes from the array's type.
  TAO::details::naming_call (this, args, "rebind", lookup_exceptions);
}

void
CosNaming::NamingContext::bind_context (const Name &n, NamingContext_ptr nc)
{
  TAO::Arg_Traits<void>::ret_val result;
  TAO::Arg_Traits<Name>::in_arg_val name (n);
  // Typed as NamingContext, yet it travels as a plain object reference: its marshaling goes
  // through CORBA::Object.
  TAO::Arg_Traits<NamingContext>::in_arg_val context (nc);
  TAO::Argument *args[] = {&result, &name, &context};
  TAO::details::naming_call (this, args, "bind_context", bind_exceptions);
}

void
CosNaming::NamingContext::rebind_context (const Name &n, NamingContext_ptr nc)
{
  TAO::Arg_Traits<void>::ret_val result;
  TAO::Arg_Traits<Name>::in_arg_val name (n);
  TAO::Arg_Traits<NamingContext>::in_arg_val context (nc);
  TAO::Argument *args[] = {&result, &name, &context};
  TAO::details::naming_call (this, args, "rebind_context", lookup_exceptions);
}

CORBA::Object_ptr
CosNaming::NamingContext::resolve (const Name &n)
{
  TAO::Arg_Traits<CORBA::Object>::ret_val result;
  TAO::Arg_Traits<Name>::in_arg_val name (n);
  TAO::Argument *args[] = {&result, &name};
  TAO::details::naming_call (this, args, "resolve", lookup_exceptions);
  // retn () hands the reference over to the caller, who must release it. If naming_call throws,
  // this line is not reached and result cleans up what it holds.
  return result.retn ();
}

void
CosNaming::NamingContext::unbind (const Name &n)
{
  TAO::Arg_Traits<void>::ret_val result;
  TAO::Arg_Traits<Name>::in_arg_val name (n);
  TAO::Argument *args[] = {&result, &name};
  TAO::details::naming_call (this, args, "unbind", lookup_exceptions);
}

CosNaming::NamingContext_ptr
CosNaming::NamingContext::new_context ()
{
  TAO::Arg_Traits<NamingContext>::ret_val result;
  TAO::Argument *args[] = {&result};
  // Three arguments select the overload that passes a null table and a count of 0: new_context
  // declares no user exception. The new context is not bound to a name yet.
  TAO::details::naming_call (this, args, "new_context");
  return result.retn ();
}

CosNaming::NamingContext_ptr
CosNaming::NamingContext::bind_new_context (const Name &n)
{
  TAO::Arg_Traits<NamingContext>::ret_val result;
  TAO::Arg_Traits<Name>::in_arg_val name (n);
  TAO::Argument *args[] = {&result, &name};
  // Creates and binds in one request, so it can fail as bind does and takes the same table.
  TAO::details::naming_call (this, args, "bind_new_context", bind_exceptions);
  return result.retn ();
}

void
CosNaming::NamingContext::destroy ()
{
  TAO::Arg_Traits<void>::ret_val result;
  TAO::Argument *args[] = {&result};
  TAO::details::naming_call (this, args, "destroy", destroy_exceptions);
}

void
CosNaming::NamingContext::list (CORBA::ULong how_many, BindingList_out bl,
                                BindingIterator_out bi)
{
  TAO::Arg_Traits<void>::ret_val result;
  TAO::Arg_Traits<CORBA::ULong>::in_arg_val count (how_many);
  // bl and bi are filled from the reply. As out arguments they stay out of the request, where
  // count alone is sent.
  TAO::Arg_Traits<BindingList>::out_arg_val bindings (bl);
  TAO::Arg_Traits<BindingIterator>::out_arg_val iterator (bi);
  TAO::Argument *args[] = {&result, &count, &bindings, &iterator};
  TAO::details::naming_call (this, args, "list");
}
