// The ORB's CDR streams. They add to ACE's streams the point at which a GIOP message may be
// fragmented (offered before every long and string written) and the ORB-side context a
// reply is read in. The hot path is ACE's: these classes only forward.
//
// ACE on this platform writes the machine's byte order only; input streams swap on read
// when the peer's order differs.
#ifndef TAO_CDR_H
#define TAO_CDR_H

#include "tao/TAO_Export.h"
#include "tao/Basic_Types.h"

#include "ace/CDR_Stream.h"

class TAO_ORB_Core;
class TAO_OutputCDR;
class ACE_Allocator;

namespace TAO
{
  /// The buffer allocator output streams use unless they are given one: its buffers start
  /// zeroed. CDR skips alignment gaps without writing them, so with plain heap memory they
  /// would carry whatever the memory held before, an earlier request's security token
  /// among it.
  TAO_Export ACE_Allocator *zeroed_buffer_allocator ();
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
  TAO_OutputCDR (size_t size = 0,
                 int byte_order = ACE_CDR::BYTE_ORDER_NATIVE,
                 ACE_Allocator *buffer_allocator = nullptr,
                 ACE_Allocator *data_block_allocator = nullptr,
                 ACE_Allocator *message_block_allocator = nullptr,
                 size_t memcpy_tradeoff = ACE_DEFAULT_CDR_MEMCPY_TRADEOFF,
                 ACE_CDR::Octet major_version = 1,
                 ACE_CDR::Octet minor_version = 2);

  TAO_OutputCDR (char *data, size_t size,
                 int byte_order = ACE_CDR::BYTE_ORDER_NATIVE,
                 ACE_Allocator *buffer_allocator = nullptr,
                 ACE_Allocator *data_block_allocator = nullptr,
                 ACE_Allocator *message_block_allocator = nullptr,
                 size_t memcpy_tradeoff = ACE_DEFAULT_CDR_MEMCPY_TRADEOFF,
                 ACE_CDR::Octet major_version = 1,
                 ACE_CDR::Octet minor_version = 2);

  TAO_OutputCDR (ACE_Message_Block *data,
                 int byte_order = ACE_CDR::BYTE_ORDER_NATIVE,
                 size_t memcpy_tradeoff = ACE_DEFAULT_CDR_MEMCPY_TRADEOFF,
                 ACE_CDR::Octet major_version = 1,
                 ACE_CDR::Octet minor_version = 2);

  /// Offers the ORB a point to fragment the message before writing @a pending_length
  /// octets aligned on @a pending_alignment. Returns 0 when writing may go on.
  int fragment_stream (ACE_CDR::ULong pending_alignment, ACE_CDR::ULong pending_length)
  {
    return this->fragmentation_strategy_ == nullptr
      ? 0
      : this->fragmentation_strategy_->fragment (*this, pending_alignment, pending_length);
  }

  void fragmentation_strategy (TAO_GIOP_Fragmentation_Strategy *s)
  { this->fragmentation_strategy_ = s; }
  TAO_GIOP_Fragmentation_Strategy *fragmentation_strategy () const
  { return this->fragmentation_strategy_; }

private:
  TAO_GIOP_Fragmentation_Strategy *fragmentation_strategy_ = nullptr;
};

class TAO_Export TAO_InputCDR : public ACE_InputCDR
{
public:
  /// @a buf must be aligned on ACE_CDR::MAX_ALIGNMENT.
  TAO_InputCDR (const char *buf, size_t bufsiz,
                int byte_order = ACE_CDR::BYTE_ORDER_NATIVE,
                ACE_CDR::Octet major_version = 1,
                ACE_CDR::Octet minor_version = 2,
                TAO_ORB_Core *orb_core = nullptr);

  TAO_InputCDR (size_t bufsiz,
                int byte_order = ACE_CDR::BYTE_ORDER_NATIVE,
                ACE_CDR::Octet major_version = 1,
                ACE_CDR::Octet minor_version = 2,
                TAO_ORB_Core *orb_core = nullptr);

  TAO_InputCDR (const ACE_Message_Block *data,
                int byte_order = ACE_CDR::BYTE_ORDER_NATIVE,
                ACE_CDR::Octet major_version = 1,
                ACE_CDR::Octet minor_version = 2,
                TAO_ORB_Core *orb_core = nullptr);

  TAO_InputCDR (ACE_Data_Block *data,
                ACE_Message_Block::Message_Flags flag,
                size_t read_pointer_position,
                size_t write_pointer_position,
                int byte_order = ACE_CDR::BYTE_ORDER_NATIVE,
                ACE_CDR::Octet major_version = 1,
                ACE_CDR::Octet minor_version = 2,
                TAO_ORB_Core *orb_core = nullptr);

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

private:
  TAO_ORB_Core *orb_core_;
};

// Insertions that offer a fragmentation point first. Chars, octets and booleans go
// through ACE's from_char/from_octet/from_boolean and offer none.
TAO_Export CORBA::Boolean operator<< (TAO_OutputCDR &, CORBA::Short);
TAO_Export CORBA::Boolean operator<< (TAO_OutputCDR &, CORBA::UShort);
TAO_Export CORBA::Boolean operator<< (TAO_OutputCDR &, CORBA::Long);
TAO_Export CORBA::Boolean operator<< (TAO_OutputCDR &, CORBA::ULong);
TAO_Export CORBA::Boolean operator<< (TAO_OutputCDR &, CORBA::LongLong);
TAO_Export CORBA::Boolean operator<< (TAO_OutputCDR &, CORBA::ULongLong);
TAO_Export CORBA::Boolean operator<< (TAO_OutputCDR &, CORBA::Float);
TAO_Export CORBA::Boolean operator<< (TAO_OutputCDR &, CORBA::Double);
TAO_Export CORBA::Boolean operator<< (TAO_OutputCDR &, const CORBA::LongDouble &);
/// A null string is written as the empty string.
TAO_Export CORBA::Boolean operator<< (TAO_OutputCDR &, const CORBA::Char *);
TAO_Export CORBA::Boolean operator<< (TAO_OutputCDR &, const CORBA::WChar *);

TAO_Export CORBA::Boolean operator>> (TAO_InputCDR &, CORBA::Short &);
TAO_Export CORBA::Boolean operator>> (TAO_InputCDR &, CORBA::UShort &);
TAO_Export CORBA::Boolean operator>> (TAO_InputCDR &, CORBA::Long &);
TAO_Export CORBA::Boolean operator>> (TAO_InputCDR &, CORBA::ULong &);
TAO_Export CORBA::Boolean operator>> (TAO_InputCDR &, CORBA::LongLong &);
TAO_Export CORBA::Boolean operator>> (TAO_InputCDR &, CORBA::ULongLong &);
TAO_Export CORBA::Boolean operator>> (TAO_InputCDR &, CORBA::Float &);
TAO_Export CORBA::Boolean operator>> (TAO_InputCDR &, CORBA::Double &);
TAO_Export CORBA::Boolean operator>> (TAO_InputCDR &, CORBA::LongDouble &);
/// Reads a newly allocated string (free it with CORBA::string_free). On failure the
/// pointer is null.
TAO_Export CORBA::Boolean operator>> (TAO_InputCDR &, CORBA::Char *&);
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
