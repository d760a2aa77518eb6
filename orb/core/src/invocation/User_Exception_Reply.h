// The body of a USER_EXCEPTION reply: its repository id names one of the exceptions the
// operation declares, whose members follow.
#ifndef TAO_SRC_INVOCATION_USER_EXCEPTION_REPLY_H
#define TAO_SRC_INVOCATION_USER_EXCEPTION_REPLY_H

#include <cstddef>

class TAO_InputCDR;

namespace TAO
{
  struct Exception_Data;

  namespace details
  {
    /// Reads the exception @a cdr holds (positioned at its repository id) and throws it:
    /// the entry of @a table with that id, decoded; CORBA::UNKNOWN (COMPLETED_YES) for an
    /// id the table does not list; MARSHAL (COMPLETED_YES) for a body that does not decode.
    [[noreturn]] void
    raise_user_exception (TAO_InputCDR &cdr, const Exception_Data *table, size_t count);
  }
}

#endif /* TAO_SRC_INVOCATION_USER_EXCEPTION_REPLY_H */
