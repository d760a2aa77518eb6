#include "tao/Exception.h"

CORBA::Exception::Exception (const char *repository_id, const char *local_name)
  : id_ (repository_id), name_ (local_name)
{
}

CORBA::Exception::~Exception () = default;

std::string
CORBA::Exception::_info () const
{
  return this->name_;
}
