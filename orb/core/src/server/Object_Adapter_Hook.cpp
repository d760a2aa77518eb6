/*
 * Small out-of-line definitions for the server's adapter interface.
 */
#include "tao/Object_Adapter_Hook.h"

TAO::Incoming_Request::~Incoming_Request () = default;

TAO::Object_Adapter_Hook::~Object_Adapter_Hook () = default;

// Takes its own count on target; the caller keeps theirs.
TAO::Location_Forward::Location_Forward (CORBA::Object_ptr target)
  : target_ (CORBA::Object::_duplicate (target))
{
}

bool
TAO::Object_Adapter_Hook::accepts_bidir (const char *, size_t)
{
  return false;
}
