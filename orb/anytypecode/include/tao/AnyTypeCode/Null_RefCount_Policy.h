// Reference-count policy of the static type code templates: the objects live as long as
// the library that defines them, so duplicating and releasing them does nothing (no count,
// no lock).
#ifndef TAO_ANYTYPECODE_NULL_REFCOUNT_POLICY_H
#define TAO_ANYTYPECODE_NULL_REFCOUNT_POLICY_H

namespace TAO
{
  class Null_RefCount_Policy
  {
  public:
    void add_ref () {}
    void remove_ref () {}
  };
}

#endif /* TAO_ANYTYPECODE_NULL_REFCOUNT_POLICY_H */
