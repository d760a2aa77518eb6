/*
 * Manages client-side references to an alarm consumer: counting them, converting them from generic
 * object references, testing their type and moving them through CDR streams. The traits functions
 * forward to the class's static functions or to CORBA::Object, so the smart pointer templates
 * follow the same counting rules as direct callers. A reference read from a stream arrives as a
 * plain CORBA::Object and is then converted without a type check, whereas _narrow does check
 * against the repository id.
 */
#include "references/AlarmConsumer.h"

#include <cstring>

namespace
{
  const char repository_id[] = "IDL:Tovufm/AlarmConsumer:1.0";
}

// ---------------------------------------------------------------------- statics

Tovufm::AlarmConsumer_ptr
Tovufm::AlarmConsumer::_duplicate (AlarmConsumer_ptr obj)
{
  // A nil reference has no count to raise and is returned unchanged.
  if (!::CORBA::is_nil (obj))
    obj->_add_ref ();
  return obj;
}

void
Tovufm::AlarmConsumer::_tao_release (AlarmConsumer_ptr obj)
{
  ::CORBA::release (obj);
}

// A nil input or a type mismatch gives nil. The type test may need a remote call, and a non-nil
// result is a separate reference that the caller releases.
Tovufm::AlarmConsumer_ptr
Tovufm::AlarmConsumer::_narrow (::CORBA::Object_ptr obj)
{
  return TAO::Narrow_Utils<AlarmConsumer>::narrow (obj, repository_id);
}

Tovufm::AlarmConsumer_ptr
Tovufm::AlarmConsumer::_unchecked_narrow (::CORBA::Object_ptr obj)
{
  return TAO::Narrow_Utils<AlarmConsumer>::unchecked_narrow (obj);
}

void
Tovufm::AlarmConsumer::_tao_any_destructor (void *x)
{
  // The cast is right only if x was stored as an AlarmConsumer pointer, because with the virtual
  // base a CORBA::Object pointer may hold a different address.
  _tao_release (static_cast<AlarmConsumer_ptr> (x));
}

// ---------------------------------------------------------------------- life cycle

Tovufm::AlarmConsumer::AlarmConsumer ()
  : ::CORBA::Object (0)
{
}

Tovufm::AlarmConsumer::AlarmConsumer (::IOP::IOR *ior, TAO_ORB_Core *orb_core)
  : ::CORBA::Object (ior, orb_core)
{
}

Tovufm::AlarmConsumer::AlarmConsumer (TAO_Stub *objref, ::CORBA::Boolean _tao_collocated,
                                      TAO_Abstract_ServantBase *servant, TAO_ORB_Core *orb_core)
  : ::CORBA::Object (objref, _tao_collocated, servant, orb_core)
{
}

Tovufm::AlarmConsumer::~AlarmConsumer ()
{
}

// ---------------------------------------------------------------------- identity

::CORBA::Boolean
Tovufm::AlarmConsumer::_is_a (const char *value)
{
  // Known ids are answered locally; another id, or null, goes to the base class, which may ask the
  // remote object.
  if (value != nullptr
      && (std::strcmp (value, repository_id) == 0
          || std::strcmp (value, "IDL:omg.org/CORBA/Object:1.0") == 0))
    return true;
  return this->::CORBA::Object::_is_a (value);
}

const char *
Tovufm::AlarmConsumer::_interface_repository_id () const
{
  return repository_id;
}

::CORBA::Boolean
Tovufm::AlarmConsumer::marshal (TAO_OutputCDR &cdr)
{
  return cdr << this;
}

// ---------------------------------------------------------------------- traits and CDR

Tovufm::AlarmConsumer_ptr
TAO::Objref_Traits< ::Tovufm::AlarmConsumer>::duplicate (::Tovufm::AlarmConsumer_ptr p)
{
  return ::Tovufm::AlarmConsumer::_duplicate (p);
}

void
TAO::Objref_Traits< ::Tovufm::AlarmConsumer>::release (::Tovufm::AlarmConsumer_ptr p)
{
  ::Tovufm::AlarmConsumer::_tao_release (p);
}

Tovufm::AlarmConsumer_ptr
TAO::Objref_Traits< ::Tovufm::AlarmConsumer>::nil ()
{
  return ::Tovufm::AlarmConsumer::_nil ();
}

::CORBA::Boolean
TAO::Objref_Traits< ::Tovufm::AlarmConsumer>::marshal (const ::Tovufm::AlarmConsumer_ptr p,
                                                   TAO_OutputCDR &cdr)
{
  return ::CORBA::Object::marshal (p, cdr);
}

::CORBA::Boolean
operator<< (TAO_OutputCDR &strm, const Tovufm::AlarmConsumer_ptr _tao_objref)
{
  ::CORBA::Object_ptr _tao_corba_obj = _tao_objref;
  // Widening to Object_ptr selects the base operator; streaming the original pointer would
  // recurse.
  return strm << _tao_corba_obj;
}

::CORBA::Boolean
operator>> (TAO_InputCDR &strm, Tovufm::AlarmConsumer_ptr &_tao_objref)
{
  ::CORBA::Object_var obj;
  if (!(strm >> obj.inout ()))
    return false;
  // obj releases its own reference on return, so the caller receives a separately counted one.
  _tao_objref = TAO::Narrow_Utils< ::Tovufm::AlarmConsumer>::unchecked_narrow (obj.in ());
  return true;
}
