/*
 * Routes an incoming request to the servant method that belongs to its operation name. _dispatch
 * looks in its own table of three operations first, then asks _dispatch_builtin, and throws when
 * neither takes the request. One repository id serves both _is_a and _interface_repository_id, and
 * _this gives out the servant as a typed reference.
 */
#include "skeletons/AlarmConsumer.h"
#include "skeletons/Upcalls.h"
#include "skeletons/UpcallTable.h"

#include "tao/SystemException.h"

#include <cstring>

namespace
{
  const char repository_id[] = "IDL:Tovufm/AlarmConsumer:1.0";
}

// ---------------------------------------------------------------------- life cycle

POA_Tovufm::AlarmConsumer::AlarmConsumer ()
{
}

// ServantBase is a virtual base, so this initializer is skipped for a derived servant, whose own
// copy constructor has to pass rhs on.
POA_Tovufm::AlarmConsumer::AlarmConsumer (const AlarmConsumer &rhs)
  : ::PortableServer::ServantBase (rhs)
{
}

POA_Tovufm::AlarmConsumer &
POA_Tovufm::AlarmConsumer::operator= (const AlarmConsumer &)
{
  return *this;
}

POA_Tovufm::AlarmConsumer::~AlarmConsumer ()
{
}

// ---------------------------------------------------------------------- identity

::Tovufm::AlarmConsumer_ptr
POA_Tovufm::AlarmConsumer::_this ()
{
  ::CORBA::Object_var object = this->_this_object ();
  // The type is known here, so no remote type check is needed. The caller owns the returned
  // reference.
  return ::Tovufm::AlarmConsumer::_unchecked_narrow (object.in ());
}

::CORBA::Boolean
POA_Tovufm::AlarmConsumer::_is_a (const char *logical_type_id)
{
  return logical_type_id != nullptr
         && (std::strcmp (logical_type_id, repository_id) == 0
             || std::strcmp (logical_type_id, "IDL:omg.org/CORBA/Object:1.0") == 0);
}

const char *
POA_Tovufm::AlarmConsumer::_interface_repository_id () const
{
  return repository_id;
}

// ---------------------------------------------------------------------- dispatch

void
POA_Tovufm::AlarmConsumer::_dispatch (TAO_ServerRequest &request)
{
  // The operations in IDL order; the upcalls are in the *Upcalls.cpp files.
  static const upcall::Entry<AlarmConsumer> operations[] =
    {
      { "pushAlarm", 9, &upcall::pushAlarm },
      { "disconnectConsumer", 18, &upcall::disconnectConsumer },
      { "shakeHandWithConsumer", 21, &upcall::shakeHandWithConsumer },
    };

  if (!upcall::dispatch (operations, request, *this) && !this->_dispatch_builtin (request))
    throw ::CORBA::BAD_OPERATION (0, ::CORBA::COMPLETED_NO);
}
