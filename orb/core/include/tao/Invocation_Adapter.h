// The one entry of the invocation path that a stub calls. The adapter lives on the stub's
// stack and refers to the stub's argument array; invoke() sends the request to the
// target's current address, follows location forwards (at most 10 per call), falls back
// to the reference's own profiles when a forwarded address cannot be reached, and returns
// once the reply has been decoded into the array, or throws a CORBA::SystemException.
#ifndef TAO_INVOCATION_ADAPTER_H
#define TAO_INVOCATION_ADAPTER_H

#include "tao/TAO_Export.h"
#include "tao/Invocation_Utils.h"
#include "tao/Exception_Data.h"
#include "tao/Object.h"

#include <cstddef>

class TAO_Stub;

namespace TAO
{
  class Argument;

  class TAO_Export Invocation_Adapter
  {
  public:
    /// @a args holds the result slot first, then the parameters; @a arg_count counts
    /// them all. @a collocation_opportunity is a set of Collocation_Strategy bits; this
    /// ORB does not collocate, so every call goes out as a GIOP request, also one on an
    /// object of this process's own server side. Nothing is sent before invoke().
    Invocation_Adapter (CORBA::Object_ptr target, Argument **args, int arg_count,
                        const char *operation, size_t op_len,
                        [[maybe_unused]] int collocation_opportunity,
                        Invocation_Type type = TAO_TWOWAY_INVOCATION,
                        Invocation_Mode mode = TAO_SYNCHRONOUS_INVOCATION)
      : target_ (target), args_ (args), arg_count_ (arg_count), operation_ (operation),
        op_len_ (op_len), type_ (type), mode_ (mode)
    {
    }
    virtual ~Invocation_Adapter ();

    /// @a ex_data lists the operation's @a ex_count user exceptions: a reply that carries
    /// one of them raises it, one of another id CORBA::UNKNOWN (OMGVMCID | 1, COMPLETED_YES).
    /// The time-outs are those of the policies in force for the target (its own, the
    /// thread's, the ORB's) or else of the -ORB options. Only synchronous invocations are
    /// supported (NO_IMPLEMENT otherwise).
    virtual void invoke (Exception_Data *ex_data, unsigned long ex_count);

  private:
    /// The target's stub, the reference evaluated; INV_OBJREF for none, NO_IMPLEMENT for
    /// an invocation that is not synchronous.
    TAO_Stub &target_stub () const;

    Invocation_Adapter (const Invocation_Adapter &) = delete;
    Invocation_Adapter &operator= (const Invocation_Adapter &) = delete;

    CORBA::Object_ptr target_;
    Argument **args_;
    int arg_count_;
    const char *operation_;
    size_t op_len_;
    Invocation_Type type_;
    Invocation_Mode mode_;
  };
}

#endif /* TAO_INVOCATION_ADAPTER_H */
