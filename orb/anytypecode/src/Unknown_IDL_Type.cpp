// Content that keeps a value's CDR octets.
#include "tao/AnyTypeCode/Unknown_IDL_Type.h"
#include "tao/AnyTypeCode/Marshal.h"
#include "tao/CDR.h"
#include "tao/SystemException.h"

#include "ace/Message_Block.h"

#include <cstdint>

TAO::Unknown_IDL_Type::Unknown_IDL_Type (CORBA::TypeCode_ptr tc)
  : Any_Impl (nullptr, tc, true),
    cdr_ (new TAO_InputCDR (static_cast<size_t> (0)))
{
}

TAO::Unknown_IDL_Type::Unknown_IDL_Type (CORBA::TypeCode_ptr tc, TAO_InputCDR &cdr)
  : Unknown_IDL_Type (tc)
{
  // Once the delegated constructor has run, a throw here runs the destructor.
  this->_tao_decode (cdr);
}

TAO::Unknown_IDL_Type::~Unknown_IDL_Type () = default;

void
TAO::Unknown_IDL_Type::_tao_decode (TAO_InputCDR &cdr)
{
  const char *const begin = cdr.rd_ptr ();
  if (!TAO::skip_value (this->type_, cdr))
    throw CORBA::MARSHAL ();
  std::size_t const length = static_cast<std::size_t> (cdr.rd_ptr () - begin);

  // The copy starts at the same offset from an 8-aligned address as the original, so the
  // value's items keep their alignment.
  std::size_t const phase =
    static_cast<std::size_t> (reinterpret_cast<std::uintptr_t> (begin) % ACE_CDR::MAX_ALIGNMENT);
  ACE_Message_Block block (length + 2 * ACE_CDR::MAX_ALIGNMENT);
  ACE_CDR::mb_align (&block);
  block.rd_ptr (phase);
  block.wr_ptr (block.rd_ptr ());
  if (length != 0)
    block.copy (begin, length);

  CORBA::Octet major = 1, minor = 2;
  cdr.get_version (major, minor);
  std::unique_ptr<TAO_InputCDR> copy (new TAO_InputCDR (&block, cdr.byte_order (), major, minor,
                                                        cdr.orb_core ()));
  this->cdr_.swap (copy);
}

CORBA::Boolean
TAO::Unknown_IDL_Type::marshal_value (TAO_OutputCDR &cdr)
{
  TAO_InputCDR for_reading (*this->cdr_);
  return TAO::append_value (this->type_, for_reading, cdr);
}

void
TAO::Unknown_IDL_Type::free_value ()
{
  this->Any_Impl::free_value ();
}

int
TAO::Unknown_IDL_Type::_tao_byte_order () const
{
  return this->cdr_->byte_order ();
}
