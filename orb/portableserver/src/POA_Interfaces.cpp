// What the POA, POAManager, policy, servant manager, POACurrent and IOR table interfaces have of
// their own: narrowing, counting through the reference traits, and their repository ids. All are
// local objects.
#include "tao/PortableServer/POAC.h"
#include "tao/PortableServer/POAManagerC.h"
#include "tao/PortableServer/ServantActivatorC.h"
#include "tao/PortableServer/ServantLocatorC.h"
#include "tao/IORTable/IORTable.h"
#include "tao/PortableServer/PS_CurrentC.h"

#include <cstring>

namespace
{
  // An _is_a match needs the whole string, version suffix included: an id ending in "POA:2.2" does
  // not equal this one and goes on to the base's test.
  const char poa_id[] = "IDL:omg.org/PortableServer/POA:2.3";
  const char poa_manager_id[] = "IDL:omg.org/PortableServer/POAManager:2.3";

  // Narrows by the object's C++ type, not by its repository id: dynamic_cast gives null when obj
  // is null or its object is not a T, and then no count is taken. On success the caller gets a
  // count of its own to release, and the one behind obj stays as it was.
  template <typename T> T *narrow_local (CORBA::Object_ptr obj)
  {
    T *p = dynamic_cast<T *> (obj);
    if (p != nullptr)
      p->_add_ref ();
    return p;
  }

