// The Any operators of the basic types, strings, Any, TypeCode and CORBA::Object.
#include "tao/AnyTypeCode/Any.h"
#include "tao/AnyTypeCode/Any_Dual_Impl_T.h"
#include "tao/AnyTypeCode/Any_Impl_T.h"
#include "tao/AnyTypeCode/TypeCode_Constants.h"
#include "tao/Object.h"

#include "Any_Basic_Impl_T.h"
#include "TypeCode_Algorithms.h"

using TAO::Any_Basic_Impl_T;
using TAO::Any_String_Impl_T;

#define TAO_BASIC_ANY_OPERATORS(TYPE, PARAM, TC) \
  void operator<<= (CORBA::Any &any, PARAM x) \
  { \
    Any_Basic_Impl_T<TYPE>::insert (any, TC, x); \
  } \
  CORBA::Boolean operator>>= (const CORBA::Any &any, TYPE &x) \
  { \
    return Any_Basic_Impl_T<TYPE>::extract (any, TC, x); \
  }

TAO_BASIC_ANY_OPERATORS (CORBA::Short, CORBA::Short, CORBA::_tc_short)
TAO_BASIC_ANY_OPERATORS (CORBA::UShort, CORBA::UShort, CORBA::_tc_ushort)
TAO_BASIC_ANY_OPERATORS (CORBA::Long, CORBA::Long, CORBA::_tc_long)
TAO_BASIC_ANY_OPERATORS (CORBA::ULong, CORBA::ULong, CORBA::_tc_ulong)
TAO_BASIC_ANY_OPERATORS (CORBA::LongLong, CORBA::LongLong, CORBA::_tc_longlong)
TAO_BASIC_ANY_OPERATORS (CORBA::ULongLong, CORBA::ULongLong, CORBA::_tc_ulonglong)
TAO_BASIC_ANY_OPERATORS (CORBA::Float, CORBA::Float, CORBA::_tc_float)
TAO_BASIC_ANY_OPERATORS (CORBA::Double, CORBA::Double, CORBA::_tc_double)
TAO_BASIC_ANY_OPERATORS (CORBA::LongDouble, const CORBA::LongDouble &, CORBA::_tc_longdouble)
#undef TAO_BASIC_ANY_OPERATORS

// ---- the wrapped one-octet kinds and wchar --------------------------------------------------

void
CORBA::Any::operator<<= (from_boolean b)
{
  Any_Basic_Impl_T<CORBA::Boolean>::insert (*this, CORBA::_tc_boolean, b.val_);
}
void
CORBA::Any::operator<<= (from_char c)
{
  Any_Basic_Impl_T<CORBA::Char>::insert (*this, CORBA::_tc_char, c.val_);
}
void
CORBA::Any::operator<<= (from_wchar wc)
{
  Any_Basic_Impl_T<CORBA::WChar>::insert (*this, CORBA::_tc_wchar, wc.val_);
}
void
CORBA::Any::operator<<= (from_octet o)
{
  Any_Basic_Impl_T<CORBA::Octet>::insert (*this, CORBA::_tc_octet, o.val_);
}

CORBA::Boolean
CORBA::Any::operator>>= (to_boolean b) const
{
  return Any_Basic_Impl_T<CORBA::Boolean>::extract (*this, CORBA::_tc_boolean, b.ref_);
}
CORBA::Boolean
CORBA::Any::operator>>= (to_char c) const
{
  return Any_Basic_Impl_T<CORBA::Char>::extract (*this, CORBA::_tc_char, c.ref_);
}
CORBA::Boolean
CORBA::Any::operator>>= (to_wchar wc) const
{
  return Any_Basic_Impl_T<CORBA::WChar>::extract (*this, CORBA::_tc_wchar, wc.ref_);
}
CORBA::Boolean
CORBA::Any::operator>>= (to_octet o) const
{
  return Any_Basic_Impl_T<CORBA::Octet>::extract (*this, CORBA::_tc_octet, o.ref_);
}

// ---- strings --------------------------------------------------------------------------------

