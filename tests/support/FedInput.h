// Test helper: an input stream fed like a reply still arriving. The whole message lies in
// one 8-aligned buffer, but the stream's window shows only what has "arrived": at first
// @a step octets, and @a step more (at least what a read needs) each time a read runs dry.
#ifndef TOVUFM_TEST_FED_INPUT_H
#define TOVUFM_TEST_FED_INPUT_H

#include "CdrOctets.h"

#include <algorithm>

namespace tovufm_test
{
  class FedInput : public TAO::Input_Source
  {
  public:
    FedInput (const Octets &octets, int byte_order, size_t step)
      : size_ (octets.size ()), step_ (step == 0 ? 1 : step),
        buffer_ (new std::uint64_t[octets.size () / 8 + 1]()),
        cdr_ (static_cast<size_t> (0), byte_order)
    {
      if (!octets.empty ())
        std::memcpy (buffer_.get (), octets.data (), octets.size ());
      this->cdr_.source (this);
      this->cdr_.window (this->base (), this->size_, this->base (),
                         this->base () + std::min (this->step_, this->size_));
    }

    TAO_InputCDR &cdr () { return this->cdr_; }
    operator TAO_InputCDR & () { return this->cdr_; }

    bool underflow (TAO_InputCDR &cdr, size_t needed) override
    {
      char *const rd = cdr.window_begin ();
      size_t const arrived = static_cast<size_t> (cdr.window_end () - this->base ());
      size_t const wanted =
        std::max (arrived + this->step_, static_cast<size_t> (rd - this->base ()) + needed);
      char *const wr = this->base () + std::min (wanted, this->size_);
      cdr.window (this->base (), this->size_, rd, wr);
      return static_cast<size_t> (wr - rd) >= needed;
    }

    bool gather (TAO_InputCDR &cdr) override
    {
      cdr.window (this->base (), this->size_, cdr.window_begin (), this->base () + this->size_);
      cdr.source (nullptr);
      return true;
    }

    size_t octets_to_come (const TAO_InputCDR &cdr) const override
    {
      return this->size_
             - static_cast<size_t> (const_cast<TAO_InputCDR &> (cdr).window_end () - this->base ());
    }

  private:
    char *base () { return reinterpret_cast<char *> (this->buffer_.get ()); }
    char *base () const { return reinterpret_cast<char *> (this->buffer_.get ()); }

    size_t size_;
    size_t step_;
    std::unique_ptr<std::uint64_t[]> buffer_;
    TAO_InputCDR cdr_;
  };
}

#endif /* TOVUFM_TEST_FED_INPUT_H */
