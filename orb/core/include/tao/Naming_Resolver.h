// A minimal client of the CORBA naming service (CosNaming), enough for "corbaname:" object
// URLs: stringified names, and resolve, rebind and bind_new_context on a naming context.
//
//   corbaname:iiop:host:port#a/b.kind        the name a/b.kind in the service at host:port
//   corbaname::host:port/Key#a               key "Key" instead of "NameService"
//   corbaname:rir:#a                         the context resolve_initial_references
//                                            ("NameService") gives (-ORBInitRef)
//
// The calls go through the CosNaming stubs (orbsvcs/CosNamingC.h). resolve, and so a
// corbaname: URL, fails with system exceptions only: a name the service cannot resolve is
// OBJECT_NOT_EXIST with minor code name_not_resolved, whose _tao_where () tells why (nothing
// bound to a component, a component bound to an object where a context was needed, the
// service could not proceed); a malformed name is BAD_PARAM (OMGVMCID | 9), completed NO.
// rebind and bind_new_context raise the service's user exceptions as the stubs do.
#ifndef TAO_NAMING_RESOLVER_H
#define TAO_NAMING_RESOLVER_H

#include "tao/TAO_Export.h"
#include "tao/Basic_Types.h"
#include "tao/Object.h"

#include <string>
#include <vector>

namespace CORBA
{
  class ORB;
  typedef ORB *ORB_ptr;
}

namespace TAO
{
  namespace Naming
  {
    /// CosNaming::NameComponent.
    struct Name_Component
    {
      std::string id;
      std::string kind;
    };

    /// CosNaming::Name: the components from the outermost context in.
    typedef std::vector<Name_Component> Name;

    /// Minor code of OBJECT_NOT_EXIST when the naming service could not resolve a name
    /// (NotFound of any reason, or CannotProceed); _tao_where () says which and where.
    const CORBA::ULong name_not_resolved = 0x54560201U;

    /// Reads a stringified name ("a/b.kind"; "\" escapes "/", "." and "\"; "." alone is
    /// the component with empty id and kind). The empty string is the empty name.
    /// BAD_PARAM for an empty component, a trailing "." or a second unescaped ".".
    TAO_Export Name string_to_name (const std::string &text);
    /// The stringified form of @a name, escaped so that string_to_name reads it back.
    TAO_Export std::string name_to_string (const Name &name);

    /// The object bound to @a name (not empty) in the naming context @a context.
    TAO_Export CORBA::Object_ptr resolve (CORBA::Object_ptr context, const Name &name);
    /// Binds @a obj to @a name in @a context, replacing what was bound there.
    TAO_Export void rebind (CORBA::Object_ptr context, const Name &name, CORBA::Object_ptr obj);
    /// A new naming context, bound to @a name in @a context.
    TAO_Export CORBA::Object_ptr bind_new_context (CORBA::Object_ptr context, const Name &name);

    /// The object a "corbaname:" URL names, made in @a orb. BAD_PARAM (completed NO) for a
    /// malformed URL; the failures of reaching the naming service and of resolve otherwise.
    TAO_Export CORBA::Object_ptr resolve_corbaname (CORBA::ORB_ptr orb, const char *url);
  }
}

#endif /* TAO_NAMING_RESOLVER_H */
