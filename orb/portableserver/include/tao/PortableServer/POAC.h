// PortableServer::POA: the object adapter. It keeps the map from object ids to active
// servants, makes the references clients call them by, and finds the servant a request
// is for. The root POA comes from orb->resolve_initial_references ("RootPOA"): TRANSIENT,
// SYSTEM_ID; create_POA makes children with other policies.
//
// References of a TRANSIENT POA are valid only while the POA lives. Those of a PERSISTENT
// POA name it by its path from the root and the object by its id: with USER_ID and a
// fixed endpoint (-ORBListenEndpoints iiop://host:port), a reference stays valid across a
// restart of the process that makes the same POA and activates the same id again.
//
// A POA is a local object: it never travels.
#ifndef TAO_PORTABLESERVER_POAC_H
#define TAO_PORTABLESERVER_POAC_H

#include "tao/PortableServer/PS_ForwardC.h"
#include "tao/PortableServer/POAManagerC.h"
#include "tao/Object.h"
#include "tao/PolicyC.h"
#include "tao/UserException.h"

namespace PortableServer
{
  enum LifespanPolicyValue { TRANSIENT, PERSISTENT };
  enum IdAssignmentPolicyValue { USER_ID, SYSTEM_ID };

  const CORBA::PolicyType LIFESPAN_POLICY_ID = 17;
  const CORBA::PolicyType ID_ASSIGNMENT_POLICY_ID = 19;

  class LifespanPolicy;
  typedef LifespanPolicy *LifespanPolicy_ptr;
  typedef TAO_Objref_Var_T<LifespanPolicy> LifespanPolicy_var;
  class IdAssignmentPolicy;
  typedef IdAssignmentPolicy *IdAssignmentPolicy_ptr;
  typedef TAO_Objref_Var_T<IdAssignmentPolicy> IdAssignmentPolicy_var;

  class TAO_PortableServer_Export LifespanPolicy : public virtual CORBA::Policy
  {
  public:
    static LifespanPolicy_ptr _duplicate (LifespanPolicy_ptr p);
    static LifespanPolicy_ptr _nil () { return nullptr; }
    static LifespanPolicy_ptr _narrow (CORBA::Object_ptr obj);
    virtual LifespanPolicyValue value () = 0;
  };

  class TAO_PortableServer_Export IdAssignmentPolicy : public virtual CORBA::Policy
  {
  public:
    static IdAssignmentPolicy_ptr _duplicate (IdAssignmentPolicy_ptr p);
    static IdAssignmentPolicy_ptr _nil () { return nullptr; }
    static IdAssignmentPolicy_ptr _narrow (CORBA::Object_ptr obj);
    virtual IdAssignmentPolicyValue value () = 0;
  };

  /// The POA's user exceptions: a repository id "IDL:omg.org/PortableServer/POA/<Name>:1.0"
  /// and no members (InvalidPolicy has the index of the policy at fault).
#define TAO_POA_USER_EXCEPTION(Name) \
  class TAO_PortableServer_Export Name : public CORBA::UserException \
  { \
  public: \
    Name (); \
    void _raise () const override; \
    CORBA::Exception *_tao_duplicate () const override; \
    void _tao_encode (TAO_OutputCDR &cdr) const override; \
    void _tao_decode (TAO_InputCDR &cdr) override; \
    static Name *_downcast (CORBA::Exception *e); \
    static const Name *_downcast (const CORBA::Exception *e); \
  };

  class TAO_PortableServer_Export POA : public virtual CORBA::Object
  {
  public:
    TAO_POA_USER_EXCEPTION (AdapterAlreadyExists)
    TAO_POA_USER_EXCEPTION (AdapterNonExistent)
    TAO_POA_USER_EXCEPTION (NoServant)
    TAO_POA_USER_EXCEPTION (ObjectAlreadyActive)
    TAO_POA_USER_EXCEPTION (ObjectNotActive)
    TAO_POA_USER_EXCEPTION (ServantAlreadyActive)
    TAO_POA_USER_EXCEPTION (ServantNotActive)
    TAO_POA_USER_EXCEPTION (WrongAdapter)
    TAO_POA_USER_EXCEPTION (WrongPolicy)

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
    /// Policies other than lifespan and id assignment: InvalidPolicy.
    virtual POA_ptr create_POA (const char *adapter_name, POAManager_ptr a_POAManager,
                                const CORBA::PolicyList &policies) = 0;
    /// The child named @a adapter_name; AdapterNonExistent when there is none (adapter
    /// activators are not supported, @a activate_it is not used).
    virtual POA_ptr find_POA (const char *adapter_name, CORBA::Boolean activate_it) = 0;
    /// Destroys the POA and its children: their objects are deactivated and their
    /// servants' counts given back. @a etherealize_objects is not used (no servant
    /// managers).
    virtual void destroy (CORBA::Boolean etherealize_objects,
                          CORBA::Boolean wait_for_completion) = 0;

