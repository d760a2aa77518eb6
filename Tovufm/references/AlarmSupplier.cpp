/*
 * Implements the typed reference through which clients hold an alarm supplier. Raw pointers, smart
 * pointers and Any values end in the same duplicate and release functions, so one reference count
 * governs them. Incoming generic references take one of two routes: _narrow verifies the
 * repository id, while _unchecked_narrow and stream extraction accept the type as given. Outgoing
 * references are widened to CORBA::Object before they are written.
 */
#include "references/AlarmSupplier.h"

#include <cstring>

namespace
{
  const char repository_id[] = "IDL:Tovufm/AlarmSupplier:1.0";
}

// ---------------------------------------------------------------------- statics

Tovufm::AlarmSupplier_ptr
Tovufm::AlarmSupplier::_duplicate (AlarmSupplier_ptr obj)
{
  // Calling _add_ref on nil would dereference a null pointer, hence the test.
  if (!::CORBA::is_nil (obj))
    obj->_add_ref ();
  return obj;
}

void
Tovufm::AlarmSupplier::_tao_release (AlarmSupplier_ptr obj)
{
  ::CORBA::release (obj);
}

Tovufm::AlarmSupplier_ptr
Tovufm::AlarmSupplier::_narrow (::CORBA::Object_ptr obj)
{
  return TAO::Narrow_Utils<AlarmSupplier>::narrow (obj, repository_id);
}

// Skips the type check, so a wrong object goes unnoticed until an operation is called on it. The
// result still has to be released.
Tovufm::AlarmSupplier_ptr
Tovufm::AlarmSupplier::_unchecked_narrow (::CORBA::Object_ptr obj)
{
  return TAO::Narrow_Utils<AlarmSupplier>::unchecked_narrow (obj);
}

void
Tovufm::AlarmSupplier::_tao_any_destructor (void *x)
{
  _tao_release (static_cast<AlarmSupplier_ptr> (x));
}

// ---------------------------------------------------------------------- life cycle

Tovufm::AlarmSupplier::AlarmSupplier ()
  : ::CORBA::Object (0)
{
}

// Stores the IOR for later evaluation instead of building the stub now.
Tovufm::AlarmSupplier::AlarmSupplier (::IOP::IOR *ior, TAO_ORB_Core *orb_core)
  : ::CORBA::Object (ior, orb_core)
{
}

Tovufm::AlarmSupplier::AlarmSupplier (TAO_Stub *objref, ::CORBA::Boolean _tao_collocated,
                                      TAO_Abstract_ServantBase *servant, TAO_ORB_Core *orb_core)
  : ::CORBA::Object (objref, _tao_collocated, servant, orb_core)
{
}

Tovufm::AlarmSupplier::~AlarmSupplier ()
{
}

// ---------------------------------------------------------------------- identity

::CORBA::Boolean
Tovufm::AlarmSupplier::_is_a (const char *value)
{
  // "IDL:Tovufm/AlarmSupplier:1.0" is answered here without network traffic; the consumer's id,
  // for instance, is left to the base class.
  if (value != nullptr
      && (std::strcmp (value, repository_id) == 0
          || std::strcmp (value, "IDL:omg.org/CORBA/Object:1.0") == 0))
    return true;
  return this->::CORBA::Object::_is_a (value);
}

const char *
Tovufm::AlarmSupplier::_interface_repository_id () const
{
  return repository_id;
}

::CORBA::Boolean
Tovufm::AlarmSupplier::marshal (TAO_OutputCDR &cdr)
{
  // `this` has the derived pointer type, so the operator defined at the end is chosen.
  return cdr << this;
}

// ---------------------------------------------------------------------- traits and CDR

Tovufm::AlarmSupplier_ptr
TAO::Objref_Traits< ::Tovufm::AlarmSupplier>::duplicate (::Tovufm::AlarmSupplier_ptr p)
{
  return ::Tovufm::AlarmSupplier::_duplicate (p);
}

void
TAO::Objref_Traits< ::Tovufm::AlarmSupplier>::release (::Tovufm::AlarmSupplier_ptr p)
{
  ::Tovufm::AlarmSupplier::_tao_release (p);
}

Tovufm::AlarmSupplier_ptr
TAO::Objref_Traits< ::Tovufm::AlarmSupplier>::nil ()
{
  return ::Tovufm::AlarmSupplier::_nil ();
}

::CORBA::Boolean
TAO::Objref_Traits< ::Tovufm::AlarmSupplier>::marshal (const ::Tovufm::AlarmSupplier_ptr p,
                                                   TAO_OutputCDR &cdr)
{
  // The static form takes the reference as an argument and so can also write a nil one.
  return ::CORBA::Object::marshal (p, cdr);
}

::CORBA::Boolean
operator<< (TAO_OutputCDR &strm, const Tovufm::AlarmSupplier_ptr _tao_objref)
{
  ::CORBA::Object_ptr _tao_corba_obj = _tao_objref;
  return strm << _tao_corba_obj;
}

::CORBA::Boolean
operator>> (TAO_InputCDR &strm, Tovufm::AlarmSupplier_ptr &_tao_objref)
{
  ::CORBA::Object_var obj;
  // On failure the output pointer is left untouched.
  if (!(strm >> obj.inout ()))
    return false;
  // The id is not verified here, which avoids a possible remote call while decoding.
  _tao_objref = TAO::Narrow_Utils< ::Tovufm::AlarmSupplier>::unchecked_narrow (obj.in ());
  return true;
}
