// Reading and writing CDR encapsulations (a byte order octet, then CDR data aligned from
// the encapsulation's first octet), as IOR profiles and components carry them.
#ifndef TAO_SRC_IOR_ENCAPSULATION_H
#define TAO_SRC_IOR_ENCAPSULATION_H

#include "tao/CDR.h"
#include "tao/IOP_IORC.h"

#include <cstdint>
#include <memory>

namespace TAO
{
  namespace details
  {
    /// An input stream positioned after the byte order octet of an encapsulation. ACE
    /// reads aligned data relative to addresses, so octets that do not start on an
    /// 8-aligned address are copied first.
    class Encapsulation_Reader
    {
    public:
      Encapsulation_Reader (const CORBA::Octet *data, size_t length);
      explicit Encapsulation_Reader (const IOP::OctetSeq &octets)
        : Encapsulation_Reader (octets.get_buffer (), octets.length ())
      {
      }
      Encapsulation_Reader (const Encapsulation_Reader &) = delete;
      Encapsulation_Reader &operator= (const Encapsulation_Reader &) = delete;

      /// False when the encapsulation is empty or its byte order octet is not 0 or 1.
      bool ok () const { return this->ok_; }
      TAO_InputCDR &cdr () { return *this->cdr_; }

    private:
      std::unique_ptr<std::uint64_t[]> copy_;
      std::unique_ptr<TAO_InputCDR> cdr_;
      bool ok_ = false;
    };

    /// A stream for a new encapsulation, its byte order octet (this machine's) written.
    void begin_encapsulation (TAO_OutputCDR &cdr);

    /// Everything @a cdr holds, as one octet sequence.
    void copy_out (const TAO_OutputCDR &cdr, IOP::OctetSeq &octets);

    /// Reads a list of tagged components, refusing counts that cannot fit.
    bool read_component_list (TAO_InputCDR &cdr, IOP::TaggedComponentSeq &target);

    /// Reads a string into @a s; false when the stream holds none.
    bool read_std_string (TAO_InputCDR &cdr, std::string &s);
  }
}

#endif /* TAO_SRC_IOR_ENCAPSULATION_H */
