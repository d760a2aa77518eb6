// CORBA::Any: a value together with its type code.
//
// The Any holds one reference to a TAO::Any_Impl (or nothing: then its type is tk_null).
// Copies share the content. Insertion replaces the content; extraction hands out a pointer
// into it, which stays valid until the Any gets new content or goes. An Any read from a
// stream holds its value encoded (TAO::Unknown_IDL_Type); the first typed extraction
// decodes it and keeps the decoded value, which is why extraction may change an Any that
// is passed as constant.
//
// Failures: extraction returns false and leaves the Any as it was; exhausted memory in
// this facility sets errno to ENOMEM (insertion then leaves the Any as it was).
#ifndef TAO_ANYTYPECODE_ANY_H
#define TAO_ANYTYPECODE_ANY_H

#include "tao/AnyTypeCode/TAO_AnyTypeCode_Export.h"
#include "tao/AnyTypeCode/Any_Impl.h"
#include "tao/AnyTypeCode/TypeCode.h"
#include "tao/AnyTypeCode/TypeCode_Constants.h"
#include "tao/Basic_Types.h"
#include "tao/Object.h"
#include "tao/VarOut_T.h"

#include "ace/CDR_Stream.h"

namespace CORBA
{
  class Any;
  typedef TAO_Var_Var_T<Any> Any_var;
  typedef TAO_Out_T<Any> Any_out;

  class TAO_AnyTypeCode_Export Any
  {
  public:
    typedef Any_ptr _ptr_type;
    typedef Any_var _var_type;
    typedef Any_out _out_type;

    Any ();
    /// Shares @a rhs's content.
    Any (const Any &rhs);
    ~Any ();
    Any &operator= (const Any &rhs);

    /// The Any's destructor function (an Any inside an Any).
    static void _tao_any_destructor (void *);

    // Wrappers that tell the basic types apart where C++ cannot (the mapping's).
    typedef ACE_OutputCDR::from_boolean from_boolean;
    typedef ACE_OutputCDR::from_octet from_octet;
    typedef ACE_OutputCDR::from_char from_char;
    typedef ACE_OutputCDR::from_wchar from_wchar;
    /// Bound 0: unbounded. With nocopy the Any adopts the string (free it with
    /// CORBA::string_free / wstring_free never again).
    typedef ACE_OutputCDR::from_string from_string;
    typedef ACE_OutputCDR::from_wstring from_wstring;

    typedef ACE_InputCDR::to_boolean to_boolean;
    typedef ACE_InputCDR::to_char to_char;
    typedef ACE_InputCDR::to_wchar to_wchar;
    typedef ACE_InputCDR::to_octet to_octet;
    /// The string stays the Any's.
    typedef ACE_InputCDR::to_string to_string;
    typedef ACE_InputCDR::to_wstring to_wstring;

    /// Any reference (any interface type) as a CORBA::Object with a count the caller owns.
    struct to_object
    {
      explicit to_object (Object_out obj) : ref_ (obj.ptr ()) {}
      Object_ptr &ref_;
    };

    void operator<<= (from_boolean);
    void operator<<= (from_char);
    void operator<<= (from_wchar);
    void operator<<= (from_octet);
    void operator<<= (from_string);
    void operator<<= (from_wstring);

    Boolean operator>>= (to_boolean) const;
    Boolean operator>>= (to_char) const;
    Boolean operator>>= (to_wchar) const;
    Boolean operator>>= (to_octet) const;
    Boolean operator>>= (to_object) const;
    Boolean operator>>= (to_string) const;
    Boolean operator>>= (to_wstring) const;

    /// Takes over @a impl (one reference) and releases the previous content.
    void replace (TAO::Any_Impl *impl);
    /// The content, without a new reference; null when empty.
    TAO::Any_Impl *impl () const { return this->impl_; }

    /// The type code with a new reference (tk_null when empty).
    TypeCode_ptr type () const;
    /// Changes the type code to an equivalent one; CORBA::BAD_TYPECODE otherwise.
    void type (TypeCode_ptr tc);

    /// The type code without a new reference (tk_null when empty).
    TypeCode_ptr _tao_get_typecode () const;
    /// Sets the type code; an empty Any gets content with the type code and no octets.
    void _tao_set_typecode (const TypeCode_ptr tc);

    /// The byte order of the content's octets.
    int _tao_byte_order () const;

  private:
    TAO::Any_Impl *impl_;
  };
}

