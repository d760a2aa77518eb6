// Decoding of the TAG_SSL_SEC_TRANS component (tag 20) of IIOP profiles from literal octets:
// both byte orders of the component and of the profile, a component that does not decode
// (kept verbatim, the profile stays plain), and the first of two components winning.
#include "CdrOctets.h"

#include "tao/IIOP_Profile.h"

#include <gtest/gtest.h>

using tovufm_test::hex;
using tovufm_test::Octets;

namespace
{
  IOP::TaggedProfile profile_of (const Octets &body)
  {
    IOP::TaggedProfile p;
    p.tag = IOP::TAG_INTERNET_IOP;
    p.profile_data.length (static_cast<CORBA::ULong> (body.size ()));
    for (size_t i = 0; i != body.size (); ++i)
      p.profile_data[static_cast<CORBA::ULong> (i)] = body[i];
    return p;
  }

  // IIOP 1.2 on "127.0.0.1", port 0, key "K", then the components given (count first).
  const char big_endian_head[] =
    "00 01 02 00 | 00 00 00 0a 31 32 37 2e 30 2e 30 2e 31 00 | 00 00 | 00 00 00 01 4b"
    " 00 00 00";
  const char little_endian_head[] =
    "01 01 02 00 | 0a 00 00 00 31 32 37 2e 30 2e 30 2e 31 00 | 00 00 | 01 00 00 00 4b"
    " 00 00 00";

  struct Case
  {
    const char *name;
    const char *body; // the profile encapsulation, octet by octet
    bool has_ssl;
    CORBA::UShort supports, requires, port;
    size_t components;
  };

  // SSL { supports 0x66 (Integrity|Confidentiality|EstablishTrustInTarget|...Client),
  //       requires 0x06, port 0x1f90 (8080) }
  const std::string be_ssl_be = // big-endian profile, big-endian component
    std::string (big_endian_head)
    + " 00 00 00 01 | 00 00 00 14 00 00 00 08"
      " 00 00 | 00 66 00 06 1f 90";
  const std::string le_ssl_le = // little-endian profile, little-endian component
    std::string (little_endian_head)
    + " 01 00 00 00 | 14 00 00 00 08 00 00 00"
      " 01 00 | 66 00 06 00 90 1f";
  const std::string be_ssl_le = // big-endian profile, little-endian component
    std::string (big_endian_head)
    + " 00 00 00 01 | 00 00 00 14 00 00 00 08"
      " 01 00 | 66 00 06 00 90 1f";
  const std::string truncated = // the component ends after target_requires
    std::string (big_endian_head)
    + " 00 00 00 01 | 00 00 00 14 00 00 00 06"
      " 00 00 | 00 66 00 06";
  const std::string two = // the first one counts
    std::string (big_endian_head)
    + " 00 00 00 02 | 00 00 00 14 00 00 00 08"
      " 00 00 | 00 06 00 00 0b b8 | 00 00 00 14 00 00 00 08 00 00 | 00 66 00 66 1f 90";

  const Case cases[] = {
    { "BigEndianComponent", be_ssl_be.c_str (), true, 0x66, 0x06, 8080, 1 },
    { "LittleEndianComponent", le_ssl_le.c_str (), true, 0x66, 0x06, 8080, 1 },
    { "ComponentOrderOfItsOwn", be_ssl_le.c_str (), true, 0x66, 0x06, 8080, 1 },
    { "TruncatedIsKeptButIgnored", truncated.c_str (), false, 0, 0, 0, 1 },
    { "FirstOfTwo", two.c_str (), true, 0x06, 0x00, 3000, 2 },
  };

  class SslComponent : public ::testing::TestWithParam<Case>
  {
  };

  TEST_P (SslComponent, Decodes)
  {
    const Case &c = GetParam ();
    TAO::IIOP_Profile p;
    ASSERT_TRUE (TAO::decode_iiop_profile (profile_of (hex (c.body)), p));
    EXPECT_EQ (p.endpoint.host, "127.0.0.1");
    EXPECT_EQ (p.endpoint.port, 0);
    EXPECT_EQ (p.object_key, "K");
    ASSERT_EQ (p.components.length (), c.components);
    EXPECT_EQ (p.components[0].tag, IOP::TAG_SSL_SEC_TRANS);
    EXPECT_EQ (p.has_ssl, c.has_ssl);
    EXPECT_EQ (p.ssl.target_supports, c.supports);
    EXPECT_EQ (p.ssl.target_requires, c.requires);
    EXPECT_EQ (p.ssl.port, c.port);
    EXPECT_EQ (p.ssl.offers_tls (), c.has_ssl);
  }

  INSTANTIATE_TEST_SUITE_P (Tag20, SslComponent, ::testing::ValuesIn (cases),
                            [] (const ::testing::TestParamInfo<Case> &i) { return i.param.name; });

  TEST (SslComponentOptions, TlsIsOfferedOnlyWithAPortAndProtection)
  {
    TAO::SSL_Info s;
    s.port = 3000;
    s.target_supports = Security::NoProtection;
    EXPECT_FALSE (s.offers_tls ());
    s.target_supports = Security::Integrity;
    EXPECT_TRUE (s.offers_tls ());
    s.port = 0;
    EXPECT_FALSE (s.offers_tls ());
  }

  TEST (SslComponentOptions, ReencodedProfileKeepsTheComponentVerbatim)
  {
    TAO::IIOP_Profile p;
    ASSERT_TRUE (TAO::decode_iiop_profile (profile_of (hex (le_ssl_le.c_str ())), p));
    IOP::TaggedProfile again;
    TAO::encode_iiop_profile (p, again);
    TAO::IIOP_Profile q;
    ASSERT_TRUE (TAO::decode_iiop_profile (again, q));
    ASSERT_EQ (q.components.length (), 1u);
    const IOP::OctetSeq &data = q.components[0].component_data;
    EXPECT_EQ (Octets (data.get_buffer (), data.get_buffer () + data.length ()),
               hex ("01 00 66 00 06 00 90 1f"));
    EXPECT_TRUE (q.has_ssl);
    EXPECT_EQ (q.ssl.port, 8080);
  }
}
