/*
 * Gives servants their reference count, their answers to the built-in object operations and their
 * way to an object reference. A count starts at 1 for whoever created the servant, and the release
 * that takes it to zero deletes the servant; ServantBase_var adopts such a count from a raw
 * pointer and adds one when copied from another var. _dispatch_builtin answers a request whose
 * operation name it knows and returns false for other names, leaving them to its caller.
 */
#include "tao/PortableServer/Servant_Base.h"
#include "tao/PortableServer/POAC.h"
#include "tao/PortableServer/Server_Request.h"

#include "POA_Adapter.h"
#include "POA_Impl.h"
#include "tao/Server_Minor_Codes.h"

#include "tao/CDR.h"
#include "tao/CORBA_String.h"
#include "tao/Initial_Reference_Registry.h"
#include "tao/ORB_Core.h"
#include "tao/SystemException.h"

#include <cstring>

namespace
{
  const char object_id[] = "IDL:omg.org/CORBA/Object:1.0";

  // Comparing lengths first keeps memcmp within the received name, and a mere prefix does not
  // match: "_is_a" has 5 characters, "_is_abc" has 7.
  bool is_operation (TAO_ServerRequest &request, const char *name)
  {
    size_t const n = std::strlen (name);
    return request.operation_length () == n && std::memcmp (request.operation (), name, n) == 0;
  }
}

TAO_ServerRequest::~TAO_ServerRequest () = default;

void
TAO_ServerRequest::reply_complete ()
{
}

PortableServer::ServantBase::ServantBase () : refcount_ (1) {}

// The copy is a new object that nobody else refers to yet, so it starts at 1 whatever the source's
// count is.
PortableServer::ServantBase::ServantBase (const ServantBase &) : refcount_ (1) {}

PortableServer::ServantBase &
PortableServer::ServantBase::operator= (const ServantBase &)
{
  // The count belongs to the object, not to its value.
  return *this;
}

PortableServer::ServantBase::~ServantBase () = default;

void
PortableServer::ServantBase::_add_ref ()
{
  this->refcount_.fetch_add (1, std::memory_order_relaxed);
}

void
PortableServer::ServantBase::_remove_ref ()
{
  // fetch_sub gives the count before the subtraction, so 1 means the last one went.
  // Acquire-release ordering lets the deleting thread see what other threads wrote to the servant
  // before they released it.
  if (this->refcount_.fetch_sub (1, std::memory_order_acq_rel) == 1)
    delete this;
}

CORBA::ULong
PortableServer::ServantBase::_refcount_value () const
{
  return this->refcount_.load (std::memory_order_relaxed);
}

PortableServer::POA_ptr
PortableServer::ServantBase::_default_POA ()
{
  // The count held on the core is given back on both ways out, after a failed lookup and after a
  // good one.
  TAO_ORB_Core *core = TAO_ORB_Core::duplicate_default ();
  if (core == nullptr)
    throw CORBA::OBJ_ADAPTER (TAO::Portable_Server::minor::not_activatable, CORBA::COMPLETED_NO);
  CORBA::Object_var root;
  try
    {
      root = TAO::resolve_registered_reference (*core, "RootPOA");
    }
  catch (...)
    {
      core->_decr_refcount ();
      throw;
    }
  core->_decr_refcount ();
  return POA::_narrow (root.in ());
}

CORBA::Boolean
PortableServer::ServantBase::_is_a (const char *logical_type_id)
{
  if (logical_type_id == nullptr)
    throw CORBA::BAD_PARAM (0, CORBA::COMPLETED_NO);
  return std::strcmp (logical_type_id, object_id) == 0
         || std::strcmp (logical_type_id, this->_interface_repository_id ()) == 0;
}

CORBA::Boolean
PortableServer::ServantBase::_non_existent ()
{
  return false;
}

