// IIOP over TLS end to end: our client against the omniORB peer's SSL transport (mutual
// TLS with and without a client certificate, untrusted and expired server certificates,
// a plain client on the TLS port, a TLS client on the plain port), and require-TLS with a
// plain-only reference, where a listener sees not one octet.
#include "TlsCertificates.h"

#include "PeerProcess.h"
#include "ScriptedGiopServer.h"
#include "TovufmC.h"
#include "tao/IIOP_Profile.h"
#include "tao/ORB.h"
#include "tao/Stub.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace
{
  // Made on first use and shared by the tests of this program, so the slow key generation happens
  // once; the folder goes when the static is destroyed at exit.
  TlsCertificates &certificates ()
  {
    static TlsCertificates c;
    return c;
  }

  /// An ORB made from @a options (pairs of -ORB option and value), destroyed with the object.
  class Client
  {
  public:
    explicit Client (std::vector<std::string> options)
    {
      // ORB_init returns the existing ORB when an id is already in use. A new id for each client
      // ("tls1", "tls2" and so on) gives it an ORB of its own, with its own options.
      static int serial = 0;
      options.insert (options.begin (), { "-ORBId", "tls" + std::to_string (++serial) });
      this->args_.push_back ("tls_peer_test");
      this->args_.insert (this->args_.end (), options.begin (), options.end ());
      std::vector<char *> argv;
      // The pointers refer to the strings in args_, so args_ must be complete before this loop: a
      // later insertion could move them. As a member it also outlives the constructor.
      for (std::string &a : this->args_)
        argv.push_back (&a[0]);
      argv.push_back (nullptr);
      // The closing null pointer is not counted. One option pair gives the program name, the id
      // pair, the option and its value, so argv has 6 entries and argc is 5.
      int argc = static_cast<int> (argv.size () - 1);
      this->orb = CORBA::ORB_init (argc, argv.data ());
    }
    ~Client () { this->orb->destroy (); }

    /// "" when shakeHandWithSupplier on @a ior returns, else "NAME minor completion".
    std::string call (const std::string &ior) const
    {
      try
        {
          CORBA::Object_var obj = this->orb->string_to_object (ior.c_str ());
          // The unchecked narrow asks the server nothing, so the operation below is the first
          // request, and its failure is the one reported.
          Tovufm::AlarmSupplier_var s = Tovufm::AlarmSupplier::_unchecked_narrow (obj.in ());
          s->shakeHandWithSupplier ();
          return "";
        }
      catch (const CORBA::SystemException &e)
        {
          return outcome (e._name (), e.minor (), e.completed ());
        }
    }

    static std::string
    outcome (const char *name, CORBA::ULong minor, CORBA::CompletionStatus completed)
    {
      char text[96];
      std::snprintf (text, sizeof text, "%s 0x%x %d", name, static_cast<unsigned> (minor),
                     static_cast<int> (completed));
      return text;
    }

    CORBA::ORB_var orb;

  private:
    std::vector<std::string> args_;
  };

  // The low 16 bits are zero, so OR-ing in an offset such as 0x80 simply adds it.
  const CORBA::ULong tls_base = 0x54560000U;
  std::string no_permission (CORBA::ULong offset)
  {
    return Client::outcome ("NO_PERMISSION", tls_base | offset, CORBA::COMPLETED_NO);
  }
  std::string transient (CORBA::ULong offset)
  {
    return Client::outcome ("TRANSIENT", tls_base | offset, CORBA::COMPLETED_NO);
  }

  /// A peer serving TLS with @a server_bundle and, unless @a tls_only, plain IIOP as well.
  std::unique_ptr<PeerProcess>
  tls_peer (const std::string &server_bundle, const char *verify = "none", bool tls_only = true)
  {
    PeerProcess::Options o;
    o.extra_args = { "--quiet",
                     "--tls-key",
                     server_bundle,
                     "--tls-key-password-file",
                     certificates ().key_password_file (),
                     "--tls-ca",
                     certificates ().ca (),
                     "--tls-verify",
                     verify };
    if (tls_only)
      o.extra_args.push_back ("--tls-only");
    return std::make_unique<PeerProcess> (TOVUFM_PEER_PATH, o);
  }

  TAO::IIOP_Profile first_profile (const Client &c, const std::string &ior)
  {
    CORBA::Object_var obj = c.orb->string_to_object (ior.c_str ());
    // TAO may put off evaluating a reference made from a string, so the object is initialized
    // before its stub is used.
    CORBA::Object::tao_object_initialize (obj.in ());
    return obj->_stubobj ()->iiop_profiles ().at (0);
  }

  /// corbaloc for @a key at 127.0.0.1:@a port, every octet of the key escaped.
  std::string corbaloc (unsigned short port, const std::string &key)
  {
    std::string url = "corbaloc::127.0.0.1:" + std::to_string (port) + "/";
    for (unsigned char c : key)
      {
        // Room for '%', two hex digits and the NUL: 'k' becomes "%6b". The loop variable is
        // unsigned because a negative char would widen to more than two digits. Escaping every
        // octet lets a binary key, even one with a NUL or a slash, pass through the URL.
        char esc[4];
        std::snprintf (esc, sizeof esc, "%%%02x", c);
        url += esc;
      }
    return url;
  }

  /// A stringified IOR of @a type_id with the profiles @a ps, in this machine's order.
  std::string ior_of (const std::string &type_id, const std::vector<TAO::IIOP_Profile> &ps)
  {
    // An IOR is an encapsulation: the byte order comes first and alignment counts from that octet,
    // so everything is written into this one stream. After the type id and the profile count, each
    // profile follows as tag, length and octets.
    TAO_OutputCDR cdr;
    cdr.write_octet (ACE_CDR_BYTE_ORDER ? 1 : 0);
    cdr.write_string (static_cast<CORBA::ULong> (type_id.size ()), type_id.c_str ());
    cdr.write_ulong (static_cast<CORBA::ULong> (ps.size ()));
    for (const TAO::IIOP_Profile &p : ps)
      {
        IOP::TaggedProfile tagged;
        TAO::encode_iiop_profile (p, tagged);
        cdr.write_ulong (tagged.tag);
        cdr.write_ulong (tagged.profile_data.length ());
        cdr.write_octet_array (tagged.profile_data.get_buffer (), tagged.profile_data.length ());
      }
    std::string text = "IOR:";
    // The stream may spread over several chained message blocks, so the whole chain is walked, not
    // just the first block.
    for (const ACE_Message_Block *b = cdr.begin (); b != nullptr; b = b->cont ())
      for (const char *q = b->rd_ptr (); q != b->wr_ptr (); ++q)
        {
          char hex[3];
          std::snprintf (hex, sizeof hex, "%02x", static_cast<unsigned char> (*q));
          text += hex;
        }
    return text;
  }

  /// An IIOP 1.2 profile for 127.0.0.1:@a port and @a key; with a TAG_SSL_SEC_TRANS
  /// component of port @a tls_port and @a requires when @a tls_port is not 0.
  TAO::IIOP_Profile
  profile (CORBA::UShort port, CORBA::UShort tls_port, Security::AssociationOptions requires)
  {
    TAO::IIOP_Profile p;
    p.endpoint.host = "127.0.0.1";
    p.endpoint.port = port;
    p.object_key = "key";
    if (tls_port != 0)
      {
        TAO_OutputCDR cdr;
        cdr.write_octet (ACE_CDR_BYTE_ORDER ? 1 : 0);
        cdr.write_ushort (Security::Integrity | Security::Confidentiality | Security::NoProtection);
        cdr.write_ushort (requires);
        cdr.write_ushort (tls_port);
        p.components.length (1);
        p.components[0].tag = IOP::TAG_SSL_SEC_TRANS;
        const ACE_Message_Block *b = cdr.begin ();
        p.components[0].component_data.length (static_cast<CORBA::ULong> (b->length ()));
        for (CORBA::ULong k = 0; k != b->length (); ++k)
          p.components[0].component_data[k] = static_cast<CORBA::Octet> (b->rd_ptr ()[k]);
      }
    return p;
  }

  /// A port nothing listens on (bound, then closed).
  CORBA::UShort closed_port ()
  {
    tovufm_test::ScriptedGiopServer s;
    unsigned short const port = s.port ();
    s.stop ();
    return port;
  }

  /// @a p with its TAG_SSL_SEC_TRANS component pointing at @a port.
  TAO::IIOP_Profile with_tls_port (TAO::IIOP_Profile p, CORBA::UShort port)
  {
    // Works on a copy, so the caller's profile is unchanged. The options are those decoded from
    // the reference, and only the port in the component's octets differs; p.ssl.port keeps the old
    // value.
    for (CORBA::ULong i = 0; i != p.components.length (); ++i)
      if (p.components[i].tag == IOP::TAG_SSL_SEC_TRANS)
        {
          TAO_OutputCDR cdr;
          cdr.write_octet (ACE_CDR_BYTE_ORDER ? 1 : 0);
          cdr.write_ushort (p.ssl.target_supports);
          cdr.write_ushort (p.ssl.target_requires);
          cdr.write_ushort (port);
          const ACE_Message_Block *b = cdr.begin ();
          IOP::OctetSeq &data = p.components[i].component_data;
          data.length (static_cast<CORBA::ULong> (b->length ()));
          for (CORBA::ULong k = 0; k != data.length (); ++k)
            data[k] = static_cast<CORBA::Octet> (b->rd_ptr ()[k]);
        }
    return p;
  }

  const char supplier_type[] = "IDL:Tovufm/AlarmSupplier:1.0";
}

