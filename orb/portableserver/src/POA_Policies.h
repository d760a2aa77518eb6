// The POA policies create_POA reads: one template for the seven, each a local policy
// holding its value.
#ifndef TAO_PORTABLESERVER_SRC_POA_POLICIES_H
#define TAO_PORTABLESERVER_SRC_POA_POLICIES_H

#include "tao/PortableServer/POAC.h"

namespace TAO
{
  namespace Portable_Server
  {
    // The three arguments must belong to the same policy. A Value that does not fit Interface
    // fails to compile, because value would override with another return type; a wrong Type
    // compiles, and policy_type would then report a different policy.
    template <class Interface, class Value, CORBA::PolicyType Type>
    class POA_Policy : public Interface
    {
    public:
      explicit POA_Policy (Value value) : value_ (value) {}
      Value value () override { return this->value_; }
      CORBA::PolicyType policy_type () override { return Type; }
      // Inside the template the bare name means this same instantiation, so the copy keeps
      // interface, value and type. It is a separate object, and the caller owns the reference
      // returned.
      CORBA::Policy_ptr copy () override { return new POA_Policy (this->value_); }

    private:
      // Fixed at construction, so it can be read without a lock.
      const Value value_;
    };

    // For example, a Thread_Policy made with SINGLE_THREAD_MODEL returns that from value and
    // THREAD_POLICY_ID from policy_type, which tells a reader of a policy list which interface to
    // narrow to.
    typedef POA_Policy<PortableServer::ThreadPolicy, PortableServer::ThreadPolicyValue,
                       PortableServer::THREAD_POLICY_ID>
      Thread_Policy;
    typedef POA_Policy<PortableServer::LifespanPolicy, PortableServer::LifespanPolicyValue,
                       PortableServer::LIFESPAN_POLICY_ID>
      Lifespan_Policy;
    typedef POA_Policy<PortableServer::IdUniquenessPolicy, PortableServer::IdUniquenessPolicyValue,
                       PortableServer::ID_UNIQUENESS_POLICY_ID>
      Id_Uniqueness_Policy;
    typedef POA_Policy<PortableServer::IdAssignmentPolicy, PortableServer::IdAssignmentPolicyValue,
                       PortableServer::ID_ASSIGNMENT_POLICY_ID>
      Id_Assignment_Policy;
    typedef POA_Policy<PortableServer::ImplicitActivationPolicy,
                       PortableServer::ImplicitActivationPolicyValue,
                       PortableServer::IMPLICIT_ACTIVATION_POLICY_ID>
      Implicit_Activation_Policy;
    typedef POA_Policy<PortableServer::ServantRetentionPolicy,
                       PortableServer::ServantRetentionPolicyValue,
                       PortableServer::SERVANT_RETENTION_POLICY_ID>
      Servant_Retention_Policy;
    typedef POA_Policy<PortableServer::RequestProcessingPolicy,
                       PortableServer::RequestProcessingPolicyValue,
                       PortableServer::REQUEST_PROCESSING_POLICY_ID>
      Request_Processing_Policy;
  }
}

#endif /* TAO_PORTABLESERVER_SRC_POA_POLICIES_H */
