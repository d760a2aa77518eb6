/*
 * Moves a POA manager between its states and lets the caller wait until the requests counted
 * against it have ended. The public state changes all go through change, which takes the adapter's
 * lock itself, while the _locked members rely on a caller that already holds it. State and count
 * share that lock, so a wait sees both consistently.
 */
#include "POA_Manager_Impl.h"

#include "POA_Adapter.h"
#include "tao/Server_Minor_Codes.h"

#include "tao/ORB_Core.h"

namespace TAO
{
  namespace Portable_Server
  {
    POA_Manager_Impl::POA_Manager_Impl (POA_Adapter &adapter) : adapter_ (adapter)
    {
      // The adapter lives in the ORB core; the count keeps it for this manager.
      this->adapter_.orb_core ()._incr_refcount ();
    }

    POA_Manager_Impl::~POA_Manager_Impl ()
    {
      this->adapter_.orb_core ()._decr_refcount ();
    }

    void POA_Manager_Impl::change (State to, bool wait_for_completion)
    {
      // Tested before the lock and the assignment, so a refused call leaves the state as it was. A
      // request waiting from its own upcall would hold up the very end it waits for.
      if (wait_for_completion && POA_Adapter::in_upcall ())
        throw CORBA::BAD_INV_ORDER (minor::wait_in_upcall, CORBA::COMPLETED_NO);
      std::unique_lock<std::mutex> guard (this->adapter_.lock ());
      // INACTIVE is final: even a second deactivate throws.
      if (this->state_ == INACTIVE)
        throw AdapterInactive ();
      this->state_ = to;
      // The wait lets go of the lock, so requests can end meanwhile; another thread may also
      // change the state before this returns.
      if (wait_for_completion)
        this->adapter_.changed ().wait (guard, [this] { return this->requests_ == 0; });
    }

    void POA_Manager_Impl::activate ()
    {
      this->change (ACTIVE, false);
    }

    void POA_Manager_Impl::hold_requests (CORBA::Boolean wait_for_completion)
    {
      this->change (HOLDING, wait_for_completion);
    }

    void POA_Manager_Impl::discard_requests (CORBA::Boolean wait_for_completion)
    {
      this->change (DISCARDING, wait_for_completion);
    }

    void POA_Manager_Impl::deactivate (CORBA::Boolean etherealize_objects,
                                       CORBA::Boolean wait_for_completion)
    {
      // When this throws, nothing is etherealized. The lock is free again by the next call.
      this->change (INACTIVE, wait_for_completion);
      if (etherealize_objects)
        this->adapter_.etherealize_objects_of (*this);
    }

    PortableServer::POAManager::State POA_Manager_Impl::get_state ()
    {
      Held_Lock guard (this->adapter_.lock ());
      return this->state_locked (guard);
    }

    PortableServer::POAManager::State POA_Manager_Impl::state_locked (const Held_Lock &held) const
    {
      assert_held (held, this->adapter_.lock ());
      return this->state_;
    }

    void POA_Manager_Impl::begin_request_locked (const Held_Lock &held)
    {
      assert_held (held, this->adapter_.lock ());
      ++this->requests_;
    }

    // Needs an earlier begin_request_locked: the count is unsigned, so lowering it from 0 would
    // wrap and keep waiters from seeing 0.
    void POA_Manager_Impl::end_request_locked (const Held_Lock &held)
    {
      assert_held (held, this->adapter_.lock ());
      --this->requests_;
    }
  }
}
