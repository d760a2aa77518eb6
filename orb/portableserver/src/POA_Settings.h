// The policies of one POA, as create_POA reads them from a policy list.
#ifndef TAO_PORTABLESERVER_SRC_POA_SETTINGS_H
#define TAO_PORTABLESERVER_SRC_POA_SETTINGS_H

#include "tao/PortableServer/POAC.h"

namespace TAO
{
  namespace Portable_Server
  {
    struct POA_Settings
    {
      PortableServer::ThreadPolicyValue thread = PortableServer::ORB_CTRL_MODEL;
      PortableServer::LifespanPolicyValue lifespan = PortableServer::TRANSIENT;
      PortableServer::IdUniquenessPolicyValue id_uniqueness = PortableServer::UNIQUE_ID;
      PortableServer::IdAssignmentPolicyValue id_assignment = PortableServer::SYSTEM_ID;
      /// servant_to_id and servant_to_reference activate a servant that is not active.
      bool implicit_activation = false;
      PortableServer::ServantRetentionPolicyValue retention = PortableServer::RETAIN;
      PortableServer::RequestProcessingPolicyValue processing =
        PortableServer::USE_ACTIVE_OBJECT_MAP_ONLY;
      /// BiDirPolicy::BOTH: bidirectional GIOP (tao/BiDir_GIOP/BiDirGIOP.h).
      bool bidir = false;

      bool retains () const { return this->retention == PortableServer::RETAIN; }
      bool unique_ids () const { return this->id_uniqueness == PortableServer::UNIQUE_ID; }
      bool uses_default_servant () const
      {
        return this->processing == PortableServer::USE_DEFAULT_SERVANT;
      }
      bool uses_servant_manager () const
      {
        return this->processing == PortableServer::USE_SERVANT_MANAGER;
      }
    };

    /// The root POA's: the defaults with IMPLICIT_ACTIVATION.
    POA_Settings root_settings ();

    /// The settings @a policies ask for. InvalidPolicy with the index of the policy at
    /// fault: one that is nil or neither a POA policy nor a BidirectionalPolicy, a type
    /// given twice, or the later of two
    /// that CORBA does not allow together.
    POA_Settings settings_of (const CORBA::PolicyList &policies);
  }
}

#endif /* TAO_PORTABLESERVER_SRC_POA_SETTINGS_H */
