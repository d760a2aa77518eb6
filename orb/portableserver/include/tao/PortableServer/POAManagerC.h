// PortableServer::POAManager: the switch of the POAs it manages. A new manager holds
// requests; activate () lets them through.
//
// Requests to a POA whose manager is HOLDING or DISCARDING are answered TRANSIENT; when it
// is INACTIVE, OBJ_ADAPTER. The waits (wait_for_completion) return once the requests under
// way in the manager's POAs are answered; from inside an upcall they are BAD_INV_ORDER.
#ifndef TAO_PORTABLESERVER_POAMANAGERC_H
#define TAO_PORTABLESERVER_POAMANAGERC_H

#include "tao/PortableServer/PS_Local_Traits.h"
#include "tao/PortableServer/PS_ForwardC.h"
#include "tao/Object.h"
#include "tao/UserException.h"

namespace PortableServer
{
  class TAO_PortableServer_Export POAManager : public virtual CORBA::Object
  {
  public:
    enum State
    {
      HOLDING,
      ACTIVE,
      DISCARDING,
      INACTIVE
    };

    /// The manager is INACTIVE: it cannot change state any more.
    class TAO_PortableServer_Export AdapterInactive : public CORBA::UserException
    {
    public:
      AdapterInactive ();
      void _raise () const override;
      CORBA::Exception *_tao_duplicate () const override;
      void _tao_encode (TAO_OutputCDR &cdr) const override;
      void _tao_decode (TAO_InputCDR &cdr) override;
    };

    static POAManager_ptr _duplicate (POAManager_ptr p);
    static POAManager_ptr _nil () { return nullptr; }
    static POAManager_ptr _narrow (CORBA::Object_ptr obj);
    static POAManager_ptr _unchecked_narrow (CORBA::Object_ptr obj) { return _narrow (obj); }

    virtual void activate () = 0;
    virtual void hold_requests (CORBA::Boolean wait_for_completion) = 0;
    virtual void discard_requests (CORBA::Boolean wait_for_completion) = 0;
    /// With @a etherealize_objects, the servant activators of its POAs etherealize the
    /// objects those hold (cleanup_in_progress true), which are no longer active then.
    virtual void
    deactivate (CORBA::Boolean etherealize_objects, CORBA::Boolean wait_for_completion) = 0;
    virtual State get_state () = 0;

    CORBA::Boolean _is_a (const char *logical_type_id) override;
    const char *_interface_repository_id () const override;

  protected:
    POAManager ();
    ~POAManager () override;
  };
}

namespace TAO
{
  TAO_PS_LOCAL_OBJREF_TRAITS (PortableServer::POAManager)
}

#endif /* TAO_PORTABLESERVER_POAMANAGERC_H */
