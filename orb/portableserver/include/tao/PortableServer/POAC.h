// PortableServer::POA: the object adapter. It keeps the map from object ids to active
// servants, makes the references clients call them by, and finds the servant a request
// is for: from its active object map, or its default servant, or its servant manager, as
// its policies say. The root POA comes from orb->resolve_initial_references ("RootPOA"):
// ORB_CTRL_MODEL, TRANSIENT, UNIQUE_ID, SYSTEM_ID, IMPLICIT_ACTIVATION, RETAIN,
// USE_ACTIVE_OBJECT_MAP_ONLY; create_POA makes children with other policies.
//
// References of a TRANSIENT POA are valid only while the POA lives. Those of a PERSISTENT
// POA name it by its path from the root and the object by its id: with USER_ID and a
// fixed endpoint (-ORBListenEndpoints iiop://host:port), a reference stays valid across a
// restart of the process that makes the same POA and activates the same id again.
//
// A POA is a local object: it never travels.
#ifndef TAO_PORTABLESERVER_POAC_H
#define TAO_PORTABLESERVER_POAC_H

#include "tao/PortableServer/PS_Local_Traits.h"
#include "tao/PortableServer/PS_ForwardC.h"
#include "tao/PortableServer/PS_User_Exception.h"
#include "tao/PortableServer/POAManagerC.h"
#include "tao/PortableServer/ServantManagerC.h"
#include "tao/Object.h"
#include "tao/PolicyC.h"
#include "tao/UserException.h"

namespace PortableServer
{
  enum ThreadPolicyValue
  {
    ORB_CTRL_MODEL,
    SINGLE_THREAD_MODEL,
    MAIN_THREAD_MODEL
  };
  enum LifespanPolicyValue
  {
    TRANSIENT,
    PERSISTENT
  };
  enum IdUniquenessPolicyValue
  {
    UNIQUE_ID,
    MULTIPLE_ID
  };
  enum IdAssignmentPolicyValue
  {
    USER_ID,
    SYSTEM_ID
  };
  enum ImplicitActivationPolicyValue
  {
    IMPLICIT_ACTIVATION,
    NO_IMPLICIT_ACTIVATION
  };
  enum ServantRetentionPolicyValue
  {
    RETAIN,
    NON_RETAIN
  };
  enum RequestProcessingPolicyValue
  {
    USE_ACTIVE_OBJECT_MAP_ONLY,
    USE_DEFAULT_SERVANT,
    USE_SERVANT_MANAGER
  };

  const CORBA::PolicyType THREAD_POLICY_ID = 16;
  const CORBA::PolicyType LIFESPAN_POLICY_ID = 17;
  const CORBA::PolicyType ID_UNIQUENESS_POLICY_ID = 18;
  const CORBA::PolicyType ID_ASSIGNMENT_POLICY_ID = 19;
  const CORBA::PolicyType IMPLICIT_ACTIVATION_POLICY_ID = 20;
  const CORBA::PolicyType SERVANT_RETENTION_POLICY_ID = 21;
  const CORBA::PolicyType REQUEST_PROCESSING_POLICY_ID = 22;

  /// A POA policy: a local CORBA::Policy with one value.
#define TAO_POA_POLICY_INTERFACE(Name, Value) \
  class Name; \
  typedef Name *Name##_ptr; \
  typedef TAO_Objref_Var_T<Name> Name##_var; \
  class TAO_PortableServer_Export Name : public virtual CORBA::Policy \
  { \
  public: \
    static Name##_ptr _duplicate (Name##_ptr p); \
    static Name##_ptr _nil () { return nullptr; } \
    static Name##_ptr _narrow (CORBA::Object_ptr obj); \
    virtual Value value () = 0; \
  };

  TAO_POA_POLICY_INTERFACE (ThreadPolicy, ThreadPolicyValue)
  TAO_POA_POLICY_INTERFACE (LifespanPolicy, LifespanPolicyValue)
  TAO_POA_POLICY_INTERFACE (IdUniquenessPolicy, IdUniquenessPolicyValue)
  TAO_POA_POLICY_INTERFACE (IdAssignmentPolicy, IdAssignmentPolicyValue)
  TAO_POA_POLICY_INTERFACE (ImplicitActivationPolicy, ImplicitActivationPolicyValue)
  TAO_POA_POLICY_INTERFACE (ServantRetentionPolicy, ServantRetentionPolicyValue)
  TAO_POA_POLICY_INTERFACE (RequestProcessingPolicy, RequestProcessingPolicyValue)
#undef TAO_POA_POLICY_INTERFACE

