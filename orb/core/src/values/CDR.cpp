/*
 * Builds the CDR streams on top of ACE's and reads strings with their lengths checked. An input
 * stream may have a source_ that supplies a message still arriving: when the window between the
 * read and write pointers runs short, refill () asks the source for more, and skip_bytes () goes
 * on from there. Streams copied from another gather its whole message first. A read that fails in
 * refill () or fail () clears good_bit_, after which refill () refuses to go on. Wide characters
 * are left to TAO::Wide_Chars.
 */
#include "tao/CDR.h"
#include "tao/CORBA_String.h"
#include "tao/CDR_Wide_Chars.h"

#include "ace/Malloc_Allocator.h"
#include "ace/SString.h"

#include <cstring>
#include <cwchar>
#include <vector>

namespace
{
  // Octets that alignment steps over without writing them are then zero, not whatever the heap
  // held before.
  class Zeroing_Allocator : public ACE_New_Allocator
  {
  public:
    void *malloc (size_t nbytes) override { return this->ACE_New_Allocator::calloc (nbytes, '\0'); }
  };

  // A caller's own allocator is used as it is, so only buffers from the default one are sure to
  // start as zeros.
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

TAO_OutputCDR::TAO_OutputCDR (size_t size, int byte_order, ACE_Allocator *buffer_allocator,
                              ACE_Allocator *data_block_allocator,
                              ACE_Allocator *message_block_allocator, size_t memcpy_tradeoff,
                              ACE_CDR::Octet major_version, ACE_CDR::Octet minor_version)
  : ACE_OutputCDR (size, byte_order, own_or_zeroed (buffer_allocator), data_block_allocator,
                   message_block_allocator, memcpy_tradeoff, major_version, minor_version)
{
}

TAO_OutputCDR::TAO_OutputCDR (char *data, size_t size, int byte_order,
                              ACE_Allocator *buffer_allocator, ACE_Allocator *data_block_allocator,
                              ACE_Allocator *message_block_allocator, size_t memcpy_tradeoff,
                              ACE_CDR::Octet major_version, ACE_CDR::Octet minor_version)
  : ACE_OutputCDR (data, size, byte_order, own_or_zeroed (buffer_allocator), data_block_allocator,
                   message_block_allocator, memcpy_tradeoff, major_version, minor_version)
{
}

// The message block brings its buffer with it, so there is no allocator to put in place here.
TAO_OutputCDR::TAO_OutputCDR (ACE_Message_Block *data, int byte_order, size_t memcpy_tradeoff,
                              ACE_CDR::Octet major_version, ACE_CDR::Octet minor_version)
  : ACE_OutputCDR (data, byte_order, memcpy_tradeoff, major_version, minor_version)
{
}

TAO_InputCDR::TAO_InputCDR (const char *buf, size_t bufsiz, int byte_order,
                            ACE_CDR::Octet major_version, ACE_CDR::Octet minor_version,
                            TAO_ORB_Core *orb_core)
  : ACE_InputCDR (buf, bufsiz, byte_order, major_version, minor_version), orb_core_ (orb_core)
{
}

TAO_InputCDR::TAO_InputCDR (size_t bufsiz, int byte_order, ACE_CDR::Octet major_version,
                            ACE_CDR::Octet minor_version, TAO_ORB_Core *orb_core)
  : ACE_InputCDR (bufsiz, byte_order, major_version, minor_version), orb_core_ (orb_core)
{
}

TAO_InputCDR::TAO_InputCDR (const ACE_Message_Block *data, int byte_order,
                            ACE_CDR::Octet major_version, ACE_CDR::Octet minor_version,
                            TAO_ORB_Core *orb_core)
  : ACE_InputCDR (data, byte_order, major_version, minor_version), orb_core_ (orb_core)
{
}

TAO_InputCDR::TAO_InputCDR (ACE_Data_Block *data, ACE_Message_Block::Message_Flags flag,
                            size_t read_pointer_position, size_t write_pointer_position,
                            int byte_order, ACE_CDR::Octet major_version,
                            ACE_CDR::Octet minor_version, TAO_ORB_Core *orb_core)
  : ACE_InputCDR (data, flag, read_pointer_position, write_pointer_position, byte_order,
                  major_version, minor_version),
    orb_core_ (orb_core)
{
}

// A stream made from another reads the other's octets in place: a fed stream gathers the
// rest of its message first, so that they are all there and stay where they are.
TAO_InputCDR::TAO_InputCDR (const TAO_InputCDR &rhs)
  : ACE_InputCDR (gathered (rhs)), orb_core_ (rhs.orb_core_)
{
}

TAO_InputCDR::TAO_InputCDR (const TAO_InputCDR &rhs, size_t size)
  : ACE_InputCDR (gathered (rhs), size), orb_core_ (rhs.orb_core_)
{
}

TAO_InputCDR::TAO_InputCDR (const TAO_InputCDR &rhs, size_t size, ACE_CDR::Long offset)
  : ACE_InputCDR (gathered (rhs), size, offset), orb_core_ (rhs.orb_core_)
{
}

// Called from the initialiser lists, because the base class copies the window's pointers before a
// constructor body could run. The const_cast lets a const source stream complete its own buffer.
const TAO_InputCDR &
TAO_InputCDR::gathered (const TAO_InputCDR &cdr)
{
  if (cdr.source_ != nullptr)
    const_cast<TAO_InputCDR &> (cdr).gather ();
  return cdr;
}

TAO::Input_Source::~Input_Source () = default;

const size_t TAO_InputCDR::long_string_step;

bool
TAO_InputCDR::refill (size_t size, size_t align)
{
  // The padding has to arrive along with the value. With the read pointer 5 past a multiple of 8,
  // align 4 and size 4, pad is 3 and the source is asked for 7 octets.
  const char *const rd = this->start_.rd_ptr ();
  size_t const pad = static_cast<size_t> (ACE_ptr_align_binary (rd, align) - rd);
  if (this->source_ == nullptr || !this->good_bit_ || !this->source_->underflow (*this, pad + size))
    {
      this->good_bit_ = false;
      return false;
    }
  return true;
}

ACE_CDR::Boolean
TAO_InputCDR::skip_bytes (size_t n)
{
  for (;;)
    {
      // Uses up what the window holds, then asks for just one octet more, so that a long stretch
      // need not be held at once. Skipping 10 with 4 held moves the pointer by 4 and leaves 6 for
      // the next rounds. A skip of 0 succeeds without asking the source.
      size_t const held = this->start_.length ();
      size_t const k = held < n ? held : n;
      this->start_.rd_ptr (k);
      n -= k;
      if (n == 0)
        return true;
      if (!this->refill (1, 1))
        return false;
    }
}

ACE_CDR::Boolean
TAO_InputCDR::skip_string ()
{
  ACE_CDR::ULong len = 0;
  // The length counts the NUL, so this lands just behind the string; the characters are not looked
  // at.
  return this->read_ulong (len) && this->skip_bytes (len);
}

TAO_InputCDR::TAO_InputCDR (const TAO_OutputCDR &rhs) : ACE_InputCDR (rhs), orb_core_ (nullptr) {}

// fragment_stream () has to succeed, with 0, before the value is written; otherwise the operator
// fails and the value stays out of the stream.
#define TAO_FRAGMENTING_INSERTION(TYPE, ALIGN, SIZE, WRITE) \
  CORBA::Boolean operator<< (TAO_OutputCDR &os, TYPE x) \
  { \
    return os.fragment_stream (ALIGN, SIZE) == 0 && os.WRITE (x); \
  }

TAO_FRAGMENTING_INSERTION (const CORBA::LongDouble &, ACE_CDR::LONGDOUBLE_ALIGN,
                           ACE_CDR::LONGDOUBLE_SIZE, write_longdouble)
#undef TAO_FRAGMENTING_INSERTION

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
  // A bound of 0 means no limit, and a null string passes because it is written as an empty one.
  // With bound 3, a string of 4 characters fails before anything is written.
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
  // The bound goes along because it counts characters after surrogate pairs are joined, which is
  // known only once the string is decoded.
  return TAO::Wide_Chars::read_string (is, const_cast<CORBA::WChar *&> (x.val_), x.bound_);
}

