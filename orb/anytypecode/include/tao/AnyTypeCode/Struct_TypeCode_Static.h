// Static type code of a struct (or, with CORBA::tk_except, of an exception). The member
// table is a constant array of Struct_Field in member order; each member's type is the
// address of its type code constant, read only when asked for:
//
//   static TAO::TypeCode::Struct_Field<char const *, CORBA::TypeCode_ptr const *> const
//     fields_Point[] = { { "x", &CORBA::_tc_long }, { "y", &CORBA::_tc_long } };
//   static TAO::TypeCode::Struct<char const *, CORBA::TypeCode_ptr const *,
//                                TAO::TypeCode::Struct_Field<char const *,
//                                                            CORBA::TypeCode_ptr const *> const *,
//                                TAO::Null_RefCount_Policy>
//     tc_Point (CORBA::tk_struct, "IDL:Geo/Point:1.0", "Point", fields_Point, 2);
//   CORBA::TypeCode_ptr const _tc_Point = &tc_Point;
#ifndef TAO_ANYTYPECODE_STRUCT_TYPECODE_STATIC_H
#define TAO_ANYTYPECODE_STRUCT_TYPECODE_STATIC_H

#include "tao/AnyTypeCode/TypeCode.h"
#include "tao/AnyTypeCode/TypeCode_Traits.h"
#include "tao/AnyTypeCode/TypeCode_Struct_Field.h"
#include "tao/AnyTypeCode/Null_RefCount_Policy.h"

namespace TAO
{
  namespace TypeCode
  {
    template <typename StringType, typename TypeCodeType, class FieldArrayType,
              class RefCountPolicy>
    class Struct : public CORBA::TypeCode, private RefCountPolicy
    {
    public:
      Struct (CORBA::TCKind kind, char const *id, char const *name, FieldArrayType fields,
              CORBA::ULong nfields)
        : CORBA::TypeCode (kind), id_ (id), name_ (name), fields_ (fields), nfields_ (nfields)
      {
      }
      ~Struct () override = default;

    protected:
      void tao_duplicate () override { this->RefCountPolicy::add_ref (); }
      void tao_release () override { this->RefCountPolicy::remove_ref (); }
      const char *id_i () const override { return get_string (this->id_); }
      const char *name_i () const override { return get_string (this->name_); }
      CORBA::ULong member_count_i () const override { return this->nfields_; }
      const char *member_name_i (CORBA::ULong index) const override
      {
        return get_string (this->fields_[index].name);
      }
      CORBA::TypeCode_ptr member_type_i (CORBA::ULong index) const override
      {
        return get_typecode (this->fields_[index].type);
      }

    private:
      StringType const id_;
      StringType const name_;
      FieldArrayType const fields_;
      CORBA::ULong const nfields_;
    };
  }
}

#endif /* TAO_ANYTYPECODE_STRUCT_TYPECODE_STATIC_H */
