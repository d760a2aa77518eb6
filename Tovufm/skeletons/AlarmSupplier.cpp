/*
 * Connects the servant of a supplier to the ORB: a request enters at _dispatch, is matched by
 * operation name against a static table, and ends in an upcall on this object. Names not in the
 * table go to _dispatch_builtin, and those refused there raise an exception. The remaining methods
 * tell which interface the object has and produce its reference.
 */
#include "skeletons/AlarmSupplier.h"
#include "skeletons/Upcalls.h"
#include "skeletons/UpcallTable.h"

#include "tao/SystemException.h"

#include <cstring>

namespace
{
  const char repository_id[] = "IDL:Tovufm/AlarmSupplier:1.0";
}

// ---------------------------------------------------------------------- life cycle

POA_Tovufm::AlarmSupplier::AlarmSupplier ()
{
}

POA_Tovufm::AlarmSupplier::AlarmSupplier (const AlarmSupplier &rhs)
  : ::PortableServer::ServantBase (rhs)
{
}

POA_Tovufm::AlarmSupplier &
POA_Tovufm::AlarmSupplier::operator= (const AlarmSupplier &)
{
  // Nothing is taken over from the argument; the target stays as it was.
  return *this;
}

POA_Tovufm::AlarmSupplier::~AlarmSupplier ()
{
}

// ---------------------------------------------------------------------- identity

::Tovufm::AlarmSupplier_ptr
POA_Tovufm::AlarmSupplier::_this ()
{
  ::CORBA::Object_var object = this->_this_object ();
  return ::Tovufm::AlarmSupplier::_unchecked_narrow (object.in ());
}

::CORBA::Boolean
POA_Tovufm::AlarmSupplier::_is_a (const char *logical_type_id)
{
  // The null test has to come first, as strcmp must not receive a null pointer. Other ids, such as
  // that of AlarmConsumer, give false.
  return logical_type_id != nullptr
         && (std::strcmp (logical_type_id, repository_id) == 0
             || std::strcmp (logical_type_id, "IDL:omg.org/CORBA/Object:1.0") == 0);
}

const char *
POA_Tovufm::AlarmSupplier::_interface_repository_id () const
{
  return repository_id;
}

// ---------------------------------------------------------------------- dispatch

void
POA_Tovufm::AlarmSupplier::_dispatch (TAO_ServerRequest &request)
{
  // The operations in IDL order; the upcalls are in the *Upcalls.cpp files.
  static const upcall::Entry<AlarmSupplier> operations[] =
    {
      { "subscribe", 9, &upcall::subscribe },
      { "disconnectSupplier", 18, &upcall::disconnectSupplier },
      { "shakeHandWithSupplier", 21, &upcall::shakeHandWithSupplier },
    };

  // COMPLETED_NO tells the client that no operation was carried out.
  if (!upcall::dispatch (operations, request, *this) && !this->_dispatch_builtin (request))
    throw ::CORBA::BAD_OPERATION (0, ::CORBA::COMPLETED_NO);
}
