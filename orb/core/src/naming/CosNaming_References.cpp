// The three reference classes of CosNaming: counting, narrowing, identity and CDR, alike
// for each; the operations are in CosNaming_<interface>.cpp.
#include "orbsvcs/CosNamingC.h"

#include <cstring>

namespace
{
  const char object_id[] = "IDL:omg.org/CORBA/Object:1.0";
  const char context_id[] = "IDL:omg.org/CosNaming/NamingContext:1.0";
  const char iterator_id[] = "IDL:omg.org/CosNaming/BindingIterator:1.0";
  const char context_ext_id[] = "IDL:omg.org/CosNaming/NamingContextExt:1.0";

  /// The ids a class answers for itself: its own first, then its bases'.
  const char *const context_ids[] = {context_id, object_id, nullptr};
  // The null pointer ends the list for listed; without it the loop would run past the array. The
  // class's own id must stay first, since _narrow and _interface_repository_id take IDS[0].
  const char *const iterator_ids[] = {iterator_id, object_id, nullptr};
  // With context_id here, _is_a for NamingContext on a NamingContextExt is answered at the second
  // entry, without a request to the server.
  const char *const context_ext_ids[] = {context_ext_id, context_id, object_id, nullptr};

  // A null id gives false, not an error; _is_a then goes on to CORBA::Object::_is_a, which throws
  // BAD_PARAM for it.
  bool listed (const char *id, const char *const *ids)
  {
    for (; id != nullptr && *ids != nullptr; ++ids)
      if (std::strcmp (id, *ids) == 0)
        return true;
    return false;
  }
}

/// BASES_INIT constructs the bases between CORBA::Object and the class (empty for none).
#define TAO_COSNAMING_REFERENCE_DEFINE(T, IDS, BASES_INIT) \
  CosNaming::T##_ptr CosNaming::T::_duplicate (T##_ptr obj) \
  { \
    if (!CORBA::is_nil (obj)) \
      obj->_add_ref (); \
    return obj; \
  } \
  void CosNaming::T::_tao_release (T##_ptr obj) { CORBA::release (obj); } \
  CosNaming::T##_ptr CosNaming::T::_narrow (CORBA::Object_ptr obj) \
  { \
    return TAO::Narrow_Utils<T>::narrow (obj, IDS[0]); \
  } \
  CosNaming::T##_ptr CosNaming::T::_unchecked_narrow (CORBA::Object_ptr obj) \
  { \
    return TAO::Narrow_Utils<T>::unchecked_narrow (obj); \
  } \
  CosNaming::T::T () : CORBA::Object (0) BASES_INIT {} \
  CosNaming::T::T (IOP::IOR *ior, TAO_ORB_Core *orb_core) \
    : CORBA::Object (ior, orb_core) BASES_INIT {} \
  CosNaming::T::T (TAO_Stub *objref, CORBA::Boolean collocated, \
                   TAO_Abstract_ServantBase *servant, TAO_ORB_Core *orb_core) \
    : CORBA::Object (objref, collocated, servant, orb_core) BASES_INIT {} \
  CosNaming::T::~T () = default; \
  CORBA::Boolean CosNaming::T::_is_a (const char *id) \
  { \
    return listed (id, IDS) || this->CORBA::Object::_is_a (id); \
  } \
  const char *CosNaming::T::_interface_repository_id () const { return IDS[0]; } \
  CORBA::Boolean CosNaming::T::marshal (TAO_OutputCDR &cdr) { return cdr << this; } \
  CosNaming::T##_ptr TAO::Objref_Traits<CosNaming::T>::duplicate (CosNaming::T##_ptr p) \
  { \
    return CosNaming::T::_duplicate (p); \
  } \
  void TAO::Objref_Traits<CosNaming::T>::release (CosNaming::T##_ptr p) \
  { \
    CosNaming::T::_tao_release (p); \
  } \
  CosNaming::T##_ptr TAO::Objref_Traits<CosNaming::T>::nil () { return nullptr; } \
  CORBA::Boolean TAO::Objref_Traits<CosNaming::T>::marshal (const CosNaming::T##_ptr p, \
                                                            TAO_OutputCDR &cdr) \
  { \
    return CORBA::Object::marshal (p, cdr); \
  } \
  CORBA::Boolean operator<< (TAO_OutputCDR &strm, const CosNaming::T##_ptr p) \
  { \
    return strm << static_cast<CORBA::Object_ptr> (p); \
  } \
  CORBA::Boolean operator>> (TAO_InputCDR &strm, CosNaming::T##_ptr &p) \
  { \
    CORBA::Object_var obj; \
    if (!(strm >> obj.inout ())) \
      return false; \
    p = TAO::Narrow_Utils<CosNaming::T>::unchecked_narrow (obj.in ()); \
    return true; \
  }

#define TAO_COSNAMING_NO_BASES
// The leading comma continues the initializer list after CORBA::Object. That base is virtual, so
// the most derived class initializes it: a NamingContextExt built from an IOR passes the IOR
// there, and the CORBA::Object (0) inside NamingContext () is skipped.
#define TAO_COSNAMING_CONTEXT_BASE , NamingContext ()

// operator>> of these classes reads a CORBA::Object and narrows it unchecked, so reading does not
// ask the server for the type and a wrong one shows up in a later call. operator<< casts to
// CORBA::Object first; without the cast it would call itself.
TAO_COSNAMING_REFERENCE_DEFINE (NamingContext, context_ids, TAO_COSNAMING_NO_BASES)
TAO_COSNAMING_REFERENCE_DEFINE (BindingIterator, iterator_ids, TAO_COSNAMING_NO_BASES)
TAO_COSNAMING_REFERENCE_DEFINE (NamingContextExt, context_ext_ids, TAO_COSNAMING_CONTEXT_BASE)