namespace
{
  /// The type code of a string of @a bound, released when done.
  class String_TypeCode
  {
  public:
    String_TypeCode (CORBA::TCKind kind, CORBA::ULong bound)
      : tc_ (TAO::TypeCode::make_string (kind, bound))
    {
    }
    ~String_TypeCode () { CORBA::release (this->tc_); }
    String_TypeCode (const String_TypeCode &) = delete;
    String_TypeCode &operator= (const String_TypeCode &) = delete;
    CORBA::TypeCode_ptr get () const { return this->tc_; }

  private:
    CORBA::TypeCode_ptr tc_;
  };

  template <typename charT>
  void
  insert_string (CORBA::Any &any, CORBA::TCKind kind, charT *s, CORBA::ULong bound, bool nocopy)
  {
    try
      {
        String_TypeCode tc (kind, bound);
        if (nocopy)
          Any_String_Impl_T<charT>::insert (any, tc.get (), s);
        else
          Any_String_Impl_T<charT>::insert_copy (any, tc.get (), s);
      }
    catch (const std::bad_alloc &)
      {
        if (nocopy)
          TAO::String_Traits<charT>::free (s);
        errno = ENOMEM;
      }
  }

  template <typename charT>
  CORBA::Boolean
  extract_string (const CORBA::Any &any, CORBA::TCKind kind, CORBA::ULong bound, const charT *&s)
  {
    s = nullptr;
    try
      {
        String_TypeCode tc (kind, bound);
        return Any_String_Impl_T<charT>::extract (any, tc.get (), s);
      }
    catch (const std::bad_alloc &)
      {
        errno = ENOMEM;
        return false;
      }
  }
}

void
operator<<= (CORBA::Any &any, const CORBA::Char *s)
{
  Any_String_Impl_T<CORBA::Char>::insert_copy (any, CORBA::_tc_string, s);
}
void
operator<<= (CORBA::Any &any, const CORBA::WChar *s)
{
  Any_String_Impl_T<CORBA::WChar>::insert_copy (any, CORBA::_tc_wstring, s);
}
CORBA::Boolean
operator>>= (const CORBA::Any &any, const CORBA::Char *&s)
{
  return Any_String_Impl_T<CORBA::Char>::extract (any, CORBA::_tc_string, s);
}
CORBA::Boolean
operator>>= (const CORBA::Any &any, const CORBA::WChar *&s)
{
  return Any_String_Impl_T<CORBA::WChar>::extract (any, CORBA::_tc_wstring, s);
}

void
CORBA::Any::operator<<= (from_string s)
{
  insert_string (*this, CORBA::tk_string, s.val_, s.bound_, s.nocopy_);
}
void
CORBA::Any::operator<<= (from_wstring s)
{
  insert_string (*this, CORBA::tk_wstring, s.val_, s.bound_, s.nocopy_);
}
CORBA::Boolean
CORBA::Any::operator>>= (to_string s) const
{
  return extract_string (*this, CORBA::tk_string, s.bound_, s.val_);
}
CORBA::Boolean
CORBA::Any::operator>>= (to_wstring s) const
{
  return extract_string (*this, CORBA::tk_wstring, s.bound_, s.val_);
}

// ---- Any in Any --------------------------------------------------------------------------------

void
operator<<= (CORBA::Any &any, const CORBA::Any &value)
{
  TAO::Any_Dual_Impl_T<CORBA::Any>::insert_copy (any, CORBA::Any::_tao_any_destructor,
                                                 CORBA::_tc_any, value);
}

void
operator<<= (CORBA::Any &any, CORBA::Any *value)
{
  TAO::Any_Dual_Impl_T<CORBA::Any>::insert (any, CORBA::Any::_tao_any_destructor, CORBA::_tc_any,
                                            value);
}

CORBA::Boolean
operator>>= (const CORBA::Any &any, const CORBA::Any *&value)
{
  return TAO::Any_Dual_Impl_T<CORBA::Any>::extract (any, CORBA::Any::_tao_any_destructor,
                                                    CORBA::_tc_any, value);
}

