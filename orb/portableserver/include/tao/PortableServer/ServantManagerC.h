// PortableServer::ServantManager: the base of the servant activator and the servant
// locator, which a POA with USE_SERVANT_MANAGER calls to find the servant of a request
// (POA::set_servant_manager). Local interfaces: a program's manager derives from one of
// them and CORBA::LocalObject.
#ifndef TAO_PORTABLESERVER_SERVANTMANAGERC_H
#define TAO_PORTABLESERVER_SERVANTMANAGERC_H

#include "tao/PortableServer/PS_Local_Traits.h"
#include "tao/PortableServer/PS_ForwardC.h"
#include "tao/PortableServer/ForwardRequestC.h"
#include "tao/LocalObject.h"

namespace PortableServer
{
  class ServantManager;
  typedef ServantManager *ServantManager_ptr;
  typedef TAO_Objref_Var_T<ServantManager> ServantManager_var;

  class TAO_PortableServer_Export ServantManager : public virtual CORBA::Object
  {
  public:
    static ServantManager_ptr _duplicate (ServantManager_ptr p);
    static ServantManager_ptr _nil () { return nullptr; }
    static ServantManager_ptr _narrow (CORBA::Object_ptr obj);

    CORBA::Boolean _is_a (const char *logical_type_id) override;
    const char *_interface_repository_id () const override;

  protected:
    ServantManager ();
    ~ServantManager () override;
  };
}

namespace TAO
{
  TAO_PS_LOCAL_OBJREF_TRAITS (PortableServer::ServantManager)
}

#endif /* TAO_PORTABLESERVER_SERVANTMANAGERC_H */
