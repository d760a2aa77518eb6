// CDR decoding of object references from literal octets: both byte orders, IIOP profiles
// of versions 1.0 to 1.2 in encapsulations of either order, components and profiles this
// ORB does not know kept verbatim, the nil reference, and hostile input.
#include "CoreTestSupport.h"

#include "tao/CDR.h"
#include "tao/IIOP_Profile.h"
#include "tao/Invocation_Adapter.h"
#include "tao/Argument.h"

#include <cstring>

using namespace core_test;
using tovufm_test::InputOver;

namespace
{
  // Number writers for the tables below: the octets of a value in one byte order.
  Octets be32 (std::uint32_t x)
  {
    // Has the same signature as le32 (), so that tests can choose between the two through a
    // function pointer.
    return { Octets::value_type (x >> 24), Octets::value_type (x >> 16),
             Octets::value_type (x >> 8), Octets::value_type (x) };
  }
  Octets le32 (std::uint32_t x)
  {
    return { Octets::value_type (x), Octets::value_type (x >> 8), Octets::value_type (x >> 16),
             Octets::value_type (x >> 24) };
  }
  Octets text (const std::string &s)
  {
    // Neither length nor NUL is added; callers write both themselves, so that a table can also
    // hold wrong ones.
    return Octets (s.begin (), s.end ());
  }
  Octets zeros (size_t n)
  {
    return Octets (n, 0);
  }

  const char type_id[] = "IDL:Tovufm/AlarmConsumer:1.0"; // 28 characters

  /// IIOP 1.2, big-endian encapsulation, 124 octets: host "peer.example", port 8080, key
  /// "KEY\x01", four components: ORB type, code sets, an unknown one, an alternate address.
  Octets iiop_1_2_be ()
  {
    // The arrows give the running offset from the start of the encapsulation, and alignment is
    // counted from there, not from the IOR around it. The host ends at 4 + 4 + 13 = 21, so one
    // octet of padding puts the port at 22. Changing a text's length moves the padding behind it,
    // the length of its component, and the 124 that ior () writes.
    return Octets{ 0x00, 0x01, 0x02, 0x00 }                                 // order, 1.2, pad
           + be32 (13) + text ("peer.example") + zeros (1)                  // host  -> 21
           + zeros (1) + Octets{ 0x1f, 0x90 }                               // port 8080 -> 24
           + be32 (4) + text ("KEY") + Octets{ 0x01 }                       // key -> 32
           + be32 (4)                                                       // components -> 36
           + be32 (0) + be32 (8) + Octets{ 0, 0, 0, 0 } + be32 (0x54414f00) // ORB type -> 52
           + be32 (1) + be32 (24) + Octets{ 0, 0, 0, 0 }                    // code sets
           + be32 (0x00010001) + be32 (1) + be32 (0x05010001)               //   char: 8859-1, UTF-8
           + be32 (0x00010109) + be32 (0)                                   //   wchar: UTF-16 -> 84
           + be32 (0x12345) + be32 (3) + Octets{ 0xab, 0xcd, 0xef }         // unknown -> 95
           + zeros (1)                                                      // pad -> 96
           + be32 (3) + be32 (20) + Octets{ 0, 0, 0, 0 }                    // alternate address
           + be32 (10) + text ("10.0.0.43") + zeros (1)                     //   host
           + Octets{ 0x0b, 0xb9 };                                          //   port 3001 -> 124
  }

  /// IIOP 1.0, little-endian encapsulation, 26 octets: "10.0.0.42", port 3000, key "k2".
  Octets iiop_1_0_le ()
  {
    // The port is low octet first: b8 0b is 0x0bb8, 3000. The host ends at the even offset 18, so
    // no padding is needed before it. A 1.0 profile stops after the key, without even a component
    // count.
    return Octets{ 0x01, 0x01, 0x00, 0x00 } + le32 (10) + text ("10.0.0.42") + zeros (1) // -> 18
           + Octets{ 0xb8, 0x0b }    // port -> 20
           + le32 (2) + text ("k2"); // key -> 26
  }

