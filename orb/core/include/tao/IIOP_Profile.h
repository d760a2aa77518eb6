// The IIOP profile (tag 0) of an IOR, decoded: GIOP version, address, object key and,
// from version 1.1 on, the tagged components. Decoding keeps every component verbatim and
// also reads the three this ORB acts on: the code sets the server accepts (TAG_CODE_SETS),
// further addresses of the same object (TAG_ALTERNATE_IIOP_ADDRESS) and the TLS port with
// its association options (TAG_SSL_SEC_TRANS, as SSLIOP defines it).
#ifndef TAO_IIOP_PROFILE_H
#define TAO_IIOP_PROFILE_H

#include "tao/TAO_Export.h"
#include "tao/IOP_IORC.h"

#include <string>
#include <vector>

namespace IOP
{
  const ComponentId TAG_SSL_SEC_TRANS = 20;
}

namespace Security
{
  /// Bits of the association options a secure target supports or requires.
  typedef CORBA::UShort AssociationOptions;
  const AssociationOptions NoProtection = 1;
  const AssociationOptions Integrity = 2;
  const AssociationOptions Confidentiality = 4;
  const AssociationOptions DetectReplay = 8;
  const AssociationOptions DetectMisordering = 16;
  const AssociationOptions EstablishTrustInTarget = 32;
  const AssociationOptions EstablishTrustInClient = 64;
  const AssociationOptions NoDelegation = 128;
  const AssociationOptions SimpleDelegation = 256;
  const AssociationOptions CompositeDelegation = 512;
}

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

  /// The TAG_SSL_SEC_TRANS component (SSLIOP::SSL): what the target supports and
  /// requires, and the port of its TLS listener on the profile's host.
  struct SSL_Info
  {
    Security::AssociationOptions target_supports = 0;
    Security::AssociationOptions target_requires = 0;
    CORBA::UShort port = 0;

    /// The target takes TLS connections on port.
    bool offers_tls () const
    {
      return this->port != 0
             && (this->target_supports & (Security::Integrity | Security::Confidentiality)) != 0;
    }

    /// The target takes no plain connection.
    bool requires_tls () const
    {
      return (this->target_requires & (Security::Integrity | Security::Confidentiality)) != 0;
    }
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
    /// The first TAG_SSL_SEC_TRANS component that decoded, if any.
    bool has_ssl = false;
    SSL_Info ssl;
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