  /// The POA's user exceptions: a repository id "IDL:omg.org/PortableServer/POA/<Name>:1.0"
  /// and no members (InvalidPolicy has the index of the policy at fault).

  class TAO_PortableServer_Export POA : public virtual CORBA::Object
  {
  public:
    TAO_PS_USER_EXCEPTION (AdapterAlreadyExists)
    TAO_PS_USER_EXCEPTION (AdapterNonExistent)
    TAO_PS_USER_EXCEPTION (NoServant)
    TAO_PS_USER_EXCEPTION (ObjectAlreadyActive)
    TAO_PS_USER_EXCEPTION (ObjectNotActive)
    TAO_PS_USER_EXCEPTION (ServantAlreadyActive)
    TAO_PS_USER_EXCEPTION (ServantNotActive)
    TAO_PS_USER_EXCEPTION (WrongAdapter)
    TAO_PS_USER_EXCEPTION (WrongPolicy)

    class TAO_PortableServer_Export InvalidPolicy : public CORBA::UserException
    {
    public:
      InvalidPolicy ();
      explicit InvalidPolicy (CORBA::UShort index);
      void _raise () const override;
      CORBA::Exception *_tao_duplicate () const override;
      void _tao_encode (TAO_OutputCDR &cdr) const override;
      void _tao_decode (TAO_InputCDR &cdr) override;
      static InvalidPolicy *_downcast (CORBA::Exception *e);
      static const InvalidPolicy *_downcast (const CORBA::Exception *e);

      CORBA::UShort index;
    };

    static POA_ptr _duplicate (POA_ptr p);
    static POA_ptr _nil () { return nullptr; }
    static POA_ptr _narrow (CORBA::Object_ptr obj);
    static POA_ptr _unchecked_narrow (CORBA::Object_ptr obj) { return _narrow (obj); }

    /// A child POA. A nil @a a_POAManager gives it a new manager of its own (HOLDING).
    /// InvalidPolicy (with the index of the policy at fault) for a policy that is not a
    /// POA policy, a policy type given twice, and the combinations CORBA forbids:
    /// IMPLICIT_ACTIVATION without SYSTEM_ID and RETAIN, NON_RETAIN with
    /// USE_ACTIVE_OBJECT_MAP_ONLY, USE_DEFAULT_SERVANT without MULTIPLE_ID. A policy
    /// not given has its default: ORB_CTRL_MODEL, TRANSIENT, UNIQUE_ID, SYSTEM_ID,
    /// NO_IMPLICIT_ACTIVATION, RETAIN, USE_ACTIVE_OBJECT_MAP_ONLY. SINGLE_THREAD_MODEL
    /// runs the POA's requests one at a time; MAIN_THREAD_MODEL runs those of all such
    /// POAs of the ORB one at a time (on the connections' threads: this ORB has no main
    /// thread loop). A single-threaded servant that calls an object of its own POA
    /// through a reference waits for itself.
    virtual POA_ptr create_POA (const char *adapter_name, POAManager_ptr a_POAManager,
                                const CORBA::PolicyList &policies) = 0;
    /// The child named @a adapter_name; AdapterNonExistent when there is none (adapter
    /// activators are not supported, @a activate_it is not used).
    virtual POA_ptr find_POA (const char *adapter_name, CORBA::Boolean activate_it) = 0;
    /// Destroys the POA and its children: their objects are deactivated and their
    /// servants' counts given back; with @a etherealize_objects, a servant activator's
    /// etherealize is called for each (cleanup_in_progress true).
    virtual void
    destroy (CORBA::Boolean etherealize_objects, CORBA::Boolean wait_for_completion) = 0;

    virtual ThreadPolicy_ptr create_thread_policy (ThreadPolicyValue value) = 0;
    virtual LifespanPolicy_ptr create_lifespan_policy (LifespanPolicyValue value) = 0;
    virtual IdUniquenessPolicy_ptr create_id_uniqueness_policy (IdUniquenessPolicyValue value) = 0;
    virtual IdAssignmentPolicy_ptr create_id_assignment_policy (IdAssignmentPolicyValue value) = 0;
    virtual ImplicitActivationPolicy_ptr
    create_implicit_activation_policy (ImplicitActivationPolicyValue value) = 0;
    virtual ServantRetentionPolicy_ptr
    create_servant_retention_policy (ServantRetentionPolicyValue value) = 0;
    virtual RequestProcessingPolicy_ptr
    create_request_processing_policy (RequestProcessingPolicyValue value) = 0;

