// The two POA policies this adapter acts on: lifespan and id assignment.
#ifndef TAO_PORTABLESERVER_SRC_POA_POLICIES_H
#define TAO_PORTABLESERVER_SRC_POA_POLICIES_H

#include "tao/PortableServer/POAC.h"

namespace TAO
{
  namespace Portable_Server
  {
    // The value is set at construction and is const, so one policy object can be read from several
    // threads without a lock.
    class Lifespan_Policy : public PortableServer::LifespanPolicy
    {
    public:
      explicit Lifespan_Policy (PortableServer::LifespanPolicyValue value) : value_ (value) {}
      PortableServer::LifespanPolicyValue value () override { return this->value_; }
      CORBA::PolicyType policy_type () override { return PortableServer::LIFESPAN_POLICY_ID; }
      // Gives a separate object with the same value, whose count belongs to the caller; releasing
      // the original does not affect it.
      CORBA::Policy_ptr copy () override { return new Lifespan_Policy (this->value_); }

    private:
      const PortableServer::LifespanPolicyValue value_;
    };

    // Same shape as Lifespan_Policy; policy_type is what tells the two apart for code that holds
    // only a CORBA::Policy.
    class Id_Assignment_Policy : public PortableServer::IdAssignmentPolicy
    {
    public:
      explicit Id_Assignment_Policy (PortableServer::IdAssignmentPolicyValue value)
        : value_ (value) {}
      PortableServer::IdAssignmentPolicyValue value () override { return this->value_; }
      CORBA::PolicyType policy_type () override
      { return PortableServer::ID_ASSIGNMENT_POLICY_ID; }
      // A new object here too, owned by the caller.
      CORBA::Policy_ptr copy () override { return new Id_Assignment_Policy (this->value_); }

    private:
      const PortableServer::IdAssignmentPolicyValue value_;
    };
  }
}

#endif /* TAO_PORTABLESERVER_SRC_POA_POLICIES_H */
