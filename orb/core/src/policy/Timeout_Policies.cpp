/*
 * Makes the two time-out policies and reads them back as milliseconds. A policy's type number
 * selects the interface to cast to, and the expiry read through it is then rounded and clamped.
 * Results for a matching policy are at least 1, which leaves -1 free to mean that there is no such
 * time-out.
 */
#include "policy/Timeout_Policies.h"
#include "tao/Messaging/Messaging.h"

#include <limits>

namespace
{
  /// One class for both policies: @a Interface is the policy's interface, @a Type its type.
  template <typename Interface, CORBA::PolicyType Type>
  class Timeout_Policy : public virtual Interface
  {
  public:
    explicit Timeout_Policy (TimeBase::TimeT value) : value_ (value) {}

    CORBA::PolicyType policy_type () override { return Type; }
    // A new object with a count of its own, which the caller must release.
    CORBA::Policy_ptr copy () override { return new Timeout_Policy (this->value_); }
    TimeBase::TimeT relative_expiry () override { return this->value_; }

  private:
    const TimeBase::TimeT value_;
  };

  typedef Timeout_Policy<Messaging::RelativeRoundtripTimeoutPolicy,
                         Messaging::RELATIVE_RT_TIMEOUT_POLICY_TYPE>
    Roundtrip_Policy;
  typedef Timeout_Policy<TAO::ConnectionTimeoutPolicy, TAO::CONNECTION_TIMEOUT_POLICY_TYPE>
    Connection_Policy;

  // TimeT counts units of 100 ns, so 10000 of them make one millisecond.
  const TimeBase::TimeT units_per_ms = 10000;
  const unsigned long max_ms = std::numeric_limits<CORBA::Long>::max ();
}

CORBA::Policy_ptr
TAO::details::make_timeout_policy (CORBA::PolicyType type, TimeBase::TimeT value)
{
  if (type == Messaging::RELATIVE_RT_TIMEOUT_POLICY_TYPE)
    return new Roundtrip_Policy (value);
  if (type == TAO::CONNECTION_TIMEOUT_POLICY_TYPE)
    return new Connection_Policy (value);
  return nullptr;
}

unsigned long
TAO::details::timeout_ms (TimeBase::TimeT value)
{
  // Rounded up, so that a short time-out never becomes none (0 means "wait as long as
  // it takes" to the transport).
  const TimeBase::TimeT ms = value / units_per_ms + (value % units_per_ms != 0 ? 1 : 0);
  // Only a value of 0 gets here with no milliseconds: 1 and 10000 both give 1, and 10001 gives 2.
  if (ms == 0)
    return 1;
  // Clamped before the cast, which could otherwise cut off high bits where unsigned long has 32.
  return ms > max_ms ? max_ms : static_cast<unsigned long> (ms);
}

long long
TAO::details::timeout_ms_of (CORBA::Policy_ptr policy, CORBA::PolicyType type)
{
  if (policy == nullptr || policy->policy_type () != type)
    return -1;
  // The type number is only what the policy claims. If the object lacks the matching interface,
  // the cast gives null and control falls through to -1.
  if (type == Messaging::RELATIVE_RT_TIMEOUT_POLICY_TYPE)
    if (auto *p = dynamic_cast<Messaging::RelativeRoundtripTimeoutPolicy *> (policy))
      return static_cast<long long> (timeout_ms (p->relative_expiry ()));
  if (type == TAO::CONNECTION_TIMEOUT_POLICY_TYPE)
    if (auto *p = dynamic_cast<TAO::ConnectionTimeoutPolicy *> (policy))
      return static_cast<long long> (timeout_ms (p->relative_expiry ()));
  return -1;
}
