// PortableServer::ServantActivator: the servant manager of a POA with RETAIN and
// USE_SERVANT_MANAGER. A request for an id that is not active calls incarnate, whose
// servant the POA activates under that id (incarnate runs once per id at a time); the
// object's deactivation, and the POA's destruction with etherealize_objects, call
// etherealize. The servant incarnate returns comes with the activator's count, which
// etherealize gives back (the POA holds a count of its own while the object is active).
#ifndef TAO_PORTABLESERVER_SERVANTACTIVATORC_H
#define TAO_PORTABLESERVER_SERVANTACTIVATORC_H

#include "tao/PortableServer/PS_Local_Traits.h"
#include "tao/PortableServer/ServantManagerC.h"

namespace PortableServer
{
  class ServantActivator;
  typedef ServantActivator *ServantActivator_ptr;
  typedef TAO_Objref_Var_T<ServantActivator> ServantActivator_var;

  class TAO_PortableServer_Export ServantActivator : public virtual ServantManager
  {
  public:
    static ServantActivator_ptr _duplicate (ServantActivator_ptr p);
    static ServantActivator_ptr _nil () { return nullptr; }
    static ServantActivator_ptr _narrow (CORBA::Object_ptr obj);

    /// The servant for @a oid; ForwardRequest sends the client elsewhere.
    virtual Servant incarnate (const ObjectId &oid, POA_ptr adapter) = 0;
    /// @a serv is no longer active under @a oid; @a remaining_activations tells whether
    /// it is under another id (MULTIPLE_ID).
    virtual void
    etherealize (const ObjectId &oid, POA_ptr adapter, Servant serv,
                 CORBA::Boolean cleanup_in_progress, CORBA::Boolean remaining_activations) = 0;

    CORBA::Boolean _is_a (const char *logical_type_id) override;
    const char *_interface_repository_id () const override;

  protected:
    ServantActivator ();
    ~ServantActivator () override;
  };
}

namespace TAO
{
  TAO_PS_LOCAL_OBJREF_TRAITS (PortableServer::ServantActivator)
}

#endif /* TAO_PORTABLESERVER_SERVANTACTIVATORC_H */
