// The ORB core's calls into its server side, for the object adapter library.
#include "tao/ORB_Core.h"
#include "tao/Stub.h"
#include "tao/SystemException.h"

#include "giop/GIOP_Client.h"
#include "objects/Reference.h"
#include "server/Server.h"

void
TAO_ORB_Core::open_server ()
{
  this->server_->open ();
}

void
TAO_ORB_Core::offer_bidir ()
{
  // Held as a shared_ptr for the whole call, so a shutdown () on another thread cannot destroy the
  // client meanwhile. After shutdown () client () gives null, and the offer fails with
  // BAD_INV_ORDER.
  std::shared_ptr<TAO::giop::Client> const c = this->client ();
  if (c == nullptr)
    throw CORBA::BAD_INV_ORDER (0, CORBA::COMPLETED_NO);
  c->offer_bidir (*this->server_);
}

TAO::Object_Adapter_Hook *
TAO_ORB_Core::install_object_adapter (TAO::Object_Adapter_Hook *adapter)
{
  return this->server_->install_adapter (adapter);
}

TAO::Object_Adapter_Hook *
TAO_ORB_Core::object_adapter () const
{
  return this->server_->adapter ();
}

CORBA::Object_ptr
TAO_ORB_Core::make_server_reference (const char *type_id, const std::string &object_key)
{
  IOP::IOR ior;
  ior.type_id = type_id;
  this->server_->make_profiles (object_key, ior.profiles);
  TAO_Stub *stub = new TAO_Stub (std::move (ior), this);
  try
    {
      return new TAO::details::Reference (stub);
    }
  catch (...)
    {
      // No reference took over the stub, so its count is given back here before the exception goes
      // on; otherwise the stub would leak.
      stub->_decr_refcount ();
      throw;
    }
}