TEST (TlsPeer, TheReferenceCarriesTheTlsPortAndPlainPortZero)
{
  // The peer is declared before the client, here and in the tests below, so the client's ORB is
  // destroyed while the peer still exists.
  auto peer = tls_peer (certificates ().server ());
  Client c ({ "-ORBSSLCAFile", certificates ().ca () });
  TAO::IIOP_Profile p = first_profile (c, peer->supplier_ior ());
  EXPECT_EQ (p.endpoint.port, 0);
  ASSERT_TRUE (p.has_ssl);
  EXPECT_NE (p.ssl.port, 0);
  EXPECT_TRUE (p.ssl.offers_tls ());
  // The plain port is 0, so a call that succeeds must have used the TLS port.
  EXPECT_EQ (c.call (peer->supplier_ior ()), "");
}

TEST (TlsPeer, MutualTlsWithAClientCertificate)
{
  auto peer = tls_peer (certificates ().server (), "require");
  Client c ({ "-ORBSSLCAFile", certificates ().ca (), "-ORBSSLCertFile",
              certificates ().client_cert (), "-ORBSSLPrivateKey", certificates ().client_key () });
  EXPECT_EQ (c.call (peer->supplier_ior ()), "");
  EXPECT_EQ (c.call (peer->supplier_ior ()), ""); // again, on the kept connection
}

