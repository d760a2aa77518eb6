// The ORB's CDR streams. They add to ACE's streams the point at which a GIOP message may be
// fragmented (offered before every long and string written), the ORB-side context a
// reply is read in, and input that is read as it arrives.
//
// Input as it arrives. An input stream reads a window of octets. A stream over a buffer
// has the whole buffer as its window. A stream a transport feeds (see TAO::Input_Source)
// holds only what has arrived of a message, and asks its source for more when a read
// runs past the window: the reads of TAO_InputCDR (which hide ACE's of the same names)
// do that, so every decoder written on TAO_InputCDR reads a message that arrives in
// fragments as if it were whole. Code that looks at the raw octets instead (rd_ptr (),
// length ()) gets the whole rest of the message gathered into the window first, and the
// stream reads on as a plain one. Reads through an ACE_InputCDR reference see the window
// only.
//
// The hot path: the reads of longs, shorts and octets are inline here; each is one bounds
// check against the window, a load and, for the other byte order, a swap. A string is one
// bounds check for its length, characters and NUL, one allocation and one copy; an array
// of numbers one bounds check and a copy or a swapping loop. Only a read that crosses the
// window's end leaves the header (refill (), read_string_in_pieces ()). The insertions of
// numbers and strings are inline too: a fragmentation point offered, room made by ACE's
// inline adjust (), a copy.
//
// ACE on this platform writes the machine's byte order only; input streams swap on read
// when the peer's order differs.
#ifndef TAO_CDR_H
#define TAO_CDR_H

#include "tao/TAO_Export.h"
#include "tao/Basic_Types.h"
#include "tao/CORBA_String.h"

#include "ace/CDR_Stream.h"

#include <cstdint>
#include <cstring>
#include <string>
#include <type_traits>

// The hot reads are forced inline into the decoders that call them (a call per item would
// cost about as much as the read); what they do past the window's end never is.
#if defined(__GNUC__)
#define TAO_CDR_HOT inline __attribute__ ((always_inline))
#define TAO_CDR_COLD __attribute__ ((noinline))
#else
#define TAO_CDR_HOT inline
#define TAO_CDR_COLD
#endif

class TAO_ORB_Core;
class TAO_InputCDR;
class TAO_OutputCDR;
class ACE_Allocator;

namespace TAO
{
  /// The buffer allocator output streams use unless they are given one: its buffers start
  /// zeroed. CDR skips alignment gaps without writing them, so with plain heap memory they
  /// would carry whatever the memory held before, an earlier request's security token
  /// among it.
  TAO_Export ACE_Allocator *zeroed_buffer_allocator ();

  /// Where a TAO_InputCDR gets more octets when a read runs past its window: the rest of
  /// a message that is still arriving. The source keeps why a refill failed.
  class TAO_Export Input_Source
  {
  public:
    virtual ~Input_Source ();

    /// Makes at least @a needed octets from @a cdr's read position available in its
    /// window (TAO_InputCDR::window ()); octets before the read position are consumed.
    /// False when they cannot come.
    virtual bool underflow (TAO_InputCDR &cdr, size_t needed) = 0;

    /// Makes the whole rest of the message the window and lets go of @a cdr, which
    /// reads on as a plain stream. False when the rest cannot come.
    virtual bool gather (TAO_InputCDR &cdr) = 0;

    /// At most this many octets of the message can follow @a cdr's window.
    virtual size_t octets_to_come (const TAO_InputCDR &cdr) const = 0;
  };
}

/// Decides whether a GIOP message under construction must be sent as a fragment before
/// @a pending_length octets aligned on @a pending_alignment are written.
class TAO_Export TAO_GIOP_Fragmentation_Strategy
{
public:
  virtual ~TAO_GIOP_Fragmentation_Strategy ();
  virtual int fragment (TAO_OutputCDR &cdr, ACE_CDR::ULong pending_alignment,
                        ACE_CDR::ULong pending_length) = 0;
};

