// The system exceptions' type codes: immutable statics whose addresses are the constants,
// like the basic type codes.
#include "tao/AnyTypeCode/SystemExceptionA.h"
#include "tao/AnyTypeCode/Struct_TypeCode_Static.h"
#include "tao/AnyTypeCode/TypeCode_Constants.h"
#include "tao/AnyTypeCode/Null_RefCount_Policy.h"

namespace
{
  /// enum CompletionStatus { COMPLETED_YES, COMPLETED_NO, COMPLETED_MAYBE };
  class Completion_Status_TypeCode : public CORBA::TypeCode
  {
  public:
    Completion_Status_TypeCode () : CORBA::TypeCode (CORBA::tk_enum) {}

  protected:
    // The object is a static, so counting references would serve no purpose and a release must not
    // destroy it.
    void tao_duplicate () override {}
    void tao_release () override {}
    const char *id_i () const override { return "IDL:omg.org/CORBA/CompletionStatus:1.0"; }
    const char *name_i () const override { return "CompletionStatus"; }
    CORBA::ULong member_count_i () const override { return 3; }
    const char *member_name_i (CORBA::ULong index) const override
    {
      static const char *const names[] = { "COMPLETED_YES", "COMPLETED_NO", "COMPLETED_MAYBE" };
      // The index is not checked here: it must be below 3, as CORBA::TypeCode::member_name ensures
      // through member_count_i.
      return names[index];
    }
  };

  Completion_Status_TypeCode tc_CompletionStatus;

  typedef TAO::TypeCode::Struct_Field<char const *, CORBA::TypeCode_ptr const *> Field;
  typedef TAO::TypeCode::Struct<char const *, CORBA::TypeCode_ptr const *, Field const *,
                                TAO::Null_RefCount_Policy>
    Exception_TypeCode;

  // Each entry holds the address of a type code constant, not its value, so the table can name
  // _tc_CompletionStatus, which is defined further down, and does not depend on when _tc_ulong is
  // set.
  Field const system_exception_members[] = { { "minor", &CORBA::_tc_ulong },
                                             { "completed", &CORBA::_tc_CompletionStatus } };

// For BAD_PARAM this defines tc_BAD_PARAM with the id "IDL:omg.org/CORBA/BAD_PARAM:1.0". The final
// 2 must match the number of entries in system_exception_members.
#define TAO_SYSTEM_EXCEPTION_TYPECODE_DEFINE(name) \
  Exception_TypeCode tc_##name (CORBA::tk_except, "IDL:omg.org/CORBA/" #name ":1.0", #name, \
                                system_exception_members, 2);
  TAO_STANDARD_SYSTEM_EXCEPTION_LIST (TAO_SYSTEM_EXCEPTION_TYPECODE_DEFINE)
#undef TAO_SYSTEM_EXCEPTION_TYPECODE_DEFINE
}

namespace CORBA
{
  TypeCode_ptr const _tc_CompletionStatus = &tc_CompletionStatus;

#define TAO_SYSTEM_EXCEPTION_TYPECODE_CONSTANT(name) TypeCode_ptr const _tc_##name = &tc_##name;
  // Walks the same list as the definitions above, so each type code gets its constant.
  TAO_STANDARD_SYSTEM_EXCEPTION_LIST (TAO_SYSTEM_EXCEPTION_TYPECODE_CONSTANT)
#undef TAO_SYSTEM_EXCEPTION_TYPECODE_CONSTANT
}
