// The shared part of every Any content: type code, reference count, defaults.
#include "tao/AnyTypeCode/Any_Impl.h"
#include "tao/CDR.h"
#include "tao/SystemException.h"

// Keeps the type code and the reference count of an Any's content and gives default answers for
// conversions and decoding. A new object starts with one reference, its creator's; the _remove_ref
// call that drops the last one runs free_value and then deletes the object. Marshaling writes the
// type code first and goes on to the value if that succeeded.
TAO::Any_Impl::Any_Impl (_tao_destructor destructor, CORBA::TypeCode_ptr tc, bool encoded)
  : value_destructor_ (destructor), type_ (CORBA::TypeCode::_duplicate (tc)), encoded_ (encoded),
    refcount_ (1)
{
}

TAO::Any_Impl::~Any_Impl ()
{
  CORBA::release (this->type_);
}

CORBA::Boolean
TAO::Any_Impl::marshal (TAO_OutputCDR &cdr)
{
  return this->marshal_type (cdr) && this->marshal_value (cdr);
}

CORBA::Boolean
TAO::Any_Impl::marshal_type (TAO_OutputCDR &cdr)
{
  return cdr << this->type_;
}

void
TAO::Any_Impl::free_value ()
{
  CORBA::release (this->type_);
  // The destructor releases type_ as well, so the null keeps this reference from being dropped
  // twice.
  this->type_ = nullptr;
}

CORBA::TypeCode_ptr
TAO::Any_Impl::type () const
{
  return CORBA::TypeCode::_duplicate (this->type_);
}

void
TAO::Any_Impl::type (CORBA::TypeCode_ptr tc)
{
  // Taken before the old reference is dropped, so setting the type code already held cannot
  // destroy it.
  CORBA::TypeCode_ptr copy = CORBA::TypeCode::_duplicate (tc);
  CORBA::release (this->type_);
  this->type_ = copy;
}

int
TAO::Any_Impl::_tao_byte_order () const
{
  return ACE_CDR_BYTE_ORDER;
}

void
TAO::Any_Impl::_add_ref ()
{
  this->refcount_.fetch_add (1, std::memory_order_relaxed);
}

void
TAO::Any_Impl::_remove_ref ()
{
  // fetch_sub returns the count before the decrement, so 1 means this was the last reference.
  if (this->refcount_.fetch_sub (1, std::memory_order_acq_rel) != 1)
    return;
  this->free_value ();
  delete this;
}

void
TAO::Any_Impl::_tao_decode (TAO_InputCDR &)
{
  throw CORBA::NO_IMPLEMENT ();
}

CORBA::Boolean
TAO::Any_Impl::to_object (CORBA::Object_ptr &) const
{
  return false;
}
CORBA::Boolean
TAO::Any_Impl::to_value (CORBA::ValueBase *&) const
{
  return false;
}
CORBA::Boolean
TAO::Any_Impl::to_abstract_base (CORBA::AbstractBase_ptr &) const
{
  return false;
}
