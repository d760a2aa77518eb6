// Type code of Tovusm::SecurityToken: typedef sequence<octet> SecurityToken.
#include "TovusmC.h"

#include "tao/AnyTypeCode/Alias_TypeCode_Static.h"
#include "tao/AnyTypeCode/Null_RefCount_Policy.h"
#include "tao/AnyTypeCode/Sequence_TypeCode_Static.h"
#include "tao/AnyTypeCode/TypeCode_Constants.h"

namespace
{
  // Bound 0 makes the sequence unbounded. The element type goes in as the address of _tc_octet, so
  // nothing here reads that pointer while statics are still being initialised.
  TAO::TypeCode::Sequence< ::CORBA::TypeCode_ptr const *, TAO::Null_RefCount_Policy>
    tc_SecurityToken_sequence (::CORBA::tk_sequence, &::CORBA::_tc_octet, 0U);
  ::CORBA::TypeCode_ptr const tc_SecurityToken_content = &tc_SecurityToken_sequence;

  // The content is passed through one more pointer, tc_SecurityToken_content, because this
  // template stores the address of a TypeCode_ptr.
  TAO::TypeCode::Alias<char const *, ::CORBA::TypeCode_ptr const *, TAO::Null_RefCount_Policy>
    tc_SecurityToken (::CORBA::tk_alias, "IDL:Tovusm/SecurityToken:1.0", "SecurityToken",
                      &tc_SecurityToken_content);
}

::CORBA::TypeCode_ptr const Tovusm::_tc_SecurityToken = &tc_SecurityToken;