/// Its own buffers start zeroed (see TAO::zeroed_buffer_allocator); a buffer handed to the
/// constructor is the caller's and used as it is.
class TAO_Export TAO_OutputCDR : public ACE_OutputCDR
{
public:
  TAO_OutputCDR (size_t size = 0, int byte_order = ACE_CDR::BYTE_ORDER_NATIVE,
                 ACE_Allocator *buffer_allocator = nullptr,
                 ACE_Allocator *data_block_allocator = nullptr,
                 ACE_Allocator *message_block_allocator = nullptr,
                 size_t memcpy_tradeoff = ACE_DEFAULT_CDR_MEMCPY_TRADEOFF,
                 ACE_CDR::Octet major_version = 1, ACE_CDR::Octet minor_version = 2);

  TAO_OutputCDR (char *data, size_t size, int byte_order = ACE_CDR::BYTE_ORDER_NATIVE,
                 ACE_Allocator *buffer_allocator = nullptr,
                 ACE_Allocator *data_block_allocator = nullptr,
                 ACE_Allocator *message_block_allocator = nullptr,
                 size_t memcpy_tradeoff = ACE_DEFAULT_CDR_MEMCPY_TRADEOFF,
                 ACE_CDR::Octet major_version = 1, ACE_CDR::Octet minor_version = 2);

  TAO_OutputCDR (ACE_Message_Block *data, int byte_order = ACE_CDR::BYTE_ORDER_NATIVE,
                 size_t memcpy_tradeoff = ACE_DEFAULT_CDR_MEMCPY_TRADEOFF,
                 ACE_CDR::Octet major_version = 1, ACE_CDR::Octet minor_version = 2);

  /// Offers the ORB a point to fragment the message before writing @a pending_length
  /// octets aligned on @a pending_alignment. Returns 0 when writing may go on.
  int fragment_stream (ACE_CDR::ULong pending_alignment, ACE_CDR::ULong pending_length)
  {
    return this->fragmentation_strategy_ == nullptr
             ? 0
             : this->fragmentation_strategy_->fragment (*this, pending_alignment, pending_length);
  }

  /// Writes @a x (a number of 2, 4 or 8 octets) aligned on its size after offering a
  /// fragmentation point: the hot path of the insertions below, inline.
  template <typename T> bool write_number (T x)
  {
    char *buf = nullptr;
    if (this->fragment_stream (sizeof (T), sizeof (T)) != 0
        || this->adjust (sizeof (T), sizeof (T), buf) != 0)
      return false;
    std::memcpy (buf, &x, sizeof (T)); // the machine's byte order, as ACE writes
    return true;
  }

  /// Writes a string (null as "") after offering a fragmentation point.
  bool write_string_fragmenting (const ACE_CDR::Char *x)
  {
    if (this->char_translator_ != nullptr)
      return this->fragment_stream (ACE_CDR::OCTET_ALIGN, ACE_CDR::OCTET_SIZE) == 0
             && this->write_string (x == nullptr ? "" : x);
    size_t const len = x == nullptr ? 0 : std::strlen (x);
    ACE_CDR::ULong const counted = static_cast<ACE_CDR::ULong> (len + 1);
    char *buf = nullptr;
    if (this->fragment_stream (ACE_CDR::OCTET_ALIGN, ACE_CDR::OCTET_SIZE) != 0
        || this->adjust (ACE_CDR::LONG_SIZE, ACE_CDR::LONG_ALIGN, buf) != 0)
      return false;
    std::memcpy (buf, &counted, ACE_CDR::LONG_SIZE);
    if (this->adjust (len + 1, 1, buf) != 0)
      return false;
    if (len != 0)
      std::memcpy (buf, x, len);
    buf[len] = '\0';
    return true;
  }

  void fragmentation_strategy (TAO_GIOP_Fragmentation_Strategy *s)
  {
    this->fragmentation_strategy_ = s;
  }
  TAO_GIOP_Fragmentation_Strategy *fragmentation_strategy () const
  {
    return this->fragmentation_strategy_;
  }

private:
  TAO_GIOP_Fragmentation_Strategy *fragmentation_strategy_ = nullptr;
};

