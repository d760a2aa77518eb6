// The time-out policies:
//
//   Messaging::RelativeRoundtripTimeoutPolicy   (Messaging::RELATIVE_RT_TIMEOUT_POLICY_TYPE)
//       how long a call may take from the request to the last octet of the reply,
//       connecting included; CORBA::TIMEOUT after it;
//   TAO::ConnectionTimeoutPolicy                (TAO::CONNECTION_TIMEOUT_POLICY_TYPE)
//       how long to wait for a connection to each address of the object.
//
// Both are made by ORB::create_policy from an Any holding a TimeBase::TimeT (100 ns
// units). A value below one millisecond counts as one millisecond; a value beyond
// 2^31 - 1 milliseconds counts as that.
#ifndef TAO_MESSAGING_MESSAGING_H
#define TAO_MESSAGING_MESSAGING_H

#include "tao/PolicyC.h"
#include "tao/Policy_ManagerC.h"
#include "tao/TimeBaseC.h"

namespace Messaging
{
  const CORBA::PolicyType RELATIVE_RT_TIMEOUT_POLICY_TYPE = 32U;

  class RelativeRoundtripTimeoutPolicy;
  typedef RelativeRoundtripTimeoutPolicy *RelativeRoundtripTimeoutPolicy_ptr;
  typedef TAO_Objref_Var_T<RelativeRoundtripTimeoutPolicy> RelativeRoundtripTimeoutPolicy_var;

  class TAO_Export RelativeRoundtripTimeoutPolicy : public virtual CORBA::Policy
  {
  public:
    static RelativeRoundtripTimeoutPolicy_ptr _duplicate (RelativeRoundtripTimeoutPolicy_ptr p);
    static RelativeRoundtripTimeoutPolicy_ptr _nil () { return nullptr; }
    static RelativeRoundtripTimeoutPolicy_ptr _narrow (CORBA::Object_ptr obj);
    static void _tao_release (RelativeRoundtripTimeoutPolicy_ptr p);

    virtual TimeBase::TimeT relative_expiry () = 0;

    CORBA::Boolean _is_a (const char *logical_type_id) override;
    const char *_interface_repository_id () const override;

  protected:
    RelativeRoundtripTimeoutPolicy ();
    ~RelativeRoundtripTimeoutPolicy () override;
  };
}

namespace TAO
{
  const CORBA::PolicyType CONNECTION_TIMEOUT_POLICY_TYPE = 0x54410008U;

  class ConnectionTimeoutPolicy;
  typedef ConnectionTimeoutPolicy *ConnectionTimeoutPolicy_ptr;
  typedef TAO_Objref_Var_T<ConnectionTimeoutPolicy> ConnectionTimeoutPolicy_var;

  class TAO_Export ConnectionTimeoutPolicy : public virtual CORBA::Policy
  {
  public:
    static ConnectionTimeoutPolicy_ptr _duplicate (ConnectionTimeoutPolicy_ptr p);
    static ConnectionTimeoutPolicy_ptr _nil () { return nullptr; }
    static ConnectionTimeoutPolicy_ptr _narrow (CORBA::Object_ptr obj);
    static void _tao_release (ConnectionTimeoutPolicy_ptr p);

    virtual TimeBase::TimeT relative_expiry () = 0;

    CORBA::Boolean _is_a (const char *logical_type_id) override;
    const char *_interface_repository_id () const override;

  protected:
    ConnectionTimeoutPolicy ();
    ~ConnectionTimeoutPolicy () override;
  };

  template <> struct TAO_Export Objref_Traits<Messaging::RelativeRoundtripTimeoutPolicy>
  {
    static Messaging::RelativeRoundtripTimeoutPolicy_ptr
    duplicate (Messaging::RelativeRoundtripTimeoutPolicy_ptr p);
    static void release (Messaging::RelativeRoundtripTimeoutPolicy_ptr p);
    static Messaging::RelativeRoundtripTimeoutPolicy_ptr nil ();
    static CORBA::Boolean
    marshal (const Messaging::RelativeRoundtripTimeoutPolicy_ptr p, TAO_OutputCDR &cdr);
  };

  template <> struct TAO_Export Objref_Traits<ConnectionTimeoutPolicy>
  {
    static ConnectionTimeoutPolicy_ptr duplicate (ConnectionTimeoutPolicy_ptr p);
    static void release (ConnectionTimeoutPolicy_ptr p);
    static ConnectionTimeoutPolicy_ptr nil ();
    static CORBA::Boolean marshal (const ConnectionTimeoutPolicy_ptr p, TAO_OutputCDR &cdr);
  };
}

#endif /* TAO_MESSAGING_MESSAGING_H */
