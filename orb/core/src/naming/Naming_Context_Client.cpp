// The NamingContext operations corbaname: resolution and the naming helpers need, through
// the CosNaming stubs (tovu_idl's output in generated/). The service's user exceptions
// become system exceptions here, with what went wrong in _tao_where (), so that
// string_to_object stays a source of system exceptions only: a policy of the ORB's URL
// resolution, which no IDL states and so no generator can write.
#include "tao/Naming_Resolver.h"
#include "orbsvcs/CosNamingC.h"
#include "tao/SystemException.h"

namespace
{
  /// BAD_PARAM's standard minor code for a malformed name in an object URL.
  const CORBA::ULong malformed_name = CORBA::OMGVMCID | 9;

  CosNaming::Name to_cos_name (const TAO::Naming::Name &name)
  {
    CosNaming::Name out;
    out.length (static_cast<CORBA::ULong> (name.size ()));
    for (CORBA::ULong i = 0; i != out.length (); ++i)
      {
        out[i].id = name[i].id.c_str ();
        out[i].kind = name[i].kind.c_str ();
      }
    return out;
  }

  /// The first component of @a rest, stringified: where the service stopped.
  std::string first_of (const CosNaming::Name &rest)
  {
    if (rest.length () == 0)
      return std::string ();
    TAO::Naming::Name first (1);
    first[0] = { rest[0].id.in (), rest[0].kind.in () };
    return TAO::Naming::name_to_string (first);
  }

  std::string not_found_text (const CosNaming::NamingContext::NotFound &e)
  {
    const std::string at = "\"" + first_of (e.rest_of_name) + "\"";
    switch (e.why)
      {
      case CosNaming::NamingContext::not_context:
        return at + " is bound to an object, not to a naming context";
      case CosNaming::NamingContext::not_object:
        return at + " is bound to a naming context, not to an object";
      case CosNaming::NamingContext::missing_node:
        break;
      }
    return "nothing is bound to " + at;
  }

  [[noreturn]] void not_resolved (const TAO::Naming::Name &name, const std::string &why)
  {
    CORBA::OBJECT_NOT_EXIST e (TAO::Naming::name_not_resolved, CORBA::COMPLETED_NO);
    e._tao_where ("name \"" + TAO::Naming::name_to_string (name) + "\": " + why);
    throw e;
  }

  void check_name (const TAO::Naming::Name &name)
  {
    if (name.empty ())
      throw CORBA::BAD_PARAM (malformed_name, CORBA::COMPLETED_NO);
  }

  CosNaming::NamingContext_ptr context_of (CORBA::Object_ptr context)
  {
    if (CORBA::is_nil (context))
      throw CORBA::INV_OBJREF (0, CORBA::COMPLETED_NO);
    // Evaluated first: narrowing a reference that holds only its IOR would take the IOR
    // away from the caller's reference. No _is_a: a server that is no naming service
    // fails the call itself.
    CORBA::Object::tao_object_initialize (context);
    CosNaming::NamingContext_ptr nc = CosNaming::NamingContext::_unchecked_narrow (context);
    if (CORBA::is_nil (nc))
      throw CORBA::INV_OBJREF (0, CORBA::COMPLETED_NO);
    return nc;
  }
}

CORBA::Object_ptr
TAO::Naming::resolve (CORBA::Object_ptr context, const Name &name)
{
  check_name (name);
  CosNaming::NamingContext_var nc = context_of (context);
  try
    {
      return nc->resolve (to_cos_name (name));
    }
  catch (const CosNaming::NamingContext::NotFound &e)
    {
      not_resolved (name, not_found_text (e));
    }
  catch (const CosNaming::NamingContext::CannotProceed &e)
    {
      not_resolved (name,
                    "the naming service cannot proceed at \"" + first_of (e.rest_of_name) + "\"");
    }
  catch (const CosNaming::NamingContext::InvalidName &)
    {
      CORBA::BAD_PARAM e (malformed_name, CORBA::COMPLETED_NO);
      e._tao_where ("name \"" + name_to_string (name) + "\": invalid for the naming service");
      throw e;
    }
}

void
TAO::Naming::rebind (CORBA::Object_ptr context, const Name &name, CORBA::Object_ptr obj)
{
  check_name (name);
  CosNaming::NamingContext_var nc = context_of (context);
  nc->rebind (to_cos_name (name), obj);
}

CORBA::Object_ptr
TAO::Naming::bind_new_context (CORBA::Object_ptr context, const Name &name)
{
  check_name (name);
  CosNaming::NamingContext_var nc = context_of (context);
  return nc->bind_new_context (to_cos_name (name));
}