class TAO_Export TAO_InputCDR : public ACE_InputCDR
{
public:
  /// @a buf must be aligned on ACE_CDR::MAX_ALIGNMENT.
  TAO_InputCDR (const char *buf, size_t bufsiz, int byte_order = ACE_CDR::BYTE_ORDER_NATIVE,
                ACE_CDR::Octet major_version = 1, ACE_CDR::Octet minor_version = 2,
                TAO_ORB_Core *orb_core = nullptr);

  TAO_InputCDR (size_t bufsiz, int byte_order = ACE_CDR::BYTE_ORDER_NATIVE,
                ACE_CDR::Octet major_version = 1, ACE_CDR::Octet minor_version = 2,
                TAO_ORB_Core *orb_core = nullptr);

  TAO_InputCDR (const ACE_Message_Block *data, int byte_order = ACE_CDR::BYTE_ORDER_NATIVE,
                ACE_CDR::Octet major_version = 1, ACE_CDR::Octet minor_version = 2,
                TAO_ORB_Core *orb_core = nullptr);

  TAO_InputCDR (ACE_Data_Block *data, ACE_Message_Block::Message_Flags flag,
                size_t read_pointer_position, size_t write_pointer_position,
                int byte_order = ACE_CDR::BYTE_ORDER_NATIVE, ACE_CDR::Octet major_version = 1,
                ACE_CDR::Octet minor_version = 2, TAO_ORB_Core *orb_core = nullptr);

  /// Shares @a rhs's buffer and read position.
  TAO_InputCDR (const TAO_InputCDR &rhs);

  /// An encapsulation of @a size octets starting at @a rhs's read position; its first
  /// octet gives the encapsulation's byte order.
  TAO_InputCDR (const TAO_InputCDR &rhs, size_t size);

  /// The stream @a rhs, @a offset octets on from its read position, @a size octets long.
  TAO_InputCDR (const TAO_InputCDR &rhs, size_t size, ACE_CDR::Long offset);

  /// Reads back what @a rhs wrote (copies the data).
  TAO_InputCDR (const TAO_OutputCDR &rhs);

  TAO_ORB_Core *orb_core () const { return this->orb_core_; }

  // ------------------------------------------------------------------ fed by a source

  /// Reads the octets @a source puts in the window (null: the window is all there is).
  void source (TAO::Input_Source *source) { this->source_ = source; }
  TAO::Input_Source *source () const { return this->source_; }

  /// For sources: the window becomes [rd, wr) in the block [base, base + size), which
  /// must be aligned on 8.
  void window (char *base, size_t size, char *rd, char *wr)
  {
    if (this->start_.base () != base || this->start_.size () != size)
      this->start_.base (base, size);
    this->start_.rd_ptr (rd);
    this->start_.wr_ptr (wr);
  }
  /// For sources: a new message starts, in @a byte_order and GIOP @a major.@a minor;
  /// the stream is good again.
  void restart (int byte_order, ACE_CDR::Octet major, ACE_CDR::Octet minor)
  {
    this->reset_byte_order (byte_order);
    this->set_version (major, minor);
    this->good_bit_ = true;
  }
  char *window_begin () { return this->start_.rd_ptr (); }
  char *window_end () { return this->start_.wr_ptr (); }
  size_t window_size () const { return this->start_.length (); }

  /// At most this many octets are left to read: the window and what may follow it.
  size_t octets_left () const
  {
    return this->start_.length ()
           + (this->source_ == nullptr ? 0 : this->source_->octets_to_come (*this));
  }

  /// Asks the source to make @a n octets from the read position available in the window,
  /// without marking the stream bad when they do not come. True when they are there.
  bool prefetch (size_t n)
  {
    return this->start_.length () >= n
           || (this->source_ != nullptr && this->good_bit_ && this->source_->underflow (*this, n));
  }

  /// Ends reading from the source: the rest of the message is gathered into the window.
  bool gather ()
  {
    if (this->source_ != nullptr && !this->source_->gather (*this))
      this->good_bit_ = false;
    return this->good_bit_;
  }

  // ---------------------------------------------------------------- reads (hide ACE's)

