// An output stream over a zero-filled buffer. ACE leaves the padding it inserts for
// alignment unwritten, so literal expectations that include padding compare against a
// stream whose untouched octets are known to be zero.
#ifndef TOVUFM_TEST_ZEROED_OUTPUT_H
#define TOVUFM_TEST_ZEROED_OUTPUT_H

#include "tao/CDR.h"

namespace tovufm_test
{
  class ZeroedOutput
  {
  public:
    ZeroedOutput () : cdr_ (this->buffer_, sizeof this->buffer_) {}
    TAO_OutputCDR &cdr () { return this->cdr_; }
    operator TAO_OutputCDR & () { return this->cdr_; }

  private:
    alignas (8) char buffer_[16384] = {};
    TAO_OutputCDR cdr_;
  };
}

#endif /* TOVUFM_TEST_ZEROED_OUTPUT_H */
