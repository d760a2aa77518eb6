// The operation table's session (tests/operations/PeerSession.h) over TLS: the peer
// serves on a TLS endpoint only (its IORs carry IIOP port 0 and the TLS port in
// TAG_SSL_SEC_TRANS), and the ORB trusts the test CA. Built with the table's own source,
// so the table runs unchanged.
#include "PeerSession.h"
#include "TlsCertificates.h"

#include <cstdio>

std::unique_ptr<PeerSession> PeerTest::session_;

namespace
{
  TlsCertificates &certificates ()
  {
    static TlsCertificates c;
    return c;
  }
}

PeerSession::PeerSession ()
{
  PeerProcess::Options options;
  options.extra_args = { "--quiet", "--tls-key", certificates ().server (),
                         "--tls-key-password-file", certificates ().key_password_file (),
      "--tls-ca", certificates ().ca (), "--tls-only" };
  this->peer = std::make_unique<PeerProcess> (TOVUFM_PEER_PATH, options);

  std::string ca = certificates ().ca ();
  char arg0[] = "tls_operations_test";
  char ca_option[] = "-ORBSSLCAFile";
  char required_option[] = "-ORBSSLRequired";
  char one[] = "1";
  char *argv[] = { arg0, ca_option, &ca[0], required_option, one, nullptr };
  int argc = 5;
  this->orb = CORBA::ORB_init (argc, argv);
  this->manager = this->narrow<Tovufm::NorthboundFaultManager> (this->peer->manager_ior ());
  this->supplier = this->narrow<Tovufm::AlarmSupplier> (this->peer->supplier_ior ());
  this->consumer = this->narrow<Tovufm::AlarmConsumer> (this->peer->consumer_ior ());
}

PeerSession::~PeerSession ()
{
  this->manager = Tovufm::NorthboundFaultManager::_nil ();
  this->supplier = Tovufm::AlarmSupplier::_nil ();
  this->consumer = Tovufm::AlarmConsumer::_nil ();
  if (!CORBA::is_nil (this->orb.in ()))
    this->orb->destroy ();
}

void PeerTest::SetUpTestSuite ()
{
  session_ = std::make_unique<PeerSession> ();
}

void PeerTest::TearDownTestSuite ()
{
  session_.reset ();
}

std::string describe (const CORBA::SystemException &e)
{
  char minor[16];
  std::snprintf (minor, sizeof minor, "0x%08x", static_cast<unsigned> (e.minor ()));
  return std::string (e._name ()) + " minor " + minor + " completed "
         + std::to_string (static_cast<int> (e.completed ()));
}
