// Type code of Tovucommon::StringSeq: typedef sequence<string> StringSeq.
#include "TovucommonC.h"

#include "tao/AnyTypeCode/Alias_TypeCode_Static.h"
#include "tao/AnyTypeCode/Null_RefCount_Policy.h"
#include "tao/AnyTypeCode/Sequence_TypeCode_Static.h"
#include "tao/AnyTypeCode/TypeCode_Constants.h"

namespace
{
  // The bound 0U means unbounded. The element type is given as the address of a TypeCode_ptr,
  // which is why the pointer constant below exists.
  TAO::TypeCode::Sequence< ::CORBA::TypeCode_ptr const *, TAO::Null_RefCount_Policy>
    tc_StringSeq_sequence (::CORBA::tk_sequence, &::CORBA::_tc_string, 0U);
  ::CORBA::TypeCode_ptr const tc_StringSeq_content = &tc_StringSeq_sequence;

  // The alias wraps the sequence through that pointer, adding the repository id and name under
  // which an Any identifies the type.
  TAO::TypeCode::Alias<char const *, ::CORBA::TypeCode_ptr const *, TAO::Null_RefCount_Policy>
    tc_StringSeq (::CORBA::tk_alias, "IDL:Tovucommon/StringSeq:1.0", "StringSeq",
                  &tc_StringSeq_content);
}

::CORBA::TypeCode_ptr const Tovucommon::_tc_StringSeq = &tc_StringSeq;