  TAO_CDR_HOT ACE_CDR::Boolean read_octet (ACE_CDR::Octet &x)
  {
    char *const p = this->start_.rd_ptr ();
    if (p + 1 <= this->start_.wr_ptr ())
      {
        x = static_cast<ACE_CDR::Octet> (*p);
        this->start_.rd_ptr (p + 1);
        return true;
      }
    return this->refill (1, 1) && this->ACE_InputCDR::read_octet (x);
  }
  TAO_CDR_HOT ACE_CDR::Boolean read_char (ACE_CDR::Char &x)
  {
    if (this->char_translator_ != nullptr)
      return this->refill_if_short (1, 1) && this->ACE_InputCDR::read_char (x);
    ACE_CDR::Octet o = 0;
    bool const ok = this->read_octet (o);
    x = static_cast<ACE_CDR::Char> (o);
    return ok;
  }
  TAO_CDR_HOT ACE_CDR::Boolean read_boolean (ACE_CDR::Boolean &x)
  {
    ACE_CDR::Octet o = 0;
    bool const ok = this->read_octet (o);
    x = o != 0;
    return ok;
  }
  TAO_CDR_HOT ACE_CDR::Boolean read_ushort (ACE_CDR::UShort &x) { return this->read_fixed (x); }
  TAO_CDR_HOT ACE_CDR::Boolean read_short (ACE_CDR::Short &x) { return this->read_fixed (x); }
  TAO_CDR_HOT ACE_CDR::Boolean read_ulong (ACE_CDR::ULong &x) { return this->read_fixed (x); }
  TAO_CDR_HOT ACE_CDR::Boolean read_long (ACE_CDR::Long &x) { return this->read_fixed (x); }
  TAO_CDR_HOT ACE_CDR::Boolean read_ulonglong (ACE_CDR::ULongLong &x)
  {
    return this->read_fixed (x);
  }
  TAO_CDR_HOT ACE_CDR::Boolean read_longlong (ACE_CDR::LongLong &x) { return this->read_fixed (x); }
  ACE_CDR::Boolean read_float (ACE_CDR::Float &x)
  {
    return this->refill_if_short (4, 4) && this->ACE_InputCDR::read_float (x);
  }
  ACE_CDR::Boolean read_double (ACE_CDR::Double &x)
  {
    return this->refill_if_short (8, 8) && this->ACE_InputCDR::read_double (x);
  }
  ACE_CDR::Boolean read_longdouble (ACE_CDR::LongDouble &x)
  {
    return this->refill_if_short (ACE_CDR::LONGDOUBLE_SIZE, ACE_CDR::LONGDOUBLE_ALIGN)
           && this->ACE_InputCDR::read_longdouble (x);
  }

  /// A newly allocated string (CORBA::string_free it; an empty one is
  /// TAO::shared_empty_string); null on failure. Inline when the length, the characters
  /// and the NUL lie in the window.
  TAO_CDR_HOT ACE_CDR::Boolean read_string (ACE_CDR::Char *&x)
  {
    const char *const p = ACE_ptr_align_binary (this->start_.rd_ptr (), ACE_CDR::LONG_ALIGN);
    const char *const end = this->start_.wr_ptr ();
    if (p<end &&static_cast<size_t> (end - p)> ACE_CDR::LONG_SIZE)
      {
        ACE_CDR::ULong len;
        std::memcpy (&len, p, sizeof len);
        if (this->do_byte_swap_)
          len = swapped (len);
        const char *const chars = p + ACE_CDR::LONG_SIZE;
        if (len != 0 && len <= static_cast<size_t> (end - chars))
          {
            if (chars[len - 1] != '\0')
              {
                x = nullptr;
                return this->fail ();
              }
            x = len == 1 ? TAO::shared_empty_string : copy_of (chars, len);
            this->start_.rd_ptr (const_cast<char *> (chars) + len);
            return true;
          }
      }
    return this->read_string_in_pieces (x);
  }
  ACE_CDR::Boolean read_string (std::string &x);
  ACE_CDR::Boolean read_string (ACE_CString &x);

