/*
 * Handles references to the fault manager: counting, narrowing, type checks and transfer through
 * CDR streams. Both narrows and the extraction operator leave the work to TAO::Narrow_Utils, which
 * builds typed proxies through the protected constructors. The Objref_Traits functions forward to
 * the static functions here, so the _var and _out templates count references the same way.
 */
#include "references/NorthboundFaultManager.h"

#include <cstring>

namespace
{
  // Compared character by character with IDs from the server, so it has to match the IDL module,
  // name and version.
  const char repository_id[] = "IDL:Tovufm/NorthboundFaultManager:1.0";
}

// ---------------------------------------------------------------------- statics

Tovufm::NorthboundFaultManager_ptr
Tovufm::NorthboundFaultManager::_duplicate (NorthboundFaultManager_ptr obj)
{
  // The same pointer comes back with one more count, which needs its own release. Nil has no
  // object to count.
  if (!::CORBA::is_nil (obj))
    obj->_add_ref ();
  return obj;
}

void
Tovufm::NorthboundFaultManager::_tao_release (NorthboundFaultManager_ptr obj)
{
  ::CORBA::release (obj);
}

Tovufm::NorthboundFaultManager_ptr
Tovufm::NorthboundFaultManager::_narrow (::CORBA::Object_ptr obj)
{
  // May cost a remote type query. Nil or a mismatching type gives nil; otherwise the caller gets a
  // new reference and still owns obj.
  return TAO::Narrow_Utils<NorthboundFaultManager>::narrow (obj, repository_id);
}

Tovufm::NorthboundFaultManager_ptr
Tovufm::NorthboundFaultManager::_unchecked_narrow (::CORBA::Object_ptr obj)
{
  return TAO::Narrow_Utils<NorthboundFaultManager>::unchecked_narrow (obj);
}

void
Tovufm::NorthboundFaultManager::_tao_any_destructor (void *x)
{
  // A cast from void * adjusts no address, so x must have been stored as exactly this pointer type
  // and not as an Object_ptr.
  _tao_release (static_cast<NorthboundFaultManager_ptr> (x));
}

// ---------------------------------------------------------------------- life cycle

Tovufm::NorthboundFaultManager::NorthboundFaultManager ()
  : ::CORBA::Object (0)
{
}

Tovufm::NorthboundFaultManager::NorthboundFaultManager (::IOP::IOR *ior, TAO_ORB_Core *orb_core)
  : ::CORBA::Object (ior, orb_core)
{
}

Tovufm::NorthboundFaultManager::NorthboundFaultManager (TAO_Stub *objref, ::CORBA::Boolean _tao_collocated,
                                                        TAO_Abstract_ServantBase *servant, TAO_ORB_Core *orb_core)
  : ::CORBA::Object (objref, _tao_collocated, servant, orb_core)
{
}

Tovufm::NorthboundFaultManager::~NorthboundFaultManager ()
{
}

// ---------------------------------------------------------------------- identity

::CORBA::Boolean
Tovufm::NorthboundFaultManager::_is_a (const char *value)
{
  // These two IDs are answered without asking the server.
  if (value != nullptr
      && (std::strcmp (value, repository_id) == 0
          || std::strcmp (value, "IDL:omg.org/CORBA/Object:1.0") == 0))
    return true;
  return this->::CORBA::Object::_is_a (value);
}

const char *
Tovufm::NorthboundFaultManager::_interface_repository_id () const
{
  return repository_id;
}

::CORBA::Boolean
Tovufm::NorthboundFaultManager::marshal (TAO_OutputCDR &cdr)
{
  return cdr << this;
}

// ---------------------------------------------------------------------- traits and CDR

Tovufm::NorthboundFaultManager_ptr
TAO::Objref_Traits< ::Tovufm::NorthboundFaultManager>::duplicate (::Tovufm::NorthboundFaultManager_ptr p)
{
  return ::Tovufm::NorthboundFaultManager::_duplicate (p);
}

void
TAO::Objref_Traits< ::Tovufm::NorthboundFaultManager>::release (::Tovufm::NorthboundFaultManager_ptr p)
{
  ::Tovufm::NorthboundFaultManager::_tao_release (p);
}

Tovufm::NorthboundFaultManager_ptr
TAO::Objref_Traits< ::Tovufm::NorthboundFaultManager>::nil ()
{
  return ::Tovufm::NorthboundFaultManager::_nil ();
}

::CORBA::Boolean
TAO::Objref_Traits< ::Tovufm::NorthboundFaultManager>::marshal (const ::Tovufm::NorthboundFaultManager_ptr p,
                                                            TAO_OutputCDR &cdr)
{
  return ::CORBA::Object::marshal (p, cdr);
}

::CORBA::Boolean
operator<< (TAO_OutputCDR &strm, const Tovufm::NorthboundFaultManager_ptr _tao_objref)
{
  ::CORBA::Object_ptr _tao_corba_obj = _tao_objref;
  // The base pointer selects the CORBA::Object inserter; inserting _tao_objref itself would
  // recurse endlessly.
  return strm << _tao_corba_obj;
}

::CORBA::Boolean
operator>> (TAO_InputCDR &strm, Tovufm::NorthboundFaultManager_ptr &_tao_objref)
{
  ::CORBA::Object_var obj;
  if (!(strm >> obj.inout ()))
    return false;
  // obj drops its own count on return, while the typed reference is the caller's to release. A nil
  // in the stream counts as success.
  _tao_objref = TAO::Narrow_Utils< ::Tovufm::NorthboundFaultManager>::unchecked_narrow (obj.in ());
  return true;
}
