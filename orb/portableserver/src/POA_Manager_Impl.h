// The POA manager: its state, under the adapter's lock, and the count of requests under
// way in its POAs that the waits of its state changes wait for.
#ifndef TAO_PORTABLESERVER_SRC_POA_MANAGER_IMPL_H
#define TAO_PORTABLESERVER_SRC_POA_MANAGER_IMPL_H

#include "tao/Lock_Held.h"
#include "tao/PortableServer/POAManagerC.h"

namespace TAO
{
  namespace Portable_Server
  {
    class POA_Adapter;

    class POA_Manager_Impl : public PortableServer::POAManager
    {
    public:
      explicit POA_Manager_Impl (POA_Adapter &adapter);

      void activate () override;
      void hold_requests (CORBA::Boolean wait_for_completion) override;
      void discard_requests (CORBA::Boolean wait_for_completion) override;
      void
      deactivate (CORBA::Boolean etherealize_objects, CORBA::Boolean wait_for_completion) override;
      State get_state () override;

      const POA_Adapter &adapter () const { return this->adapter_; }
      // @a held holds the adapter's lock.
      State state_locked (const Held_Lock &held) const;
      void begin_request_locked (const Held_Lock &held);
      void end_request_locked (const Held_Lock &held);

    protected:
      ~POA_Manager_Impl () override;

    private:
      void change (State to, bool wait_for_completion);

      POA_Adapter &adapter_;
      State state_ = HOLDING;
      unsigned long requests_ = 0;
    };
  }
}

#endif /* TAO_PORTABLESERVER_SRC_POA_MANAGER_IMPL_H */
