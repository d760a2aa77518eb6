// CORBA::Policy: a value that changes how the ORB treats invocations (time-outs), set at
// the ORB (PolicyManager), on the calling thread (PolicyCurrent) or on one reference
// (Object::_set_policy_overrides); the most specific level wins.
//
// Policies are local objects: they never travel, and a policy keeps the value it was
// created with. PolicyList holds counted references to them:
//
//   CORBA::PolicyList policies (1);
//   policies.length (1);
//   policies[0] = orb->create_policy (Messaging::RELATIVE_RT_TIMEOUT_POLICY_TYPE, any);
#ifndef TAO_POLICYC_H
#define TAO_POLICYC_H

#include "tao/TAO_Export.h"
#include "tao/Basic_Types.h"
#include "tao/Object.h"
#include "tao/UserException.h"
#include "tao/Sequence_T.h"
#include "tao/Seq_Var_T.h"
#include "tao/Seq_Out_T.h"

namespace CORBA
{
  typedef ULong PolicyType;

  class Policy;
  typedef Policy *Policy_ptr;
  typedef TAO_Objref_Var_T<Policy> Policy_var;
  typedef TAO_Objref_Out_T<Policy> Policy_out;

  class TAO_Export Policy : public virtual Object
  {
  public:
    static Policy_ptr _duplicate (Policy_ptr p);
    static Policy_ptr _nil () { return nullptr; }
    /// The policy @a obj is, with a new count; nil when it is none.
    static Policy_ptr _narrow (Object_ptr obj);
    static Policy_ptr _unchecked_narrow (Object_ptr obj) { return _narrow (obj); }
    static void _tao_release (Policy_ptr p);

    virtual PolicyType policy_type () = 0;
    /// A new policy of the same type and value.
    virtual Policy_ptr copy () = 0;
    /// Policies hold no resources beyond their memory, which the last count frees.
    virtual void destroy ();

    Boolean _is_a (const char *logical_type_id) override;
    const char *_interface_repository_id () const override;

  protected:
    Policy ();
    ~Policy () override;
  };
}

// Before the first use of Policy_var below.
namespace TAO
{
  template <> struct TAO_Export Objref_Traits<CORBA::Policy>
  {
    static CORBA::Policy_ptr duplicate (CORBA::Policy_ptr p);
    static void release (CORBA::Policy_ptr p);
    static CORBA::Policy_ptr nil ();
    static CORBA::Boolean marshal (const CORBA::Policy_ptr p, TAO_OutputCDR &cdr);
  };
}

namespace CORBA
{
  /// Counted references to policies, in the order given.
  class TAO_Export PolicyList : public TAO::unbounded_value_sequence<Policy_var>
  {
  public:
    PolicyList () = default;
    explicit PolicyList (ULong maximum) : TAO::unbounded_value_sequence<Policy_var> (maximum) {}
  };
  typedef TAO_VarSeq_Var_T<PolicyList> PolicyList_var;
  typedef TAO_Seq_Out_T<PolicyList> PolicyList_out;

  class TAO_Export PolicyTypeSeq : public TAO::unbounded_value_sequence<PolicyType>
  {
  public:
    PolicyTypeSeq () = default;
    explicit PolicyTypeSeq (ULong maximum) : TAO::unbounded_value_sequence<PolicyType> (maximum) {}
  };
  typedef TAO_FixedSeq_Var_T<PolicyTypeSeq> PolicyTypeSeq_var;
  typedef TAO_Seq_Out_T<PolicyTypeSeq> PolicyTypeSeq_out;

  // SetOverrideType (SET_OVERRIDE, ADD_OVERRIDE) is declared with CORBA::Object.

  typedef Short PolicyErrorCode;
  const PolicyErrorCode BAD_POLICY = 0;
  const PolicyErrorCode UNSUPPORTED_POLICY = 1;
  const PolicyErrorCode BAD_POLICY_TYPE = 2;
  const PolicyErrorCode BAD_POLICY_VALUE = 3;
  const PolicyErrorCode UNSUPPORTED_POLICY_VALUE = 4;

  /// ORB::create_policy could not make the policy asked for.
  class TAO_Export PolicyError : public UserException
  {
  public:
    PolicyError ();
    explicit PolicyError (PolicyErrorCode reason);

    void _raise () const override;
    Exception *_tao_duplicate () const override;
    void _tao_encode (TAO_OutputCDR &cdr) const override;
    void _tao_decode (TAO_InputCDR &cdr) override;
    ACE_CString _info () const override;

    static PolicyError *_downcast (Exception *e);
    static const PolicyError *_downcast (const Exception *e);

    PolicyErrorCode reason;
  };
}

#endif /* TAO_POLICYC_H */
