// PortableServer::Current ("POACurrent"): what the thread's upcall is for. Inside an
// upcall (and inside a servant manager's incarnate or preinvoke for it) it names the POA,
// the object id, the reference and the servant of the request; outside one each of its
// operations raises NoContext.
//
//   CORBA::Object_var obj = orb->resolve_initial_references ("POACurrent");
//   PortableServer::Current_var current = PortableServer::Current::_narrow (obj.in ());
//   PortableServer::ObjectId_var id = current->get_object_id ();   // in an operation
#ifndef TAO_PORTABLESERVER_PS_CURRENTC_H
#define TAO_PORTABLESERVER_PS_CURRENTC_H

#include "tao/PortableServer/PS_Local_Traits.h"
#include "tao/PortableServer/PS_ForwardC.h"
#include "tao/PortableServer/PS_User_Exception.h"
#include "tao/Object.h"
#include "tao/UserException.h"

namespace PortableServer
{
  class Current;
  typedef Current *Current_ptr;
  typedef TAO_Objref_Var_T<Current> Current_var;

  class TAO_PortableServer_Export Current : public virtual CORBA::Object
  {
  public:
    /// The calling thread runs no upcall.
    TAO_PS_USER_EXCEPTION (NoContext)

    static Current_ptr _duplicate (Current_ptr p);
    static Current_ptr _nil () { return nullptr; }
    static Current_ptr _narrow (CORBA::Object_ptr obj);
    static Current_ptr _unchecked_narrow (CORBA::Object_ptr obj) { return _narrow (obj); }

    /// The POA the request is dispatched in; a count for the caller.
    virtual POA_ptr get_POA () = 0;
    /// The id the request is for; the caller owns it.
    virtual ObjectId *get_object_id () = 0;
    /// A reference to the object the request is for (a count for the caller).
    virtual CORBA::Object_ptr get_reference () = 0;
    /// The servant running the request, with a count for the caller; NoContext also
    /// while a servant manager is still finding it.
    virtual Servant get_servant () = 0;

    CORBA::Boolean _is_a (const char *logical_type_id) override;
    const char *_interface_repository_id () const override;

  protected:
    Current ();
    ~Current () override;
  };
}

namespace TAO
{
  TAO_PS_LOCAL_OBJREF_TRAITS (PortableServer::Current)
}

#endif /* TAO_PORTABLESERVER_PS_CURRENTC_H */
