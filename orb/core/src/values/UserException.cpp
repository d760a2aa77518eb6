/*
 * Describes a user exception by its name with the repository id in parentheses, and narrows a
 * general exception pointer with dynamic_cast, which gives null for null or for another kind of
 * exception.
 */
#include "tao/UserException.h"

CORBA::UserException::UserException (const char *repository_id, const char *local_name)
  : Exception (repository_id, local_name)
{
}

CORBA::UserException::~UserException () = default;

ACE_CString
CORBA::UserException::_info () const
{
  ACE_CString info ("user exception ");
  info += this->_name ();
  info += " (";
  info += this->_rep_id ();
  info += ")";
  return info;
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
