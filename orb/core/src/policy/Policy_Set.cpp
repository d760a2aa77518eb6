/*
 * Replaces, looks up and copies out the policies of one level. A change is assembled in local
 * variables and moved into the members last, so a throw on the way leaves the old state whole. The
 * time-outs are derived from the policy list in the same call that stores it, and the two must
 * change together.
 */
#include "policy/Policy_Set.h"
#include "policy/Timeout_Policies.h"
#include "tao/Messaging/Messaging.h"
#include "tao/SystemException.h"

#include <algorithm>
#include <memory>

namespace
{
  /// BAD_PARAM for a nil policy or two of one type.
  const CORBA::ULong invalid_policy_list = 0;

  bool of_type (const CORBA::Policy_var &p, CORBA::PolicyType type)
  {
    return p->policy_type () == type;
  }
}

void
TAO::Policy_Set::set (const CORBA::PolicyList &policies, CORBA::SetOverrideType how)
{
  std::vector<CORBA::Policy_var> next;
  // Anything but ADD_OVERRIDE starts from nothing, so an empty list then clears the set, while
  // with ADD_OVERRIDE it changes nothing.
  if (how == CORBA::ADD_OVERRIDE)
    next = this->policies_;
  for (CORBA::ULong i = 0; i != policies.length (); ++i)
    {
      CORBA::Policy_ptr p = policies[i].in ();
      if (CORBA::is_nil (p))
        throw CORBA::BAD_PARAM (invalid_policy_list, CORBA::COMPLETED_NO);
      const CORBA::PolicyType type = p->policy_type ();
      // Looks only at earlier entries, which have passed the nil test, so they can be
      // dereferenced.
      for (CORBA::ULong j = 0; j != i; ++j)
        if (policies[j]->policy_type () == type)
          throw CORBA::BAD_PARAM (invalid_policy_list, CORBA::COMPLETED_NO);
      next.erase (
        std::remove_if (next.begin (), next.end (),
                        [type] (const CORBA::Policy_var &q) { return of_type (q, type); }),
        next.end ());
      next.emplace_back (p->copy ());
    }

  Timeout_Overrides timeouts;
  for (const CORBA::Policy_var &p : next)
    {
      const long long rt =
        details::timeout_ms_of (p.in (), Messaging::RELATIVE_RT_TIMEOUT_POLICY_TYPE);
      const long long connect =
        details::timeout_ms_of (p.in (), TAO::CONNECTION_TIMEOUT_POLICY_TYPE);
      // A policy of another type yields -1, which must not wipe out a number found before: a
      // round-trip policy of 500 ms stays 500 when a connection policy follows.
      if (rt >= 0)
        timeouts.roundtrip_ms = rt;
      if (connect >= 0)
        timeouts.connect_ms = connect;
    }
  // Nothing from here on throws. The former policies are released when next goes out of scope.
  this->policies_.swap (next);
  this->timeouts_ = timeouts;
}

CORBA::Policy_ptr
TAO::Policy_Set::get (CORBA::PolicyType type) const
{
  for (const CORBA::Policy_var &p : this->policies_)
    if (of_type (p, type))
      return CORBA::Policy::_duplicate (p.in ());
  return nullptr;
}

CORBA::PolicyList *
TAO::Policy_Set::list (const CORBA::PolicyTypeSeq &types) const
{
  // Frees the partial list if growing it or copying a policy throws; the caller owns the list once
  // it is released.
  std::unique_ptr<CORBA::PolicyList> out (new CORBA::PolicyList);
  for (const CORBA::Policy_var &p : this->policies_)
    {
      bool wanted = types.length () == 0;
      // The outer loop runs over the held policies, so a type named twice still gives one copy.
      for (CORBA::ULong i = 0; !wanted && i != types.length (); ++i)
        wanted = of_type (p, types[i]);
      if (!wanted)
        continue;
      const CORBA::ULong n = out->length ();
      out->length (n + 1);
      (*out)[n] = p->copy ();
    }
  return out.release ();
}
