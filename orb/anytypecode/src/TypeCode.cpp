// The public operations of CORBA::TypeCode: kind and index checks, then the hooks.
#include "tao/AnyTypeCode/TypeCode.h"
#include "tao/AnyTypeCode/Any.h"
#include "tao/CDR.h"
#include "tao/SystemException.h"

#include "TypeCode_Kinds.h"
#include "TypeCode_Algorithms.h"

using TAO::TypeCode::Access;

namespace
{
  // Turns a failed kind test into BadKind; the public operations call it before they touch a hook.
  void require (bool applies)
  {
    if (!applies)
      throw CORBA::TypeCode::BadKind ();
  }

  // Must follow the kind check, because asking for the member count of a kind without members
  // throws BadKind itself. With 3 members, indexes 0 to 2 pass and 3 throws Bounds.
  void require_index (const CORBA::TypeCode *tc, CORBA::ULong index)
  {
    if (index >= Access::member_count (tc))
      throw CORBA::TypeCode::Bounds ();
  }
}

// ---- the user exceptions of TypeCode ------------------------------------------------------

#define TAO_TYPECODE_USER_EXCEPTION(NAME) \
  CORBA::TypeCode::NAME::NAME () \
    : Exception ("IDL:omg.org/CORBA/TypeCode/" #NAME ":1.0", #NAME) {} \
  void CORBA::TypeCode::NAME::_raise () const \
  { \
    throw *this; \
  } \
  CORBA::Exception *CORBA::TypeCode::NAME::_tao_duplicate () const \
  { \
    return new NAME (*this); \
  } \
  void CORBA::TypeCode::NAME::_tao_encode (TAO_OutputCDR &cdr) const \
  { \
    if (!(cdr << this->_rep_id ())) \
      throw CORBA::MARSHAL (); \
  } \
  void CORBA::TypeCode::NAME::_tao_decode (TAO_InputCDR &) {} \
  CORBA::TypeCode::NAME *CORBA::TypeCode::NAME::_downcast (Exception *e) \
  { \
    return dynamic_cast<NAME *> (e); \
  } \
  const CORBA::TypeCode::NAME *CORBA::TypeCode::NAME::_downcast (const Exception *e) \
  { \
    return dynamic_cast<const NAME *> (e); \
  }

// Each use expands to the constructor, raise, copy, encode, decode and downcast functions of one
// exception. Encoding writes just the repository id, such as
// "IDL:omg.org/CORBA/TypeCode/BadKind:1.0", since there are no members to follow it.
TAO_TYPECODE_USER_EXCEPTION (BadKind)
TAO_TYPECODE_USER_EXCEPTION (Bounds)
#undef TAO_TYPECODE_USER_EXCEPTION

// ---- reference counting ---------------------------------------------------------------------

CORBA::TypeCode::~TypeCode () = default;

// Null passes through unchanged, so the accessors below can hand on a hook's null answer without a
// test of their own.
CORBA::TypeCode_ptr
CORBA::TypeCode::_duplicate (TypeCode_ptr tc)
{
  if (tc != nullptr)
    tc->tao_duplicate ();
  return tc;
}

void
CORBA::release (TypeCode_ptr tc)
{
  if (tc != nullptr)
    tc->tao_release ();
}

// Takes a void pointer so that it fits a generic destructor slot. The pointer must have been made
// from a TypeCode_ptr, because the cast back adjusts nothing.
void
CORBA::TypeCode::_tao_any_destructor (void *p)
{
  CORBA::release (static_cast<TypeCode_ptr> (p));
}

// ---- comparison -----------------------------------------------------------------------------

CORBA::Boolean
CORBA::TypeCode::equal (TypeCode_ptr tc) const
{
  // Refused here because the comparison algorithm is given both type codes to examine.
  if (tc == nullptr)
    throw CORBA::BAD_PARAM ();
  return TAO::TypeCode::equal (this, tc);
}

CORBA::Boolean
CORBA::TypeCode::equivalent (TypeCode_ptr tc) const
{
  if (tc == nullptr)
    throw CORBA::BAD_PARAM ();
  return TAO::TypeCode::equivalent (this, tc);
}

CORBA::TypeCode_ptr
CORBA::TypeCode::get_compact_typecode () const
{
  return TAO::TypeCode::compact_copy (this);
}

// ---- parameters -------------------------------------------------------------------------------

const char *
CORBA::TypeCode::id () const
{
  require (TAO::TypeCode::has_id (this->kind_));
  return this->id_i ();
}

const char *
CORBA::TypeCode::name () const
{
  // Uses the same test as id (): a kind that has a repository id has a name too.
  require (TAO::TypeCode::has_id (this->kind_));
  return this->name_i ();
}

CORBA::ULong
CORBA::TypeCode::member_count () const
{
  require (TAO::TypeCode::has_members (this->kind_));
  return this->member_count_i ();
}

const char *
CORBA::TypeCode::member_name (ULong index) const
{
  require (TAO::TypeCode::has_members (this->kind_));
  require_index (this, index);
  return this->member_name_i (index);
}

CORBA::TypeCode_ptr
CORBA::TypeCode::member_type (ULong index) const
{
  require (TAO::TypeCode::has_member_types (this->kind_));
  require_index (this, index);
  // The hook lends its pointer; _duplicate adds the reference that the caller must release. The
  // other operations that return a type code parameter do the same.
  return _duplicate (this->member_type_i (index));
}

CORBA::Any *
CORBA::TypeCode::member_label (ULong index) const
{
  require (this->kind_ == tk_union);
  require_index (this, index);
  // The Any is newly made for each call and belongs to the caller.
  return TAO::TypeCode::make_label_any (this, index);
}

CORBA::TypeCode_ptr
CORBA::TypeCode::discriminator_type () const
{
  require (this->kind_ == tk_union);
  return _duplicate (this->discriminator_type_i ());
}

CORBA::Long
CORBA::TypeCode::default_index () const
{
  require (this->kind_ == tk_union);
  // An index from 0 up names the default member; -1 says that the union has none.
  return this->default_index_i ();
}

CORBA::ULong
CORBA::TypeCode::length () const
{
  require (TAO::TypeCode::has_length (this->kind_));
  return this->length_i ();
}

CORBA::TypeCode_ptr
CORBA::TypeCode::content_type () const
{
  require (TAO::TypeCode::has_content (this->kind_));
  return _duplicate (this->content_type_i ());
}

CORBA::UShort
CORBA::TypeCode::fixed_digits () const
{
  require (this->kind_ == tk_fixed);
  return this->fixed_digits_i ();
}

CORBA::Short
CORBA::TypeCode::fixed_scale () const
{
  require (this->kind_ == tk_fixed);
  return this->fixed_scale_i ();
}

CORBA::Visibility
CORBA::TypeCode::member_visibility (ULong index) const
{
  // Visibility exists for the members of value-like kinds alone, so a struct is refused although
  // it has members.
  require (TAO::TypeCode::is_value_like (this->kind_));
  require_index (this, index);
  return this->member_visibility_i (index);
}

CORBA::ValueModifier
CORBA::TypeCode::type_modifier () const
{
  require (TAO::TypeCode::is_value_like (this->kind_));
  return this->type_modifier_i ();
}

CORBA::TypeCode_ptr
CORBA::TypeCode::concrete_base_type () const
{
  require (TAO::TypeCode::is_value_like (this->kind_));
  // A null from the hook, for a value type without a concrete base, reaches the caller as null.
  return _duplicate (this->concrete_base_type_i ());
}

// ---- default hooks: the parameter does not exist for this implementation ---------------

const char *
CORBA::TypeCode::id_i () const
{
  // An implementation overrides the hooks that its kind needs. If a kind passes the check in the
  // public operation but the hook was not overridden, the caller still gets BadKind; the encoder
  // in TypeCode_CDR.cpp catches that and reports failure.
  throw BadKind ();
}
const char *
CORBA::TypeCode::name_i () const
{
  throw BadKind ();
}
CORBA::ULong
CORBA::TypeCode::member_count_i () const
{
  throw BadKind ();
}
const char *
CORBA::TypeCode::member_name_i (ULong) const
{
  throw BadKind ();
}
CORBA::TypeCode_ptr
CORBA::TypeCode::member_type_i (ULong) const
{
  throw BadKind ();
}
CORBA::ULongLong
CORBA::TypeCode::member_label_value_i (ULong) const
{
  throw BadKind ();
}
CORBA::TypeCode_ptr
CORBA::TypeCode::discriminator_type_i () const
{
  throw BadKind ();
}
CORBA::Long
CORBA::TypeCode::default_index_i () const
{
  throw BadKind ();
}
CORBA::ULong
CORBA::TypeCode::length_i () const
{
  throw BadKind ();
}
CORBA::TypeCode_ptr
CORBA::TypeCode::content_type_i () const
{
  throw BadKind ();
}
CORBA::UShort
CORBA::TypeCode::fixed_digits_i () const
{
  throw BadKind ();
}
CORBA::Short
CORBA::TypeCode::fixed_scale_i () const
{
  throw BadKind ();
}
CORBA::Visibility
CORBA::TypeCode::member_visibility_i (ULong) const
{
  throw BadKind ();
}
CORBA::ValueModifier
CORBA::TypeCode::type_modifier_i () const
{
  throw BadKind ();
}
CORBA::TypeCode_ptr
CORBA::TypeCode::concrete_base_type_i () const
{
  throw BadKind ();
}