  // Five octets, not a multiple of 4, so that the profile after this one needs padding and a
  // reader that skips it wrongly gets lost.
  const Octets unknown_profile_data = { 1, 2, 3, 4, 5 };
  const std::uint32_t unknown_profile_tag = 0x54560001;

  /// The IOR: type id, then IIOP 1.2, an unknown profile, IIOP 1.0; in the order given.
  Octets ior (bool big_endian)
  {
    // Only the numbers of the outer IOR follow the chosen order. The encapsulations carry an order
    // octet of their own and are put in unchanged, so in either form one of them differs from the
    // stream around it.
    auto u32 = big_endian ? be32 : le32;
    // The length 29 is the 28 characters and the NUL; 4 + 29 = 33, and three octets of padding
    // lead to 36. The unknown profile ends at 172 + 8 + 5 = 185 and is padded to 188 in the same
    // way.
    return u32 (29) + text (type_id) + zeros (1) + zeros (3)            // -> 36
           + u32 (3)                                                    // profiles -> 40
           + u32 (0) + u32 (124) + iiop_1_2_be ()                       // -> 172
           + u32 (unknown_profile_tag) + u32 (5) + unknown_profile_data // -> 185
           + zeros (3)                                                  // -> 188
           + u32 (0) + u32 (26) + iiop_1_0_le ();                       // -> 222
  }

  CORBA::Object_var read_reference (const Octets &octets, int byte_order)
  {
    InputOver in (octets, byte_order);
    CORBA::Object_ptr obj = nullptr;
    const bool ok = in.cdr () >> obj;
    // EXPECT and not ASSERT, since ASSERT needs a function returning void. After a failure the
    // caller gets nil; otherwise the returned variable takes over the reference that was read.
    EXPECT_TRUE (ok) << hex (octets);
    return ok ? obj : nullptr;
  }

  Octets marshaled (CORBA::Object_ptr obj)
  {
    TAO_OutputCDR out;
    EXPECT_TRUE (out << obj);
    return tovufm_test::octets_of (out);
  }

  Octets octets_of (const IOP::OctetSeq &s)
  {
    // Takes a sequence from a decoded reference; the calls with the tovufm_test qualifier read an
    // output stream instead.
    return Octets (s.get_buffer (), s.get_buffer () + s.length ());
  }
}

TEST (IorDecode, ProfilesOfBothByteOrdersDecodeAndUnknownOnesAreKept)
{
  orb ();
  for (int order : { tovufm_test::big_endian, tovufm_test::little_endian })
    {
      SCOPED_TRACE (order == tovufm_test::big_endian ? "big-endian" : "little-endian");
      CORBA::Object_var obj = read_reference (ior (order == tovufm_test::big_endian), order);
      ASSERT_NE (obj.in (), nullptr);
      EXPECT_TRUE (obj->is_evaluated ());

      const TAO_Stub &stub = stub_of (obj.in ());
      EXPECT_STREQ (stub.type_id (), type_id);
      // The IOR keeps all three profiles in their order, while the decoded list holds just the
      // IIOP ones. Index 1 is therefore the unknown profile here and the 1.0 profile in
      // iiop_profiles ().
      ASSERT_EQ (stub.ior ().profiles.length (), 3u);
      EXPECT_EQ (stub.ior ().profiles[1].tag, unknown_profile_tag);
      EXPECT_EQ (octets_of (stub.ior ().profiles[1].profile_data), unknown_profile_data);

      ASSERT_EQ (stub.iiop_profiles ().size (), 2u);
      const TAO::IIOP_Profile &first = stub.iiop_profiles ()[0];
      EXPECT_EQ (first.minor, 2);
      EXPECT_EQ (first.endpoint.host, "peer.example");
      EXPECT_EQ (first.endpoint.port, 8080);
      EXPECT_EQ (first.object_key, std::string ("KEY\x01"));
      // Components that were decoded into fields stay in the raw list too: code sets and alternate
      // address are checked below, yet all four are counted.
      ASSERT_EQ (first.components.length (), 4u);
      EXPECT_EQ (first.components[2].tag, 0x12345u);
      EXPECT_EQ (octets_of (first.components[2].component_data), (Octets{ 0xab, 0xcd, 0xef }));
      ASSERT_TRUE (first.has_code_sets);
      EXPECT_EQ (first.char_code_sets.native, 0x00010001u);
      EXPECT_EQ (first.char_code_sets.conversions, std::vector<CORBA::ULong>{ 0x05010001 });
      EXPECT_EQ (first.wchar_code_sets.native, 0x00010109u);
      EXPECT_TRUE (first.wchar_code_sets.conversions.empty ());
      ASSERT_EQ (first.alternates.size (), 1u);
      EXPECT_EQ (first.alternates[0].host, "10.0.0.43");
      EXPECT_EQ (first.alternates[0].port, 3001);

      const TAO::IIOP_Profile &second = stub.iiop_profiles ()[1];
      EXPECT_EQ (second.minor, 0);
      EXPECT_EQ (second.endpoint.host, "10.0.0.42");
      EXPECT_EQ (second.endpoint.port, 3000);
      EXPECT_EQ (second.object_key, "k2");
      // Version 1.0 has no place for components, so nothing may be carried over from the first
      // profile.
      EXPECT_EQ (second.components.length (), 0u);
      EXPECT_FALSE (second.has_code_sets);
    }
}