// A string is its length counting the NUL, the characters and the NUL. The length is
// checked against the bytes left before anything is allocated, and the NUL must be there.
// Some ORBs send an empty string as length 0; that reads as "". This is the way of a
// string read_string () does not find whole in the window.
ACE_CDR::Boolean
TAO_InputCDR::read_string_in_pieces (ACE_CDR::Char *&x)
{
  // Set first, so that a failure leaves the caller a null pointer and nothing to free.
  x = nullptr;
  ACE_CDR::ULong len = 0;
  if (!this->read_ulong (len))
    return false;
  if (len <= 1)
    {
      // No allocation for the empty string; the NUL must still be there.
      ACE_CDR::Octet nul = 0;
      if (len == 1 && (!this->read_octet (nul) || nul != 0))
        return this->fail ();
      // CORBA::string_free () knows this address and does not delete it, so the caller may free
      // the result like any other string.
      x = TAO::shared_empty_string;
      return true;
    }
  // A string longer than the window must still fit in what is left of the message. One that
  // exceeds the window by more than long_string_step is read in steps; up to and including that
  // excess it is allocated at once.
  if (len > this->start_.length ())
    {
      if (len > this->octets_left ())
        return this->fail ();
      if (this->source_ != nullptr && len > this->start_.length () + long_string_step)
        return this->read_arriving_string (x, len);
    }
  // string_alloc () adds the NUL's place itself: "hello" has len 6, so 5 is passed, 6 chars are
  // allocated and the NUL belongs at s[5].
  char *s = CORBA::string_alloc (len - 1);
  // The characters lie contiguous in the window: one copy (or one per piece of a
  // message still arriving), no alignment or swapping.
  if (!this->read_octet_array (reinterpret_cast<ACE_CDR::Octet *> (s), len) || s[len - 1] != '\0')
    {
      CORBA::string_free (s);
      return this->fail ();
    }
  x = s;
  return true;
}