  // Arrays of numbers: one bounds check, then a copy or a swapping loop; an array that
  // runs past the window is read in pieces, refilling between them. Booleans (any
  // non-zero octet is true), chars through a translator and long doubles go through ACE.
#define TAO_CDR_READ_ARRAY(TYPE, NAME) \
  TAO_CDR_HOT ACE_CDR::Boolean NAME (TYPE *x, ACE_CDR::ULong n) \
  { \
    return this->read_numbers (x, n); \
  }
  TAO_CDR_READ_ARRAY (ACE_CDR::Octet, read_octet_array)
  TAO_CDR_READ_ARRAY (ACE_CDR::Short, read_short_array)
  TAO_CDR_READ_ARRAY (ACE_CDR::UShort, read_ushort_array)
  TAO_CDR_READ_ARRAY (ACE_CDR::Long, read_long_array)
  TAO_CDR_READ_ARRAY (ACE_CDR::ULong, read_ulong_array)
  TAO_CDR_READ_ARRAY (ACE_CDR::LongLong, read_longlong_array)
  TAO_CDR_READ_ARRAY (ACE_CDR::ULongLong, read_ulonglong_array)
  TAO_CDR_READ_ARRAY (ACE_CDR::Float, read_float_array)
  TAO_CDR_READ_ARRAY (ACE_CDR::Double, read_double_array)
#undef TAO_CDR_READ_ARRAY
  TAO_CDR_HOT ACE_CDR::Boolean read_char_array (ACE_CDR::Char *x, ACE_CDR::ULong n)
  {
    if (this->char_translator_ == nullptr)
      return this->read_numbers (reinterpret_cast<ACE_CDR::Octet *> (x), n);
    return this->read_through_ace (x, n, 1, 1, [this] (ACE_CDR::Char *p, ACE_CDR::ULong k) {
      return this->ACE_InputCDR::read_char_array (p, k);
    });
  }
  ACE_CDR::Boolean read_boolean_array (ACE_CDR::Boolean *x, ACE_CDR::ULong n)
  {
    return this->read_through_ace (x, n, 1, 1, [this] (ACE_CDR::Boolean *p, ACE_CDR::ULong k) {
      return this->ACE_InputCDR::read_boolean_array (p, k);
    });
  }
  ACE_CDR::Boolean read_longdouble_array (ACE_CDR::LongDouble *x, ACE_CDR::ULong n)
  {
    return this->read_through_ace (x, n, ACE_CDR::LONGDOUBLE_SIZE, ACE_CDR::LONGDOUBLE_ALIGN,
                                   [this] (ACE_CDR::LongDouble *p, ACE_CDR::ULong k) {
                                     return this->ACE_InputCDR::read_longdouble_array (p, k);
                                   });
  }

  ACE_CDR::Boolean skip_bytes (size_t n);
  ACE_CDR::Boolean skip_octet ()
  {
    return this->skip_bytes (1);
  }
  ACE_CDR::Boolean skip_char ()
  {
    return this->skip_bytes (1);
  }
  ACE_CDR::Boolean skip_boolean ()
  {
    return this->skip_bytes (1);
  }
  ACE_CDR::Boolean skip_short ()
  {
    ACE_CDR::Short x;
    return this->read_short (x);
  }
  ACE_CDR::Boolean skip_ushort ()
  {
    ACE_CDR::UShort x;
    return this->read_ushort (x);
  }
  ACE_CDR::Boolean skip_long ()
  {
    ACE_CDR::Long x;
    return this->read_long (x);
  }
  ACE_CDR::Boolean skip_ulong ()
  {
    ACE_CDR::ULong x;
    return this->read_ulong (x);
  }
  ACE_CDR::Boolean skip_longlong ()
  {
    ACE_CDR::LongLong x;
    return this->read_longlong (x);
  }
  ACE_CDR::Boolean skip_ulonglong ()
  {
    ACE_CDR::ULongLong x;
    return this->read_ulonglong (x);
  }
  ACE_CDR::Boolean skip_float ()
  {
    ACE_CDR::Float x;
    return this->read_float (x);
  }
  ACE_CDR::Boolean skip_double ()
  {
    ACE_CDR::Double x;
    return this->read_double (x);
  }
  ACE_CDR::Boolean skip_string ();