TEST (IorDecode, ReferencesMarshalAgainAsTheyCame)
{
  // This machine writes little-endian: a little-endian IOR goes out octet for octet as
  // it came, evaluated or not; a big-endian one goes out as its little-endian twin, with
  // the profile encapsulations untouched.
  ASSERT_EQ (ACE_CDR_BYTE_ORDER, 1);
  orb ();
  const Octets le = ior (false);
  CORBA::Object_var read = read_reference (le, tovufm_test::little_endian);
  EXPECT_EQ (marshaled (read.in ()), le);
  // Marshaled before anything evaluates it, the reference must write the IOR it holds and stay
  // unevaluated. The checks have to keep this order, since tao_object_initialize () below
  // evaluates it for good.
  CORBA::Object_var unevaluated = lazy (le, tovufm_test::little_endian);
  EXPECT_EQ (marshaled (unevaluated.in ()), le);
  EXPECT_FALSE (unevaluated->is_evaluated ());
  CORBA::Object::tao_object_initialize (unevaluated.in ());
  EXPECT_TRUE (unevaluated->is_evaluated ());
  EXPECT_EQ (marshaled (unevaluated.in ()), le);

  CORBA::Object_var from_be = read_reference (ior (true), tovufm_test::big_endian);
  // The two forms differ only in the outer numbers, so the big-endian IOR, written again by this
  // machine, must equal the little-endian table. Had the encapsulations been re-encoded, the
  // big-endian 1.2 profile would differ.
  EXPECT_EQ (marshaled (from_be.in ()), le);
}

TEST (IorDecode, NilReferenceEncodesAsEmptyTypeIdAndNoProfiles)
{
  // Length 1 for the lone NUL, the NUL, three octets of padding, then no profiles: 12 octets.
  const Octets nil_le = le32 (1) + zeros (1) + zeros (3) + le32 (0);
  TAO_OutputCDR out;
  ASSERT_TRUE (out << static_cast<CORBA::Object *> (nullptr));
  EXPECT_EQ (tovufm_test::octets_of (out), nil_le);

  TAO_OutputCDR via_static;
  // The static function is a second way to write a reference and has to agree with the operator on
  // nil.
  ASSERT_TRUE (CORBA::Object::marshal (nullptr, via_static));
  EXPECT_EQ (tovufm_test::octets_of (via_static), nil_le);

  for (int order : { tovufm_test::big_endian, tovufm_test::little_endian })
    {
      auto u32 = order == tovufm_test::big_endian ? be32 : le32;
      // Some ORBs write the empty type id with length 0.
      for (const Octets &nil : { u32 (1) + zeros (4) + u32 (0), u32 (0) + u32 (0) })
        {
          InputOver in (nil, order);
          // Gives the target pointer a live object to start with. If extraction released the old
          // value, the count checked below would no longer be 1, the share of held.
          CORBA::Object_var held = core_test::object ("corbaloc::h/k");
          CORBA::Object_ptr obj = held.in (); // overwritten, not released
          EXPECT_TRUE (in.cdr () >> obj) << hex (nil);
          EXPECT_EQ (obj, nullptr);
          EXPECT_EQ (held->_refcount_value (), 1u);
        }
    }
}

