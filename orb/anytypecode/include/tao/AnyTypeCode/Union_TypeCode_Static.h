// Static type code of a union (CORBA::tk_union). The members are a constant array of
// TAO::TypeCode::Case in member order, one entry per label (a case with two labels gives
// two entries); a label is the discriminator's value as an unsigned 64-bit number,
// sign-extended from the discriminator's width (booleans 0/1, chars and enumerators their
// code). The default member, if any, is named by its index; its label is not read.
//
//   static TAO::TypeCode::Case<char const *, CORBA::TypeCode_ptr const *> const
//     cases_Shape[] = { { 1, "radius", &CORBA::_tc_long }, { 0, "name", &CORBA::_tc_string } };
//   static TAO::TypeCode::Union<char const *, CORBA::TypeCode_ptr const *,
//                               TAO::TypeCode::Case<char const *,
//                                                   CORBA::TypeCode_ptr const *> const *,
//                               TAO::Null_RefCount_Policy>
//     tc_Shape ("IDL:Geo/Shape:1.0", "Shape", &CORBA::_tc_long, cases_Shape, 2, 1);
//   CORBA::TypeCode_ptr const _tc_Shape = &tc_Shape;
#ifndef TAO_ANYTYPECODE_UNION_TYPECODE_STATIC_H
#define TAO_ANYTYPECODE_UNION_TYPECODE_STATIC_H

#include "tao/AnyTypeCode/TypeCode.h"
#include "tao/AnyTypeCode/TypeCode_Traits.h"
#include "tao/AnyTypeCode/Null_RefCount_Policy.h"

namespace TAO
{
  namespace TypeCode
  {
    /// One member of a union's type code, for one of its labels.
    template <typename StringType, typename TypeCodeType> struct Case
    {
      CORBA::ULongLong label;
      StringType name;
      TypeCodeType type;
    };

    template <typename StringType, typename TypeCodeType, class CaseArrayType, class RefCountPolicy>
    class Union : public CORBA::TypeCode, private RefCountPolicy
    {
    public:
      /// @a default_index is -1 when the union has no default member.
      Union (char const *id, char const *name, TypeCodeType discriminator, CaseArrayType cases,
             CORBA::ULong ncases, CORBA::Long default_index)
        : CORBA::TypeCode (CORBA::tk_union), id_ (id), name_ (name), discriminator_ (discriminator),
          cases_ (cases), ncases_ (ncases), default_index_ (default_index)
      {
      }
      ~Union () override = default;

    protected:
      void tao_duplicate () override { this->RefCountPolicy::add_ref (); }
      void tao_release () override { this->RefCountPolicy::remove_ref (); }

      const char *id_i () const override { return get_string (this->id_); }
      const char *name_i () const override { return get_string (this->name_); }
      CORBA::ULong member_count_i () const override { return this->ncases_; }
      const char *member_name_i (CORBA::ULong index) const override
      {
        return get_string (this->cases_[index].name);
      }
      CORBA::TypeCode_ptr member_type_i (CORBA::ULong index) const override
      {
        return get_typecode (this->cases_[index].type);
      }
      CORBA::ULongLong member_label_value_i (CORBA::ULong index) const override
      {
        return this->cases_[index].label;
      }
      CORBA::TypeCode_ptr discriminator_type_i () const override
      {
        return get_typecode (this->discriminator_);
      }
      CORBA::Long default_index_i () const override { return this->default_index_; }

    private:
      StringType const id_;
      StringType const name_;
      TypeCodeType const discriminator_;
      CaseArrayType const cases_;
      CORBA::ULong const ncases_;
      CORBA::Long const default_index_;
    };
  }
}

#endif /* TAO_ANYTYPECODE_UNION_TYPECODE_STATIC_H */
