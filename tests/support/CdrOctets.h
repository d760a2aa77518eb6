// Test helpers: the octets a TAO_OutputCDR holds, and an input stream over literal octets.
#ifndef TOVUFM_TEST_CDR_OCTETS_H
#define TOVUFM_TEST_CDR_OCTETS_H

#include "tao/CDR.h"

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace tovufm_test
{
  using Octets = std::vector<std::uint8_t>;

  /// Everything written to @a cdr, in order, across its message blocks.
  inline Octets octets_of (const TAO_OutputCDR &cdr)
  {
    Octets out;
    for (const ACE_Message_Block *b = cdr.begin (); b != nullptr; b = b->cont ())
      out.insert (out.end (), reinterpret_cast<const std::uint8_t *> (b->rd_ptr ()),
                  reinterpret_cast<const std::uint8_t *> (b->wr_ptr ()));
    return out;
  }

  /// An input stream over a copy of @a octets in an 8-aligned buffer, as ACE requires.
  /// @a byte_order is the order the octets were written in (ACE_CDR::BYTE_ORDER_BIG_ENDIAN
  /// or ACE_CDR::BYTE_ORDER_LITTLE_ENDIAN).
  class InputOver
  {
  public:
    InputOver (const Octets &octets, int byte_order)
      : buffer_ (new std::uint64_t[octets.size () / 8 + 1]())
    {
      if (!octets.empty ())
        std::memcpy (buffer_.get (), octets.data (), octets.size ());
      cdr_.reset (new TAO_InputCDR (reinterpret_cast<const char *> (buffer_.get ()), octets.size (),
                                    byte_order));
    }
    TAO_InputCDR &cdr () { return *cdr_; }
    operator TAO_InputCDR & () { return *cdr_; }

  private:
    std::unique_ptr<std::uint64_t[]> buffer_;
    std::unique_ptr<TAO_InputCDR> cdr_;
  };

  /// Octets from hex pairs ("0F 00 00 00"); '|', spaces and line breaks separate.
  inline Octets hex (const char *text)
  {
    Octets out;
    std::string pair;
    for (const char *p = text; *p != '\0'; ++p)
      {
        if (*p == ' ' || *p == '|' || *p == '\n')
          continue;
        pair += *p;
        if (pair.size () == 2)
          {
            out.push_back (static_cast<std::uint8_t> (std::stoul (pair, nullptr, 16)));
            pair.clear ();
          }
      }
    return out;
  }

  /// The characters of @a text, without a terminating NUL.
  inline Octets chars (const char *text)
  {
    return Octets (text, text + std::strlen (text));
  }

  inline Octets operator+ (Octets a, const Octets &b)
  {
    a.insert (a.end (), b.begin (), b.end ());
    return a;
  }

  constexpr int big_endian = ACE_CDR::BYTE_ORDER_BIG_ENDIAN;
  constexpr int little_endian = ACE_CDR::BYTE_ORDER_LITTLE_ENDIAN;
}

#endif /* TOVUFM_TEST_CDR_OCTETS_H */
