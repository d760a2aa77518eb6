// One entry of a struct's or exception's member table: the member's name and its type
// code. Stubs write the tables as constant aggregates in member order:
//
//   static TAO::TypeCode::Struct_Field<char const *, CORBA::TypeCode_ptr const *> const
//     fields_Point[] = { { "x", &CORBA::_tc_long }, { "y", &CORBA::_tc_long } };
#ifndef TAO_ANYTYPECODE_TYPECODE_STRUCT_FIELD_H
#define TAO_ANYTYPECODE_TYPECODE_STRUCT_FIELD_H

namespace TAO
{
  namespace TypeCode
  {
    template <typename StringType, typename TypeCodeType> struct Struct_Field
    {
      StringType name;
      TypeCodeType type;
    };
  }
}

#endif /* TAO_ANYTYPECODE_TYPECODE_STRUCT_FIELD_H */
