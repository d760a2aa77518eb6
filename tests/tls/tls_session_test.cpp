// The TLS layer on its own, against a TLS server written on OpenSSL: the handshake with
// each verification outcome, mutual TLS, servers that do not speak TLS or do not answer,
// octets through the session both ways, and options that cannot be used.
#include "TlsCertificates.h"
#include "TlsTestServer.h"

#include "tls/TLS_Context.h"
#include "tls/TLS_Minor_Codes.h"
#include "tls/TLS_Session.h"

#include "tao/SystemException.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <memory>
#include <string>

using TAO::Deadline;
using TAO::tls::Context;
using TAO::tls::Failure;
using TAO::tls::Io;
using TAO::tls::Session;
namespace minor = TAO::tls::minor;

namespace
{
  // The unnamed namespace gives this source its own set, created at the first call from a test.
  TlsCertificates &certificates ()
  {
    static TlsCertificates c;
    return c;
  }

  /// A connected descriptor to 127.0.0.1:@a port, closed with the object.
  struct Connected
  {
    // A failed connect is recorded by EXPECT_EQ but does not leave the constructor, so the caller
    // goes on with an unconnected descriptor and reports its own failure as well.
    explicit Connected (unsigned short port)
      : fd (::socket (AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0))
    {
      sockaddr_in a;
      std::memset (&a, 0, sizeof a);
      a.sin_family = AF_INET;
      a.sin_addr.s_addr = htonl (INADDR_LOOPBACK);
      a.sin_port = htons (port);
      EXPECT_EQ (::connect (fd, reinterpret_cast<sockaddr *> (&a), sizeof a), 0);
    }
    // Users declare the Session after this object, so the session is destroyed while its
    // descriptor is still open.
    ~Connected () { ::close (fd); }
    int fd;
  };

  // Everything but the CA keeps its default; tests change single options on the result.
  TAO::TLS_Options trusting (const std::string &ca)
  {
    TAO::TLS_Options o;
    o.ca_file = ca;
    return o;
  }

  /// The exception a failure stands for, as "NAME minor"; "" for none.
  std::string exception_of (Failure f)
  {
    if (f == Failure::none)
      return "";
    try
      {
        TAO::tls::raise (f, "127.0.0.1:1");
      }
    catch (const CORBA::SystemException &e)
      {
        EXPECT_EQ (e.completed (), CORBA::COMPLETED_NO);
        EXPECT_EQ (e._tao_where (), std::string ("127.0.0.1:1"));
        char text[64];
        std::snprintf (text, sizeof text, "%s 0x%x", e._name (), e.minor ());
        return text;
      }
    return "raise returned";
  }

  /// The exception the handshake's failure stands for, as "NAME minor"; "" when it
  /// succeeded.
  std::string
  handshake_outcome (const TAO::TLS_Options &options, unsigned short port,
                     const std::string &host = "127.0.0.1", unsigned long timeout_ms = 5000)
  {
    Context context (options, 0);
    Connected c (port);
    Session s;
    Failure const f = s.handshake (context, c.fd, host, port, Deadline::after_ms (timeout_ms));
    EXPECT_EQ (s.is_open (), f == Failure::none);
    return exception_of (f);
  }

  // Builds the text handshake_outcome gives for the same exception: "TRANSIENT" with minor 26
  // becomes "TRANSIENT 0x1a". Comparing strings shows name and minor together when a test fails.
  std::string expect (const char *name, CORBA::ULong minor_code)
  {
    char text[64];
    std::snprintf (text, sizeof text, "%s 0x%x", name, minor_code);
    return text;
  }

  struct Verify_Case
  {
    const char *name;
    std::string (TlsCertificates::*server) () const;
    bool verify;
    const char *host;
    const char *exception; // nullptr: the handshake succeeds
    CORBA::ULong minor;
  };

  const Verify_Case verify_cases[] = {
    { "TrustedServer", &TlsCertificates::server, true, "127.0.0.1", nullptr, 0 },
    { "OtherCa", &TlsCertificates::other_ca_server, true, "127.0.0.1", "NO_PERMISSION",
      minor::tls_untrusted },
    { "Expired", &TlsCertificates::expired_server, true, "127.0.0.1", "NO_PERMISSION",
      minor::tls_expired },
    { "OtherAddress", &TlsCertificates::other_host_server, true, "127.0.0.1", "NO_PERMISSION",
      minor::tls_wrong_host },
    { "NameForAnAddressCertificate", &TlsCertificates::server, true, "localhost", "NO_PERMISSION",
      minor::tls_wrong_host },
    { "OtherCaUnverified", &TlsCertificates::other_ca_server, false, "127.0.0.1", nullptr, 0 },
    { "ExpiredUnverified", &TlsCertificates::expired_server, false, "127.0.0.1", nullptr, 0 },
  };

