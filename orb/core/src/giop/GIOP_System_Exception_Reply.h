// The body of a SYSTEM_EXCEPTION reply, raised as the exception it names.
#ifndef TAO_GIOP_SYSTEM_EXCEPTION_REPLY_H
#define TAO_GIOP_SYSTEM_EXCEPTION_REPLY_H

class TAO_InputCDR;

namespace TAO
{
  namespace giop
  {
    /// Reads the exception's repository id, minor code and completion status from
    /// @a cdr and throws it; MARSHAL when the body does not decode.
    [[noreturn]] void raise_system_exception (TAO_InputCDR &cdr);
  }
}

#endif /* TAO_GIOP_SYSTEM_EXCEPTION_REPLY_H */
