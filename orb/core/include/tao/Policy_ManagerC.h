// The ORB's and the thread's policy overrides:
//
//   CORBA::Object_var obj = orb->resolve_initial_references ("ORBPolicyManager");
//   CORBA::PolicyManager_var manager = CORBA::PolicyManager::_narrow (obj.in ());
//   manager->set_policy_overrides (policies, CORBA::SET_OVERRIDE);   // every call of the ORB
//
//   obj = orb->resolve_initial_references ("PolicyCurrent");
//   CORBA::PolicyCurrent_var current = CORBA::PolicyCurrent::_narrow (obj.in ());
//   current->set_policy_overrides (policies, CORBA::ADD_OVERRIDE);   // this thread's calls
//
// The thread's overrides are those of the calling thread, for the references of this ORB.
#ifndef TAO_POLICY_MANAGERC_H
#define TAO_POLICY_MANAGERC_H

#include "tao/PolicyC.h"

namespace CORBA
{
  class PolicyManager;
  typedef PolicyManager *PolicyManager_ptr;
  typedef TAO_Objref_Var_T<PolicyManager> PolicyManager_var;
  typedef TAO_Objref_Out_T<PolicyManager> PolicyManager_out;

  class PolicyCurrent;
  typedef PolicyCurrent *PolicyCurrent_ptr;
  typedef TAO_Objref_Var_T<PolicyCurrent> PolicyCurrent_var;
  typedef TAO_Objref_Out_T<PolicyCurrent> PolicyCurrent_out;

  class TAO_Export PolicyManager : public virtual Object
  {
  public:
    static PolicyManager_ptr _duplicate (PolicyManager_ptr p);
    static PolicyManager_ptr _nil () { return nullptr; }
    static PolicyManager_ptr _narrow (Object_ptr obj);
    static void _tao_release (PolicyManager_ptr p);

    /// Copies of the overrides of the types in @a ts; all of them for an empty @a ts.
    virtual PolicyList *get_policy_overrides (const PolicyTypeSeq &ts) = 0;
    /// Stores copies of @a policies (BAD_PARAM for a nil one).
    virtual void set_policy_overrides (const PolicyList &policies, SetOverrideType set_add) = 0;

    Boolean _is_a (const char *logical_type_id) override;
    const char *_interface_repository_id () const override;

  protected:
    PolicyManager ();
    ~PolicyManager () override;
  };

  class TAO_Export PolicyCurrent : public virtual PolicyManager
  {
  public:
    static PolicyCurrent_ptr _duplicate (PolicyCurrent_ptr p);
    static PolicyCurrent_ptr _nil () { return nullptr; }
    static PolicyCurrent_ptr _narrow (Object_ptr obj);
    static void _tao_release (PolicyCurrent_ptr p);

    Boolean _is_a (const char *logical_type_id) override;
    const char *_interface_repository_id () const override;

  protected:
    PolicyCurrent ();
    ~PolicyCurrent () override;
  };
}

namespace TAO
{
  template <> struct TAO_Export Objref_Traits<CORBA::PolicyManager>
  {
    static CORBA::PolicyManager_ptr duplicate (CORBA::PolicyManager_ptr p);
    static void release (CORBA::PolicyManager_ptr p);
    static CORBA::PolicyManager_ptr nil ();
    static CORBA::Boolean marshal (const CORBA::PolicyManager_ptr p, TAO_OutputCDR &cdr);
  };

  template <> struct TAO_Export Objref_Traits<CORBA::PolicyCurrent>
  {
    static CORBA::PolicyCurrent_ptr duplicate (CORBA::PolicyCurrent_ptr p);
    static void release (CORBA::PolicyCurrent_ptr p);
    static CORBA::PolicyCurrent_ptr nil ();
    static CORBA::Boolean marshal (const CORBA::PolicyCurrent_ptr p, TAO_OutputCDR &cdr);
  };
}

#endif /* TAO_POLICY_MANAGERC_H */
