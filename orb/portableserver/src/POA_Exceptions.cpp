// The user exceptions of the POA, the POA manager, POACurrent and the IOR table, and
// ForwardRequest. None has
// members but InvalidPolicy and ForwardRequest; on the wire each is its repository id (and
// InvalidPolicy's index, ForwardRequest's reference).
#include "tao/PortableServer/POAC.h"
#include "tao/PortableServer/POAManagerC.h"
#include "tao/PortableServer/ForwardRequestC.h"
#include "tao/IORTable/IORTable.h"
#include "tao/PortableServer/PS_CurrentC.h"
#include "tao/CDR.h"
#include "tao/SystemException.h"

// Defines the members shared by the exceptions that carry no data. _raise throws by the concrete
// type, so a handler for that type matches even when called through a base pointer. Decoding is
// empty because nothing follows the repository id.
#define TAO_POA_EXCEPTION_BODY(Scope, Name, Id) \
  Scope::Name::Name () : CORBA::UserException (Id, #Name) {} \
  void Scope::Name::_raise () const \
  { \
    throw *this; \
  } \
  CORBA::Exception *Scope::Name::_tao_duplicate () const \
  { \
    return new Name (*this); \
  } \
  void Scope::Name::_tao_encode (TAO_OutputCDR &cdr) const \
  { \
    if (!(cdr << this->_rep_id ())) \
      throw CORBA::MARSHAL (); \
  } \
  void Scope::Name::_tao_decode (TAO_InputCDR &) {}

// Adds the two _downcast overloads to the body above; they give null for another exception type or
// a null pointer. AdapterInactive below uses the plain body, without them.
#define TAO_PS_EXCEPTION(Scope, Name, Id) \
  TAO_POA_EXCEPTION_BODY (Scope, Name, Id) \
  Scope::Name *Scope::Name::_downcast (CORBA::Exception *e) \
  { \
    return dynamic_cast<Name *> (e); \
  } \
  const Scope::Name *Scope::Name::_downcast (const CORBA::Exception *e) \
  { \
    return dynamic_cast<const Name *> (e); \
  }

// Builds the repository id from the class name by stringizing it: NoServant gives
// "IDL:omg.org/PortableServer/POA/NoServant:1.0". Renaming a class here would therefore change
// what goes on the wire.
#define TAO_POA_EXCEPTION(Name) \
  TAO_PS_EXCEPTION (PortableServer::POA, Name, "IDL:omg.org/PortableServer/POA/" #Name ":1.0")

TAO_POA_EXCEPTION (AdapterAlreadyExists)
TAO_POA_EXCEPTION (AdapterNonExistent)
TAO_POA_EXCEPTION (NoServant)
TAO_POA_EXCEPTION (ObjectAlreadyActive)
TAO_POA_EXCEPTION (ObjectNotActive)
TAO_POA_EXCEPTION (ServantAlreadyActive)
TAO_POA_EXCEPTION (ServantNotActive)
TAO_POA_EXCEPTION (WrongAdapter)
TAO_POA_EXCEPTION (WrongPolicy)

TAO_POA_EXCEPTION_BODY (PortableServer::POAManager, AdapterInactive,
                        "IDL:omg.org/PortableServer/POAManager/AdapterInactive:1.0")

TAO_PS_EXCEPTION (PortableServer::Current, NoContext,
                  "IDL:omg.org/PortableServer/Current/NoContext:2.3")
TAO_PS_EXCEPTION (IORTable, AlreadyBound, "IDL:IORTable/AlreadyBound:1.0")
TAO_PS_EXCEPTION (IORTable, NotFound, "IDL:IORTable/NotFound:1.0")

PortableServer::POA::InvalidPolicy::InvalidPolicy () : InvalidPolicy (0) {}

// The index is the position, from 0, of the offending policy in the list given to create_POA.
PortableServer::POA::InvalidPolicy::InvalidPolicy (CORBA::UShort i)
  : CORBA::UserException ("IDL:omg.org/PortableServer/POA/InvalidPolicy:1.0", "InvalidPolicy"),
    index (i)
{
}

void
PortableServer::POA::InvalidPolicy::_raise () const
{
  throw *this;
}

CORBA::Exception *
PortableServer::POA::InvalidPolicy::_tao_duplicate () const
{
  return new InvalidPolicy (*this);
}

void
PortableServer::POA::InvalidPolicy::_tao_encode (TAO_OutputCDR &cdr) const
{
  // The id goes first and the index after it; decoding depends on this order.
  if (!(cdr << this->_rep_id ()) || !(cdr << this->index))
    throw CORBA::MARSHAL ();
}

void
PortableServer::POA::InvalidPolicy::_tao_decode (TAO_InputCDR &cdr)
{
  // Reads the index alone, so the repository id must already have been taken from the stream.
  if (!(cdr >> this->index))
    throw CORBA::MARSHAL ();
}

PortableServer::POA::InvalidPolicy *
PortableServer::POA::InvalidPolicy::_downcast (CORBA::Exception *e)
{
  return dynamic_cast<InvalidPolicy *> (e);
}

const PortableServer::POA::InvalidPolicy *
PortableServer::POA::InvalidPolicy::_downcast (const CORBA::Exception *e)
{
  return dynamic_cast<const InvalidPolicy *> (e);
}

// ---------------------------------------------------------------------- ForwardRequest

PortableServer::ForwardRequest::ForwardRequest ()
  : CORBA::UserException ("IDL:omg.org/PortableServer/ForwardRequest:2.3", "ForwardRequest")
{
}

// Takes its own count on the reference; the caller keeps and still releases its own.
PortableServer::ForwardRequest::ForwardRequest (CORBA::Object_ptr forward_reference)
  : ForwardRequest ()
{
  this->forward_reference = CORBA::Object::_duplicate (forward_reference);
}

// Throwing and _tao_duplicate both copy the exception, so each copy holds a separate count on the
// reference.
PortableServer::ForwardRequest::ForwardRequest (const ForwardRequest &rhs)
  : CORBA::UserException (rhs),
    forward_reference (CORBA::Object::_duplicate (rhs.forward_reference.in ()))
{
}

PortableServer::ForwardRequest &
PortableServer::ForwardRequest::operator= (const ForwardRequest &rhs)
{
  // The new count is taken before the old reference is released, which keeps self-assignment
  // valid. The base part needs no copying: every ForwardRequest has the same id and name.
  this->forward_reference = CORBA::Object::_duplicate (rhs.forward_reference.in ());
  return *this;
}

void
PortableServer::ForwardRequest::_raise () const
{
  throw *this;
}

CORBA::Exception *
PortableServer::ForwardRequest::_tao_duplicate () const
{
  return new ForwardRequest (*this);
}

void
PortableServer::ForwardRequest::_tao_encode (TAO_OutputCDR &cdr) const
{
  if (!(cdr << this->_rep_id ()) || !(cdr << this->forward_reference.in ()))
    throw CORBA::MARSHAL ();
}

void
PortableServer::ForwardRequest::_tao_decode (TAO_InputCDR &cdr)
{
  // Read into a plain pointer first, so a failed read throws with the member unchanged; on success
  // the member takes over the count that came with the extraction.
  CORBA::Object_ptr target = nullptr;
  if (!(cdr >> target))
    throw CORBA::MARSHAL ();
  this->forward_reference = target;
}

PortableServer::ForwardRequest *
PortableServer::ForwardRequest::_downcast (CORBA::Exception *e)
{
  return dynamic_cast<ForwardRequest *> (e);
}

const PortableServer::ForwardRequest *
PortableServer::ForwardRequest::_downcast (const CORBA::Exception *e)
{
  return dynamic_cast<const ForwardRequest *> (e);
}
