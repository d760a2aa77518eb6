// One naming call through the invocation path, as every stub of the module makes it.
#ifndef TAO_SRC_NAMING_COSNAMING_STUB_CALL_H
#define TAO_SRC_NAMING_COSNAMING_STUB_CALL_H

#include "tao/Exception_Data.h"
#include "tao/Invocation_Adapter.h"

#include <cstring>

namespace TAO
{
  namespace details
  {
    /// Sends @a operation on @a target with @a args (the result slot first) and the user
    /// exceptions of @a exceptions (N entries).
    template <size_t ArgCount, size_t N>
    void naming_call (CORBA::Object *target, Argument *(&args)[ArgCount], const char *operation,
                      Exception_Data (&exceptions)[N])
    {
      if (!target->is_evaluated ())
        CORBA::Object::tao_object_initialize (target);
      Invocation_Adapter call (target, args, static_cast<int> (ArgCount), operation,
                               std::strlen (operation), TAO_CO_THRU_POA_STRATEGY);
      call.invoke (exceptions, N);
    }

    /// The same for an operation that declares no user exception.
    template <size_t ArgCount>
    void naming_call (CORBA::Object *target, Argument *(&args)[ArgCount], const char *operation)
    {
      if (!target->is_evaluated ())
        CORBA::Object::tao_object_initialize (target);
      Invocation_Adapter call (target, args, static_cast<int> (ArgCount), operation,
                               std::strlen (operation), TAO_CO_THRU_POA_STRATEGY);
      call.invoke (nullptr, 0);
    }
  }
}

#endif /* TAO_SRC_NAMING_COSNAMING_STUB_CALL_H */
