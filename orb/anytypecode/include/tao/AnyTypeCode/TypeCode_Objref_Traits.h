// TAO::Objref_Traits for type codes: a sequence of type codes is TAO's sequence of
// references, unbounded_object_reference_sequence<CORBA::TypeCode, CORBA::TypeCode_var>,
// which counts its elements through these traits.
#ifndef TAO_ANYTYPECODE_TYPECODE_OBJREF_TRAITS_H
#define TAO_ANYTYPECODE_TYPECODE_OBJREF_TRAITS_H

#include "tao/AnyTypeCode/TypeCode.h"
#include "tao/Objref_VarOut_T.h"

namespace TAO
{
  template <> struct Objref_Traits<CORBA::TypeCode>
  {
    static CORBA::TypeCode_ptr duplicate (CORBA::TypeCode_ptr p)
    {
      return CORBA::TypeCode::_duplicate (p);
    }
    static void release (CORBA::TypeCode_ptr p) { CORBA::release (p); }
    static CORBA::TypeCode_ptr nil () { return CORBA::TypeCode::_nil (); }
    static CORBA::Boolean marshal (const CORBA::TypeCode_ptr p, TAO_OutputCDR &cdr)
    {
      return cdr << p;
    }
  };
}

#endif /* TAO_ANYTYPECODE_TYPECODE_OBJREF_TRAITS_H */
