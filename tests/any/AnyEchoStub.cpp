#include "AnyEchoStub.h"

#include "tao/Invocation_Adapter.h"
#include "tao/Argument.h"
#include "tao/AnyTypeCode/Any_Arg_Traits.h"
#include "tao/Special_Basic_Arguments.h"
#include "tao/UB_String_Arguments.h"

#include <cstring>

namespace
{
  // Shared by _narrow, _is_a and _interface_repository_id, so that the three agree on the
  // interface's identity.
  const char repository_id[] = "IDL:TovufmTest/AnyEcho:1.0";
}

// ---------------------------------------------------------------------- statics

TovufmTest::AnyEcho_ptr
TovufmTest::AnyEcho::_duplicate (AnyEcho_ptr obj)
{
  // A nil reference has no count to raise and is returned as it is.
  if (!::CORBA::is_nil (obj))
    obj->_add_ref ();
  return obj;
}

void
TovufmTest::AnyEcho::_tao_release (AnyEcho_ptr obj)
{
  ::CORBA::release (obj);
}

TovufmTest::AnyEcho_ptr
TovufmTest::AnyEcho::_narrow (::CORBA::Object_ptr obj)
{
  // The repository id lets the helper test the object's type first; _unchecked_narrow passes none
  // and leaves that to the caller.
  return TAO::Narrow_Utils<AnyEcho>::narrow (obj, repository_id);
}

TovufmTest::AnyEcho_ptr
TovufmTest::AnyEcho::_unchecked_narrow (::CORBA::Object_ptr obj)
{
  return TAO::Narrow_Utils<AnyEcho>::unchecked_narrow (obj);
}

// ---------------------------------------------------------------------- life cycle

TovufmTest::AnyEcho::AnyEcho (::IOP::IOR *ior, TAO_ORB_Core *orb_core)
  : ::CORBA::Object (ior, orb_core)
{
}

TovufmTest::AnyEcho::AnyEcho (TAO_Stub *objref, ::CORBA::Boolean _tao_collocated,
                              TAO_Abstract_ServantBase *servant, TAO_ORB_Core *orb_core)
  : ::CORBA::Object (objref, _tao_collocated, servant, orb_core)
{
}

TovufmTest::AnyEcho::~AnyEcho () {}

// ---------------------------------------------------------------------- identity

::CORBA::Boolean
TovufmTest::AnyEcho::_is_a (const char *value)
{
  // The null test comes first because strcmp must not get a null pointer. These two ids are
  // answered here, without asking the base class.
  if (value != nullptr
      && (std::strcmp (value, repository_id) == 0
          || std::strcmp (value, "IDL:omg.org/CORBA/Object:1.0") == 0))
    return true;
  return this->::CORBA::Object::_is_a (value);
}

const char *
TovufmTest::AnyEcho::_interface_repository_id () const
{
  return repository_id;
}

::CORBA::Boolean
TovufmTest::AnyEcho::marshal (TAO_OutputCDR &cdr)
{
  return cdr << this;
}

// ---------------------------------------------------------------------- operations

::CORBA::Any *
TovufmTest::AnyEcho::echo (const ::CORBA::Any &value)
{
  if (!this->is_evaluated ())
    ::CORBA::Object::tao_object_initialize (this);

  TAO::Arg_Traits<::CORBA::Any>::ret_val _tao_retval;
  TAO::Arg_Traits<::CORBA::Any>::in_arg_val _tao_value (value);

  TAO::Argument *_the_tao_operation_signature[] = { &_tao_retval, &_tao_value };

  TAO::Invocation_Adapter _tao_call (this, _the_tao_operation_signature, 2, "echo", 4,
                                     TAO::TAO_CO_THRU_POA_STRATEGY, TAO::TAO_TWOWAY_INVOCATION,
                                     TAO::TAO_SYNCHRONOUS_INVOCATION);

  _tao_call.invoke (nullptr, 0);
  return _tao_retval.retn ();
}

::CORBA::Any *
TovufmTest::AnyEcho::make (const char *which)
{
  if (!this->is_evaluated ())
    ::CORBA::Object::tao_object_initialize (this);

  TAO::Arg_Traits<::CORBA::Any>::ret_val _tao_retval;
  TAO::Arg_Traits<::CORBA::Char *>::in_arg_val _tao_which (which);

  TAO::Argument *_the_tao_operation_signature[] = { &_tao_retval, &_tao_which };

  TAO::Invocation_Adapter _tao_call (this, _the_tao_operation_signature, 2, "make", 4,
                                     TAO::TAO_CO_THRU_POA_STRATEGY, TAO::TAO_TWOWAY_INVOCATION,
                                     TAO::TAO_SYNCHRONOUS_INVOCATION);

  _tao_call.invoke (nullptr, 0);
  return _tao_retval.retn ();
}

::CORBA::Boolean
TovufmTest::AnyEcho::check (const ::CORBA::Any &value, const char *which)
{
  if (!this->is_evaluated ())
    ::CORBA::Object::tao_object_initialize (this);

  TAO::Arg_Traits<::ACE_InputCDR::to_boolean>::ret_val _tao_retval;
  TAO::Arg_Traits<::CORBA::Any>::in_arg_val _tao_value (value);
  TAO::Arg_Traits<::CORBA::Char *>::in_arg_val _tao_which (which);

  TAO::Argument *_the_tao_operation_signature[] = { &_tao_retval, &_tao_value, &_tao_which };

  TAO::Invocation_Adapter _tao_call (this, _the_tao_operation_signature, 3, "check", 5,
                                     TAO::TAO_CO_THRU_POA_STRATEGY, TAO::TAO_TWOWAY_INVOCATION,
                                     TAO::TAO_SYNCHRONOUS_INVOCATION);

  _tao_call.invoke (nullptr, 0);
  return _tao_retval.retn ();
}

// ---------------------------------------------------------------------- traits

TovufmTest::AnyEcho_ptr
TAO::Objref_Traits<::TovufmTest::AnyEcho>::duplicate (::TovufmTest::AnyEcho_ptr p)
{
  return ::TovufmTest::AnyEcho::_duplicate (p);
}

void
TAO::Objref_Traits<::TovufmTest::AnyEcho>::release (::TovufmTest::AnyEcho_ptr p)
{
  ::TovufmTest::AnyEcho::_tao_release (p);
}

TovufmTest::AnyEcho_ptr
TAO::Objref_Traits<::TovufmTest::AnyEcho>::nil ()
{
  return ::TovufmTest::AnyEcho::_nil ();
}

::CORBA::Boolean
TAO::Objref_Traits<::TovufmTest::AnyEcho>::marshal (const ::TovufmTest::AnyEcho_ptr p,
                                                    TAO_OutputCDR &cdr)
{
  return ::CORBA::Object::marshal (p, cdr);
}
