// Bidirectional GIOP (GIOP 1.2): BiDirPolicy::BidirectionalPolicy, made by
// ORB::create_policy (BIDIRECTIONAL_POLICY_TYPE, an Any holding BOTH or NORMAL) and given
// to create_POA, as TAO users do:
//
//   CORBA::Any any;
//   any <<= BiDirPolicy::BOTH;
//   policies[0] = orb->create_policy (BiDirPolicy::BIDIRECTIONAL_POLICY_TYPE, any);
//   PortableServer::POA_var poa = root->create_POA ("callbacks", manager, policies);
//
// Client side: once a POA with BOTH exists, every GIOP 1.2 connection this ORB opens
// carries the ORB's listen points (the BiDirIIOPServiceContext, once per connection) and
// serves the requests the server sends back over it, so a consumer whose own address the
// server cannot reach still receives its callbacks.
//
// Server side: an offer is accepted when the POA of the object the request addresses has
// BOTH (and never on a plain connection when this ORB requires TLS). From then on, a call
// of this ORB to an offered listen point goes over that connection while it is open. The
// offer is the client's claim, trusted as TAO and omniORB trust it: it reroutes only the
// calls to the addresses it names, and only over the connection that offered them.
#ifndef TAO_BIDIR_GIOP_BIDIRGIOP_H
#define TAO_BIDIR_GIOP_BIDIRGIOP_H

#include "tao/PolicyC.h"

namespace BiDirPolicy
{
  typedef CORBA::UShort BidirectionalPolicyValue;
  const BidirectionalPolicyValue NORMAL = 0;
  const BidirectionalPolicyValue BOTH = 1;

  const CORBA::PolicyType BIDIRECTIONAL_POLICY_TYPE = 37U;

  class BidirectionalPolicy;
  typedef BidirectionalPolicy *BidirectionalPolicy_ptr;
  typedef TAO_Objref_Var_T<BidirectionalPolicy> BidirectionalPolicy_var;

  class TAO_Export BidirectionalPolicy : public virtual CORBA::Policy
  {
  public:
    static BidirectionalPolicy_ptr _duplicate (BidirectionalPolicy_ptr p);
    static BidirectionalPolicy_ptr _nil () { return nullptr; }
    static BidirectionalPolicy_ptr _narrow (CORBA::Object_ptr obj);
    static void _tao_release (BidirectionalPolicy_ptr p);

    virtual BidirectionalPolicyValue value () = 0;

    CORBA::Boolean _is_a (const char *logical_type_id) override;
    const char *_interface_repository_id () const override;

  protected:
    BidirectionalPolicy ();
    ~BidirectionalPolicy () override;
  };
}

namespace TAO
{
  template <> struct TAO_Export Objref_Traits<BiDirPolicy::BidirectionalPolicy>
  {
    static BiDirPolicy::BidirectionalPolicy_ptr duplicate (BiDirPolicy::BidirectionalPolicy_ptr p);
    static void release (BiDirPolicy::BidirectionalPolicy_ptr p);
    static BiDirPolicy::BidirectionalPolicy_ptr nil ();
    static CORBA::Boolean
    marshal (const BiDirPolicy::BidirectionalPolicy_ptr p, TAO_OutputCDR &cdr);
  };
}

#endif /* TAO_BIDIR_GIOP_BIDIRGIOP_H */
