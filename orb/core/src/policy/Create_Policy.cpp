// ORB::create_policy: the time-out policies, from a TimeBase::TimeT in an Any, and the
// bidirectional GIOP policy, from a BiDirPolicy::BidirectionalPolicyValue.
#include "tao/ORB.h"
#include "tao/Any_Extraction_Adapter.h"
#include "tao/Messaging/Messaging.h"
#include "tao/SystemException.h"

#include "policy/BiDir_Policy.h"
#include "policy/Timeout_Policies.h"

#include "ace/Dynamic_Service.h"
#include "ace/Log_Msg.h"

TAO_Any_Extraction_Adapter::~TAO_Any_Extraction_Adapter () = default;

TAO_Any_Extraction_Adapter *
TAO_Any_Extraction_Adapter::instance ()
{
  // Found by name among ACE's services, so the result is null until a service of that name is
  // registered.
  return ACE_Dynamic_Service<TAO_Any_Extraction_Adapter>::instance (
    ACE_TEXT_CHAR_TO_TCHAR (service_name ()));
}

CORBA::Policy_ptr
CORBA::ORB::create_policy (PolicyType type, const Any &val)
{
  this->check_running ();
  // Checked before the adapter is looked up, so an unsupported type gives UNSUPPORTED_POLICY even
  // when the Any library is not loaded.
  if (type != Messaging::RELATIVE_RT_TIMEOUT_POLICY_TYPE
      && type != TAO::CONNECTION_TIMEOUT_POLICY_TYPE
      && type != BiDirPolicy::BIDIRECTIONAL_POLICY_TYPE)
    throw PolicyError (UNSUPPORTED_POLICY);
  TAO_Any_Extraction_Adapter *adapter = TAO_Any_Extraction_Adapter::instance ();
  if (adapter == nullptr)
    {
      ACE_ERROR ((LM_ERROR, ACE_TEXT ("(%P|%t) ERROR: create_policy: the AnyTypeCode ")
                              ACE_TEXT ("library is not loaded\n")));
      throw CORBA::INITIALIZE (0, CORBA::COMPLETED_NO);
    }
  if (type == BiDirPolicy::BIDIRECTIONAL_POLICY_TYPE)
    {
      CORBA::UShort bidir = 0;
      // An Any of another type gives BAD_POLICY_TYPE; one of the right type whose value is neither
      // BOTH nor NORMAL gives BAD_POLICY_VALUE below.
      if (!adapter->extract (val, bidir))
        throw PolicyError (BAD_POLICY_TYPE);
      CORBA::Policy_ptr const p = TAO::details::make_bidir_policy (bidir);
      if (p == nullptr)
        throw PolicyError (BAD_POLICY_VALUE);
      return p;
    }
  // Only the two time-out types get here. TimeT counts units of 100 ns, so a time-out of 1 s
  // arrives as 10000000 and is handed on unconverted.
  TimeBase::TimeT value = 0;
  if (!adapter->extract (val, value))
    throw PolicyError (BAD_POLICY_TYPE);
  return TAO::details::make_timeout_policy (type, value);
}
