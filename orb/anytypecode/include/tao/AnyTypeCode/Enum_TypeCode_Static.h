// Static type code of an enum (CORBA::tk_enum). The enumerators are a constant array of
// their names in declaration order:
//
//   static char const *const enumerators_Colour[] = { "red", "green", "blue" };
//   static TAO::TypeCode::Enum<char const *, char const *const *, TAO::Null_RefCount_Policy>
//     tc_Colour ("IDL:Geo/Colour:1.0", "Colour", enumerators_Colour, 3);
//   CORBA::TypeCode_ptr const _tc_Colour = &tc_Colour;
#ifndef TAO_ANYTYPECODE_ENUM_TYPECODE_STATIC_H
#define TAO_ANYTYPECODE_ENUM_TYPECODE_STATIC_H

#include "tao/AnyTypeCode/TypeCode.h"
#include "tao/AnyTypeCode/TypeCode_Traits.h"
#include "tao/AnyTypeCode/Null_RefCount_Policy.h"

namespace TAO
{
  namespace TypeCode
  {
    template <typename StringType, typename EnumeratorArrayType, class RefCountPolicy>
    class Enum : public CORBA::TypeCode, private RefCountPolicy
    {
    public:
      Enum (char const *id, char const *name, EnumeratorArrayType enumerators,
            CORBA::ULong nenumerators)
        : CORBA::TypeCode (CORBA::tk_enum), id_ (id), name_ (name), enumerators_ (enumerators),
          nenumerators_ (nenumerators)
      {
      }
      ~Enum () override = default;

    protected:
      void tao_duplicate () override { this->RefCountPolicy::add_ref (); }
      void tao_release () override { this->RefCountPolicy::remove_ref (); }

      const char *id_i () const override { return get_string (this->id_); }
      const char *name_i () const override { return get_string (this->name_); }
      CORBA::ULong member_count_i () const override { return this->nenumerators_; }
      const char *member_name_i (CORBA::ULong index) const override
      {
        return get_string (this->enumerators_[index]);
      }

    private:
      StringType const id_;
      StringType const name_;
      EnumeratorArrayType const enumerators_;
      CORBA::ULong const nenumerators_;
    };
  }
}

#endif /* TAO_ANYTYPECODE_ENUM_TYPECODE_STATIC_H */
