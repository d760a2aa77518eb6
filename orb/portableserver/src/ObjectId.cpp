/*
 * Converts object ids between the octet string the POA stores, the ObjectId sequence callers
 * receive and a C string, giving each caller a new object to free.
 */
#include "Object_Id_Octets.h"

#include "tao/CORBA_String.h"
#include "tao/SystemException.h"

#include <cstring>
#include <memory>

PortableServer::ObjectId *
TAO::Portable_Server::new_object_id (const std::string &octets)
{
  // Held here so that the sequence is deleted if sizing its buffer throws.
  std::unique_ptr<PortableServer::ObjectId> id (new PortableServer::ObjectId);
  id->length (static_cast<CORBA::ULong> (octets.size ()));
  if (!octets.empty ())
    std::memcpy (id->get_buffer (), octets.data (), octets.size ());
  return id.release ();
}

PortableServer::ObjectId *
PortableServer::string_to_ObjectId (const char *id)
{
  if (id == nullptr)
    throw CORBA::BAD_PARAM (0, CORBA::COMPLETED_NO);
  return TAO::Portable_Server::new_object_id (id);
}

char *
PortableServer::ObjectId_to_string (const ObjectId &id)
{
  std::string const octets = TAO::Portable_Server::octets_of (id);
  // A C string ends at its first zero octet, so an id holding one would come back cut short.
  if (octets.find ('\0') != std::string::npos)
    throw CORBA::BAD_PARAM (0, CORBA::COMPLETED_NO);
  return CORBA::string_dup (octets.c_str ());
}
