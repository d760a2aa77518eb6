// Content that keeps a value's CDR octets.
#include "tao/AnyTypeCode/Unknown_IDL_Type.h"
#include "tao/AnyTypeCode/Marshal.h"
#include "tao/CDR.h"
#include "tao/SystemException.h"

#include "ace/Basic_Types.h"
#include "ace/Malloc_Base.h"
#include "ace/Message_Block.h"

#include <cstdint>
#include <cstring>
#include <new>

TAO::Unknown_IDL_Type::Unknown_IDL_Type (CORBA::TypeCode_ptr tc) : Any_Impl (nullptr, tc, true) {}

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
  // value's items keep their alignment. The block is made here, and checked, because ACE's
  // copying constructors do not survive exhausted memory.
  std::size_t const phase =
    static_cast<std::size_t> (reinterpret_cast<std::uintptr_t> (begin) % ACE_CDR::MAX_ALIGNMENT);
  std::size_t const size = phase + length + ACE_CDR::MAX_ALIGNMENT;
  ACE_Allocator *const allocator = ACE_Allocator::instance ();
  ACE_Data_Block *data = nullptr;
  ACE_NEW_MALLOC_NORETURN (
    data, static_cast<ACE_Data_Block *> (allocator->malloc (sizeof (ACE_Data_Block))),
    ACE_Data_Block (size, ACE_Message_Block::MB_DATA, nullptr, allocator, nullptr, 0, allocator));
  if (data == nullptr)
    throw std::bad_alloc ();
  if (data->base () == nullptr || data->size () < size)
    {
      data->release ();
      throw std::bad_alloc ();
    }
  char *const aligned = ACE_ptr_align_binary (data->base (), ACE_CDR::MAX_ALIGNMENT);
  std::size_t const offset = static_cast<std::size_t> (aligned - data->base ()) + phase;
  if (length != 0)
    std::memcpy (data->base () + offset, begin, length);

  CORBA::Octet major = 1, minor = 2;
  cdr.get_version (major, minor);
  std::unique_ptr<TAO_InputCDR> copy;
  try
    {
      copy.reset (new TAO_InputCDR (data, 0, offset, offset + length, cdr.byte_order (), major,
                                    minor, cdr.orb_core ()));
    }
  catch (...)
    {
      data->release ();
      throw;
    }
  this->cdr_.swap (copy);
}

TAO_InputCDR &
TAO::Unknown_IDL_Type::_tao_get_cdr ()
{
  if (!this->cdr_)
    this->cdr_.reset (new TAO_InputCDR (static_cast<size_t> (0)));
  return *this->cdr_;
}

CORBA::Boolean
TAO::Unknown_IDL_Type::marshal_value (TAO_OutputCDR &cdr)
{
  TAO_InputCDR for_reading (this->_tao_get_cdr ());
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
  return this->cdr_ ? this->cdr_->byte_order () : ACE_CDR_BYTE_ORDER;
}
