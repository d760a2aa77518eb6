// Interoperable object references (IORs) as they travel: a repository id and a list of
// tagged profiles, each an opaque encapsulation that the protocol of its tag decodes.
// Profiles and components are kept as the octets they arrived in, so a reference that is
// passed on goes out exactly as it came, also with profiles this ORB does not understand.
#ifndef TAO_IOP_IORC_H
#define TAO_IOP_IORC_H

#include "tao/TAO_Export.h"
#include "tao/Basic_Types.h"
#include "tao/String_Manager_T.h"
#include "tao/Unbounded_Value_Sequence_T.h"

class TAO_OutputCDR;
class TAO_InputCDR;

namespace IOP
{
  typedef TAO::unbounded_value_sequence<CORBA::Octet> OctetSeq;

  typedef CORBA::ULong ProfileId;
  const ProfileId TAG_INTERNET_IOP = 0;
  const ProfileId TAG_MULTIPLE_COMPONENTS = 1;

  typedef CORBA::ULong ComponentId;
  const ComponentId TAG_ORB_TYPE = 0;
  const ComponentId TAG_CODE_SETS = 1;
  const ComponentId TAG_ALTERNATE_IIOP_ADDRESS = 3;

  struct TaggedProfile
  {
    ProfileId tag = 0;
    /// The encapsulation, its byte order octet first.
    OctetSeq profile_data;
  };
  typedef TAO::unbounded_value_sequence<TaggedProfile> TaggedProfileSeq;

  struct IOR
  {
    TAO::String_Manager type_id;
    TaggedProfileSeq profiles;
  };

  struct TaggedComponent
  {
    ComponentId tag = 0;
    OctetSeq component_data;
  };
  typedef TAO::unbounded_value_sequence<TaggedComponent> TaggedComponentSeq;
}

namespace CONV_FRAME
{
  typedef CORBA::ULong CodeSetId;
}

// Reading refuses counts and lengths that cannot fit the octets left before allocating.
TAO_Export CORBA::Boolean operator<< (TAO_OutputCDR &, const IOP::TaggedProfile &);
TAO_Export CORBA::Boolean operator>> (TAO_InputCDR &, IOP::TaggedProfile &);
TAO_Export CORBA::Boolean operator<< (TAO_OutputCDR &, const IOP::IOR &);
TAO_Export CORBA::Boolean operator>> (TAO_InputCDR &, IOP::IOR &);
TAO_Export CORBA::Boolean operator<< (TAO_OutputCDR &, const IOP::TaggedComponent &);
TAO_Export CORBA::Boolean operator>> (TAO_InputCDR &, IOP::TaggedComponent &);

#endif /* TAO_IOP_IORC_H */
