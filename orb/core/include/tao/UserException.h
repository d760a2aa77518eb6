// CORBA::UserException: the base of the exceptions an IDL operation declares. A user
// exception travels in a USER_EXCEPTION reply as its repository id followed by its
// members; _tao_encode writes both, _tao_decode reads the members. Each declared
// exception implements _raise, _tao_duplicate, _tao_encode and _tao_decode, and lists
// itself for its operations' stubs in a TAO::Exception_Data table.
#ifndef TAO_USER_EXCEPTION_H
#define TAO_USER_EXCEPTION_H

#include "tao/Exception.h"

namespace CORBA
{
  class TAO_Export UserException : public Exception
  {
  public:
    ~UserException () override;

    /// "user exception <name> (<repository id>)"; exceptions with members add them.
    ACE_CString _info () const override;

    static UserException *_downcast (Exception *e);
    static const UserException *_downcast (const Exception *e);

  protected:
    UserException (const char *repository_id, const char *local_name);
    UserException (const UserException &) = default;
    UserException &operator= (const UserException &) = default;
  };
}

#endif /* TAO_USER_EXCEPTION_H */
