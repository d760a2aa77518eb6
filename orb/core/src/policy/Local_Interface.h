// What every local interface of the ORB (policies, policy managers) does alike: counts
// through CORBA::Object, narrows by dynamic_cast, never travels.
#ifndef TAO_SRC_POLICY_LOCAL_INTERFACE_H
#define TAO_SRC_POLICY_LOCAL_INTERFACE_H

#include "tao/Object.h"

#include <cstring>

namespace TAO
{
  namespace details
  {
    template <typename T> T *local_duplicate (T *p)
    {
      if (p != nullptr)
        p->_add_ref ();
      return p;
    }

    template <typename T> void local_release (T *p)
    {
      if (p != nullptr)
        p->_remove_ref ();
    }

    /// The T that @a obj is, with a new count; nil for nil and for any other object.
    template <typename T> T *local_narrow (CORBA::Object_ptr obj)
    {
      return local_duplicate (dynamic_cast<T *> (obj));
    }

    /// True when @a id is one of the ids in the null-terminated list @a ids.
    inline bool is_one_of (const char *id, const char *const *ids)
    {
      for (; id != nullptr && *ids != nullptr; ++ids)
        if (std::strcmp (id, *ids) == 0)
          return true;
      return false;
    }
  }
}

/// The static members and Objref_Traits of the local interface SCOPE::NAME, whose
/// repository id and those of its bases (CORBA::Object's included) are the
/// null-terminated list IDS.
#define TAO_LOCAL_INTERFACE_DEFINE(SCOPE, NAME, IDS) \
  SCOPE::NAME *SCOPE::NAME::_duplicate (NAME *p) \
  { \
    return TAO::details::local_duplicate (p); \
  } \
  void SCOPE::NAME::_tao_release (NAME *p) \
  { \
    TAO::details::local_release (p); \
  } \
  SCOPE::NAME *SCOPE::NAME::_narrow (CORBA::Object_ptr obj) \
  { \
    return TAO::details::local_narrow<NAME> (obj); \
  } \
  CORBA::Boolean SCOPE::NAME::_is_a (const char *id) \
  { \
    return TAO::details::is_one_of (id, IDS); \
  } \
  const char *SCOPE::NAME::_interface_repository_id () const \
  { \
    return IDS[0]; \
  } \
  SCOPE::NAME::NAME () = default; \
  SCOPE::NAME::~NAME () = default; \
  SCOPE::NAME *TAO::Objref_Traits<SCOPE::NAME>::duplicate (SCOPE::NAME *p) \
  { \
    return TAO::details::local_duplicate (p); \
  } \
  void TAO::Objref_Traits<SCOPE::NAME>::release (SCOPE::NAME *p) \
  { \
    TAO::details::local_release (p); \
  } \
  SCOPE::NAME *TAO::Objref_Traits<SCOPE::NAME>::nil () \
  { \
    return nullptr; \
  } \
  CORBA::Boolean TAO::Objref_Traits<SCOPE::NAME>::marshal (SCOPE::NAME *const, TAO_OutputCDR &) \
  { \
    return false; /* a local object has no IOR */ \
  }

#endif /* TAO_SRC_POLICY_LOCAL_INTERFACE_H */
