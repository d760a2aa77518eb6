#include "tao/CDR.h"
#include "tao/CORBA_String.h"
#include "tao/CDR_Wide_Chars.h"

#include "ace/Malloc_Allocator.h"

#include <cstring>
#include <cwchar>

namespace
{
  class Zeroing_Allocator : public ACE_New_Allocator
  {
  public:
    void *malloc (size_t nbytes) override
    {
      return this->ACE_New_Allocator::calloc (nbytes, '\0');
    }
  };

  ACE_Allocator *own_or_zeroed (ACE_Allocator *given)
  {
    return given != nullptr ? given : TAO::zeroed_buffer_allocator ();
  }
}

ACE_Allocator *
TAO::zeroed_buffer_allocator ()
{
  // Never destroyed: streams of static objects may free their buffers late.
  static Zeroing_Allocator *const allocator = new Zeroing_Allocator;
  return allocator;
}

TAO_GIOP_Fragmentation_Strategy::~TAO_GIOP_Fragmentation_Strategy () = default;

TAO_OutputCDR::TAO_OutputCDR (size_t size, int byte_order,
                              ACE_Allocator *buffer_allocator,
                              ACE_Allocator *data_block_allocator,
                              ACE_Allocator *message_block_allocator,
                              size_t memcpy_tradeoff,
                              ACE_CDR::Octet major_version, ACE_CDR::Octet minor_version)
  : ACE_OutputCDR (size, byte_order, own_or_zeroed (buffer_allocator), data_block_allocator,
                   message_block_allocator, memcpy_tradeoff, major_version, minor_version)
{
}

TAO_OutputCDR::TAO_OutputCDR (char *data, size_t size, int byte_order,
                              ACE_Allocator *buffer_allocator,
                              ACE_Allocator *data_block_allocator,
                              ACE_Allocator *message_block_allocator,
                              size_t memcpy_tradeoff,
                              ACE_CDR::Octet major_version, ACE_CDR::Octet minor_version)
  : ACE_OutputCDR (data, size, byte_order, own_or_zeroed (buffer_allocator), data_block_allocator,
                   message_block_allocator, memcpy_tradeoff, major_version, minor_version)
{
}

TAO_OutputCDR::TAO_OutputCDR (ACE_Message_Block *data, int byte_order,
                              size_t memcpy_tradeoff,
                              ACE_CDR::Octet major_version, ACE_CDR::Octet minor_version)
  : ACE_OutputCDR (data, byte_order, memcpy_tradeoff, major_version, minor_version)
{
}

TAO_InputCDR::TAO_InputCDR (const char *buf, size_t bufsiz, int byte_order,
                            ACE_CDR::Octet major_version, ACE_CDR::Octet minor_version,
                            TAO_ORB_Core *orb_core)
  : ACE_InputCDR (buf, bufsiz, byte_order, major_version, minor_version),
    orb_core_ (orb_core)
{
}

TAO_InputCDR::TAO_InputCDR (size_t bufsiz, int byte_order,
                            ACE_CDR::Octet major_version, ACE_CDR::Octet minor_version,
                            TAO_ORB_Core *orb_core)
  : ACE_InputCDR (bufsiz, byte_order, major_version, minor_version),
    orb_core_ (orb_core)
{
}

TAO_InputCDR::TAO_InputCDR (const ACE_Message_Block *data, int byte_order,
                            ACE_CDR::Octet major_version, ACE_CDR::Octet minor_version,
                            TAO_ORB_Core *orb_core)
  : ACE_InputCDR (data, byte_order, major_version, minor_version),
    orb_core_ (orb_core)
{
}

TAO_InputCDR::TAO_InputCDR (ACE_Data_Block *data, ACE_Message_Block::Message_Flags flag,
                            size_t read_pointer_position, size_t write_pointer_position,
                            int byte_order,
                            ACE_CDR::Octet major_version, ACE_CDR::Octet minor_version,
                            TAO_ORB_Core *orb_core)
  : ACE_InputCDR (data, flag, read_pointer_position, write_pointer_position, byte_order,
                  major_version, minor_version),
    orb_core_ (orb_core)
{
}

TAO_InputCDR::TAO_InputCDR (const TAO_InputCDR &rhs)
  : ACE_InputCDR (rhs), orb_core_ (rhs.orb_core_)
{
}

TAO_InputCDR::TAO_InputCDR (const TAO_InputCDR &rhs, size_t size)
  : ACE_InputCDR (rhs, size), orb_core_ (rhs.orb_core_)
{
}

TAO_InputCDR::TAO_InputCDR (const TAO_InputCDR &rhs, size_t size, ACE_CDR::Long offset)
  : ACE_InputCDR (rhs, size, offset), orb_core_ (rhs.orb_core_)
{
}

TAO_InputCDR::TAO_InputCDR (const TAO_OutputCDR &rhs)
  : ACE_InputCDR (rhs), orb_core_ (nullptr)
{
}

#define TAO_FRAGMENTING_INSERTION(TYPE, ALIGN, SIZE, WRITE) \
  CORBA::Boolean operator<< (TAO_OutputCDR &os, TYPE x) \
  { \
    return os.fragment_stream (ALIGN, SIZE) == 0 && os.WRITE (x); \
  }