TEST (TlsPeer, MutualTlsWithoutAClientCertificateIsRefused)
{
  auto peer = tls_peer (certificates ().server (), "require");
  // Same peer setting as in the test above, with only the client's certificate and key left out,
  // so the refusal comes from their absence.
  Client c ({ "-ORBSSLCAFile", certificates ().ca () });
  EXPECT_EQ (c.call (peer->supplier_ior ()), no_permission (0x88));
}

TEST (TlsPeer, AnOptionalClientCertificateMayBeLeftOut)
{
  auto peer = tls_peer (certificates ().server (), "peer");
  Client c ({ "-ORBSSLCAFile", certificates ().ca () });
  EXPECT_EQ (c.call (peer->supplier_ior ()), "");
}

TEST (TlsPeer, ServerCertificateFromAnUntrustedCa)
{
  auto peer = tls_peer (certificates ().other_ca_server ());
  Client c ({ "-ORBSSLCAFile", certificates ().ca () });
  EXPECT_EQ (c.call (peer->supplier_ior ()), no_permission (0x85));
  // The same CA and the same peer, but without verification: success here shows that the failure
  // above came from the certificate check and not from the connection.
  Client unverified ({ "-ORBSSLCAFile", certificates ().ca (), "-ORBSSLVerifyMode", "none" });
  EXPECT_EQ (unverified.call (peer->supplier_ior ()), "");
}

TEST (TlsPeer, TheTraceSaysWhichCheckFailed)
{
  auto peer = tls_peer (certificates ().expired_server ());
  std::string const log = certificates ().dir () + "/client.log";
  {
    Client c (
      { "-ORBSSLCAFile", certificates ().ca (), "-ORBDebugLevel", "1", "-ORBLogFile", log });
    EXPECT_EQ (c.call (peer->supplier_ior ()), no_permission (0x86));
  }
  std::ifstream in (log);
  std::string const text ((std::istreambuf_iterator<char> (in)), std::istreambuf_iterator<char> ());
  EXPECT_NE (text.find ("TLS, 127.0.0.1:"), std::string::npos) << text;
  EXPECT_NE (text.find ("the server's certificate expired or is not yet valid: "
                        "certificate has expired (NO_PERMISSION)"),
             std::string::npos)
    << text;
}

TEST (TlsPeer, ExpiredServerCertificate)
{
  auto peer = tls_peer (certificates ().expired_server ());
  Client c ({ "-ORBSSLCAFile", certificates ().ca () });
  EXPECT_EQ (c.call (peer->supplier_ior ()), no_permission (0x86));
}

TEST (TlsPeer, PlainClientOnTheTlsPortFailsInTime)
{
  auto peer = tls_peer (certificates ().server ());
  // The two limits, 3 s to connect and 5 s for the round trip, add up to the 8 s that the elapsed
  // time must stay below.
  Client c ({ "-ORBConnectTimeout", "3000", "-ORBRoundTripTimeout", "5000" });
  TAO::IIOP_Profile p = first_profile (c, peer->supplier_ior ());
  auto const start = std::chrono::steady_clock::now ();
  // The reference serves only to learn the port and the key. A corbaloc carries no TLS component,
  // so the client speaks plain GIOP to the TLS port.
  std::string const outcome = c.call (corbaloc (p.ssl.port, p.object_key));
  EXPECT_NE (outcome, "");
  EXPECT_LT (std::chrono::steady_clock::now () - start, std::chrono::seconds (8));
  // The TLS server reads the GIOP request as a broken handshake and ends the connection.
  EXPECT_TRUE (outcome.rfind ("COMM_FAILURE", 0) == 0 || outcome.rfind ("MARSHAL", 0) == 0
               || outcome.rfind ("TRANSIENT", 0) == 0)
    << outcome;
}

