// What the plain session (PeerSession.cpp) and the TLS one (tests/tls/TlsPeerSession.cpp)
// have in common: starting the peer and the ORB, the tear-down and the suite's set-up.
#include "PeerSession.h"

#include <cstdio>

std::unique_ptr<PeerSession> PeerTest::session_;

void
PeerSession::start (const PeerProcess::Options &options, int argc, char **argv)
{
  this->peer = std::make_unique<PeerProcess> (TOVUFM_PEER_PATH, options);
  this->orb = CORBA::ORB_init (argc, argv);
  this->manager = this->narrow<Tovufm::NorthboundFaultManager> (this->peer->manager_ior ());
  this->supplier = this->narrow<Tovufm::AlarmSupplier> (this->peer->supplier_ior ());
  this->consumer = this->narrow<Tovufm::AlarmConsumer> (this->peer->consumer_ior ());
}

PeerSession::~PeerSession ()
{
  // References go before the ORB that made them.
  this->manager = Tovufm::NorthboundFaultManager::_nil ();
  this->supplier = Tovufm::AlarmSupplier::_nil ();
  this->consumer = Tovufm::AlarmConsumer::_nil ();
  if (!CORBA::is_nil (this->orb.in ()))
    this->orb->destroy ();
}

void
PeerTest::SetUpTestSuite ()
{
  session_ = std::make_unique<PeerSession> ();
}

void
PeerTest::TearDownTestSuite ()
{
  session_.reset ();
}

std::string
describe (const CORBA::SystemException &e)
{
  char minor[16];
  std::snprintf (minor, sizeof minor, "0x%08x", static_cast<unsigned> (e.minor ()));
  return std::string (e._name ()) + " minor " + minor + " completed "
         + std::to_string (static_cast<int> (e.completed ()));
}
