// Static type code of an interface (also of abstract and local interfaces, components,
// homes and natives, which carry the same two parameters):
//
//   static TAO::TypeCode::Objref<char const *, TAO::Null_RefCount_Policy>
//     tc_Account (CORBA::tk_objref, "IDL:Bank/Account:1.0", "Account");
//   CORBA::TypeCode_ptr const _tc_Account = &tc_Account;
#ifndef TAO_ANYTYPECODE_OBJREF_TYPECODE_STATIC_H
#define TAO_ANYTYPECODE_OBJREF_TYPECODE_STATIC_H

#include "tao/AnyTypeCode/TypeCode.h"
#include "tao/AnyTypeCode/TypeCode_Traits.h"
#include "tao/AnyTypeCode/Null_RefCount_Policy.h"

namespace TAO
{
  namespace TypeCode
  {
    template <typename StringType, class RefCountPolicy>
    class Objref : public CORBA::TypeCode, private RefCountPolicy
    {
    public:
      Objref (CORBA::TCKind kind, char const *id, char const *name)
        : CORBA::TypeCode (kind), id_ (id), name_ (name)
      {
      }
      ~Objref () override = default;

    protected:
      void tao_duplicate () override { this->RefCountPolicy::add_ref (); }
      void tao_release () override { this->RefCountPolicy::remove_ref (); }
      const char *id_i () const override { return get_string (this->id_); }
      const char *name_i () const override { return get_string (this->name_); }

    private:
      StringType const id_;
      StringType const name_;
    };
  }
}

#endif /* TAO_ANYTYPECODE_OBJREF_TYPECODE_STATIC_H */
