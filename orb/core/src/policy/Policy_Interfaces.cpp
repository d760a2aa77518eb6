// The policy interfaces' static members, traits and repository ids.
#include "tao/PolicyC.h"
#include "tao/Policy_ManagerC.h"
#include "tao/Messaging/Messaging.h"
#include "tao/CDR.h"
#include "tao/SystemException.h"

#include "policy/Local_Interface.h"

namespace
{
  const char object_id[] = "IDL:omg.org/CORBA/Object:1.0";
  const char policy_id[] = "IDL:omg.org/CORBA/Policy:1.0";
  const char manager_id[] = "IDL:omg.org/CORBA/PolicyManager:1.0";

  // Each table names the interface's own id first, then those of its bases, and ends with a null
  // pointer in place of a count.
  const char *const policy_ids[] = { policy_id, object_id, nullptr };
  const char *const manager_ids[] = { manager_id, object_id, nullptr };
  // PolicyCurrent has two bases, PolicyManager and Current, so both are listed, and the Object id
  // they share appears once.
  const char *const current_ids[] = { "IDL:omg.org/CORBA/PolicyCurrent:1.0", manager_id,
                                      "IDL:omg.org/CORBA/Current:1.0", object_id, nullptr };
  const char *const roundtrip_ids[] = { "IDL:omg.org/Messaging/RelativeRoundtripTimeoutPolicy:1.0",
                                        policy_id, object_id, nullptr };
  const char *const connection_ids[] = { "IDL:tao.org/TAO/ConnectionTimeoutPolicy:1.0", policy_id,
                                         object_id, nullptr };

  // Indexed by the reason's number in PolicyError::_info (), so the order must follow the values
  // of PolicyErrorCode. A further code needs a name here and a new upper bound there.
  const char *const reason_names[] = { "BAD_POLICY", "UNSUPPORTED_POLICY", "BAD_POLICY_TYPE",
                                       "BAD_POLICY_VALUE", "UNSUPPORTED_POLICY_VALUE" };
}

TAO_LOCAL_INTERFACE_DEFINE (CORBA, Policy, policy_ids)
TAO_LOCAL_INTERFACE_DEFINE (CORBA, PolicyManager, manager_ids)
TAO_LOCAL_INTERFACE_DEFINE (CORBA, PolicyCurrent, current_ids)
TAO_LOCAL_INTERFACE_DEFINE (Messaging, RelativeRoundtripTimeoutPolicy, roundtrip_ids)
TAO_LOCAL_INTERFACE_DEFINE (TAO, ConnectionTimeoutPolicy, connection_ids)

void
CORBA::Policy::destroy ()
{
}

// ---------------------------------------------------------------------- PolicyError

CORBA::PolicyError::PolicyError () : PolicyError (BAD_POLICY) {}

CORBA::PolicyError::PolicyError (PolicyErrorCode r)
  : UserException ("IDL:omg.org/CORBA/PolicyError:1.0", "PolicyError"), reason (r)
{
}

void
CORBA::PolicyError::_raise () const
{
  // Throws a copy whose type is PolicyError, even when called through a base reference, so a
  // handler for PolicyError catches it.
  throw *this;
}

CORBA::Exception *
CORBA::PolicyError::_tao_duplicate () const
{
  // The copy is on the heap and belongs to the caller.
  return new PolicyError (*this);
}

void
CORBA::PolicyError::_tao_encode (TAO_OutputCDR &cdr) const
{
  // The repository id goes out before the reason, but _tao_decode () reads the reason alone:
  // whoever decodes must have taken the id off the stream already.
  if (!(cdr << this->_rep_id ()) || !(cdr << this->reason))
    throw CORBA::MARSHAL (0, CORBA::COMPLETED_MAYBE);
}

void
CORBA::PolicyError::_tao_decode (TAO_InputCDR &cdr)
{
  if (!(cdr >> this->reason))
    throw CORBA::MARSHAL (0, CORBA::COMPLETED_MAYBE);
}

ACE_CString
CORBA::PolicyError::_info () const
{
  // Guards the index into reason_names, since _tao_decode () does no range check of its own.
  // Reason 3 adds "BAD_POLICY_VALUE" to the text, while a reason of 7 adds just "7".
  const bool known = this->reason >= 0 && this->reason <= UNSUPPORTED_POLICY_VALUE;
  ACE_CString info = UserException::_info ();
  info += ": ";
  // The temporary string lives until the end of this statement, long enough for its characters to
  // be appended.
  info += known ? reason_names[this->reason] : std::to_string (this->reason).c_str ();
  return info;
}

CORBA::PolicyError *
CORBA::PolicyError::_downcast (Exception *e)
{
  // Null when e is null or another kind of exception.
  return dynamic_cast<PolicyError *> (e);
}

const CORBA::PolicyError *
CORBA::PolicyError::_downcast (const Exception *e)
{
  return dynamic_cast<const PolicyError *> (e);
}