  /// 0 on success, as ACE's.
  int align_read_ptr (size_t alignment)
  {
    return this->refill_if_short (0, alignment) ? this->ACE_InputCDR::align_read_ptr (alignment)
                                                : -1;
  }

  /// The octets left to read, held in the window: the rest of the message is gathered
  /// first (see the top of this file).
  size_t length () const
  {
    if (this->source_ != nullptr)
      const_cast<TAO_InputCDR *> (this)->gather ();
    return this->start_.length ();
  }
  /// The read position in the window: the rest of the message is gathered first.
  char *rd_ptr ()
  {
    if (this->source_ != nullptr)
      this->gather ();
    return this->start_.rd_ptr ();
  }

private:
  /// True when @a size octets aligned on @a align lie in the window.
  bool fits (size_t size, size_t align) const
  {
    const char *const p = ACE_ptr_align_binary (this->start_.rd_ptr (), align);
    return p <= this->start_.wr_ptr () && static_cast<size_t> (this->start_.wr_ptr () - p) >= size;
  }

  bool refill_if_short (size_t size, size_t align)
  {
    return this->fits (size, align) || this->refill (size, align);
  }

  /// Asks the source for the octets a read needs; false (and the stream bad) without.
  bool refill (size_t size, size_t align);
  /// Marks the stream bad; false.
  bool fail ();
  /// Strings longer than the window and this are read from a fed stream step by step.
  static const size_t long_string_step = 1024 * 1024;
  /// A string not all in the window: its length, then its characters as they come.
  ACE_CDR::Boolean read_string_in_pieces (ACE_CDR::Char *&x);
  ACE_CDR::Boolean read_arriving_string (ACE_CDR::Char *&x, ACE_CDR::ULong len);
  /// A new string of the @a len octets at @a chars (the NUL among them), as
  /// CORBA::string_alloc makes it.
  static TAO_CDR_HOT ACE_CDR::Char *copy_of (const char *chars, ACE_CDR::ULong len)
  {
    char *const s = new char[len];
    copy (s, chars, len);
    return s;
  }
  /// memcpy, without a call for the short runs most strings and lists are: two
  /// overlapping words.
  static TAO_CDR_HOT void copy (void *to, const void *from, size_t n)
  {
    if (n < 4 || n > 16)
      std::memcpy (to, from, n);
    else if (n >= 8)
      copy_ends<std::uint64_t> (to, from, n);
    else
      copy_ends<std::uint32_t> (to, from, n);
  }
  template <typename W> static TAO_CDR_HOT void copy_ends (void *to, const void *from, size_t n)
  {
    W head, tail;
    std::memcpy (&head, from, sizeof head);
    std::memcpy (&tail, static_cast<const char *> (from) + n - sizeof tail, sizeof tail);
    std::memcpy (to, &head, sizeof head);
    std::memcpy (static_cast<char *> (to) + n - sizeof tail, &tail, sizeof tail);
  }
  static const TAO_InputCDR &gathered (const TAO_InputCDR &cdr);

  template <typename T> TAO_CDR_HOT ACE_CDR::Boolean read_fixed (T &x)
  {
    char *const p = ACE_ptr_align_binary (this->start_.rd_ptr (), sizeof (T));
    if (p <= this->start_.wr_ptr ()
        && static_cast<size_t> (this->start_.wr_ptr () - p) >= sizeof (T))
      {
        T v;
        std::memcpy (&v, p, sizeof v);
        x = this->do_byte_swap_ ? swapped (v) : v;
        this->start_.rd_ptr (p + sizeof (T));
        return true;
      }
    return this->read_fixed_refilled (x);
  }
  template <typename T> TAO_CDR_COLD ACE_CDR::Boolean read_fixed_refilled (T &x)
  {
    return this->refill (sizeof (T), sizeof (T)) && this->read_fixed (x);
  }