TEST (IorDecode, TruncatedOrAbsurdInputIsRefusedAndLeavesTheTargetAlone)
{
  const Octets whole = ior (true);
  // Every proper prefix is tried, from 0 to 221 of the 222 octets. Cuts that fall between two
  // fields must fail as well, because the counts and lengths already read promise more.
  for (size_t n = 0; n < whole.size (); ++n)
    {
      InputOver in (Octets (whole.begin (), whole.begin () + n), tovufm_test::big_endian);
      // A marker that is compared and not dereferenced. Null would not do, as a reader that sets
      // the target to nil before failing would pass unnoticed.
      CORBA::Object_ptr obj = reinterpret_cast<CORBA::Object_ptr> (0x1);
      EXPECT_FALSE (in.cdr () >> obj) << "prefix of " << n << " octets";
      EXPECT_EQ (obj, reinterpret_cast<CORBA::Object_ptr> (0x1));
    }

  // Each input is well formed up to one number that the octets left cannot satisfy. A profile
  // takes at least 8 octets, tag and length, so 64 octets hold at most 8 and not 0x10000000. A
  // length of 0xfffffff0 wraps around in 32 bits when 16 or more is added, so a check by adding it
  // to a position could be fooled.
  const Octets absurd[] = {
    be32 (0xffffffff),                                              // type id length
    be32 (1) + zeros (4) + be32 (0xffffffff),                       // profile count
    be32 (1) + zeros (4) + be32 (0x10000000) + zeros (64),          // profile count vs. octets left
    be32 (1) + zeros (4) + be32 (1) + be32 (0) + be32 (0xfffffff0), // profile length
  };
  for (const Octets &o : absurd)
    {
      InputOver in (o, tovufm_test::big_endian);
      CORBA::Object_ptr obj = nullptr;
      EXPECT_FALSE (in.cdr () >> obj) << hex (o);
      EXPECT_EQ (obj, nullptr);
    }
}

TEST (IorDecode, MalformedIiopProfilesAreKeptButNotUsed)
{
  struct Case
  {
    const char *what;
    Octets profile;
  };
  // Most cases are this valid profile with one thing changed, so that the named defect is the only
  // reason for refusal. The last is a 1.2 profile, since 1.0 has no component count to spoil.
  const Octets good = iiop_1_0_le ();
  const Case cases[] = {
    { "empty encapsulation", {} },
    { "byte order 2", Octets{ 0x02 } + Octets (good.begin () + 1, good.end ()) },
    { "version 2.0", Octets{ 0x01, 0x02, 0x00 } + Octets (good.begin () + 3, good.end ()) },
    { "cut in the key", Octets (good.begin (), good.end () - 1) },
    { "host length beyond the end", Octets{ 0x01, 0x01, 0x00, 0x00 } + le32 (1000) },
    { "component count beyond the end", Octets{ 0x01, 0x01, 0x02, 0x00 } + le32 (2) + text ("h")
                                          + zeros (1) + Octets{ 1, 0 } + le32 (0)
                                          + le32 (0x7fffffff) },
  };
  for (const Case &c : cases)
    {
      // An empty type id and one profile with the IIOP tag 0. The outer length always matches the
      // octets that follow, so the IOR itself is sound and only the profile inside is not.
      const Octets octets = le32 (1) + zeros (4) + le32 (1) + le32 (0)
                            + le32 (static_cast<std::uint32_t> (c.profile.size ())) + c.profile;
      CORBA::Object_var obj = read_reference (octets, tovufm_test::little_endian);
      ASSERT_NE (obj.in (), nullptr) << c.what;
      const TAO_Stub &stub = stub_of (obj.in ());
      // A bad profile does not make reading the reference fail: it stays in the IOR and is written
      // out again unchanged, but is missing from the decoded list that calls use.
      EXPECT_EQ (stub.ior ().profiles.length (), 1u) << c.what;
      EXPECT_TRUE (stub.iiop_profiles ().empty ()) << c.what;
      EXPECT_EQ (marshaled (obj.in ()), octets) << c.what;
    }
}

