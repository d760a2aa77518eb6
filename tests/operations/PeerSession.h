// One check-mode peer and one ORB for a test suite, with the peer's three references
// narrowed to our reference classes.
//
//   class MyTest : public PeerTest {};
//   TEST_F (MyTest, X) { session ().manager->logout (...); }
//
// The peer is started once per suite (SetUpTestSuite) and stopped after it; ctest runs each
// test in a process of its own, so every test case gets a fresh peer.
#ifndef TOVUFM_TESTS_OPERATIONS_PEER_SESSION_H
#define TOVUFM_TESTS_OPERATIONS_PEER_SESSION_H

#include "TovufmC.h"
#include "tao/ORB.h"
#include "PeerProcess.h"
#include "peer_fixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

struct PeerSession
{
  /// With @a fragment_size, -ORBFragmentSize that, in an ORB of its own.
  explicit PeerSession (const char *fragment_size = nullptr);
  ~PeerSession ();

  /// A reference of @a T from a stringified reference, narrowed as a client does.
  template <class T> T *narrow (const std::string &ior) const
  {
    CORBA::Object_var object = this->orb->string_to_object (ior.c_str ());
    return T::_narrow (object.in ());
  }

  std::unique_ptr<PeerProcess> peer;
  CORBA::ORB_var orb;
  Tovufm::NorthboundFaultManager_var manager;
  Tovufm::AlarmSupplier_var supplier;
  Tovufm::AlarmConsumer_var consumer;

private:
  /// Starts the peer with @a options, initialises the ORB with @a argc / @a argv and
  /// narrows the peer's three references; the constructor's common part.
  void start (const PeerProcess::Options &options, int argc, char **argv);
};

class PeerTest : public ::testing::Test
{
public:
  static void SetUpTestSuite ();
  static void TearDownTestSuite ();

protected:
  static PeerSession &session () { return *session_; }

private:
  static std::unique_ptr<PeerSession> session_;
};

/// "NAME minor 0x... completed N" for a test failure message.
std::string describe (const CORBA::SystemException &e);

/// The fixture paths of one operation: "<op>.in.<param>", "<op>.out.<param>", "<op>.result".
class OperationPaths
{
public:
  explicit OperationPaths (std::string operation) : op_ (std::move (operation)) {}

  const std::string &operation () const { return this->op_; }
  std::string in (const char *param) const { return this->op_ + ".in." + param; }
  std::string out (const char *param) const { return this->op_ + ".out." + param; }
  std::string result () const { return this->op_ + ".result"; }

private:
  std::string op_;
};

#endif
