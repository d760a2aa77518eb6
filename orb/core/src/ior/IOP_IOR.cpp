// CDR encoding of IORs and their parts. Every count is checked against the octets left
// before anything is allocated: an octet array must fit whole, and a list of tagged
// profiles or components must fit its minimum encoding (tag and length, 8 octets each).
#include "tao/IOP_IORC.h"
#include "tao/CDR.h"
#include "tao/Unbounded_Sequence_CDR_T.h"

namespace
{
  template <typename Seq> bool read_tagged_list (TAO_InputCDR &cdr, Seq &target)
  {
    CORBA::ULong n = 0;
    if (!(cdr >> n))
      return false;
    if (n > cdr.length () / 8)
      return false;
    Seq tmp (n, n, Seq::allocbuf (n), true);
    for (CORBA::ULong i = 0; i != n; ++i)
      if (!(cdr >> tmp[i]))
        return false;
    target.swap (tmp);
    return true;
  }
}

CORBA::Boolean
operator<< (TAO_OutputCDR &cdr, const IOP::TaggedProfile &p)
{
  return (cdr << p.tag) && TAO::marshal_sequence (cdr, p.profile_data);
}

CORBA::Boolean
operator>> (TAO_InputCDR &cdr, IOP::TaggedProfile &p)
{
  return (cdr >> p.tag) && TAO::demarshal_sequence (cdr, p.profile_data);
}

CORBA::Boolean
operator<< (TAO_OutputCDR &cdr, const IOP::TaggedComponent &c)
{
  return (cdr << c.tag) && TAO::marshal_sequence (cdr, c.component_data);
}

CORBA::Boolean
operator>> (TAO_InputCDR &cdr, IOP::TaggedComponent &c)
{
  return (cdr >> c.tag) && TAO::demarshal_sequence (cdr, c.component_data);
}

CORBA::Boolean
operator<< (TAO_OutputCDR &cdr, const IOP::IOR &ior)
{
  return (cdr << ior.type_id.in ()) && TAO::marshal_sequence (cdr, ior.profiles);
}

CORBA::Boolean
operator>> (TAO_InputCDR &cdr, IOP::IOR &ior)
{
  CORBA::Char *type_id = nullptr;
  if (!(cdr >> type_id))
    return false;
  ior.type_id = type_id; // adopts
  return read_tagged_list (cdr, ior.profiles);
}

namespace TAO
{
  namespace details
  {
    bool read_component_list (TAO_InputCDR &cdr, IOP::TaggedComponentSeq &target)
    {
      return read_tagged_list (cdr, target);
    }
  }
}
