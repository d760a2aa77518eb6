// PortableServer::ServantLocator: the servant manager of a POA with NON_RETAIN and
// USE_SERVANT_MANAGER. Around every request the POA calls preinvoke, which gives the
// servant (and a cookie of its choice), then the upcall, then postinvoke with the same
// cookie and servant, whether the upcall succeeded or raised. The POA takes no count of
// the servant: it is the locator's throughout.
#ifndef TAO_PORTABLESERVER_SERVANTLOCATORC_H
#define TAO_PORTABLESERVER_SERVANTLOCATORC_H

#include "tao/PortableServer/PS_Local_Traits.h"
#include "tao/PortableServer/ServantManagerC.h"

namespace PortableServer
{
  class ServantLocator;
  typedef ServantLocator *ServantLocator_ptr;
  typedef TAO_Objref_Var_T<ServantLocator> ServantLocator_var;

  class TAO_PortableServer_Export ServantLocator : public virtual ServantManager
  {
  public:
    typedef void *Cookie;
    typedef Cookie &Cookie_out;

    static ServantLocator_ptr _duplicate (ServantLocator_ptr p);
    static ServantLocator_ptr _nil () { return nullptr; }
    static ServantLocator_ptr _narrow (CORBA::Object_ptr obj);

    /// The servant for this request on @a oid; ForwardRequest sends the client elsewhere
    /// (postinvoke is not called then).
    virtual Servant preinvoke (const ObjectId &oid, POA_ptr adapter, const char *operation,
                               Cookie_out the_cookie) = 0;
    virtual void postinvoke (const ObjectId &oid, POA_ptr adapter, const char *operation,
                             Cookie the_cookie, Servant the_servant) = 0;

    CORBA::Boolean _is_a (const char *logical_type_id) override;
    const char *_interface_repository_id () const override;

  protected:
    ServantLocator ();
    ~ServantLocator () override;
  };
}

namespace TAO
{
  TAO_PS_LOCAL_OBJREF_TRAITS (PortableServer::ServantLocator)
}

#endif /* TAO_PORTABLESERVER_SERVANTLOCATORC_H */
