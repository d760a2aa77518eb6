// Static type code of a bounded string or wide string (CORBA::tk_string, CORBA::tk_wstring);
// the unbounded ones are the constants CORBA::_tc_string and CORBA::_tc_wstring:
//
//   static TAO::TypeCode::String<TAO::Null_RefCount_Policy> tc_Name_string (CORBA::tk_string, 16);
//   static CORBA::TypeCode_ptr const tc_Name_0 = &tc_Name_string;
#ifndef TAO_ANYTYPECODE_STRING_TYPECODE_STATIC_H
#define TAO_ANYTYPECODE_STRING_TYPECODE_STATIC_H

#include "tao/AnyTypeCode/TypeCode.h"
#include "tao/AnyTypeCode/Null_RefCount_Policy.h"

namespace TAO
{
  namespace TypeCode
  {
    template <class RefCountPolicy> class String : public CORBA::TypeCode, private RefCountPolicy
    {
    public:
      String (CORBA::TCKind kind, CORBA::ULong length) : CORBA::TypeCode (kind), length_ (length) {}
      ~String () override = default;

    protected:
      void tao_duplicate () override { this->RefCountPolicy::add_ref (); }
      void tao_release () override { this->RefCountPolicy::remove_ref (); }
      CORBA::ULong length_i () const override { return this->length_; }

    private:
      CORBA::ULong const length_;
    };
  }
}

#endif /* TAO_ANYTYPECODE_STRING_TYPECODE_STATIC_H */