TEST (IorDecode, AReferenceWithoutUsableProfileCannotBeInvoked)
{
  orb ();
  // The type id is "IDL:" and its NUL, 5 octets, padded with three. The only profile has a tag
  // this ORB does not know.
  const Octets only_unknown = le32 (5) + text ("IDL:") + zeros (1) + zeros (3) + le32 (1)
                              + le32 (unknown_profile_tag) + le32 (5) + unknown_profile_data;
  // Here the 20 octets decode properly: 4 of order and version, 6 of host, 2 of port, an empty key
  // and no components. Port 0 alone makes the profile useless for a connection.
  const Octets port_zero = le32 (1) + zeros (4) + le32 (1) + le32 (0) + le32 (20)
                           + Octets{ 0x01, 0x01, 0x02, 0x00 } + le32 (2) + text ("h") + zeros (1)
                           + Octets{ 0, 0 } + le32 (0) + le32 (0);
  for (const Octets &o : { only_unknown, port_zero })
    {
      CORBA::Object_var obj = read_reference (o, tovufm_test::little_endian);
      ASSERT_NE (obj.in (), nullptr);
      try
        {
          // TRANSIENT has to come through as an exception; an answer of true would claim that the
          // object is known to be gone. Nothing could be sent, hence COMPLETED_NO.
          obj->_non_existent ();
          ADD_FAILURE () << "invoked " << hex (o);
        }
      catch (const CORBA::TRANSIENT &e)
        {
          EXPECT_EQ (e.minor (), CORBA::OMGVMCID | 2);
          EXPECT_EQ (e.completed (), CORBA::COMPLETED_NO);
        }
    }
}

TEST (IorDecode, IiopProfilesEncodeAndDecodeInBothVersionFamilies)
{
  // Minor version 3 is accepted along with the known ones, unlike the major version 2 refused
  // above.
  for (CORBA::Octet minor : { 0, 1, 2, 3 })
    {
      TAO::IIOP_Profile p;
      p.minor = minor;
      p.endpoint.host = "h.example";
      p.endpoint.port = 4321;
      // The explicit length 5 keeps the leading NUL, at which a plain C string would end. With
      // 0xff at the other end it shows that keys are octets and not text.
      p.object_key = std::string ("\0key\xff", 5);
      p.components.length (1);
      p.components[0].tag = 0x99;
      p.components[0].component_data.length (2);
      IOP::TaggedProfile tp;
      TAO::encode_iiop_profile (p, tp);
      TAO::IIOP_Profile back;
      ASSERT_TRUE (TAO::decode_iiop_profile (tp, back)) << int (minor);
      EXPECT_EQ (back.minor, minor);
      EXPECT_EQ (back.endpoint.host, p.endpoint.host);
      EXPECT_EQ (back.endpoint.port, p.endpoint.port);
      EXPECT_EQ (back.object_key, p.object_key);
      // Version 1.0 profiles have no components.
      EXPECT_EQ (back.components.length (), minor == 0 ? 0u : 1u);
    }
  IOP::TaggedProfile not_iiop;
  // The IIOP tag is 0, so a profile tagged 1 must be refused.
  not_iiop.tag = 1;
  TAO::IIOP_Profile ignored;
  EXPECT_FALSE (TAO::decode_iiop_profile (not_iiop, ignored));
}