bool
PortableServer::ServantBase::_dispatch_builtin (TAO_ServerRequest &request)
{
  if (is_operation (request, "_is_a"))
    {
      CORBA::String_var id;
      if (!(request.incoming () >> id.out ()))
        throw CORBA::MARSHAL (0, CORBA::COMPLETED_NO);
      CORBA::Boolean const result = this->_is_a (id.in ());
      request.reply () << ACE_OutputCDR::from_boolean (result);
      return true;
    }
  // "_not_existent" is the name GIOP 1.0 clients use.
  if (is_operation (request, "_non_existent") || is_operation (request, "_not_existent"))
    {
      CORBA::Boolean const result = this->_non_existent ();
      request.reply () << ACE_OutputCDR::from_boolean (result);
      return true;
    }
  if (is_operation (request, "_repository_id"))
    {
      const char *id = this->_interface_repository_id ();
      request.reply () << id;
      return true;
    }
  if (is_operation (request, "_interface"))
    throw CORBA::NO_IMPLEMENT (0, CORBA::COMPLETED_NO);
  return false;
}

CORBA::Object_ptr
PortableServer::ServantBase::_this_object ()
{
  POA_var poa = this->_default_POA ();
  // Active somewhere in that ORB already: that reference.
  if (auto *impl = dynamic_cast<TAO::Portable_Server::POA_Impl *> (poa.in ()))
    if (CORBA::Object_ptr active = impl->adapter ().reference_of_active_servant (this))
      return active;
  try
    {
      // User exceptions from here become OBJ_ADAPTER; system exceptions pass through unchanged.
      return poa->servant_to_reference (this);
    }
  catch (const CORBA::UserException &)
    {
      // Not active there, and that POA does not activate implicitly.
      throw CORBA::OBJ_ADAPTER (TAO::Portable_Server::minor::not_activatable, CORBA::COMPLETED_NO);
    }
}

// ---------------------------------------------------------------------- ServantBase_var

PortableServer::ServantBase_var::ServantBase_var () : ptr_ (nullptr) {}

PortableServer::ServantBase_var::ServantBase_var (ServantBase *p) : ptr_ (p) {}

PortableServer::ServantBase_var::ServantBase_var (const ServantBase_var &b) : ptr_ (b.ptr_)
{
  if (this->ptr_ != nullptr)
    this->ptr_->_add_ref ();
}

PortableServer::ServantBase_var::~ServantBase_var ()
{
  if (this->ptr_ != nullptr)
    this->ptr_->_remove_ref ();
}

PortableServer::ServantBase_var &
PortableServer::ServantBase_var::operator= (ServantBase *p)
{
  // Adopts the caller's count, also on the servant already held.
  if (this->ptr_ != nullptr)
    this->ptr_->_remove_ref ();
  // When the servant already held is passed in again, the count is at least 2, one held and one
  // handed over, so the release above leaves it alive with 1.
  this->ptr_ = p;
  return *this;
}

PortableServer::ServantBase_var &
PortableServer::ServantBase_var::operator= (const ServantBase_var &b)
{
  // The new servant gains its count before the old one loses its own, because deleting the old one
  // may drop other counts on the new. The same servant on both sides needs no change.
  if (this->ptr_ != b.ptr_)
    {
      if (b.ptr_ != nullptr)
        b.ptr_->_add_ref ();
      if (this->ptr_ != nullptr)
        this->ptr_->_remove_ref ();
      this->ptr_ = b.ptr_;
    }
  return *this;
}

PortableServer::ServantBase *&
PortableServer::ServantBase_var::inout ()
{
  return this->ptr_;
}

// Drops the held servant first, since whoever fills the pointer overwrites it without releasing
// anything.
PortableServer::ServantBase *&
PortableServer::ServantBase_var::out ()
{
  if (this->ptr_ != nullptr)
    this->ptr_->_remove_ref ();
  this->ptr_ = nullptr;
  return this->ptr_;
}

// The caller takes over the count; the nulled pointer leaves the destructor nothing to release.
PortableServer::ServantBase *
PortableServer::ServantBase_var::_retn ()
{
  ServantBase *p = this->ptr_;
  this->ptr_ = nullptr;
  return p;
}
