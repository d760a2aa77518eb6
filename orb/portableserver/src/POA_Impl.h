// One POA: its policies, its active object map (one servant per id, and the ids of each
// servant: one with UNIQUE_ID), its default servant or servant manager, its children by
// name, and the requests under way in it. Its state is guarded by the adapter's lock; the
// _locked members expect it held.
#ifndef TAO_PORTABLESERVER_SRC_POA_IMPL_H
#define TAO_PORTABLESERVER_SRC_POA_IMPL_H

#include "Object_Key.h"
#include "POA_Settings.h"

#include "tao/Lock_Held.h"

#include "tao/PortableServer/POAC.h"
#include "tao/PortableServer/ServantActivatorC.h"
#include "tao/PortableServer/ServantLocatorC.h"

#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

class TAO_ServerRequest;

namespace TAO
{
  namespace Portable_Server
  {
    class POA_Adapter;
    class POA_Impl;
    class POA_Manager_Impl;
    class Upcall_Scope;

    /// An active object a POA's destruction deactivated: its servant's count is given
    /// back, and its activator (when the POA has one) etherealizes it.
    struct Deactivated
    {
      POA_Impl *poa;
      std::string object_id;
      PortableServer::Servant servant;
    };

    /// Gives back the POAs' counts of the servants of @a objects (outside the adapter's
    /// lock), then, with @a etherealize_objects, has their activators etherealize them
    /// (cleanup_in_progress true). The POAs are alive throughout.
    void give_back (const std::vector<Deactivated> &objects, bool etherealize_objects);

    class POA_Impl : public PortableServer::POA
    {
    public:
      /// Takes a count of @a manager; @a parent is null for the root POA. Registers
      /// itself with the adapter (@a held holds its lock).
      POA_Impl (const Held_Lock &held, POA_Adapter &adapter, const std::string &name,
                POA_Impl *parent, POA_Manager_Impl *manager, const POA_Settings &settings);

      PortableServer::POA_ptr
      create_POA (const char *adapter_name, PortableServer::POAManager_ptr a_POAManager,
                  const CORBA::PolicyList &policies) override;
      PortableServer::POA_ptr
      find_POA (const char *adapter_name, CORBA::Boolean activate_it) override;
      void
      destroy (CORBA::Boolean etherealize_objects, CORBA::Boolean wait_for_completion) override;
      PortableServer::ThreadPolicy_ptr
      create_thread_policy (PortableServer::ThreadPolicyValue value) override;
      PortableServer::LifespanPolicy_ptr
      create_lifespan_policy (PortableServer::LifespanPolicyValue value) override;
      PortableServer::IdUniquenessPolicy_ptr
      create_id_uniqueness_policy (PortableServer::IdUniquenessPolicyValue value) override;
      PortableServer::IdAssignmentPolicy_ptr
      create_id_assignment_policy (PortableServer::IdAssignmentPolicyValue value) override;
      PortableServer::ImplicitActivationPolicy_ptr create_implicit_activation_policy (
        PortableServer::ImplicitActivationPolicyValue value) override;
      PortableServer::ServantRetentionPolicy_ptr
      create_servant_retention_policy (PortableServer::ServantRetentionPolicyValue value) override;
      PortableServer::RequestProcessingPolicy_ptr create_request_processing_policy (
        PortableServer::RequestProcessingPolicyValue value) override;
      PortableServer::ServantManager_ptr get_servant_manager () override;
      void set_servant_manager (PortableServer::ServantManager_ptr imgr) override;
      PortableServer::Servant get_servant () override;
      void set_servant (PortableServer::Servant p_servant) override;
      char *the_name () override;
      PortableServer::POA_ptr the_parent () override;
      PortableServer::POAManager_ptr the_POAManager () override;
      PortableServer::ObjectId *activate_object (PortableServer::Servant p_servant) override;
      void activate_object_with_id (const PortableServer::ObjectId &id,
                                    PortableServer::Servant p_servant) override;
      void deactivate_object (const PortableServer::ObjectId &oid) override;
      CORBA::Object_ptr create_reference (const char *intf) override;
      CORBA::Object_ptr
      create_reference_with_id (const PortableServer::ObjectId &oid, const char *intf) override;
      PortableServer::ObjectId *servant_to_id (PortableServer::Servant p_servant) override;
      CORBA::Object_ptr servant_to_reference (PortableServer::Servant p_servant) override;
      PortableServer::Servant reference_to_servant (CORBA::Object_ptr reference) override;
      PortableServer::ObjectId *reference_to_id (CORBA::Object_ptr reference) override;
      PortableServer::Servant id_to_servant (const PortableServer::ObjectId &oid) override;
      CORBA::Object_ptr id_to_reference (const PortableServer::ObjectId &oid) override;