// ---- TypeCode --------------------------------------------------------------------------------

void
operator<<= (CORBA::Any &any, CORBA::TypeCode_ptr tc)
{
  CORBA::TypeCode_ptr dup = CORBA::TypeCode::_duplicate (tc);
  any <<= &dup;
}

void
operator<<= (CORBA::Any &any, CORBA::TypeCode_ptr *tc)
{
  TAO::Any_Impl_T<CORBA::TypeCode>::insert (any, CORBA::TypeCode::_tao_any_destructor,
                                            CORBA::_tc_TypeCode, *tc);
}

CORBA::Boolean
operator>>= (const CORBA::Any &any, CORBA::TypeCode_ptr &tc)
{
  return TAO::Any_Impl_T<CORBA::TypeCode>::extract (any, CORBA::TypeCode::_tao_any_destructor,
                                                    CORBA::_tc_TypeCode, tc);
}

// ---- CORBA::Object ----------------------------------------------------------------------------

template <>
CORBA::Boolean
TAO::Any_Impl_T<CORBA::Object>::to_object (CORBA::Object_ptr &obj) const
{
  // Returns a new reference that the caller must release, unlike the typed extraction of an object
  // below. This specialization has to stay above the operators that use Any_Impl_T<CORBA::Object>,
  // since a member may not be specialized after its implicit instantiation.
  obj = CORBA::Object::_duplicate (this->value_);
  return true;
}

void
operator<<= (CORBA::Any &any, const CORBA::Object_ptr obj)
{
  CORBA::Object_ptr dup = CORBA::Object::_duplicate (obj);
  any <<= &dup;
}

void
operator<<= (CORBA::Any &any, CORBA::Object_ptr *obj)
{
  TAO::Any_Impl_T<CORBA::Object>::insert (any, CORBA::Object::_tao_any_destructor,
                                          CORBA::_tc_Object, *obj);
}

CORBA::Boolean
operator>>= (const CORBA::Any &any, CORBA::Object_ptr &obj)
{
  return TAO::Any_Impl_T<CORBA::Object>::extract (any, CORBA::Object::_tao_any_destructor,
                                                  CORBA::_tc_Object, obj);
}

CORBA::Boolean
CORBA::Any::operator>>= (to_object obj) const
{
  // Cleared first so that the early returns below leave the caller with a nil reference instead of
  // an old one.
  obj.ref_ = nullptr;
  // Aliases are stripped before the kind is tested, so a typedef of an interface is accepted like
  // the interface itself. An empty Any reports _tc_null, so impl_ is tested separately before it
  // is used.
  const CORBA::TypeCode *plain = TAO::TypeCode::Access::unalias (this->_tao_get_typecode ());
  if (plain == nullptr || this->impl_ == nullptr)
    return false;
  CORBA::TCKind const kind = plain->kind ();
  if (kind != CORBA::tk_objref && kind != CORBA::tk_component && kind != CORBA::tk_home)
    return false;
  // Decoding a reference from stored octets can raise a CORBA exception; to the caller of an
  // extraction operator that is simply a failed extraction.
  try
    {
      return this->impl_->to_object (obj.ref_);
    }
  catch (const CORBA::Exception &)
    {
      return false;
    }
}

CORBA::Boolean
TAO::Unknown_IDL_Type::to_object (CORBA::Object_ptr &obj) const
{
  const CORBA::TypeCode *plain = TAO::TypeCode::Access::unalias (this->type_);
  if (plain == nullptr || plain->kind () != CORBA::tk_objref)
    return false;
  // Reading moves a stream's position, so a copy is read and the stored stream can be decoded or
  // marshalled again. The const_cast is needed only because _tao_get_cdr() is not const.
  TAO_InputCDR for_reading (const_cast<Unknown_IDL_Type *> (this)->_tao_get_cdr ());
  CORBA::Object_ptr decoded = nullptr;
  if (!(for_reading >> decoded))
    return false;
  // obj is assigned only after a successful read, so a failure leaves it as the caller set it. The
  // decoded reference now belongs to the caller.
  obj = decoded;
  return true;
}