  class Verification : public ::testing::TestWithParam<Verify_Case>
  {
  };

  TEST_P (Verification, ChainDatesAndHost)
  {
    const Verify_Case &c = GetParam ();
    // The parentheses around the member access are needed, as a call binds tighter than .* does.
    TlsTestServer server (TlsTestServer::Mode::echo, (certificates ().*c.server) (),
                          certificates ().key_password_file ());
    TAO::TLS_Options o = trusting (certificates ().ca ());
    o.verify_peer = c.verify;
    // nullptr is sorted out first because expect () formats the name with %s.
    EXPECT_EQ (handshake_outcome (o, server.port (), c.host),
               c.exception == nullptr ? std::string () : expect (c.exception, c.minor));
  }

  // The row's name becomes the test's suffix, so it must be unique in the table and made of
  // letters, digits or underscores.
  INSTANTIATE_TEST_SUITE_P (Tls, Verification, ::testing::ValuesIn (verify_cases),
                            [] (const ::testing::TestParamInfo<Verify_Case> &i) {
                              return std::string (i.param.name);
                            });

  TEST (TlsSession, OctetsTravelBothWaysAndTheSessionStaysIdleAfterwards)
  {
    TlsTestServer server (TlsTestServer::Mode::echo, certificates ().server (),
                          certificates ().key_password_file ());
    Context context (trusting (certificates ().ca ()), 0);
    Connected c (server.port ());
    Session s;
    Deadline const d = Deadline::after_ms (5000);
    s.handshake (context, c.fd, "127.0.0.1", server.port (), d);

    // Small pieces are gathered, a large one goes as it is.
    std::string small1 (12, 'a'), small2 (300, 'b'), large (40000, 'c');
    for (size_t i = 0; i != large.size (); ++i)
      large[i] = static_cast<char> ('A' + i % 26);
    iovec iov[3] = { { &small1[0], small1.size () },
                     { &small2[0], small2.size () },
                     { &large[0], large.size () } };
    size_t written = 0;
    ASSERT_EQ (s.send_all (iov, 3, d, written), Io::ok);
    EXPECT_EQ (written, small1.size () + small2.size () + large.size ());

    std::string back;
    while (back.size () < written)
      {
        char buf[8192];
        size_t got = 0;
        ASSERT_EQ (s.receive_some (buf, sizeof buf, d, got), Io::ok);
        back.append (buf, got);
      }
    EXPECT_EQ (back, small1 + small2 + large);
    EXPECT_TRUE (s.idle_and_open ());
  }

  TEST (TlsSession, ReadingWithNothingComingEndsAtTheDeadline)
  {
    TlsTestServer server (TlsTestServer::Mode::echo, certificates ().server (),
                          certificates ().key_password_file ());
    Context context (trusting (certificates ().ca ()), 0);
    Connected c (server.port ());
    Session s;
    // The handshake has its own deadline, so the 200 ms below measure the read alone.
    s.handshake (context, c.fd, "127.0.0.1", server.port (), Deadline::after_ms (5000));
    char buf[16];
    size_t got = 0;
    auto const start = std::chrono::steady_clock::now ();
    // Nothing was sent, so the echo server has nothing to return. The limit is reported as a
    // result, not as an exception.
    EXPECT_EQ (s.receive_some (buf, sizeof buf, Deadline::after_ms (200), got), Io::timed_out);
    // Far above 200 ms, so a slow machine passes while a read that ignores its deadline does not.
    EXPECT_LT (std::chrono::steady_clock::now () - start, std::chrono::seconds (5));
  }

  struct Server_Case
  {
    const char *name;
    TlsTestServer::Mode mode;
    CORBA::ULong minor;
  };

  // All rows expect TRANSIENT; the minor code alone tells the three kinds of server apart.
  const Server_Case server_cases[] = {
    { "PlainGiopServer", TlsTestServer::Mode::plain, minor::tls_not_tls },
    { "SilentServer", TlsTestServer::Mode::silent, minor::tls_handshake_timed_out },
    { "ClosingServer", TlsTestServer::Mode::close, minor::tls_closed_in_handshake },
  };

  class NotTls : public ::testing::TestWithParam<Server_Case>
  {
  };

  TEST_P (NotTls, IsTransientWithinTheDeadline)
  {
    const Server_Case &c = GetParam ();
    TlsTestServer server (c.mode);
    // The certificates are made (once per process) before the clock starts: on a loaded
    // machine that alone can take seconds.
    TAO::TLS_Options const options = trusting (certificates ().ca ());
    auto const start = std::chrono::steady_clock::now ();
    EXPECT_EQ (handshake_outcome (options, server.port (), "127.0.0.1", 300),
               expect ("TRANSIENT", c.minor));
    EXPECT_LT (std::chrono::steady_clock::now () - start, std::chrono::seconds (5));
  }