TAO_FRAGMENTING_INSERTION (CORBA::Short, ACE_CDR::SHORT_ALIGN, ACE_CDR::SHORT_SIZE, write_short)
TAO_FRAGMENTING_INSERTION (CORBA::UShort, ACE_CDR::SHORT_ALIGN, ACE_CDR::SHORT_SIZE, write_ushort)
TAO_FRAGMENTING_INSERTION (CORBA::Long, ACE_CDR::LONG_ALIGN, ACE_CDR::LONG_SIZE, write_long)
TAO_FRAGMENTING_INSERTION (CORBA::ULong, ACE_CDR::LONG_ALIGN, ACE_CDR::LONG_SIZE, write_ulong)
TAO_FRAGMENTING_INSERTION (CORBA::LongLong, ACE_CDR::LONGLONG_ALIGN, ACE_CDR::LONGLONG_SIZE, write_longlong)
TAO_FRAGMENTING_INSERTION (CORBA::ULongLong, ACE_CDR::LONGLONG_ALIGN, ACE_CDR::LONGLONG_SIZE, write_ulonglong)
TAO_FRAGMENTING_INSERTION (CORBA::Float, ACE_CDR::LONG_ALIGN, ACE_CDR::LONG_SIZE, write_float)
TAO_FRAGMENTING_INSERTION (CORBA::Double, ACE_CDR::LONGLONG_ALIGN, ACE_CDR::LONGLONG_SIZE, write_double)
TAO_FRAGMENTING_INSERTION (const CORBA::LongDouble &, ACE_CDR::LONGDOUBLE_ALIGN, ACE_CDR::LONGDOUBLE_SIZE, write_longdouble)
#undef TAO_FRAGMENTING_INSERTION

CORBA::Boolean
operator<< (TAO_OutputCDR &os, const CORBA::Char *x)
{
  return os.fragment_stream (ACE_CDR::OCTET_ALIGN, ACE_CDR::OCTET_SIZE) == 0
         && os.write_string (x == nullptr ? "" : x);
}

CORBA::Boolean
operator<< (TAO_OutputCDR &os, const CORBA::WChar *x)
{
  return os.fragment_stream (ACE_CDR::OCTET_ALIGN, ACE_CDR::OCTET_SIZE) == 0
         && TAO::Wide_Chars::write_string (os, x);
}

CORBA::Boolean
operator<< (TAO_OutputCDR &os, ACE_OutputCDR::from_wchar x)
{
  return TAO::Wide_Chars::write_char (os, x.val_);
}

CORBA::Boolean
operator<< (TAO_OutputCDR &os, ACE_OutputCDR::from_wstring x)
{
  return (x.bound_ == 0 || x.val_ == nullptr || std::wcslen (x.val_) <= x.bound_)
         && os << static_cast<const CORBA::WChar *> (x.val_);
}

CORBA::Boolean
operator>> (TAO_InputCDR &is, CORBA::WChar *&x)
{
  return TAO::Wide_Chars::read_string (is, x);
}

CORBA::Boolean
operator>> (TAO_InputCDR &is, ACE_InputCDR::to_wchar x)
{
  return TAO::Wide_Chars::read_char (is, x.ref_);
}

CORBA::Boolean
operator>> (TAO_InputCDR &is, ACE_InputCDR::to_wstring x)
{
  return TAO::Wide_Chars::read_string (is, const_cast<CORBA::WChar *&> (x.val_), x.bound_);
}

#define TAO_EXTRACTION(TYPE, READ) \
  CORBA::Boolean operator>> (TAO_InputCDR &is, TYPE &x) { return is.READ (x); }

TAO_EXTRACTION (CORBA::Short, read_short)
TAO_EXTRACTION (CORBA::UShort, read_ushort)
TAO_EXTRACTION (CORBA::Long, read_long)
TAO_EXTRACTION (CORBA::ULong, read_ulong)
TAO_EXTRACTION (CORBA::LongLong, read_longlong)
TAO_EXTRACTION (CORBA::ULongLong, read_ulonglong)
TAO_EXTRACTION (CORBA::Float, read_float)
TAO_EXTRACTION (CORBA::Double, read_double)
TAO_EXTRACTION (CORBA::LongDouble, read_longdouble)
#undef TAO_EXTRACTION

// A string is its length counting the NUL, the characters and the NUL. The length is
// checked against the bytes left before anything is allocated, and the NUL must be there.
// Some ORBs send an empty string as length 0; that reads as "".
CORBA::Boolean
operator>> (TAO_InputCDR &is, CORBA::Char *&x)
{
  x = nullptr;
  CORBA::ULong len = 0;
  if (!is.read_ulong (len))
    return false;
  if (len == 0)
    {
      x = CORBA::string_dup ("");
      return true;
    }
  if (len > is.length ())
    {
      is.skip_bytes (is.length () + 1);   // marks the stream bad
      return false;
    }
  // The characters lie contiguous in the buffer: one copy, no alignment or swapping.
  const char *chars = is.rd_ptr ();
  if (chars[len - 1] != '\0')
    {
      is.skip_bytes (is.length () + 1);   // marks the stream bad
      return false;
    }
  char *s = CORBA::string_alloc (len - 1);
  std::memcpy (s, chars, len);
  is.skip_bytes (len);
  x = s;
  return true;
}
