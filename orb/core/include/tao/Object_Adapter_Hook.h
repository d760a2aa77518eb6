// The seam between the ORB core's server side and an object adapter (the PortableServer
// library). The core reads requests off its connections and hands each to the adapter
// installed in the ORB core; the adapter finds the servant and runs the upcall. The core
// writes the reply: what the adapter wrote into reply (), or the exception it threw; it
// sends it once the upcall returns, or at reply_complete () when the skeleton calls it.
#ifndef TAO_OBJECT_ADAPTER_HOOK_H
#define TAO_OBJECT_ADAPTER_HOOK_H

#include "tao/TAO_Export.h"
#include "tao/Basic_Types.h"
#include "tao/Object.h"

#include <cstddef>

class TAO_InputCDR;
class TAO_OutputCDR;

namespace TAO
{
  /// One request as the server side read it.
  class TAO_Export Incoming_Request
  {
  public:
    virtual ~Incoming_Request ();

    /// The object key octets the request is addressed to.
    virtual const char *object_key () const = 0;
    virtual size_t object_key_length () const = 0;

    virtual const char *operation () const = 0;
    virtual size_t operation_length () const = 0;

    /// False for a oneway request: nothing written to reply () is sent.
    virtual bool response_expected () const = 0;

    /// The in-values, positioned at the start of the request body.
    virtual TAO_InputCDR &incoming () = 0;

    /// Starts the NO_EXCEPTION reply; the result and out-values follow.
    virtual TAO_OutputCDR &reply () = 0;

    /// The reply is written whole: it is sent now, before the upcall's values are freed,
    /// so the client has it sooner. Whatever the adapter throws after it is not answered.
    virtual void reply_complete () = 0;
  };

  /// Thrown out of dispatch () or locate (): the object is at @a target. The request is
  /// answered LOCATION_FORWARD (a LocateRequest OBJECT_FORWARD) with its IOR, and the
  /// client sends it again there.
  class TAO_Export Location_Forward
  {
  public:
    /// Takes a count of @a target, which is not nil.
    explicit Location_Forward (CORBA::Object_ptr target);
    CORBA::Object_ptr target () const { return this->target_.in (); }

  private:
    CORBA::Object_var target_;
  };

  class TAO_Export Object_Adapter_Hook
  {
  public:
    virtual ~Object_Adapter_Hook ();

    /// Runs @a request on the object its key names. An exception thrown out of it becomes
    /// the reply: a CORBA::SystemException as itself (OBJECT_NOT_EXIST for an unknown key,
    /// TRANSIENT while the POA manager holds or discards), a CORBA::UserException as a
    /// USER_EXCEPTION reply, a Location_Forward as LOCATION_FORWARD, anything else as
    /// CORBA::UNKNOWN.
    virtual void dispatch (Incoming_Request &request) = 0;

    /// True when an object with this key is active (LocateRequest). May throw like
    /// dispatch ().
    virtual bool locate (const char *object_key, size_t length) = 0;
    /// True when the POA of the object this key names has BiDirPolicy::BOTH: a client's
    /// offer of bidirectional GIOP that comes with a request to it is accepted. By
    /// default none is.
    virtual bool accepts_bidir (const char *object_key, size_t length);

    /// The ORB is being destroyed and no request runs any more: every object is
    /// deactivated and every count the adapter holds is given back.
    virtual void close () = 0;
  };
}

#endif /* TAO_OBJECT_ADAPTER_HOOK_H */
