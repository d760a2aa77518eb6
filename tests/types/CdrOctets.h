// Octet-level helpers for the type tests: write a value and collect the octets, read a
// value from literal octets in either byte order.
//
// ACE writes the machine's byte order only, so written octets are compared with the
// native-order literal of a case; both literals are decoded. Padding written by ACE is
// left as it was in the buffer, so values are written into a zeroed buffer and padding
// reads as 00. ACE streams over a caller's buffer need it aligned on 8.
#ifndef TOVUFM_TESTS_TYPES_CDR_OCTETS_H
#define TOVUFM_TESTS_TYPES_CDR_OCTETS_H

#include "tao/CDR.h"

#include <cstdint>
#include <cstring>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace types_test
{
  using Octets = std::vector<std::uint8_t>;

  /// Octets from a literal such as "00 00 00 02 41 42"; spaces and '|' are separators.
  inline Octets hex (const char *text)
  {
    Octets out;
    std::string digits;
    for (const char *p = text; *p != '\0'; ++p)
      {
        if (*p == ' ' || *p == '|' || *p == '\n')
          continue;
        digits += *p;
        if (digits.size () == 2)
          {
            out.push_back (static_cast<std::uint8_t> (std::stoul (digits, nullptr, 16)));
            digits.clear ();
          }
      }
    return out;
  }

  inline Octets operator+ (Octets a, const Octets &b)
  {
    a.insert (a.end (), b.begin (), b.end ());
    return a;
  }

  inline std::string dump (const Octets &o)
  {
    std::ostringstream s;
    static const char digit[] = "0123456789ABCDEF";
    for (std::size_t i = 0; i != o.size (); ++i)
      s << (i % 4 == 0 && i != 0 ? " | " : " ") << digit[o[i] >> 4] << digit[o[i] & 0xF];
    return s.str ();
  }

  /// A stream over a zeroed, 8-aligned buffer large enough for every test value.
  class ZeroedOutput
  {
  public:
    ZeroedOutput ()
      : storage_ (8192 / sizeof (std::uint64_t), 0),
        cdr_ (reinterpret_cast<char *> (storage_.data ()), storage_.size () * sizeof (std::uint64_t))
    {}

    TAO_OutputCDR &cdr () { return this->cdr_; }

    Octets octets () const
    {
      Octets out;
      for (const ACE_Message_Block *mb = this->cdr_.begin (); mb != nullptr; mb = mb->cont ())
        out.insert (out.end (), reinterpret_cast<const std::uint8_t *> (mb->rd_ptr ()),
                    reinterpret_cast<const std::uint8_t *> (mb->wr_ptr ()));
      return out;
    }

  private:
    std::vector<std::uint64_t> storage_;
    TAO_OutputCDR cdr_;
  };

  /// The octets that `cdr << value` writes; @a ok receives the operator's result.
  template <typename T>
  Octets encode (const T &value, bool *ok = nullptr)
  {
    ZeroedOutput out;
    bool const written = (out.cdr () << value);
    if (ok != nullptr)
      *ok = written;
    return out.octets ();
  }

  /// An input stream over a copy of @a octets in an 8-aligned buffer.
  class LiteralInput
  {
  public:
    LiteralInput (const Octets &octets, int byte_order)
      : storage_ (octets.size () / sizeof (std::uint64_t) + 1, 0)
    {
      if (!octets.empty ())
        std::memcpy (storage_.data (), octets.data (), octets.size ());
      this->cdr_.reset (new TAO_InputCDR (reinterpret_cast<const char *> (storage_.data ()),
                                          octets.size (), byte_order));
    }

    TAO_InputCDR &cdr () { return *this->cdr_; }

  private:
    std::vector<std::uint64_t> storage_;
    std::unique_ptr<TAO_InputCDR> cdr_;
  };

  /// `cdr >> target` over @a octets; true when the operator succeeded.
  template <typename T>
  bool decode (const Octets &octets, int byte_order, T &target)
  {
    LiteralInput in (octets, byte_order);
    return static_cast<bool> (in.cdr () >> target);
  }

  inline bool native_is_big_endian ()
  {
    return ACE_CDR_BYTE_ORDER == 0;
  }
}

#endif /* TOVUFM_TESTS_TYPES_CDR_OCTETS_H */