// A long string of a message still arriving: read a step at a time, so that a length the
// sender does not back with octets makes the client hold little.
ACE_CDR::Boolean
TAO_InputCDR::read_arriving_string (ACE_CDR::Char *&x, ACE_CDR::ULong len)
{
  // The vector grows by at most one step beyond what has been received, and the final string is
  // allocated only when all of it is there. The caller has dealt with len 0 and 1, so back () has
  // an element to look at.
  std::vector<char> chars;
  while (chars.size () < len)
    {
      size_t const at = chars.size ();
      size_t const step = len - at < long_string_step ? len - at : long_string_step;
      chars.resize (at + step);
      if (!this->read_octet_array (reinterpret_cast<ACE_CDR::Octet *> (chars.data () + at),
                                   static_cast<ACE_CDR::ULong> (step)))
        return this->fail ();
    }
  if (chars.back () != '\0')
    return this->fail ();
  char *s = CORBA::string_alloc (len - 1);
  std::memcpy (s, chars.data (), len);
  x = s;
  return true;
}

ACE_CDR::Boolean
TAO_InputCDR::read_string (std::string &x)
{
  // The String_var frees the string on every way out, and x keeps its old value when the read
  // fails.
  CORBA::String_var s;
  if (!this->read_string (s.out ()))
    return false;
  x = s.in ();
  return true;
}

ACE_CDR::Boolean
TAO_InputCDR::read_string (ACE_CString &x)
{
  CORBA::String_var s;
  if (!this->read_string (s.out ()))
    return false;
  x = s.in ();
  return true;
}

// Returns false so that a reader can mark the stream and leave in one statement.
bool
TAO_InputCDR::fail ()
{
  this->good_bit_ = false;
  return false;
}
