// One POA: its policies, its active object map (one id per servant and one servant per
// id, both ways), its children by name, and the requests under way in it. Its state is
// guarded by the adapter's lock; the _locked members expect it held.
#ifndef TAO_PORTABLESERVER_SRC_POA_IMPL_H
#define TAO_PORTABLESERVER_SRC_POA_IMPL_H

#include "Object_Key.h"

#include "tao/PortableServer/POAC.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace TAO
{
  namespace Portable_Server
  {
    class POA_Adapter;
    class POA_Manager_Impl;

    struct POA_Settings
    {
      PortableServer::LifespanPolicyValue lifespan = PortableServer::TRANSIENT;
      PortableServer::IdAssignmentPolicyValue id_assignment = PortableServer::SYSTEM_ID;
      /// servant_to_id and servant_to_reference activate a servant that is not active.
      bool implicit_activation = false;
    };

    class POA_Impl : public PortableServer::POA
    {
    public:
      /// Takes a count of @a manager; @a parent is null for the root POA. Registers
      /// itself with the adapter (the lock held).
      POA_Impl (POA_Adapter &adapter, const std::string &name, POA_Impl *parent,
                POA_Manager_Impl *manager, const POA_Settings &settings);

      PortableServer::POA_ptr create_POA (const char *adapter_name,
                                          PortableServer::POAManager_ptr a_POAManager,
                                          const CORBA::PolicyList &policies) override;
      PortableServer::POA_ptr find_POA (const char *adapter_name,
                                        CORBA::Boolean activate_it) override;
      void destroy (CORBA::Boolean etherealize_objects,
                    CORBA::Boolean wait_for_completion) override;
      PortableServer::LifespanPolicy_ptr create_lifespan_policy (
        PortableServer::LifespanPolicyValue value) override;
      PortableServer::IdAssignmentPolicy_ptr create_id_assignment_policy (
        PortableServer::IdAssignmentPolicyValue value) override;
      char *the_name () override;
      PortableServer::POA_ptr the_parent () override;
      PortableServer::POAManager_ptr the_POAManager () override;
      PortableServer::ObjectId *activate_object (PortableServer::Servant p_servant) override;
      void activate_object_with_id (const PortableServer::ObjectId &id,
                                    PortableServer::Servant p_servant) override;
      void deactivate_object (const PortableServer::ObjectId &oid) override;
      CORBA::Object_ptr create_reference (const char *intf) override;
      CORBA::Object_ptr create_reference_with_id (const PortableServer::ObjectId &oid,
                                                  const char *intf) override;
      PortableServer::ObjectId *servant_to_id (PortableServer::Servant p_servant) override;
      CORBA::Object_ptr servant_to_reference (PortableServer::Servant p_servant) override;
      PortableServer::Servant reference_to_servant (CORBA::Object_ptr reference) override;
      PortableServer::ObjectId *reference_to_id (CORBA::Object_ptr reference) override;
      PortableServer::Servant id_to_servant (const PortableServer::ObjectId &oid) override;
      CORBA::Object_ptr id_to_reference (const PortableServer::ObjectId &oid) override;

      // For the adapter, with its lock held.
      POA_Impl *child_locked (std::string_view name) const;
      PortableServer::Servant servant_locked (const std::string &oid) const;
      bool id_of_locked (PortableServer::Servant servant, std::string &oid) const;
      POA_Manager_Impl &manager () const { return *this->manager_; }
      POA_Adapter &adapter () const { return this->adapter_; }
      bool persistent () const { return this->settings_.lifespan == PortableServer::PERSISTENT; }
      bool destroyed_locked () const { return this->destroyed_; }
      void begin_request_locked ();
      void end_request_locked ();
      /// Destroys this POA and its children: the servants to release and the POA counts
      /// to give back are appended, for the caller to drop after the lock.
      void destroy_locked (std::vector<PortableServer::Servant> &servants,
                           std::vector<POA_Impl *> &poas);

      /// The reference of the object @a oid with type @a type_id.
      CORBA::Object_ptr make_reference (const std::string &oid, const char *type_id);

    protected:
      ~POA_Impl () override;

    private:
      void check_alive_locked () const;
      std::string new_system_id_locked ();
      /// Activates @a servant under @a oid (lock held); false when either is in use.
      void activate_locked (const std::string &oid, PortableServer::Servant servant);
      /// The key of @a oid in this POA.
      std::string object_key (const std::string &oid) const;
      /// The object id a reference to this POA carries; WrongAdapter otherwise.
      std::string id_of_reference (CORBA::Object_ptr reference) const;
      bool all_idle_locked (const std::vector<POA_Impl *> &poas) const;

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
      std::map<PortableServer::Servant, std::string> ids_;
    };
  }
}

#endif /* TAO_PORTABLESERVER_SRC_POA_IMPL_H */
