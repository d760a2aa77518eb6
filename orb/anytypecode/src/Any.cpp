// CORBA::Any itself: holding, sharing and replacing content, its type code, its CDR.
#include "tao/AnyTypeCode/Any.h"
#include "tao/AnyTypeCode/Unknown_IDL_Type.h"
#include "tao/CDR.h"
#include "tao/SystemException.h"

#include <cerrno>
#include <new>

CORBA::Any::Any () : impl_ (nullptr) {}

CORBA::Any::Any (const Any &rhs) : impl_ (rhs.impl_)
{
  if (this->impl_ != nullptr)
    this->impl_->_add_ref ();
}

CORBA::Any::~Any ()
{
  if (this->impl_ != nullptr)
    this->impl_->_remove_ref ();
}

CORBA::Any &
CORBA::Any::operator= (const Any &rhs)
{
  // The new reference is taken before replace() drops the old one, so assigning an Any to itself
  // cannot destroy a content it alone holds.
  if (rhs.impl_ != nullptr)
    rhs.impl_->_add_ref ();
  this->replace (rhs.impl_);
  return *this;
}

void
CORBA::Any::_tao_any_destructor (void *p)
{
  delete static_cast<Any *> (p);
}

// Takes over the caller's reference to impl and adds none; a caller whose own holder keeps impl
// must add one first, as operator= does.
void
CORBA::Any::replace (TAO::Any_Impl *impl)
{
  TAO::Any_Impl *old = this->impl_;
  this->impl_ = impl;
  if (old != nullptr)
    old->_remove_ref ();
}

CORBA::TypeCode_ptr
CORBA::Any::type () const
{
  return TypeCode::_duplicate (this->_tao_get_typecode ());
}

void
CORBA::Any::type (TypeCode_ptr tc)
{
  if (!this->_tao_get_typecode ()->equivalent (tc))
    throw CORBA::BAD_TYPECODE ();
  this->_tao_set_typecode (tc);
}

CORBA::TypeCode_ptr
CORBA::Any::_tao_get_typecode () const
{
  if (this->impl_ == nullptr || this->impl_->_tao_get_typecode () == nullptr)
    return CORBA::_tc_null;
  return this->impl_->_tao_get_typecode ();
}

void
CORBA::Any::_tao_set_typecode (const TypeCode_ptr tc)
{
  if (this->impl_ != nullptr)
    {
      this->impl_->type (tc);
      return;
    }
  TAO::Any_Impl *content = new (std::nothrow) TAO::Unknown_IDL_Type (tc);
  if (content == nullptr)
    errno = ENOMEM;
  else
    this->impl_ = content;
}

int
CORBA::Any::_tao_byte_order () const
{
  return this->impl_ == nullptr ? ACE_CDR_BYTE_ORDER : this->impl_->_tao_byte_order ();
}

CORBA::Boolean
operator<< (TAO_OutputCDR &cdr, const CORBA::Any &any)
{
  TAO::Any_Impl *impl = any.impl ();
  if (impl == nullptr)
    return cdr << CORBA::_tc_null;
  return impl->marshal (cdr);
}

CORBA::Boolean
operator>> (TAO_InputCDR &cdr, CORBA::Any &any)
{
  CORBA::TypeCode_ptr tc = nullptr;
  if (!(cdr >> tc))
    return false;
  TAO::Unknown_IDL_Type *content = nullptr;
  try
    {
      content = new TAO::Unknown_IDL_Type (tc, cdr);
    }
  catch (const CORBA::Exception &)
    {
    }
  catch (const std::bad_alloc &)
    {
      errno = ENOMEM;
    }
  // The content holds its own duplicate, so this reference goes on success and failure alike. When
  // the constructor threw, content is still null and any keeps its former value.
  CORBA::release (tc);
  if (content == nullptr)
    return false;
  any.replace (content);
  return true;
}