    virtual LifespanPolicy_ptr create_lifespan_policy (LifespanPolicyValue value) = 0;
    virtual IdAssignmentPolicy_ptr create_id_assignment_policy (IdAssignmentPolicyValue value) = 0;

    /// The caller frees the string.
    virtual char *the_name () = 0;
    /// Nil for the root POA.
    virtual POA_ptr the_parent () = 0;
    virtual POAManager_ptr the_POAManager () = 0;

    /// SYSTEM_ID only (WrongPolicy): a new id; ServantAlreadyActive when the servant is
    /// active in this POA already.
    virtual ObjectId *activate_object (Servant p_servant) = 0;
    /// ObjectAlreadyActive for an id in use, ServantAlreadyActive for a servant that is.
    virtual void activate_object_with_id (const ObjectId &id, Servant p_servant) = 0;
    /// ObjectNotActive for an id that is not. A request under way finishes with the
    /// servant, which keeps a count until then.
    virtual void deactivate_object (const ObjectId &oid) = 0;

    /// A reference for an object that need not be active (SYSTEM_ID only: WrongPolicy).
    virtual CORBA::Object_ptr create_reference (const char *intf) = 0;
    virtual CORBA::Object_ptr create_reference_with_id (const ObjectId &oid,
                                                        const char *intf) = 0;

    /// ServantNotActive when the servant is not active here.
    virtual ObjectId *servant_to_id (Servant p_servant) = 0;
    /// The servant's reference; a servant that is not active is activated first (SYSTEM_ID).
    virtual CORBA::Object_ptr servant_to_reference (Servant p_servant) = 0;
    /// WrongAdapter for a reference of another POA, ObjectNotActive when its object is
    /// not active. The servant comes with a count for the caller.
    virtual Servant reference_to_servant (CORBA::Object_ptr reference) = 0;
    virtual ObjectId *reference_to_id (CORBA::Object_ptr reference) = 0;
    /// ObjectNotActive; the servant comes with a count for the caller.
    virtual Servant id_to_servant (const ObjectId &oid) = 0;
    virtual CORBA::Object_ptr id_to_reference (const ObjectId &oid) = 0;

    CORBA::Boolean _is_a (const char *logical_type_id) override;
    const char *_interface_repository_id () const override;

  protected:
    POA ();
    ~POA () override;
  };

#undef TAO_POA_USER_EXCEPTION
}

namespace TAO
{
  template <>
  struct TAO_PortableServer_Export Objref_Traits<PortableServer::POA>
  {
    static PortableServer::POA_ptr duplicate (PortableServer::POA_ptr p);
    static void release (PortableServer::POA_ptr p);
    static PortableServer::POA_ptr nil ();
    static CORBA::Boolean marshal (const PortableServer::POA_ptr p, TAO_OutputCDR &cdr);
  };

  template <>
  struct TAO_PortableServer_Export Objref_Traits<PortableServer::LifespanPolicy>
  {
    static PortableServer::LifespanPolicy_ptr duplicate (PortableServer::LifespanPolicy_ptr p);
    static void release (PortableServer::LifespanPolicy_ptr p);
    static PortableServer::LifespanPolicy_ptr nil ();
    static CORBA::Boolean marshal (const PortableServer::LifespanPolicy_ptr p,
                                   TAO_OutputCDR &cdr);
  };

  template <>
  struct TAO_PortableServer_Export Objref_Traits<PortableServer::IdAssignmentPolicy>
  {
    static PortableServer::IdAssignmentPolicy_ptr duplicate (
      PortableServer::IdAssignmentPolicy_ptr p);
    static void release (PortableServer::IdAssignmentPolicy_ptr p);
    static PortableServer::IdAssignmentPolicy_ptr nil ();
    static CORBA::Boolean marshal (const PortableServer::IdAssignmentPolicy_ptr p,
                                   TAO_OutputCDR &cdr);
  };
}

#endif /* TAO_PORTABLESERVER_POAC_H */