      // For the adapter, @a held holding its lock.
      POA_Impl *child_locked (const Held_Lock &held, std::string_view name) const;
      /// The servant active under @a oid; null when none is.
      PortableServer::Servant servant_locked (const Held_Lock &held, const std::string &oid) const;
      /// The servant of a request for @a oid without a servant manager: the active one,
      /// else the default servant; null when neither is.
      PortableServer::Servant
      request_servant_locked (const Held_Lock &held, const std::string &oid) const;
      /// True when a request for @a oid would find a servant (LocateRequest).
      bool serves_locked (const Held_Lock &held, const std::string &oid) const;
      const POA_Settings &settings () const { return this->settings_; }
      bool
      id_of_locked (const Held_Lock &held, PortableServer::Servant servant, std::string &oid) const;
      POA_Manager_Impl &manager () const { return *this->manager_; }
      POA_Adapter &adapter () const { return this->adapter_; }
      bool persistent () const { return this->settings_.lifespan == PortableServer::PERSISTENT; }
      bool destroyed_locked (const Held_Lock &held) const;
      void begin_request_locked (const Held_Lock &held);
      void end_request_locked (const Held_Lock &held);
      /// Destroys this POA and its children: the objects deactivated and the POA counts
      /// to give back are appended, for the caller to drop after the lock.
      void destroy_locked (const Held_Lock &held, std::vector<Deactivated> &objects,
                           std::vector<POA_Impl *> &poas);
      /// With a servant activator: deactivates every object, appended to @a objects for
      /// the caller to etherealize after the lock (the POA manager's deactivate).
      void deactivate_all_locked (const Held_Lock &held, std::vector<Deactivated> &objects);

      // For the adapter, without its lock.
      /// The lock the POA's requests run under, one at a time; null for ORB_CTRL_MODEL.
      std::mutex *serial_lock ();
      /// The servant the activator incarnates for @a oid, active under it, with a count
      /// for the request (the one already active when another request was first).
      PortableServer::Servant incarnate (const std::string &oid);
      /// Runs @a upcall on the servant the locator gives for @a oid, between preinvoke
      /// and postinvoke.
      void run_located (const std::string &oid, TAO_ServerRequest &upcall, Upcall_Scope &scope);
      /// The servant manager's etherealize for a servant whose count the POA gave back.
      void etherealize (const std::string &oid, PortableServer::Servant servant,
                        bool cleanup_in_progress, bool remaining_activations);

      /// The reference of the object @a oid with type @a type_id.
      CORBA::Object_ptr make_reference (const std::string &oid, const char *type_id);

    protected:
      ~POA_Impl () override;

    private:
      void check_alive_locked (const Held_Lock &held) const;
      std::string new_system_id_locked (const Held_Lock &held);
      /// Activates @a servant under @a oid (lock held): ObjectAlreadyActive for an id in
      /// use, ServantAlreadyActive for a servant that is (UNIQUE_ID).
      void activate_locked (const Held_Lock &held, const std::string &oid,
                            PortableServer::Servant servant);
      /// Takes the object @a oid out of the map (lock held); its servant, null when none.
      PortableServer::Servant deactivate_locked (const Held_Lock &held, const std::string &oid);
      /// WrongPolicy unless RETAIN.
      void require_retain () const;
      /// The servant of @a oid for reference_to_servant and id_to_servant.
      PortableServer::Servant servant_of (const std::string &oid);
      /// Gives back the counts of the default servant and the servant manager.
      void release_managers ();

      /// The key of @a oid in this POA.
      std::string object_key (const std::string &oid) const;
      /// The object id a reference to this POA carries; WrongAdapter otherwise.
      std::string id_of_reference (CORBA::Object_ptr reference) const;
      bool all_idle_locked (const Held_Lock &held, const std::vector<POA_Impl *> &poas) const;

      POA_Adapter &adapter_;
      const std::string name_;
      POA_Impl *parent_;
      POA_Manager_Impl *manager_;
      const POA_Settings settings_;
      CORBA::ULong serial_ = 0;
      std::vector<std::string> path_;
      bool destroyed_ = false;
      unsigned long requests_ = 0;
      CORBA::ULongLong next_id_ = 0;
      /// Found by a name in a request's key without a copy of it.
      std::map<std::string, POA_Impl *, std::less<>> children_;
      std::map<std::string, PortableServer::Servant> servants_;
      std::multimap<PortableServer::Servant, std::string> ids_;
      PortableServer::Servant default_servant_ = nullptr; // counted
      PortableServer::ServantActivator_var activator_;
      PortableServer::ServantLocator_var locator_;
      /// One incarnate at a time, so that an id is incarnated once.
      std::mutex incarnate_lock_;
      /// SINGLE_THREAD_MODEL: the POA's requests run one at a time.
      std::mutex serial_lock_;
    };
  }
}

#endif /* TAO_PORTABLESERVER_SRC_POA_IMPL_H */
