// What the POA, POAManager and policy interfaces have of their own: narrowing, counting
// through the reference traits, and their repository ids. All are local objects.
#include "tao/PortableServer/POAC.h"
#include "tao/PortableServer/POAManagerC.h"

#include <cstring>

namespace
{
  const char poa_id[] = "IDL:omg.org/PortableServer/POA:2.3";
  const char poa_manager_id[] = "IDL:omg.org/PortableServer/POAManager:2.3";

  // Null and an object of another C++ type both give null, without an exception. On success the
  // result carries a count of its own for the caller to release, and obj keeps the one it had. The
  // test is the C++ type, so _is_a and the repository ids play no part.
  template <typename T>
  T *narrow_local (CORBA::Object_ptr obj)
  {
    T *p = dynamic_cast<T *> (obj);
    if (p != nullptr)
      p->_add_ref ();
    return p;
  }

  // Returns the same object with one more count, not a copy of it; null passes through.
  template <typename T>
  T *duplicate_local (T *p)
  {
    if (p != nullptr)
      p->_add_ref ();
    return p;
  }
}

// ---------------------------------------------------------------------- POA

PortableServer::POA::POA () = default;
PortableServer::POA::~POA () = default;

PortableServer::POA_ptr
PortableServer::POA::_duplicate (POA_ptr p)
{
  return duplicate_local (p);
}

PortableServer::POA_ptr
PortableServer::POA::_narrow (CORBA::Object_ptr obj)
{
  return narrow_local<POA> (obj);
}

// A null id skips strcmp, which must not be given one, and goes on to the base class. The match is
// on the whole string, version included: an id ending in "POA:2.2" is not equal to poa_id and is
// left to CORBA::Object::_is_a.
CORBA::Boolean
PortableServer::POA::_is_a (const char *logical_type_id)
{
  return (logical_type_id != nullptr && std::strcmp (logical_type_id, poa_id) == 0)
    || CORBA::Object::_is_a (logical_type_id);
}

const char *
PortableServer::POA::_interface_repository_id () const
{
  return poa_id;
}

// ---------------------------------------------------------------------- POAManager

PortableServer::POAManager::POAManager () = default;
PortableServer::POAManager::~POAManager () = default;

PortableServer::POAManager_ptr
PortableServer::POAManager::_duplicate (POAManager_ptr p)
{
  return duplicate_local (p);
}

PortableServer::POAManager_ptr
PortableServer::POAManager::_narrow (CORBA::Object_ptr obj)
{
  return narrow_local<POAManager> (obj);
}

CORBA::Boolean
PortableServer::POAManager::_is_a (const char *logical_type_id)
{
  return (logical_type_id != nullptr && std::strcmp (logical_type_id, poa_manager_id) == 0)
    || CORBA::Object::_is_a (logical_type_id);
}

const char *
PortableServer::POAManager::_interface_repository_id () const
{
  return poa_manager_id;
}

// ---------------------------------------------------------------------- policies

PortableServer::LifespanPolicy_ptr
PortableServer::LifespanPolicy::_duplicate (LifespanPolicy_ptr p)
{
  return duplicate_local (p);
}

// The two policy kinds are told apart by C++ type, so an id assignment policy narrowed here gives
// null and gains no count.
PortableServer::LifespanPolicy_ptr
PortableServer::LifespanPolicy::_narrow (CORBA::Object_ptr obj)
{
  return narrow_local<LifespanPolicy> (obj);
}

PortableServer::IdAssignmentPolicy_ptr
PortableServer::IdAssignmentPolicy::_duplicate (IdAssignmentPolicy_ptr p)
{
  return duplicate_local (p);
}

PortableServer::IdAssignmentPolicy_ptr
PortableServer::IdAssignmentPolicy::_narrow (CORBA::Object_ptr obj)
{
  return narrow_local<IdAssignmentPolicy> (obj);
}

// ---------------------------------------------------------------------- traits

#define TAO_LOCAL_OBJREF_TRAITS(T) \
  T *TAO::Objref_Traits<T>::duplicate (T *p) { return duplicate_local (p); } \
  void TAO::Objref_Traits<T>::release (T *p) { CORBA::release (p); } \
  T *TAO::Objref_Traits<T>::nil () { return nullptr; } \
  CORBA::Boolean TAO::Objref_Traits<T>::marshal (T *const, TAO_OutputCDR &) { return false; }

// Each use defines the four traits members for one interface. marshal writes nothing and returns
// false, since a local object has no form that can be sent; nil is a plain null pointer, which
// duplicate accepts.
TAO_LOCAL_OBJREF_TRAITS (PortableServer::POA)
TAO_LOCAL_OBJREF_TRAITS (PortableServer::POAManager)
TAO_LOCAL_OBJREF_TRAITS (PortableServer::LifespanPolicy)
TAO_LOCAL_OBJREF_TRAITS (PortableServer::IdAssignmentPolicy)