  template <typename T> static T swapped (T v)
  {
    if constexpr (sizeof (T) == 2)
      {
        auto const u = static_cast<ACE_CDR::UShort> (v);
        return static_cast<T> (static_cast<ACE_CDR::UShort> ((u >> 8) | (u << 8)));
      }
    else if constexpr (sizeof (T) == 4)
      return static_cast<T> (__builtin_bswap32 (static_cast<ACE_CDR::ULong> (v)));
    else
      return static_cast<T> (__builtin_bswap64 (static_cast<ACE_CDR::ULongLong> (v)));
  }

  /// @a n numbers in the stream's byte order into @a x.
  template <typename T> TAO_CDR_HOT ACE_CDR::Boolean read_numbers (T *x, ACE_CDR::ULong n)
  {
    char *const p = ACE_ptr_align_binary (this->start_.rd_ptr (), sizeof (T));
    size_t const size = static_cast<size_t> (n) * sizeof (T);
    if (p <= this->start_.wr_ptr () && static_cast<size_t> (this->start_.wr_ptr () - p) >= size)
      {
        if (n == 0)
          return true;
        if constexpr (sizeof (T) == 1)
          copy (x, p, size);
        else if (!this->do_byte_swap_)
          copy (x, p, size);
        else
          {
            // Swapped as unsigned words of the same size: floats are bit patterns here.
            typedef std::conditional_t<
              sizeof (T) == 2, ACE_CDR::UShort,
              std::conditional_t<sizeof (T) == 4, ACE_CDR::ULong, ACE_CDR::ULongLong>>
              U;
            for (ACE_CDR::ULong i = 0; i != n; ++i)
              {
                U u;
                std::memcpy (&u, p + i * sizeof (T), sizeof u);
                u = swapped (u);
                std::memcpy (x + i, &u, sizeof u);
              }
          }
        this->start_.rd_ptr (p + size);
        return this->good_bit_;
      }
    return n == 0
           || this->read_array_in_pieces (
             x, n, sizeof (T), sizeof (T),
             [this] (T *to, ACE_CDR::ULong k) { return this->read_numbers (to, k); });
  }

  /// Reads through ACE's @a read what the window holds, in pieces when it runs past it.
  template <typename T, typename Read>
  ACE_CDR::Boolean read_through_ace (T *x, ACE_CDR::ULong n, size_t size, size_t align, Read read)
  {
    if (this->fits (static_cast<size_t> (n) * size, align))
      return read (x, n);
    return this->read_array_in_pieces (x, n, size, align, read);
  }

  /// An array read in pieces, each the elements the window holds, refilling between.
  template <typename T, typename Read>
  TAO_CDR_COLD ACE_CDR::Boolean
  read_array_in_pieces (T *x, ACE_CDR::ULong n, size_t size, size_t align, Read read)
  {
    while (n != 0)
      {
        if (!this->refill_if_short (size, align))
          return false;
        const char *const p = ACE_ptr_align_binary (this->start_.rd_ptr (), align);
        size_t const held = static_cast<size_t> (this->start_.wr_ptr () - p) / size;
        ACE_CDR::ULong const k = held < n ? static_cast<ACE_CDR::ULong> (held) : n;
        if (!read (x, k))
          return false;
        x += k;
        n -= k;
      }
    return true;
  }

  TAO_ORB_Core *orb_core_;
  TAO::Input_Source *source_ = nullptr;
};

// Insertions that offer a fragmentation point first. Chars, octets and booleans go
// through ACE's from_char/from_octet/from_boolean and offer none.
inline CORBA::Boolean
operator<< (TAO_OutputCDR &os, CORBA::Short x)
{
  return os.write_number (x);
}
inline CORBA::Boolean
operator<< (TAO_OutputCDR &os, CORBA::UShort x)
{
  return os.write_number (x);
}
inline CORBA::Boolean
operator<< (TAO_OutputCDR &os, CORBA::Long x)
{
  return os.write_number (x);
}
inline CORBA::Boolean
operator<< (TAO_OutputCDR &os, CORBA::ULong x)
{
  return os.write_number (x);
}
inline CORBA::Boolean
operator<< (TAO_OutputCDR &os, CORBA::LongLong x)
{
  return os.write_number (x);
}
inline CORBA::Boolean
operator<< (TAO_OutputCDR &os, CORBA::ULongLong x)
{
  return os.write_number (x);
}
inline CORBA::Boolean
operator<< (TAO_OutputCDR &os, CORBA::Float x)
{
  return os.write_number (x);
}
inline CORBA::Boolean
operator<< (TAO_OutputCDR &os, CORBA::Double x)
{
  return os.write_number (x);
}
TAO_Export CORBA::Boolean operator<< (TAO_OutputCDR &, const CORBA::LongDouble &);
/// A null string is written as the empty string.
inline CORBA::Boolean
operator<< (TAO_OutputCDR &os, const CORBA::Char *x)
{
  return os.write_string_fragmenting (x);
}
TAO_Export CORBA::Boolean operator<< (TAO_OutputCDR &, const CORBA::WChar *);

