// The object adapter of one ORB: its POAs and POA managers, and the dispatch of the
// requests the ORB's server side reads to the servants active in them.
//
// One lock guards the state of every POA and manager of the adapter (object maps,
// children, states, requests under way); upcalls and the release of servants happen
// outside it, so a servant may call its POA from an upcall or its destructor.
#ifndef TAO_PORTABLESERVER_SRC_POA_ADAPTER_H
#define TAO_PORTABLESERVER_SRC_POA_ADAPTER_H

#include "Object_Key.h"

#include "tao/Lock_Held.h"
#include "tao/Object_Adapter_Hook.h"
#include "tao/PortableServer/PS_ForwardC.h"

#include <condition_variable>
#include <map>
#include <mutex>
#include <set>

class TAO_ORB_Core;

namespace CORBA
{
  class Object;
  typedef Object *Object_ptr;
}

namespace TAO
{
  namespace Portable_Server
  {
    class IOR_Table_Impl;
    class POA_Manager_Impl;
    class POA_Impl;

    class POA_Adapter : public Object_Adapter_Hook
    {
    public:
      explicit POA_Adapter (TAO_ORB_Core &orb_core);
      ~POA_Adapter () override;

      /// The adapter of @a orb_core, installed on first use.
      static POA_Adapter &of (TAO_ORB_Core &orb_core);

      /// The root POA, made on first use, with a count for the caller; BAD_INV_ORDER once
      /// the adapter is closed.
      POA_Impl *root ();

      void dispatch (Incoming_Request &request) override;
      bool locate (const char *object_key, size_t length) override;
      bool accepts_bidir (const char *object_key, size_t length) override;
      void close () override;

      TAO_ORB_Core &orb_core () const { return this->orb_core_; }
      std::mutex &lock () { return this->lock_; }
      std::condition_variable &changed () { return this->changed_; }
      /// MAIN_THREAD_MODEL: the requests of all such POAs run one at a time.
      std::mutex &main_thread_lock () { return this->main_thread_lock_; }
      const Instance_Id &instance () const { return this->instance_; }

      // @a held holds lock ().
      /// A serial number for a new transient POA, registered under it.
      CORBA::ULong register_transient_locked (const Held_Lock &held, POA_Impl *poa);
      void unregister_transient_locked (const Held_Lock &held, CORBA::ULong serial);
      void register_poa_locked (const Held_Lock &held, POA_Impl *poa);
      void unregister_poa_locked (const Held_Lock &held, POA_Impl *poa);

      /// The ORB's IOR table, made on first use, with a count for the caller;
      /// BAD_INV_ORDER once the adapter is closed.
      IOR_Table_Impl *ior_table ();

      /// Deactivates the objects of @a manager's POAs that have servant activators, and
      /// has those etherealize them (POAManager::deactivate with etherealize_objects).
      void etherealize_objects_of (const POA_Manager_Impl &manager);

      /// The reference of @a servant in a POA it is active in; nil when it is in none.
      CORBA::Object_ptr reference_of_active_servant (PortableServer::Servant servant);

      /// True while the calling thread runs an upcall of any adapter.
      static bool in_upcall ();

    private:
      POA_Impl *find_poa_locked (const Held_Lock &held, const Object_Key &key) const;
      /// Throws the Location_Forward to the reference the IOR table has for @a key, a key
      /// that is no POA's; returns when it has none.
      void forward_by_name (const char *key, size_t length);
      /// Finds the POA and servant of @a key (lock held) and starts the request in it;
      /// null servant when a servant manager is to find it.
      POA_Impl *begin_request_locked (const Held_Lock &held, const Object_Key &key,
                                      PortableServer::Servant &servant);

      TAO_ORB_Core &orb_core_;
      Instance_Id instance_;
      std::mutex lock_;
      std::condition_variable changed_;
      std::mutex main_thread_lock_;
      bool closed_ = false;
      POA_Impl *root_ = nullptr;
      IOR_Table_Impl *ior_table_ = nullptr; // counted
      CORBA::ULong next_serial_ = 1;
      std::map<CORBA::ULong, POA_Impl *> transient_;
      std::set<POA_Impl *> poas_;
    };
  }
}

#endif /* TAO_PORTABLESERVER_SRC_POA_ADAPTER_H */
