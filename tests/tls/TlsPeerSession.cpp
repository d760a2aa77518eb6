// The operation table's session (tests/operations/PeerSession.h) over TLS: the peer
// serves on a TLS endpoint only (its IORs carry IIOP port 0 and the TLS port in
// TAG_SSL_SEC_TRANS), and the ORB trusts the test CA. Built with the table's own source
// and tests/operations/PeerSuite.cpp, so the table runs unchanged.
#include "PeerSession.h"
#include "TlsCertificates.h"

namespace
{
  TlsCertificates &certificates ()
  {
    static TlsCertificates c;
    return c;
  }
}

PeerSession::PeerSession (const char *fragment_size)
{
  PeerProcess::Options options;
  options.extra_args = { "--quiet",
                         "--tls-key",
                         certificates ().server (),
                         "--tls-key-password-file",
                         certificates ().key_password_file (),
                         "--tls-ca",
                         certificates ().ca (),
                         "--tls-only" };

  std::string ca = certificates ().ca ();
  char arg0[] = "tls_operations_test";
  char ca_option[] = "-ORBSSLCAFile";
  char required_option[] = "-ORBSSLRequired";
  char one[] = "1";
  std::string size = fragment_size != nullptr ? fragment_size : "";
  char id_option[] = "-ORBId", id[] = "fragments", size_option[] = "-ORBFragmentSize";
  char *argv[] = { arg0,      ca_option, &ca[0],      required_option, one,
                   id_option, id,        size_option, &size[0],        nullptr };
  if (fragment_size == nullptr)
    argv[5] = nullptr;
  this->start (options, fragment_size != nullptr ? 9 : 5, argv);
}
