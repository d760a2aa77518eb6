// The basic type code constants. Their objects are immutable statics; the constants are
// their addresses, fixed before any start-up code runs, so other libraries' type codes may
// refer to them from their own static initialisers.
#include "tao/AnyTypeCode/TypeCode_Constants.h"
#include "tao/AnyTypeCode/Objref_TypeCode_Static.h"
#include "tao/AnyTypeCode/Null_RefCount_Policy.h"

namespace
{
  /// A kind without parameters (the basic types, any, TypeCode, Principal).
  class Empty_Param : public CORBA::TypeCode
  {
  public:
    explicit Empty_Param (CORBA::TCKind kind) : CORBA::TypeCode (kind) {}

  protected:
    // The objects are statics and are never freed, so references to them are not counted and a
    // release can't destroy them.
    void tao_duplicate () override {}
    void tao_release () override {}
  };

  /// The unbounded string and wstring.
  class Unbounded_String : public CORBA::TypeCode
  {
  public:
    explicit Unbounded_String (CORBA::TCKind kind) : CORBA::TypeCode (kind) {}

  protected:
    void tao_duplicate () override {}
    void tao_release () override {}
    // Zero stands for no bound. Comparison reads this hook too, so an unbounded string differs
    // from one bounded to 10.
    CORBA::ULong length_i () const override { return 0; }
  };

  // These objects are visible only in this source file and are reached from outside through the
  // pointers below. They are not const because TypeCode_ptr points to a non-const type code.
  Empty_Param tc_null (CORBA::tk_null);
  Empty_Param tc_void (CORBA::tk_void);
  Empty_Param tc_short (CORBA::tk_short);
  Empty_Param tc_long (CORBA::tk_long);
  Empty_Param tc_ushort (CORBA::tk_ushort);
  Empty_Param tc_ulong (CORBA::tk_ulong);
  Empty_Param tc_longlong (CORBA::tk_longlong);
  Empty_Param tc_ulonglong (CORBA::tk_ulonglong);
  Empty_Param tc_float (CORBA::tk_float);
  Empty_Param tc_double (CORBA::tk_double);
  Empty_Param tc_longdouble (CORBA::tk_longdouble);
  Empty_Param tc_boolean (CORBA::tk_boolean);
  Empty_Param tc_char (CORBA::tk_char);
  Empty_Param tc_wchar (CORBA::tk_wchar);
  Empty_Param tc_octet (CORBA::tk_octet);
  Empty_Param tc_any (CORBA::tk_any);
  Empty_Param tc_TypeCode (CORBA::tk_TypeCode);
  Empty_Param tc_Principal (CORBA::tk_Principal);
  Unbounded_String tc_string (CORBA::tk_string);
  Unbounded_String tc_wstring (CORBA::tk_wstring);
  // Object also carries an id and a name, so it needs the object reference template instead of
  // Empty_Param. The string literals last as long as the program, and the null policy leaves
  // references uncounted, as for the other constants.
  TAO::TypeCode::Objref<char const *, TAO::Null_RefCount_Policy>
    tc_Object (CORBA::tk_objref, "IDL:omg.org/CORBA/Object:1.0", "Object");
}

namespace CORBA
{
  // Only the pointers are const, so they can be passed wherever a TypeCode_ptr is expected. A
  // const at namespace scope is local to its source file unless an earlier declaration makes it
  // extern, so these definitions depend on the included header for their linkage. As each basic
  // type has one object here, comparing a constant with itself ends at the address test in equal
  // and equivalent, before any parameters are read.
  TypeCode_ptr const _tc_null = &tc_null;
  TypeCode_ptr const _tc_void = &tc_void;
  TypeCode_ptr const _tc_short = &tc_short;
  TypeCode_ptr const _tc_long = &tc_long;
  TypeCode_ptr const _tc_ushort = &tc_ushort;
  TypeCode_ptr const _tc_ulong = &tc_ulong;
  TypeCode_ptr const _tc_longlong = &tc_longlong;
  TypeCode_ptr const _tc_ulonglong = &tc_ulonglong;
  TypeCode_ptr const _tc_float = &tc_float;
  TypeCode_ptr const _tc_double = &tc_double;
  TypeCode_ptr const _tc_longdouble = &tc_longdouble;
  TypeCode_ptr const _tc_boolean = &tc_boolean;
  TypeCode_ptr const _tc_char = &tc_char;
  TypeCode_ptr const _tc_wchar = &tc_wchar;
  TypeCode_ptr const _tc_octet = &tc_octet;
  TypeCode_ptr const _tc_any = &tc_any;
  TypeCode_ptr const _tc_TypeCode = &tc_TypeCode;
  TypeCode_ptr const _tc_Principal = &tc_Principal;
  TypeCode_ptr const _tc_string = &tc_string;
  TypeCode_ptr const _tc_wstring = &tc_wstring;
  TypeCode_ptr const _tc_Object = &tc_Object;
}