/// Writes the type code, then the value; an empty Any as tk_null.
TAO_AnyTypeCode_Export CORBA::Boolean operator<< (TAO_OutputCDR &cdr, const CORBA::Any &any);
/// Reads the type code and keeps the value's octets, with their byte order, as
/// TAO::Unknown_IDL_Type content. On failure the Any is unchanged.
TAO_AnyTypeCode_Export CORBA::Boolean operator>> (TAO_InputCDR &cdr, CORBA::Any &any);

// The basic types.
TAO_AnyTypeCode_Export void operator<<= (CORBA::Any &, CORBA::Short);
TAO_AnyTypeCode_Export void operator<<= (CORBA::Any &, CORBA::UShort);
TAO_AnyTypeCode_Export void operator<<= (CORBA::Any &, CORBA::Long);
TAO_AnyTypeCode_Export void operator<<= (CORBA::Any &, CORBA::ULong);
TAO_AnyTypeCode_Export void operator<<= (CORBA::Any &, CORBA::LongLong);
TAO_AnyTypeCode_Export void operator<<= (CORBA::Any &, CORBA::ULongLong);
TAO_AnyTypeCode_Export void operator<<= (CORBA::Any &, CORBA::Float);
TAO_AnyTypeCode_Export void operator<<= (CORBA::Any &, CORBA::Double);
TAO_AnyTypeCode_Export void operator<<= (CORBA::Any &, const CORBA::LongDouble &);

TAO_AnyTypeCode_Export CORBA::Boolean operator>>= (const CORBA::Any &, CORBA::Short &);
TAO_AnyTypeCode_Export CORBA::Boolean operator>>= (const CORBA::Any &, CORBA::UShort &);
TAO_AnyTypeCode_Export CORBA::Boolean operator>>= (const CORBA::Any &, CORBA::Long &);
TAO_AnyTypeCode_Export CORBA::Boolean operator>>= (const CORBA::Any &, CORBA::ULong &);
TAO_AnyTypeCode_Export CORBA::Boolean operator>>= (const CORBA::Any &, CORBA::LongLong &);
TAO_AnyTypeCode_Export CORBA::Boolean operator>>= (const CORBA::Any &, CORBA::ULongLong &);
TAO_AnyTypeCode_Export CORBA::Boolean operator>>= (const CORBA::Any &, CORBA::Float &);
TAO_AnyTypeCode_Export CORBA::Boolean operator>>= (const CORBA::Any &, CORBA::Double &);
TAO_AnyTypeCode_Export CORBA::Boolean operator>>= (const CORBA::Any &, CORBA::LongDouble &);

// Unbounded strings: copying insertion; extraction leaves the string to the Any.
TAO_AnyTypeCode_Export void operator<<= (CORBA::Any &, const CORBA::Char *);
TAO_AnyTypeCode_Export void operator<<= (CORBA::Any &, const CORBA::WChar *);
TAO_AnyTypeCode_Export CORBA::Boolean operator>>= (const CORBA::Any &, const CORBA::Char *&);
TAO_AnyTypeCode_Export CORBA::Boolean operator>>= (const CORBA::Any &, const CORBA::WChar *&);

// An Any in an Any: copying and non-copying insertion; the Any keeps what it hands out.
TAO_AnyTypeCode_Export void operator<<= (CORBA::Any &, const CORBA::Any &);
TAO_AnyTypeCode_Export void operator<<= (CORBA::Any &, CORBA::Any *);
TAO_AnyTypeCode_Export CORBA::Boolean operator>>= (const CORBA::Any &, const CORBA::Any *&);

// Type codes: the copying form duplicates, the non-copying form adopts the reference.
TAO_AnyTypeCode_Export void operator<<= (CORBA::Any &, CORBA::TypeCode_ptr);
TAO_AnyTypeCode_Export void operator<<= (CORBA::Any &, CORBA::TypeCode_ptr *);
TAO_AnyTypeCode_Export CORBA::Boolean operator>>= (const CORBA::Any &, CORBA::TypeCode_ptr &);

// CORBA::Object references, with the type code CORBA::_tc_Object. A reference of a
// derived interface goes through its own operators (or to_object).
TAO_AnyTypeCode_Export void operator<<= (CORBA::Any &, const CORBA::Object_ptr);
TAO_AnyTypeCode_Export void operator<<= (CORBA::Any &, CORBA::Object_ptr *);
TAO_AnyTypeCode_Export CORBA::Boolean operator>>= (const CORBA::Any &, CORBA::Object_ptr &);

#endif /* TAO_ANYTYPECODE_ANY_H */
