/*
 * Turns a CORBA policy list into one POA_Settings value, or refuses the list with InvalidPolicy
 * carrying the index of the policy at fault. settings_of starts from the struct's defaults and
 * walks the list once; read overwrites one setting per POA policy, while a small array remembers
 * where each type stood. Combinations are checked only after the whole list is read, so the order
 * of the policies never decides whether a list is accepted, only which index is blamed.
 */
#include "POA_Settings.h"
#include "tao/BiDir_GIOP/BiDirGIOP.h"

#include <algorithm>

namespace TAO
{
  namespace Portable_Server
  {
    namespace
    {
      // The standard numbers the seven POA policy types consecutively, THREAD_POLICY_ID 16 to
      // REQUEST_PROCESSING_POLICY_ID 22, so a type minus the first one is its slot:
      // LIFESPAN_POLICY_ID is 17 and takes slot 1.
      const CORBA::PolicyType first_poa_policy = PortableServer::THREAD_POLICY_ID;
      const CORBA::PolicyType last_poa_policy = PortableServer::REQUEST_PROCESSING_POLICY_ID;
      /// Where each POA policy type stands in the list; -1 for not given.
      typedef int Positions[last_poa_policy - first_poa_policy + 1];

      [[noreturn]] void invalid (int index)
      {
        throw PortableServer::POA::InvalidPolicy (static_cast<CORBA::UShort> (index));
      }

      /// The value of @a p, which claims to be a policy of interface P.
      template <class P> auto value_of (CORBA::Policy_ptr p, int index)
      {
        // policy_type () is only what the object says of itself, so the cast confirms the
        // interface before value () is called.
        P *typed = dynamic_cast<P *> (p);
        if (typed == nullptr)
          invalid (index);
        return typed->value ();
      }

      void read (CORBA::Policy_ptr p, int index, POA_Settings &s)
      {
        switch (p->policy_type ())
          {
          case PortableServer::THREAD_POLICY_ID:
            s.thread = value_of<PortableServer::ThreadPolicy> (p, index);
            break;
          case PortableServer::LIFESPAN_POLICY_ID:
            s.lifespan = value_of<PortableServer::LifespanPolicy> (p, index);
            break;
          case PortableServer::ID_UNIQUENESS_POLICY_ID:
            s.id_uniqueness = value_of<PortableServer::IdUniquenessPolicy> (p, index);
            break;
          case PortableServer::ID_ASSIGNMENT_POLICY_ID:
            s.id_assignment = value_of<PortableServer::IdAssignmentPolicy> (p, index);
            break;
          case PortableServer::IMPLICIT_ACTIVATION_POLICY_ID:
            s.implicit_activation = value_of<PortableServer::ImplicitActivationPolicy> (p, index)
                                    == PortableServer::IMPLICIT_ACTIVATION;
            break;
          case PortableServer::SERVANT_RETENTION_POLICY_ID:
            s.retention = value_of<PortableServer::ServantRetentionPolicy> (p, index);
            break;
          case PortableServer::REQUEST_PROCESSING_POLICY_ID:
            s.processing = value_of<PortableServer::RequestProcessingPolicy> (p, index);
            break;
          default:
            invalid (index);
          }
      }

      int position (const Positions &at, CORBA::PolicyType type)
      {
        return at[type - first_poa_policy];
      }

      /// The later given of two policies in conflict (defaults never conflict, so one of
      /// them was given).
      [[noreturn]] void conflict (const Positions &at, CORBA::PolicyType a, CORBA::PolicyType b)
      {
        invalid (std::max (position (at, a), position (at, b)));
      }

      // Tests the settings as they ended up, defaults included, so one given policy can clash with
      // a default: NON_RETAIN alone at index 0 meets USE_ACTIVE_OBJECT_MAP_ONLY, and max (0, -1)
      // blames index 0.
      void check_combination (const POA_Settings &s, const Positions &at)
      {
        if (s.implicit_activation && s.id_assignment != PortableServer::SYSTEM_ID)
          conflict (at, PortableServer::IMPLICIT_ACTIVATION_POLICY_ID,
                    PortableServer::ID_ASSIGNMENT_POLICY_ID);
        if (s.implicit_activation && !s.retains ())
          conflict (at, PortableServer::IMPLICIT_ACTIVATION_POLICY_ID,
                    PortableServer::SERVANT_RETENTION_POLICY_ID);
        if (!s.retains () && s.processing == PortableServer::USE_ACTIVE_OBJECT_MAP_ONLY)
          conflict (at, PortableServer::SERVANT_RETENTION_POLICY_ID,
                    PortableServer::REQUEST_PROCESSING_POLICY_ID);
        // A default servant answers for many object ids, which UNIQUE_ID rules out; since
        // UNIQUE_ID is the default, USE_DEFAULT_SERVANT needs MULTIPLE_ID given with it.
        if (s.uses_default_servant () && s.unique_ids ())
          conflict (at, PortableServer::REQUEST_PROCESSING_POLICY_ID,
                    PortableServer::ID_UNIQUENESS_POLICY_ID);
      }
    }

    POA_Settings root_settings ()
    {
      POA_Settings s;
      // SYSTEM_ID and RETAIN, both defaults, are what implicit activation requires, so these
      // settings would pass check_combination.
      s.implicit_activation = true;
      return s;
    }

    POA_Settings settings_of (const CORBA::PolicyList &policies)
    {
      POA_Settings s;
      Positions at;
      // 0 is a real index, so -1 marks a type not seen yet.
      std::fill (std::begin (at), std::end (at), -1);
      int bidir_at = -1;
      for (CORBA::ULong i = 0; i != policies.length (); ++i)
        {
          int const index = static_cast<int> (i);
          CORBA::Policy_ptr p = policies[i].in ();
          if (p == nullptr)
            invalid (index);
          CORBA::PolicyType const type = p->policy_type ();
          if (type == BiDirPolicy::BIDIRECTIONAL_POLICY_TYPE)
            {
              if (bidir_at != -1)
                invalid (index);
              bidir_at = index;
              s.bidir = value_of<BiDirPolicy::BidirectionalPolicy> (p, index) == BiDirPolicy::BOTH;
              continue;
            }
          // The range test comes first, so the array is read only at a slot that exists.
          if (type < first_poa_policy || type > last_poa_policy
              || at[type - first_poa_policy] != -1)
            invalid (index);
          read (p, index, s);
          at[type - first_poa_policy] = index;
        }
      check_combination (s, at);
      return s;
    }
  }
}