TEST (TlsPeer, TlsClientOnThePlainPortIsTransient)
{
  // Without --tls-only the peer also opens a plain port, which this test needs as its wrong
  // target.
  auto peer = tls_peer (certificates ().server (), "none", false);
  Client c ({ "-ORBSSLCAFile", certificates ().ca () });
  TAO::IIOP_Profile p = first_profile (c, peer->supplier_ior ());
  ASSERT_NE (p.endpoint.port, 0);
  // The TLS component now names the plain port, so the client starts a handshake with a server
  // that expects GIOP.
  std::string const wrong = ior_of (supplier_type, { with_tls_port (p, p.endpoint.port) });
  std::string const outcome = c.call (wrong);
  EXPECT_TRUE (outcome == transient (0x83) || outcome == transient (0x82)) << outcome;
}

TEST (TlsPeer, ATlsOfferIsTakenEvenWhenPlainIiopIsOffered)
{
  // The reference has both ports: with TLS required, a call that works went over TLS.
  auto peer = tls_peer (certificates ().server (), "none", false);
  Client c ({ "-ORBSSLCAFile", certificates ().ca (), "-ORBSSLRequired", "1" });
  EXPECT_EQ (c.call (peer->supplier_ior ()), "");
}

TEST (TlsRequired, APlainOnlyReferenceSendsNothing)
{
  tovufm_test::ScriptedGiopServer listener;
  Client c ({ "-ORBSSLRequired", "1" });
  EXPECT_EQ (c.call (corbaloc (listener.port (), "key")), transient (0x80));
  // The exception alone would not show that nothing was sent; the listener's counters prove that
  // the call was refused before any connection was made.
  EXPECT_EQ (listener.connections (), 0u);
  EXPECT_TRUE (listener.received ().empty ());
}

TEST (TlsRequired, AProfileRequiringTlsKeepsTheOthersPlainProfilesUnused)
{
  // The TLS profile's port is closed; the plain profile beside it leads to a listener.
  struct Row
  {
    Security::AssociationOptions requires;
    bool plain_used;
  };
  // If the TLS profile requires protection, its failure must end the call. If it requires nothing,
  // the client may go on to the plain profile.
  const Row rows[] = { { Security::Integrity | Security::Confidentiality, false },
                       { Security::NoProtection, true } };
  for (const Row &row : rows)
    {
      SCOPED_TRACE (row.requires);
      tovufm_test::ScriptedGiopServer listener;
      // In the row that reaches the listener only the connection matters, not a reply, so a short
      // limit keeps the wait small and the outcome is merely printed on failure.
      Client c ({ "-ORBSSLCAFile", certificates ().ca (), "-ORBRoundTripTimeout", "300" });
      // The TLS profile comes first and has plain port 0, so the listener can be reached only
      // through the second profile.
      std::string const ior = ior_of (supplier_type, { profile (0, closed_port (), row.requires),
                                                       profile (listener.port (), 0, 0) });
      std::string const outcome = c.call (ior);
      if (row.plain_used)
        EXPECT_GT (listener.connections (), 0u) << outcome;
      else
        {
          EXPECT_EQ (outcome, transient (0x80));
          EXPECT_EQ (listener.connections (), 0u);
          EXPECT_TRUE (listener.received ().empty ());
        }
    }
}

TEST (TlsOptions, AnUnusableFileFailsOrbInit)
{
  try
    {
      Client c ({ "-ORBSSLCAFile", "/nonexistent/ca.pem" });
      // Reached only if the constructor did not throw. When it does throw, the destructor is not
      // run, so destroy () is not called on an ORB that was never made.
      ADD_FAILURE () << "ORB_init accepted a CA file that does not exist";
    }
  catch (const CORBA::INITIALIZE &e)
    {
      EXPECT_EQ (e.minor (), tls_base | 0x89);
    }
}

TEST (TlsOptions, BadValuesAreBadParam)
{
  const std::vector<std::vector<std::string>> bad = {
    { "-ORBSSLVerifyMode", "sometimes" },
    { "-ORBSSLRequired", "yes" },
    { "-ORBSSLCAFile" },
  };
  for (const auto &options : bad)
    EXPECT_THROW (Client c (options), CORBA::BAD_PARAM) << options[0];
}
