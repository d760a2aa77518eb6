// Static type code of a typedef (CORBA::tk_alias; with CORBA::tk_value_box, of a boxed
// value). The aliased type is the address of its type code constant:
//
//   static TAO::TypeCode::Alias<char const *, CORBA::TypeCode_ptr const *,
//                               TAO::Null_RefCount_Policy>
//     tc_LongSeq (CORBA::tk_alias, "IDL:Geo/LongSeq:1.0", "LongSeq", &tc_LongSeq_0);
//   CORBA::TypeCode_ptr const _tc_LongSeq = &tc_LongSeq;
#ifndef TAO_ANYTYPECODE_ALIAS_TYPECODE_STATIC_H
#define TAO_ANYTYPECODE_ALIAS_TYPECODE_STATIC_H

#include "tao/AnyTypeCode/TypeCode.h"
#include "tao/AnyTypeCode/TypeCode_Traits.h"
#include "tao/AnyTypeCode/Null_RefCount_Policy.h"

namespace TAO
{
  namespace TypeCode
  {
    template <typename StringType, typename TypeCodeType, class RefCountPolicy>
    class Alias : public CORBA::TypeCode, private RefCountPolicy
    {
    public:
      Alias (CORBA::TCKind kind, char const *id, char const *name, TypeCodeType tc)
        : CORBA::TypeCode (kind), id_ (id), name_ (name), content_type_ (tc)
      {
      }
      ~Alias () override = default;

    protected:
      void tao_duplicate () override { this->RefCountPolicy::add_ref (); }
      void tao_release () override { this->RefCountPolicy::remove_ref (); }
      const char *id_i () const override { return get_string (this->id_); }
      const char *name_i () const override { return get_string (this->name_); }
      CORBA::TypeCode_ptr content_type_i () const override
      {
        return get_typecode (this->content_type_);
      }

    private:
      StringType const id_;
      StringType const name_;
      TypeCodeType const content_type_;
    };
  }
}

#endif /* TAO_ANYTYPECODE_ALIAS_TYPECODE_STATIC_H */
