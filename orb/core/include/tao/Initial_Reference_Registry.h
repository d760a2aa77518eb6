// Initial references that a library offers when it is loaded, such as "RootPOA" from the
// PortableServer library: resolve_initial_references asks the registry before the
// -ORBInitRef options.
#ifndef TAO_INITIAL_REFERENCE_REGISTRY_H
#define TAO_INITIAL_REFERENCE_REGISTRY_H

#include "tao/TAO_Export.h"
#include "tao/Object.h"

class TAO_ORB_Core;

namespace TAO
{
  /// Makes (or finds) the object for one ORB; a new count for the caller.
  typedef CORBA::Object_ptr (*Initial_Reference_Factory) (TAO_ORB_Core &orb_core);

  /// Registers @a factory under @a name (kept, not copied: a literal); a later
  /// registration of the same name replaces it.
  TAO_Export void register_initial_reference (const char *name, Initial_Reference_Factory factory);

  /// True when a library registered a factory under @a name.
  TAO_Export bool is_registered_reference (const char *name);

  /// The object @a name's factory makes for @a orb_core, or nil when none is registered.
  TAO_Export CORBA::Object_ptr
  resolve_registered_reference (TAO_ORB_Core &orb_core, const char *name);
}

#endif /* TAO_INITIAL_REFERENCE_REGISTRY_H */
