// How an argument object puts its value into an Any for a request interceptor.
//
// Any_Insert_Policy_Stream: with the value type's own copying operator<<= (the module's
// records, sequences and references).
// Any_Insert_Policy_AnyTypeCode_Adapter: through the "AnyTypeCode_Adapter" service (the
// ORB's own basic types and strings), looked up on each call; without the service the
// call is logged and the Any stays as it was.
// Any_Insert_Policy_Noop: the Any stays empty (types compiled without Any operators, such
// as the ORB core's own naming stubs, which cannot reach the Any facility).
#ifndef TAO_ANY_INSERT_POLICY_T_H
#define TAO_ANY_INSERT_POLICY_T_H

#include "tao/TAO_Export.h"
#include "tao/AnyTypeCode_Adapter.h"

/// The Any, seen through a type of the global namespace. The module's Any operators are
/// global functions; naming the Any through this type makes argument-dependent lookup
/// search the global namespace when the policy is instantiated, so the operators are found
/// whether they were declared before this header or after it.
struct TAO_Any_Insert_Target
{
  CORBA::Any &any;
  operator CORBA::Any & () const { return this->any; }
};

namespace TAO
{
  template <typename S> class Any_Insert_Policy_Stream
  {
  public:
    static void any_insert (CORBA::Any *p, const S &x) { TAO_Any_Insert_Target{ *p } <<= x; }
  };

  template <typename S> class Any_Insert_Policy_Noop
  {
  public:
    static void any_insert (CORBA::Any *, const S &) {}
  };

  /// The registered adapter, or null after logging at error priority that it is missing.
  TAO_Export TAO_AnyTypeCode_Adapter *anytypecode_adapter ();

  template <typename S> class Any_Insert_Policy_AnyTypeCode_Adapter
  {
  public:
    static void any_insert (CORBA::Any *p, const S &x)
    {
      if (TAO_AnyTypeCode_Adapter *adapter = ::TAO::anytypecode_adapter ())
        adapter->insert_into_any (p, x);
    }
  };
}

#endif /* TAO_ANY_INSERT_POLICY_T_H */
