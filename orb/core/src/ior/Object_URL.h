// Stringified references: "IOR:<hex>", "corbaloc:..." and "file://..." in, "IOR:<hex>" out.
#ifndef TAO_SRC_IOR_OBJECT_URL_H
#define TAO_SRC_IOR_OBJECT_URL_H

#include "tao/IOP_IORC.h"
#include "tao/CDR.h"

#include <string>

namespace TAO
{
  namespace details
  {
    /// Reads @a str into @a ior. BAD_PARAM for a string of no known form or a malformed
    /// one (minor OMGVMCID|7 scheme, |8 address, |9 scheme-specific part, |10 file),
    /// INV_OBJREF for an IOR whose octets do not decode.
    void parse_object_string (const char *str, IOP::IOR &ior);

    /// "IOR:" and the lower-case hex of the IOR as an encapsulation in this machine's
    /// byte order.
    std::string ior_to_string (const IOP::IOR &ior);

    /// "IOR:" and the lower-case hex of what @a encapsulation holds (begun with
    /// begin_encapsulation, then an IOR written).
    std::string stringify (const TAO_OutputCDR &encapsulation);

    /// The nil reference: no type id and no profile.
    bool is_nil_ior (const IOP::IOR &ior);
  }
}

#endif /* TAO_SRC_IOR_OBJECT_URL_H */