    /// USE_SERVANT_MANAGER only (WrongPolicy). Nil until one is set.
    virtual ServantManager_ptr get_servant_manager () = 0;
    /// USE_SERVANT_MANAGER only (WrongPolicy): a ServantActivator with RETAIN, a
    /// ServantLocator with NON_RETAIN (OBJ_ADAPTER otherwise); once only (BAD_INV_ORDER).
    virtual void set_servant_manager (ServantManager_ptr imgr) = 0;
    /// USE_DEFAULT_SERVANT only (WrongPolicy): the default servant with a count for the
    /// caller; NoServant when none is set.
    virtual Servant get_servant () = 0;
    /// USE_DEFAULT_SERVANT only (WrongPolicy): the servant of every request for an id
    /// that is not active. The POA holds a count of it.
    virtual void set_servant (Servant p_servant) = 0;

    /// The caller frees the string.
    virtual char *the_name () = 0;
    /// Nil for the root POA.
    virtual POA_ptr the_parent () = 0;
    virtual POAManager_ptr the_POAManager () = 0;

    /// SYSTEM_ID and RETAIN only (WrongPolicy): a new id; ServantAlreadyActive when the
    /// servant is active in this POA already (UNIQUE_ID).
    virtual ObjectId *activate_object (Servant p_servant) = 0;
    /// RETAIN only (WrongPolicy). ObjectAlreadyActive for an id in use,
    /// ServantAlreadyActive for a servant that is (UNIQUE_ID).
    virtual void activate_object_with_id (const ObjectId &id, Servant p_servant) = 0;
    /// RETAIN only (WrongPolicy). ObjectNotActive for an id that is not. A request under
    /// way finishes with the servant, which keeps a count until then. A servant
    /// activator's etherealize follows.
    virtual void deactivate_object (const ObjectId &oid) = 0;

    /// A reference for an object that need not be active (SYSTEM_ID only: WrongPolicy).
    virtual CORBA::Object_ptr create_reference (const char *intf) = 0;
    virtual CORBA::Object_ptr create_reference_with_id (const ObjectId &oid, const char *intf) = 0;

    /// The servant's id (UNIQUE_ID), or a new one it is activated under
    /// (IMPLICIT_ACTIVATION), or, inside a request on the servant, that request's id;
    /// ServantNotActive otherwise. WrongPolicy unless USE_DEFAULT_SERVANT, or RETAIN with
    /// UNIQUE_ID or IMPLICIT_ACTIVATION.
    virtual ObjectId *servant_to_id (Servant p_servant) = 0;
    /// The reference of the id servant_to_id gives.
    virtual CORBA::Object_ptr servant_to_reference (Servant p_servant) = 0;
    /// WrongAdapter for a reference of another POA, ObjectNotActive when its object is
    /// not active (and no default servant stands in). The servant comes with a count for
    /// the caller. WrongPolicy unless RETAIN or USE_DEFAULT_SERVANT.
    virtual Servant reference_to_servant (CORBA::Object_ptr reference) = 0;
    virtual ObjectId *reference_to_id (CORBA::Object_ptr reference) = 0;
    /// As reference_to_servant, for an id.
    virtual Servant id_to_servant (const ObjectId &oid) = 0;
    /// RETAIN only (WrongPolicy); ObjectNotActive.
    virtual CORBA::Object_ptr id_to_reference (const ObjectId &oid) = 0;

    CORBA::Boolean _is_a (const char *logical_type_id) override;
    const char *_interface_repository_id () const override;

  protected:
    POA ();
    ~POA () override;
  };

}

namespace TAO
{
  TAO_PS_LOCAL_OBJREF_TRAITS (PortableServer::POA)

  TAO_PS_LOCAL_OBJREF_TRAITS (PortableServer::ThreadPolicy)
  TAO_PS_LOCAL_OBJREF_TRAITS (PortableServer::LifespanPolicy)
  TAO_PS_LOCAL_OBJREF_TRAITS (PortableServer::IdUniquenessPolicy)
  TAO_PS_LOCAL_OBJREF_TRAITS (PortableServer::IdAssignmentPolicy)
  TAO_PS_LOCAL_OBJREF_TRAITS (PortableServer::ImplicitActivationPolicy)
  TAO_PS_LOCAL_OBJREF_TRAITS (PortableServer::ServantRetentionPolicy)
  TAO_PS_LOCAL_OBJREF_TRAITS (PortableServer::RequestProcessingPolicy)
}

#endif /* TAO_PORTABLESERVER_POAC_H */
