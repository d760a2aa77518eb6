// Static type code of an anonymous sequence (CORBA::tk_sequence, bound 0 for unbounded)
// or array (CORBA::tk_array, the element count). The element type is the address of its
// type code constant:
//
//   static TAO::TypeCode::Sequence<CORBA::TypeCode_ptr const *, TAO::Null_RefCount_Policy>
//     tc_seq_long (CORBA::tk_sequence, &CORBA::_tc_long, 0);
//   static CORBA::TypeCode_ptr const tc_LongSeq_0 = &tc_seq_long;
#ifndef TAO_ANYTYPECODE_SEQUENCE_TYPECODE_STATIC_H
#define TAO_ANYTYPECODE_SEQUENCE_TYPECODE_STATIC_H

#include "tao/AnyTypeCode/TypeCode.h"
#include "tao/AnyTypeCode/TypeCode_Traits.h"
#include "tao/AnyTypeCode/Null_RefCount_Policy.h"

namespace TAO
{
  namespace TypeCode
  {
    template <typename TypeCodeType, class RefCountPolicy>
    class Sequence : public CORBA::TypeCode, private RefCountPolicy
    {
    public:
      Sequence (CORBA::TCKind kind, TypeCodeType content_type, CORBA::ULong length)
        : CORBA::TypeCode (kind), content_type_ (content_type), length_ (length)
      {
      }
      ~Sequence () override = default;

    protected:
      void tao_duplicate () override { this->RefCountPolicy::add_ref (); }
      void tao_release () override { this->RefCountPolicy::remove_ref (); }
      CORBA::ULong length_i () const override { return this->length_; }
      CORBA::TypeCode_ptr content_type_i () const override
      {
        return get_typecode (this->content_type_);
      }

    private:
      TypeCodeType const content_type_;
      CORBA::ULong const length_;
    };
  }
}

#endif /* TAO_ANYTYPECODE_SEQUENCE_TYPECODE_STATIC_H */
