// The IIOP profile (tag 0) of an IOR, decoded: GIOP version, address, object key and,
// from version 1.1 on, the tagged components. Decoding keeps every component verbatim and
// also reads the two this ORB acts on: the code sets the server accepts (TAG_CODE_SETS)
// and further addresses of the same object (TAG_ALTERNATE_IIOP_ADDRESS).
#ifndef TAO_IIOP_PROFILE_H
#define TAO_IIOP_PROFILE_H

#include "tao/TAO_Export.h"
#include "tao/IOP_IORC.h"

#include <string>
#include <vector>

namespace TAO
{
  struct IIOP_Endpoint
  {
    std::string host;
    CORBA::UShort port = 0;
  };

  /// One half of the TAG_CODE_SETS component: the server's native code set and those it
  /// can convert from.
  struct Code_Set_Info
  {
    CONV_FRAME::CodeSetId native = 0;
    std::vector<CONV_FRAME::CodeSetId> conversions;
  };

  struct IIOP_Profile
  {
    CORBA::Octet major = 1;
    CORBA::Octet minor = 2;
    IIOP_Endpoint endpoint;
    /// The object key, octets as they are.
    std::string object_key;
    /// Addresses of TAG_ALTERNATE_IIOP_ADDRESS components, in order.
    std::vector<IIOP_Endpoint> alternates;
    bool has_code_sets = false;
    Code_Set_Info char_code_sets;
    Code_Set_Info wchar_code_sets;
    /// Every component of the profile (1.1 and later), as it came.
    IOP::TaggedComponentSeq components;
  };

  /// Decodes an IIOP profile of version 1.x (the layout of 1.1 for minor versions above
  /// 1). False when @a profile is not IIOP or its encapsulation is malformed or truncated.
  TAO_Export bool decode_iiop_profile (const IOP::TaggedProfile &profile, IIOP_Profile &out);

  /// Encodes @a in as an IIOP profile in this machine's byte order; the components are
  /// written for version 1.1 and later only.
  TAO_Export void encode_iiop_profile (const IIOP_Profile &in, IOP::TaggedProfile &out);
}

#endif /* TAO_IIOP_PROFILE_H */
