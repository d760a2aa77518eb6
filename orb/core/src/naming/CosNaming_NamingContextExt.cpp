// The operations of CosNaming::NamingContextExt, each with the user exceptions its IDL
// declares.
#include "naming/CosNaming_Arg_Traits.h"
#include "naming/CosNaming_Stub_Call.h"

namespace
{
  typedef CosNaming::NamingContext NC;
  typedef CosNaming::NamingContextExt NCE;

  const char invalid_name_id[] = "IDL:omg.org/CosNaming/NamingContext/InvalidName:1.0";

  // One entry, so the count is deduced as 1. to_string and to_name convert a name's form and look
  // nothing up, so NotFound has no place here.
  TAO::Exception_Data name_exceptions[] = {{invalid_name_id, NC::InvalidName::_alloc, nullptr}};
  // InvalidAddress belongs to NamingContextExt, hence NCE; InvalidName comes from NamingContext.
  TAO::Exception_Data url_exceptions[] = {
    {"IDL:omg.org/CosNaming/NamingContextExt/InvalidAddress:1.0", NCE::InvalidAddress::_alloc,
     nullptr},
    {invalid_name_id, NC::InvalidName::_alloc, nullptr}};
  // The same three as for resolve with a Name, since resolve_str parses the string and looks it up
  // in one request.
  TAO::Exception_Data resolve_exceptions[] = {
    {"IDL:omg.org/CosNaming/NamingContext/NotFound:1.0", NC::NotFound::_alloc, nullptr},
    {"IDL:omg.org/CosNaming/NamingContext/CannotProceed:1.0", NC::CannotProceed::_alloc, nullptr},
    {invalid_name_id, NC::InvalidName::_alloc, nullptr}};
}

char *
CosNaming::NamingContextExt::to_string (const Name &n)
{
  TAO::Arg_Traits<CORBA::Char *>::ret_val result;
  TAO::Arg_Traits<Name>::in_arg_val name (n);
  TAO::Argument *args[] = {&result, &name};
  TAO::details::naming_call (this, args, "to_string", name_exceptions);
  // The string passes to the caller, who frees it with CORBA::string_free.
  return result.retn ();
}

CosNaming::Name *
CosNaming::NamingContextExt::to_name (const char *sn)
{
  TAO::Arg_Traits<Name>::ret_val result;
  TAO::Arg_Traits<CORBA::Char *>::in_arg_val name (sn);
  TAO::Argument *args[] = {&result, &name};
  TAO::details::naming_call (this, args, "to_name", name_exceptions);
  // A sequence is returned on the heap, and the caller deletes it or hands it to a _var.
  return result.retn ();
}

char *
CosNaming::NamingContextExt::to_url (const char *addr, const char *sn)
{
  TAO::Arg_Traits<CORBA::Char *>::ret_val result;
  TAO::Arg_Traits<CORBA::Char *>::in_arg_val address (addr);
  TAO::Arg_Traits<CORBA::Char *>::in_arg_val name (sn);
  // Address before name, as in the IDL: both are strings, so a swap would compile and send them in
  // the wrong places.
  TAO::Argument *args[] = {&result, &address, &name};
  TAO::details::naming_call (this, args, "to_url", url_exceptions);
  return result.retn ();
}

CORBA::Object_ptr
CosNaming::NamingContextExt::resolve_str (const char *sn)
{
  TAO::Arg_Traits<CORBA::Object>::ret_val result;
  TAO::Arg_Traits<CORBA::Char *>::in_arg_val name (sn);
  TAO::Argument *args[] = {&result, &name};
  TAO::details::naming_call (this, args, "resolve_str", resolve_exceptions);
  // A plain CORBA::Object comes back; the caller narrows it to the type it expects and releases
  // it.
  return result.retn ();
}
