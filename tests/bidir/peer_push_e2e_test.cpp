// Pushes from the omniORB peer's supplier (sim mode) to a consumer whose reference names
// an address nothing listens at (127.0.0.2, where our ORB does not listen): they arrive
// only over the connection the consumer's ORB opened to the peer, as bidirectional GIOP
// makes them, over plain IIOP and over TLS.
#include "BidirOrb.h"
#include "RecordingConsumer.h"
#include "TlsCertificates.h"

#include "PeerProcess.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace
{
  TlsCertificates &certificates ()
  {
    static TlsCertificates c;
    return c;
  }

  /// Listens on 127.0.0.1, and names 127.0.0.2 in its references: a consumer the
  /// server cannot call, as one behind NAT.
  const char unreachable_endpoint[] = "iiop://127.0.0.1:0/hostname_in_ior=127.0.0.2";

  Tovufm::OpInfo session ()
  {
    Tovufm::OpInfo op{};
    op.Wsid = 1;
    op.Username = "bidir-test";
    return op;
  }

  std::vector<std::string> simulator_args (bool bidir, bool tls)
  {
    std::vector<std::string> a = { "--quiet", "--sim-alarms",          "50", "--sim-new-alarm-ms",
                                   "20",      "--sim-new-alarm-batch", "5" };
    if (bidir)
      a.push_back ("--bidir");
    if (tls)
      for (const std::string &s :
           { std::string ("--tls-key"), certificates ().server (),
             std::string ("--tls-key-password-file"), certificates ().key_password_file (),
             std::string ("--tls-ca"), certificates ().ca (), std::string ("--tls-only") })
        a.push_back (s);
    return a;
  }

  std::vector<std::string> consumer_orb_options (bool tls)
  {
    std::vector<std::string> o = { "-ORBListenEndpoints", unreachable_endpoint };
    if (tls)
      for (const std::string &s : { std::string ("-ORBSSLCAFile"), certificates ().ca () })
        o.push_back (s);
    return o;
  }

  /// Waits (bounded) until @a path holds @a text; true when it does.
  bool
  file_comes_to_hold (const std::string &path, const std::string &text, std::chrono::seconds limit)
  {
    auto const end = std::chrono::steady_clock::now () + limit;
    for (;;)
      {
        std::ifstream in (path);
        std::stringstream s;
        s << in.rdbuf ();
        if (s.str ().find (text) != std::string::npos)
          return true;
        if (std::chrono::steady_clock::now () > end)
          return false;
        std::this_thread::sleep_for (std::chrono::milliseconds (50));
      }
  }

  struct Transport
  {
    const char *name;
    bool tls;
  };

  class BidirPush : public ::testing::TestWithParam<Transport>
  {
  };

  TEST_P (BidirPush, EveryPushArrivesOverTheConsumersOwnConnection)
  {
    PeerProcess::Options o;
    o.mode = "sim";
    o.extra_args = simulator_args (true, GetParam ().tls);
    PeerProcess peer (TOVUFM_PEER_PATH, o);

    RecordingConsumer consumer; // outlives the ORB, which holds it
    BidirOrb orb (consumer_orb_options (GetParam ().tls), true);
    CORBA::Object_var object = orb.activate (&consumer);
    Tovufm::AlarmConsumer_var consumer_ref = Tovufm::AlarmConsumer::_narrow (object.in ());
    Tovufm::NorthboundFaultManager_var manager =
      orb.narrow<Tovufm::NorthboundFaultManager> (peer.manager_ior ());
    const Tovufm::OpInfo op = session ();
    ASSERT_EQ (0, manager->login (op, Tovufm::AlmEfdCond ()));
    Tovufm::AlarmSupplier_var supplier;
    ASSERT_EQ (0, manager->getAlarmSupplier (op, supplier.out ()));
    ASSERT_GT (supplier->subscribe (consumer_ref.in (), Tovufm::CONDSeq ()), 0);

    ASSERT_TRUE (consumer.wait_for (50, std::chrono::seconds (60)))
      << consumer.ids ().size () << " events arrived";
    // Calls of ours still go over the same connection, answered in between the pushes.
    supplier->shakeHandWithSupplier ();
    supplier->disconnectSupplier ();
    std::vector<CORBA::Long> const ids = consumer.ids ();
    for (size_t i = 1; i < ids.size (); ++i)
      ASSERT_EQ (ids[i - 1] + 1, ids[i]) << "event " << i;
    EXPECT_EQ (0, manager->logout (op));
  }

  INSTANTIATE_TEST_SUITE_P (Transports, BidirPush,
                            ::testing::Values (Transport{ "plain", false },
                                               Transport{ "tls", true }),
                            [] (const ::testing::TestParamInfo<Transport> &i) {
                              return std::string (i.param.name);
                            });

  /// A server whose POA lacks the policy ignores the offer: its push goes to the address
  /// the reference names, where nothing listens, and the subscription is dropped.
  TEST (BidirPush, AServerWithoutThePolicyIgnoresTheOffer)
  {
    std::string const dir = make_temp_dir ("bidir-test");
    ASSERT_FALSE (dir.empty ());
    PeerProcess::Options o;
    o.mode = "sim";
    o.extra_args = simulator_args (false, false);
    o.stderr_path = dir + "/peer.log";
    PeerProcess peer (TOVUFM_PEER_PATH, o);

    RecordingConsumer consumer;
    BidirOrb orb (consumer_orb_options (false), true);
    CORBA::Object_var object = orb.activate (&consumer);
    Tovufm::AlarmConsumer_var consumer_ref = Tovufm::AlarmConsumer::_narrow (object.in ());
    Tovufm::NorthboundFaultManager_var manager =
      orb.narrow<Tovufm::NorthboundFaultManager> (peer.manager_ior ());
    const Tovufm::OpInfo op = session ();
    ASSERT_EQ (0, manager->login (op, Tovufm::AlmEfdCond ()));
    Tovufm::AlarmSupplier_var supplier;
    ASSERT_EQ (0, manager->getAlarmSupplier (op, supplier.out ()));
    ASSERT_GT (supplier->subscribe (consumer_ref.in (), Tovufm::CONDSeq ()), 0);

    EXPECT_TRUE (file_comes_to_hold (o.stderr_path, "dropped", std::chrono::seconds (60)));
    EXPECT_TRUE (consumer.ids ().empty ());
    EXPECT_EQ (0, manager->logout (op));
    std::remove (o.stderr_path.c_str ());
    ::rmdir (dir.c_str ());
  }
}