  // Takes one more count on p and hands back the same pointer, so each non-null result needs its
  // own release. Null passes through uncounted.
  template <typename T> T *duplicate_local (T *p)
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

CORBA::Boolean
PortableServer::POA::_is_a (const char *logical_type_id)
{
  // The null test comes first because strcmp must not be given null; a null or different id is
  // left to CORBA::Object::_is_a. With poa_id itself the first half is true and the base is not
  // asked.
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

#define TAO_LOCAL_NARROWING(T) \
  PortableServer::T##_ptr PortableServer::T::_duplicate (T##_ptr p) \
  { \
    return duplicate_local (p); \
  } \
  PortableServer::T##_ptr PortableServer::T::_narrow (CORBA::Object_ptr obj) \
  { \
    return narrow_local<T> (obj); \
  }

// Each line defines _duplicate and _narrow for one policy interface. The macro pastes its argument
// into T##_ptr and puts PortableServer:: before it, so the argument has to be a bare name:
// ThreadPolicy gives the return type PortableServer::ThreadPolicy_ptr. No semicolon follows, since
// the expansion ends with a function body.
TAO_LOCAL_NARROWING (ThreadPolicy)
TAO_LOCAL_NARROWING (LifespanPolicy)
TAO_LOCAL_NARROWING (IdUniquenessPolicy)
TAO_LOCAL_NARROWING (IdAssignmentPolicy)
TAO_LOCAL_NARROWING (ImplicitActivationPolicy)
TAO_LOCAL_NARROWING (ServantRetentionPolicy)
TAO_LOCAL_NARROWING (RequestProcessingPolicy)

// ---------------------------------------------------------------------- servant managers

namespace
{
  const char servant_manager_id[] = "IDL:omg.org/PortableServer/ServantManager:2.3";
  const char servant_activator_id[] = "IDL:omg.org/PortableServer/ServantActivator:2.3";
  const char servant_locator_id[] = "IDL:omg.org/PortableServer/ServantLocator:2.3";
  const char current_id[] = "IDL:omg.org/PortableServer/Current:2.3";

  // A null id is simply no match here, so the _is_a members below can pass on what they were given
  // without testing it.
  bool is (const char *id, const char *expected)
  {
    return id != nullptr && std::strcmp (id, expected) == 0;
  }
}

TAO_LOCAL_NARROWING (ServantManager)
TAO_LOCAL_NARROWING (ServantActivator)
TAO_LOCAL_NARROWING (ServantLocator)
TAO_LOCAL_NARROWING (Current)
#undef TAO_LOCAL_NARROWING

CORBA::Boolean
PortableServer::Current::_is_a (const char *logical_type_id)
{
  return is (logical_type_id, current_id) || CORBA::Object::_is_a (logical_type_id);
}

const char *
PortableServer::Current::_interface_repository_id () const
{
  return current_id;
}

// ---------------------------------------------------------------------- IOR table

namespace
{
  const char ior_table_id[] = "IDL:IORTable/Table:1.0";
  const char ior_table_locator_id[] = "IDL:IORTable/Locator:1.0";
}

// Both _is_a and _interface_repository_id take their string from ID, so the id an interface
// reports is also one it answers to.
#define TAO_IORTABLE_INTERFACE(T, ID) \
  IORTable::T##_ptr IORTable::T::_duplicate (T##_ptr p) \
  { \
    return duplicate_local (p); \
  } \
  IORTable::T##_ptr IORTable::T::_narrow (CORBA::Object_ptr obj) \
  { \
    return narrow_local<T> (obj); \
  } \
  CORBA::Boolean IORTable::T::_is_a (const char *logical_type_id) \
  { \
    return is (logical_type_id, ID) || CORBA::Object::_is_a (logical_type_id); \
  } \
  const char *IORTable::T::_interface_repository_id () const \
  { \
    return ID; \
  } \
  IORTable::T::T () = default; \
  IORTable::T::~T () = default;

TAO_IORTABLE_INTERFACE (Table, ior_table_id)
TAO_IORTABLE_INTERFACE (Locator, ior_table_locator_id)
#undef TAO_IORTABLE_INTERFACE

PortableServer::ServantManager::ServantManager () = default;
PortableServer::ServantManager::~ServantManager () = default;
PortableServer::ServantActivator::ServantActivator () = default;
PortableServer::ServantActivator::~ServantActivator () = default;
PortableServer::ServantLocator::ServantLocator () = default;
PortableServer::ServantLocator::~ServantLocator () = default;
PortableServer::Current::Current () = default;
PortableServer::Current::~Current () = default;

CORBA::Boolean
PortableServer::ServantManager::_is_a (const char *logical_type_id)
{
  return is (logical_type_id, servant_manager_id) || CORBA::Object::_is_a (logical_type_id);
}

const char *
PortableServer::ServantManager::_interface_repository_id () const
{
  return servant_manager_id;
}

CORBA::Boolean
PortableServer::ServantActivator::_is_a (const char *logical_type_id)
{
  // Walks up the inheritance: the activator's own id, then ServantManager's, then what
  // CORBA::Object accepts. For servant_manager_id the test here fails and the base's matches. The
  // call is qualified to run the base's version; an unqualified one would come back to this
  // function without end.
  return is (logical_type_id, servant_activator_id) || ServantManager::_is_a (logical_type_id);
}

const char *
PortableServer::ServantActivator::_interface_repository_id () const
{
  return servant_activator_id;
}

CORBA::Boolean
PortableServer::ServantLocator::_is_a (const char *logical_type_id)
{
  // A locator shares just the ServantManager part of the chain with an activator, so
  // servant_activator_id equals neither id compared on the way and the answer is CORBA::Object's.
  return is (logical_type_id, servant_locator_id) || ServantManager::_is_a (logical_type_id);
}

const char *
PortableServer::ServantLocator::_interface_repository_id () const
{
  return servant_locator_id;
}

// ---------------------------------------------------------------------- traits

#define TAO_LOCAL_OBJREF_TRAITS(T) \
  T *TAO::Objref_Traits<T>::duplicate (T *p) \
  { \
    return duplicate_local (p); \
  } \
  void TAO::Objref_Traits<T>::release (T *p) \
  { \
    CORBA::release (p); \
  } \
  T *TAO::Objref_Traits<T>::nil () \
  { \
    return nullptr; \
  } \
  CORBA::Boolean TAO::Objref_Traits<T>::marshal (T *const, TAO_OutputCDR &) \
  { \
    return false; \
  }

// The definitions carry no template prefix, so the Objref_Traits specializations must already be
// declared for these types. The argument is the qualified name here, unlike the narrowing macro's,
// because nothing is pasted onto it. A null pointer is the nil reference, and marshal returns
// false with nothing written to the stream, as a local object has no form to send.
TAO_LOCAL_OBJREF_TRAITS (PortableServer::POA)
TAO_LOCAL_OBJREF_TRAITS (PortableServer::POAManager)
TAO_LOCAL_OBJREF_TRAITS (PortableServer::ThreadPolicy)
TAO_LOCAL_OBJREF_TRAITS (PortableServer::LifespanPolicy)
TAO_LOCAL_OBJREF_TRAITS (PortableServer::IdUniquenessPolicy)
TAO_LOCAL_OBJREF_TRAITS (PortableServer::IdAssignmentPolicy)
TAO_LOCAL_OBJREF_TRAITS (PortableServer::ImplicitActivationPolicy)
TAO_LOCAL_OBJREF_TRAITS (PortableServer::ServantRetentionPolicy)
TAO_LOCAL_OBJREF_TRAITS (PortableServer::RequestProcessingPolicy)
TAO_LOCAL_OBJREF_TRAITS (PortableServer::ServantManager)
TAO_LOCAL_OBJREF_TRAITS (PortableServer::ServantActivator)
TAO_LOCAL_OBJREF_TRAITS (PortableServer::ServantLocator)
TAO_LOCAL_OBJREF_TRAITS (PortableServer::Current)
TAO_LOCAL_OBJREF_TRAITS (IORTable::Table)
TAO_LOCAL_OBJREF_TRAITS (IORTable::Locator)