TAO_CDR_HOT CORBA::Boolean
operator>> (TAO_InputCDR &is, CORBA::Short &x)
{
  return is.read_short (x);
}
TAO_CDR_HOT CORBA::Boolean
operator>> (TAO_InputCDR &is, CORBA::UShort &x)
{
  return is.read_ushort (x);
}
TAO_CDR_HOT CORBA::Boolean
operator>> (TAO_InputCDR &is, CORBA::Long &x)
{
  return is.read_long (x);
}
TAO_CDR_HOT CORBA::Boolean
operator>> (TAO_InputCDR &is, CORBA::ULong &x)
{
  return is.read_ulong (x);
}
inline CORBA::Boolean
operator>> (TAO_InputCDR &is, CORBA::LongLong &x)
{
  return is.read_longlong (x);
}
inline CORBA::Boolean
operator>> (TAO_InputCDR &is, CORBA::ULongLong &x)
{
  return is.read_ulonglong (x);
}
inline CORBA::Boolean
operator>> (TAO_InputCDR &is, CORBA::Float &x)
{
  return is.read_float (x);
}
inline CORBA::Boolean
operator>> (TAO_InputCDR &is, CORBA::Double &x)
{
  return is.read_double (x);
}
inline CORBA::Boolean
operator>> (TAO_InputCDR &is, CORBA::LongDouble &x)
{
  return is.read_longdouble (x);
}
// The one-octet types through TAO_InputCDR's reads (ACE's operators take ACE_InputCDR).
TAO_CDR_HOT CORBA::Boolean
operator>> (TAO_InputCDR &is, ACE_InputCDR::to_char x)
{
  return is.read_char (x.ref_);
}
TAO_CDR_HOT CORBA::Boolean
operator>> (TAO_InputCDR &is, ACE_InputCDR::to_octet x)
{
  return is.read_octet (x.ref_);
}
TAO_CDR_HOT CORBA::Boolean
operator>> (TAO_InputCDR &is, ACE_InputCDR::to_boolean x)
{
  return is.read_boolean (x.ref_);
}
/// Reads a newly allocated string (free it with CORBA::string_free). On failure the
/// pointer is null.
TAO_CDR_HOT CORBA::Boolean
operator>> (TAO_InputCDR &is, CORBA::Char *&x)
{
  return is.read_string (x);
}
TAO_Export CORBA::Boolean operator>> (TAO_InputCDR &, CORBA::WChar *&);

// Wide characters and wide strings are read and written by TAO::Wide_Chars
// (tao/CDR_Wide_Chars.h), never by ACE, whose wide reads trust the peer's lengths. These
// overloads of ACE's wrappers take precedence over ACE's own on the ORB's streams.
TAO_Export CORBA::Boolean operator<< (TAO_OutputCDR &, ACE_OutputCDR::from_wchar);
TAO_Export CORBA::Boolean operator<< (TAO_OutputCDR &, ACE_OutputCDR::from_wstring);
TAO_Export CORBA::Boolean operator>> (TAO_InputCDR &, ACE_InputCDR::to_wchar);
/// On failure, a bound exceeded among them, the pointer is null.
TAO_Export CORBA::Boolean operator>> (TAO_InputCDR &, ACE_InputCDR::to_wstring);

#endif /* TAO_CDR_H */