  INSTANTIATE_TEST_SUITE_P (Tls, NotTls, ::testing::ValuesIn (server_cases),
                            [] (const ::testing::TestParamInfo<Server_Case> &i) {
                              return std::string (i.param.name);
                            });

  /// The outcome of a handshake and one echoed octet with a server that requires a
  /// client certificate: TLS 1.3 servers refuse after the client's side of the handshake
  /// is done, so the refusal may come with the first read.
  std::string mutual_outcome (const TAO::TLS_Options &o)
  {
    TlsTestServer server (TlsTestServer::Mode::echo, certificates ().server (),
                          certificates ().key_password_file (), certificates ().ca (),
                          TlsTestServer::Client_Certificate::required);
    Context context (o, 0);
    Connected c (server.port ());
    Session s;
    Deadline const d = Deadline::after_ms (5000);
    if (Failure const f = s.handshake (context, c.fd, "127.0.0.1", server.port (), d);
        f != Failure::none)
      return exception_of (f);
    char x = 'x';
    iovec iov = { &x, 1 };
    size_t n = 0;
    Io io = s.send_all (&iov, 1, d, n);
    if (io == Io::ok)
      io = s.receive_some (&x, 1, d, n);
    if (io == Io::refused)
      return exception_of (Failure::refused_by_server);
    if (io != Io::ok)
      return "send or receive failed";
    return x == 'x' ? "" : "wrong octet";
  }

  TEST (TlsMutual, ClientCertificateFromTheServersCaIsAccepted)
  {
    TAO::TLS_Options o = trusting (certificates ().ca ());
    o.certificate_file = certificates ().client_cert ();
    o.private_key_file = certificates ().client_key ();
    EXPECT_EQ (mutual_outcome (o), "");
  }

  // Sending no certificate and sending one the server's CA did not sign must look the same to the
  // caller.
  TEST (TlsMutual, NoOrAnUntrustedClientCertificateIsRefused)
  {
    EXPECT_EQ (mutual_outcome (trusting (certificates ().ca ())),
               expect ("NO_PERMISSION", minor::tls_refused_by_server));
    TAO::TLS_Options o = trusting (certificates ().ca ());
    o.certificate_file = certificates ().untrusted_client_cert ();
    o.private_key_file = certificates ().untrusted_client_key ();
    EXPECT_EQ (mutual_outcome (o), expect ("NO_PERMISSION", minor::tls_refused_by_server));
  }

  struct Configuration_Case
  {
    const char *name;
    // Lambdas without captures convert to this pointer. Their bodies run inside the test, so
    // certificates () is not called while the table is initialized.
    void (*set) (TAO::TLS_Options &);
  };

  const Configuration_Case configuration_cases[] = {
    { "MissingCaFile", [] (TAO::TLS_Options &o) { o.ca_file = "/nonexistent/ca.pem"; } },
    { "CertificateWithoutItsKey",
      [] (TAO::TLS_Options &o) {
        o.certificate_file = certificates ().client_cert ();
        o.private_key_file = certificates ().untrusted_client_key ();
      } },
    { "KeyWithoutCertificate",
      [] (TAO::TLS_Options &o) { o.private_key_file = certificates ().client_key (); } },
    { "EncryptedKey",
      [] (TAO::TLS_Options &o) {
        // No prompt on the terminal: a key that needs a password is refused.
        o.certificate_file = certificates ().server ();
        o.private_key_file = certificates ().server ();
      } },
    { "UnknownCipher", [] (TAO::TLS_Options &o) { o.cipher_list = "NO-SUCH-CIPHER"; } },
    { "UnknownSuite", [] (TAO::TLS_Options &o) { o.cipher_suites = "TLS_NO_SUCH_SUITE"; } },
  };

  class BadConfiguration : public ::testing::TestWithParam<Configuration_Case>
  {
  };

  TEST_P (BadConfiguration, IsInitialize)
  {
    TAO::TLS_Options o;
    GetParam ().set (o);
    // Outside the try block: constructing a Context with unusable options must not raise, the
    // fault is due when the context is prepared.
    Context context (o, 0);
    try
      {
        context.prepare_if_configured ();
        // Reached only when the options were accepted. Any exception other than INITIALIZE passes
        // the handler and fails the test as well.
        ADD_FAILURE () << "no exception";
      }
    catch (const CORBA::INITIALIZE &e)
      {
        EXPECT_EQ (e.minor (), minor::tls_bad_configuration);
        EXPECT_EQ (e.completed (), CORBA::COMPLETED_NO);
      }
  }

  INSTANTIATE_TEST_SUITE_P (Tls, BadConfiguration, ::testing::ValuesIn (configuration_cases),
                            [] (const ::testing::TestParamInfo<Configuration_Case> &i) {
                              return std::string (i.param.name);
                            });
}
