// The IIOP profile body (GIOP 1.x, all versions the same shape up to the components):
//   octet byte_order; octet major; octet minor; string host; ushort port;
//   sequence<octet> object_key; [1.1+] sequence<IOP::TaggedComponent> components
#include "tao/IIOP_Profile.h"

#include "ior/Encapsulation.h"

namespace
{
  using TAO::details::Encapsulation_Reader;

  bool read_code_set_info (TAO_InputCDR &cdr, TAO::Code_Set_Info &info)
  {
    CORBA::ULong n = 0;
    // Each code set takes 4 octets, so the count is bounded before resize allocates: with 12
    // octets left, 3 conversions pass and 4 are refused.
    if (!cdr.read_ulong (info.native) || !cdr.read_ulong (n) || n > cdr.length () / 4)
      return false;
    info.conversions.resize (n);
    return n == 0 || cdr.read_ulong_array (info.conversions.data (), n);
  }

  /// CONV_FRAME::CodeSetComponentInfo: the char, then the wchar code sets.
  bool read_code_sets (const IOP::TaggedComponent &c, TAO::IIOP_Profile &p)
  {
    Encapsulation_Reader r (c.component_data);
    TAO::Code_Set_Info chars, wchars;
    if (!r.ok () || !read_code_set_info (r.cdr (), chars) || !read_code_set_info (r.cdr (), wchars))
      return false;
    p.char_code_sets = std::move (chars);
    p.wchar_code_sets = std::move (wchars);
    p.has_code_sets = true;
    return true;
  }

  bool read_alternate_address (const IOP::TaggedComponent &c, TAO::IIOP_Profile &p)
  {
    Encapsulation_Reader r (c.component_data);
    TAO::IIOP_Endpoint e;
    if (!r.ok () || !TAO::details::read_std_string (r.cdr (), e.host)
        || !r.cdr ().read_ushort (e.port))
      return false;
    p.alternates.push_back (std::move (e));
    return true;
  }

  /// SSLIOP::SSL { ushort target_supports; ushort target_requires; ushort port; }
  bool read_ssl_sec_trans (const IOP::TaggedComponent &c, TAO::IIOP_Profile &p)
  {
    Encapsulation_Reader r (c.component_data);
    TAO::SSL_Info ssl;
    if (!r.ok () || !r.cdr ().read_ushort (ssl.target_supports)
        || !r.cdr ().read_ushort (ssl.target_requires) || !r.cdr ().read_ushort (ssl.port))
      return false;
    p.ssl = ssl;
    p.has_ssl = true;
    return true;
  }

  /// Components this ORB acts on. One that does not decode is kept verbatim but ignored:
  /// the profile stays usable through its main address.
  void read_known_components (TAO::IIOP_Profile &p)
  {
    // The code set and SSL flags are set only after a successful decode, so the first component
    // that decodes wins and a malformed one does not block a later one. Alternate addresses have
    // no such flag and accumulate in component order. The readers' results are dropped on purpose.
    for (CORBA::ULong i = 0; i != p.components.length (); ++i)
      {
        const IOP::TaggedComponent &c = p.components[i];
        if (c.tag == IOP::TAG_CODE_SETS && !p.has_code_sets)
          read_code_sets (c, p);
        else if (c.tag == IOP::TAG_ALTERNATE_IIOP_ADDRESS)
          read_alternate_address (c, p);
        else if (c.tag == IOP::TAG_SSL_SEC_TRANS && !p.has_ssl)
          read_ssl_sec_trans (c, p);
      }
  }
}

bool
TAO::decode_iiop_profile (const IOP::TaggedProfile &profile, IIOP_Profile &out)
{
  if (profile.tag != IOP::TAG_INTERNET_IOP)
    return false;
  Encapsulation_Reader r (profile.profile_data);
  if (!r.ok ())
    return false;
  TAO_InputCDR &cdr = r.cdr ();

  IIOP_Profile p;
  CORBA::ULong key_length = 0;
  if (!cdr.read_octet (p.major) || !cdr.read_octet (p.minor) || p.major != 1
      || !details::read_std_string (cdr, p.endpoint.host) || !cdr.read_ushort (p.endpoint.port)
      || !cdr.read_ulong (key_length) || key_length > cdr.length ())
    return false;
  p.object_key.resize (key_length);
  if (key_length != 0 && !cdr.read_char_array (&p.object_key[0], key_length))
    return false;
  if (p.minor >= 1)
    {
      if (!details::read_component_list (cdr, p.components))
        return false;
      read_known_components (p);
    }
  out = std::move (p);
  return true;
}

// Writes the fields in the order decode_iiop_profile reads them. The decoded code sets, alternates
// and SSL data are not consulted: they reach the output only through the raw components list, and
// a minor version of 0 omits that list too.
void
TAO::encode_iiop_profile (const IIOP_Profile &in, IOP::TaggedProfile &out)
{
  TAO_OutputCDR cdr;
  details::begin_encapsulation (cdr);
  cdr.write_octet (in.major);
  cdr.write_octet (in.minor);
  cdr.write_string (static_cast<CORBA::ULong> (in.endpoint.host.size ()),
                    in.endpoint.host.c_str ());
  cdr.write_ushort (in.endpoint.port);
  cdr.write_ulong (static_cast<CORBA::ULong> (in.object_key.size ()));
  cdr.write_char_array (in.object_key.data (), static_cast<CORBA::ULong> (in.object_key.size ()));
  if (in.minor >= 1)
    {
      cdr.write_ulong (in.components.length ());
      for (CORBA::ULong i = 0; i != in.components.length (); ++i)
        cdr << in.components[i];
    }
  out.tag = IOP::TAG_INTERNET_IOP;
  details::copy_out (cdr, out.profile_data);
}
