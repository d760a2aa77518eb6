/*
 * Describes user exceptions by name and repository id, and recovers them from base pointers:
 * _downcast () gives null for a null pointer or another kind of exception.
 */
#include "tao/UserException.h"

CORBA::UserException::UserException (const char *repository_id, const char *local_name)
  : Exception (repository_id, local_name)
{
}

CORBA::UserException::~UserException () = default;

std::string
CORBA::UserException::_info () const
{
  return std::string ("user exception ") + this->_name () + " (" + this->_rep_id () + ")";
}

CORBA::UserException *
CORBA::UserException::_downcast (Exception *e)
{
  return dynamic_cast<UserException *> (e);
}

const CORBA::UserException *
CORBA::UserException::_downcast (const Exception *e)
{
  return dynamic_cast<const UserException *> (e);
}
