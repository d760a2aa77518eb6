// What every fuzz target reads its input through.
//
// Inputs of the CDR targets start with two octets: a selector (which type, which call)
// and the stream's form (bit 0: little-endian; bits 1-2: GIOP minor version 0, 1 or 2).
// The octets after them are the CDR data, copied into a buffer aligned on 8 as ACE
// requires, so an input reads the same wherever libFuzzer placed it.
#ifndef TOVUFM_FUZZ_INPUT_H
#define TOVUFM_FUZZ_INPUT_H

#include "tao/CDR.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>

namespace tovufm_fuzz
{
  class Input
  {
  public:
    /// False when the input is too short to hold its two leading octets.
    static bool usable (std::size_t size) { return size >= 2; }

    Input (const std::uint8_t *data, std::size_t size)
      : selector_ (data[0]), buffer_ (new std::uint64_t[(size - 2) / 8 + 1]())
    {
      std::size_t const n = size - 2;
      if (n != 0)
        std::memcpy (this->buffer_.get (), data + 2, n);
      int const order =
        (data[1] & 1) != 0 ? ACE_CDR::BYTE_ORDER_LITTLE_ENDIAN : ACE_CDR::BYTE_ORDER_BIG_ENDIAN;
      CORBA::Octet const minor = static_cast<CORBA::Octet> (((data[1] >> 1) & 3) % 3);
      this->cdr_.reset (new TAO_InputCDR (reinterpret_cast<const char *> (this->buffer_.get ()), n,
                                          order, 1, minor));
    }

    std::uint8_t selector () const { return this->selector_; }
    TAO_InputCDR &cdr () { return *this->cdr_; }

  private:
    std::uint8_t selector_;
    std::unique_ptr<std::uint64_t[]> buffer_;
    std::unique_ptr<TAO_InputCDR> cdr_;
  };
}

#endif /* TOVUFM_FUZZ_INPUT_H */
