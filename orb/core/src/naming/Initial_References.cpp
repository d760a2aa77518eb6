// resolve_initial_references: the ORB's own objects ("ORBPolicyManager", "PolicyCurrent"),
// the objects named by -ORBInitRef Id=URL, and, for other ids, -ORBDefaultInitRef. ORB
// behaviour behind a pseudo-interface, which no IDL compiler writes.
#include "tao/ORB.h"
#include "tao/ORB_Core.h"
#include "tao/CDR.h"
#include "tao/CORBA_String.h"
#include "tao/Initial_Reference_Registry.h"
#include "tao/SystemException.h"

#include "naming/Registered_References.h"
#include "policy/ORB_Policies.h"

#include <cstring>
#include <memory>
#include <string>
#include <strings.h>
#include <vector>

namespace
{
  const char policy_manager_id[] = "ORBPolicyManager";
  const char policy_current_id[] = "PolicyCurrent";

  /// CORBA's rule for -ORBDefaultInitRef: a corbaname: prefix takes "#" and the id, any
  /// other (corbaloc:) a "/" and the id; a prefix that ends in the separator takes the id.
  std::string default_reference (const std::string &prefix, const char *id)
  {
    const char separator = strncasecmp (prefix.c_str (), "corbaname:", 10) == 0 ? '#' : '/';
    if (!prefix.empty () && prefix.back () == separator)
      return prefix + id;
    return prefix + separator + id;
  }
}

CORBA::ORB::InvalidName::InvalidName ()
  : UserException ("IDL:omg.org/CORBA/ORB/InvalidName:1.0", "InvalidName")
{
}

void
CORBA::ORB::InvalidName::_raise () const
{
  throw *this;
}

CORBA::Exception *
CORBA::ORB::InvalidName::_tao_duplicate () const
{
  return new InvalidName (*this);
}

void
CORBA::ORB::InvalidName::_tao_encode (TAO_OutputCDR &cdr) const
{
  // A user exception without members: its repository id alone.
  cdr << this->_rep_id ();
}

void
CORBA::ORB::InvalidName::_tao_decode (TAO_InputCDR &)
{
}

CORBA::Object_ptr
CORBA::ORB::resolve_initial_references (const char *identifier)
{
  this->check_running ();
  if (identifier == nullptr)
    throw InvalidName ();
  const TAO::ORB_Options &options = this->orb_core_->options ();
  const auto it = options.init_refs.find (identifier);
  if (it != options.init_refs.end ())
    return this->string_to_object (it->second.c_str ());
  if (CORBA::Object_ptr registered = this->registered_->find (identifier))
    return registered;
  // Objects of libraries loaded into the process ("RootPOA").
  if (CORBA::Object_ptr registered =
        TAO::resolve_registered_reference (*this->orb_core_, identifier))
    return registered;
  if (std::strcmp (identifier, policy_manager_id) == 0)
    return TAO::make_policy_manager (this->orb_core_->policies ());
  if (std::strcmp (identifier, policy_current_id) == 0)
    return TAO::make_policy_current (this->orb_core_->policies ());
  if (*identifier != '\0' && !options.default_init_ref.empty ())
    return this->string_to_object (
      default_reference (options.default_init_ref, identifier).c_str ());
  throw InvalidName ();
}

void
CORBA::ORB::register_initial_reference (const char *id, Object_ptr obj)
{
  this->check_running ();
  if (id == nullptr || *id == '\0')
    throw InvalidName ();
  if (obj == nullptr)
    throw CORBA::BAD_PARAM (CORBA::OMGVMCID | 24, CORBA::COMPLETED_NO);
  if (std::strcmp (id, policy_manager_id) == 0 || std::strcmp (id, policy_current_id) == 0
      || TAO::is_registered_reference (id) || !this->registered_->add (id, obj))
    throw InvalidName ();
}

CORBA::ORB::ObjectIdList *
CORBA::ORB::list_initial_services ()
{
  this->check_running ();
  const auto &refs = this->orb_core_->options ().init_refs;
  std::vector<std::string> const registered = this->registered_->ids ();
  std::unique_ptr<ObjectIdList> ids (new ObjectIdList);
  ids->length (static_cast<ULong> (refs.size () + registered.size () + 2));
  ULong n = 0;
  (*ids)[n++] = policy_manager_id;
  (*ids)[n++] = policy_current_id;
  for (const auto &ref : refs)
    if (ref.first != policy_manager_id && ref.first != policy_current_id)
      (*ids)[n++] = ref.first.c_str ();
  for (const std::string &id : registered)
    if (refs.count (id) == 0)
      (*ids)[n++] = id.c_str ();
  ids->length (n);
  return ids.release ();
}
