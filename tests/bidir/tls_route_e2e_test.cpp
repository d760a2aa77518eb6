// An offer made over a plain connection never carries a call that must go over TLS: a
// client in clear offers, besides an address of its own, the TLS listen point of another
// consumer; the server's call to that consumer still goes to it directly over TLS, while a
// call to the client's own address comes over the client's connection.
#include "BidirOrb.h"
#include "RecordingConsumer.h"
#include "TlsCertificates.h"

#include "ScriptedGiopClient.h"
#include "tao/IIOP_Profile.h"
#include "tao/Stub.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <thread>

namespace
{
  using tovufm_test::GiopWriter;
  using tovufm_test::ScriptedGiopClient;

  TlsCertificates &certificates ()
  {
    static TlsCertificates c;
    return c;
  }

  const TAO::IIOP_Profile &profile_of (CORBA::Object_ptr o)
  {
    CORBA::Object::tao_object_initialize (o);
    return o->_stubobj ()->iiop_profiles ().at (0);
  }

  /// The BiDirIIOPServiceContext's data, little-endian, naming @a a and @a b.
  std::string offer (const std::string &host_a, std::uint16_t port_a, const std::string &host_b,
                     std::uint16_t port_b)
  {
    std::string o ("\x01\0\0\0", 4);
    auto u32 = [&o] (std::uint32_t v) {
      while (o.size () % 4 != 0)
        o.push_back ('\0');
      for (int i = 0; i != 4; ++i)
        o.push_back (static_cast<char> (v >> (8 * i)));
    };
    auto point = [&] (const std::string &host, std::uint16_t port) {
      u32 (static_cast<std::uint32_t> (host.size () + 1));
      o += host;
      o.push_back ('\0');
      if (o.size () % 2 != 0)
        o.push_back ('\0');
      o.push_back (static_cast<char> (port & 0xff));
      o.push_back (static_cast<char> (port >> 8));
    };
    u32 (2);
    point (host_a, port_a);
    point (host_b, port_b);
    return o;
  }

  /// A GIOP 1.2 request to @a key carrying @a context as BiDirIIOPServiceContext.
  GiopWriter::Octets offering_request (std::uint32_t id, const std::string &key,
                                       const std::string &operation, const std::string &context)
  {
    GiopWriter w (2, 0, true);
    w.ulong_ (id).octet (0x03).octet (0).octet (0).octet (0).ushort_ (0);
    w.sequence (key).string_ (operation);
    w.ulong_ (1).ulong_ (5).sequence (context);
    return w.finish ();
  }

  class Supplier : public virtual POA_Tovufm::AlarmSupplier
  {
  public:
    CORBA::Long subscribe (Tovufm::AlarmConsumer_ptr, const Tovufm::CONDSeq &) override
    {
      return 0;
    }
    void disconnectSupplier () override {}
    void shakeHandWithSupplier () override {}
  };

  TEST (BidirTls, AnOfferInClearNeverCarriesACallThatMustGoOverTls)
  {
    Supplier supplier;
    BidirOrb server ({ "-ORBListenEndpoints", "iiop://127.0.0.1:0", "-ORBSSLCAFile",
                       certificates ().ca (), "-ORBRoundTripTimeout", "20000" },
                     true);
    CORBA::Object_var s = server.activate (&supplier);

    RecordingConsumer victim;
    BidirOrb victim_orb ({ "-ORBListenEndpoints", "iiop://127.0.0.1:0/ssl_port=0",
                           "-ORBSSLRequired", "1", "-ORBSSLCAFile", certificates ().ca (),
                           "-ORBSSLCertFile", certificates ().server_cert (), "-ORBSSLPrivateKey",
                           certificates ().server_key () },
                         false);
    CORBA::Object_var v = victim_orb.activate (&victim);
    const TAO::IIOP_Profile &vp = profile_of (v.in ());
    ASSERT_TRUE (vp.has_ssl);

    // The client in clear offers its own address and the victim's TLS one.
    ScriptedGiopClient client (profile_of (s.in ()).endpoint.port);
    ASSERT_TRUE (client.connected ());
    ASSERT_TRUE (
      client.send (offering_request (0, profile_of (s.in ()).object_key, "shakeHandWithSupplier",
                                     offer ("127.0.0.9", 4242, "127.0.0.1", vp.ssl.port))));
    ScriptedGiopClient::Message answered;
    ASSERT_EQ (ScriptedGiopClient::Outcome::message, client.read (answered));
    ASSERT_EQ (0u, answered.status);

    // The victim is called over TLS, directly: the client never sees the call.
    Tovufm::AlarmConsumer_var victim_ref =
      server.narrow<Tovufm::AlarmConsumer> (victim_orb.ior (v.in ()));
    victim_ref->pushAlarm (Tovufm::AlarmEventSeq ());
    victim_ref->shakeHandWithConsumer ();

    // The client's own address is called over its connection: the offer was accepted.
    CORBA::Object_var own =
      server.orb ()->string_to_object ("corbaloc::1.2@127.0.0.9:4242/consumer");
    Tovufm::AlarmConsumer_var own_ref = Tovufm::AlarmConsumer::_unchecked_narrow (own.in ());
    std::thread caller ([&] { own_ref->shakeHandWithConsumer (); });
    ScriptedGiopClient::Message call;
    bool const came =
      client.read (call, std::chrono::seconds (20)) == ScriptedGiopClient::Outcome::message;
    EXPECT_TRUE (came);
    EXPECT_EQ (0u, call.type); // a Request
    if (came && call.raw.size () >= 16)
      {
        std::uint32_t const id = std::uint32_t (call.raw[12]) | std::uint32_t (call.raw[13]) << 8
                                 | std::uint32_t (call.raw[14]) << 16
                                 | std::uint32_t (call.raw[15]) << 24;
        EXPECT_EQ (1u, id % 2); // the accepting side's ids are odd
        GiopWriter r (2, 1, true);
        r.ulong_ (id).ulong_ (0).ulong_ (0);
        client.send (r.finish ());
      }
    else
      client.shutdown ();
    caller.join ();
  }
}
