// Our ORB's server side over TLS: a consumer served on a TLS endpoint receives the alarms
// the omniORB peer's supplier (sim mode) pushes over omniORB's SSL transport, which
// verifies our server certificate. With -ORBSSLRequired the consumer's reference offers
// no plain port at all.
#include "TlsCertificates.h"

#include "PeerProcess.h"
#include "TovufmS.h"
#include "tao/IIOP_Profile.h"
#include "tao/PortableServer/PortableServer.h"
#include "tao/Stub.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace
{
  // Built on first use and kept until exit, so the tests below share one set of files.
  TlsCertificates &certificates ()
  {
    static TlsCertificates c;
    return c;
  }

  // Servant that only counts. An ORB thread enters pushAlarm while the test thread sits in
  // wait_for, so lock_ guards events_ and arrived_ carries the news between them.
  class CountingConsumer : public virtual POA_Tovufm::AlarmConsumer
  {
  public:
    void pushAlarm (const Tovufm::AlarmEventSeq &alarmEvents) override
    {
      std::lock_guard<std::mutex> guard (this->lock_);
      // The length is added, not the number of calls, so a push of 7 alarms counts as 7.
      this->events_ += alarmEvents.length ();
      this->arrived_.notify_all ();
    }
    void disconnectConsumer () override {}
    void shakeHandWithConsumer () override {}

    bool wait_for (size_t count, std::chrono::seconds limit)
    {
      std::unique_lock<std::mutex> guard (this->lock_);
      // The predicate is tested before sleeping, so alarms that came in before this call count
      // too. The total is never reset, and >= accepts a batch that overshoots the count.
      return this->arrived_.wait_for (guard, limit, [&] { return this->events_ >= count; });
    }

  private:
    std::mutex lock_;
    std::condition_variable arrived_;
    size_t events_ = 0;
  };

  /// An ORB serving on 127.0.0.1 at @a endpoint, over TLS only when @a required, with its
  /// own run () thread.
  class TlsServer
  {
  public:
    explicit TlsServer (const char *endpoint = "iiop://127.0.0.1:0", const char *required = "1")
    {
      std::vector<std::string> args = { "tls_push_test",
                                        "-ORBListenEndpoints",
                                        endpoint,
                                        "-ORBSSLRequired",
                                        required,
                                        "-ORBSSLCAFile",
                                        certificates ().ca (),
                                        "-ORBSSLCertFile",
                                        certificates ().server_cert (),
                                        "-ORBSSLPrivateKey",
                                        certificates ().server_key () };
      std::vector<char *> argv;
      for (std::string &a : args)
        argv.push_back (&a[0]);
      argv.push_back (nullptr);
      int argc = static_cast<int> (args.size ());
      this->orb = CORBA::ORB_init (argc, argv.data ());
      CORBA::Object_var object = this->orb->resolve_initial_references ("RootPOA");
      this->poa = PortableServer::POA::_narrow (object.in ());
      PortableServer::POAManager_var manager = this->poa->the_POAManager ();
      manager->activate ();
      CORBA::ORB_ptr o = this->orb.in ();
      this->runner = std::thread ([o] { o->run (); });
    }
    ~TlsServer ()
    {
      this->orb->shutdown (true);
      this->runner.join ();
      this->poa->destroy (true, true);
      this->orb->destroy ();
    }

    CORBA::ORB_var orb;
    PortableServer::POA_var poa;
    std::thread runner;
  };

  TEST (TlsServerSide, PushesFromTheOmniOrbSupplierArriveOverTls)
  {
    PeerProcess::Options o;
    o.mode = "sim";
    o.extra_args = { "--quiet",
                     "--sim-alarms",
                     "100",
                     "--sim-new-alarm-ms",
                     "20",
                     "--sim-new-alarm-batch",
                     "7",
                     "--tls-key",
                     certificates ().server (),
                     "--tls-key-password-file",
                     certificates ().key_password_file (),
                     "--tls-ca",
                     certificates ().ca (),
                     "--tls-verify",
                     "peer",
                     "--tls-only" };
    PeerProcess peer (TOVUFM_PEER_PATH, o);

    CountingConsumer consumer;
    TlsServer server;
    Tovufm::AlarmConsumer_var consumer_ref = consumer._this ();
    CORBA::Object::tao_object_initialize (consumer_ref.in ());
    const TAO::IIOP_Profile &p = consumer_ref->_stubobj ()->iiop_profiles ().at (0);
    EXPECT_EQ (p.endpoint.port, 0) << "TLS required: no plain port";
    ASSERT_TRUE (p.has_ssl);
    EXPECT_TRUE (p.ssl.offers_tls ());
    EXPECT_NE (p.ssl.target_requires & Security::Confidentiality, 0);

    CORBA::Object_var obj = server.orb->string_to_object (peer.manager_ior ().c_str ());
    Tovufm::NorthboundFaultManager_var manager =
      Tovufm::NorthboundFaultManager::_narrow (obj.in ());
    Tovufm::OpInfo op{};
    op.Wsid = 1;
    op.Username = "tls-push";
    ASSERT_EQ (0, manager->login (op, Tovufm::AlmEfdCond ()));
    Tovufm::AlarmSupplier_var supplier;
    ASSERT_EQ (0, manager->getAlarmSupplier (op, supplier.out ()));
    ASSERT_GT (supplier->subscribe (consumer_ref.in (), Tovufm::CONDSeq ()), 0);
    EXPECT_TRUE (consumer.wait_for (21, std::chrono::seconds (30)));
    supplier->disconnectSupplier ();
    EXPECT_EQ (0, manager->logout (op));
  }

  TEST (TlsServerSide, AnSslPortBesideThePlainOneServesOurOwnClient)
  {
    CountingConsumer consumer;
    TlsServer server ("iiop://127.0.0.1:0/ssl_port=0", "0");
    Tovufm::AlarmConsumer_var consumer_ref = consumer._this ();
    CORBA::Object::tao_object_initialize (consumer_ref.in ());
    const TAO::IIOP_Profile &p = consumer_ref->_stubobj ()->iiop_profiles ().at (0);
    EXPECT_NE (p.endpoint.port, 0);
    ASSERT_TRUE (p.has_ssl);
    EXPECT_NE (p.ssl.port, p.endpoint.port);
    EXPECT_NE (p.ssl.target_supports & Security::NoProtection, 0);
    CORBA::String_var ior = server.orb->object_to_string (consumer_ref.in ());

    // Another ORB, TLS required: the call can only have gone over the TLS port.
    std::vector<std::string> args = {
      "client", "-ORBId",        "tls-client",         "-ORBSSLRequired",
      "1",      "-ORBSSLCAFile", certificates ().ca ()
    };
    std::vector<char *> argv;
    for (std::string &a : args)
      argv.push_back (&a[0]);
    argv.push_back (nullptr);
    int argc = static_cast<int> (args.size ());
    CORBA::ORB_var client = CORBA::ORB_init (argc, argv.data ());
    {
      CORBA::Object_var obj = client->string_to_object (ior.in ());
      Tovufm::AlarmConsumer_var c = Tovufm::AlarmConsumer::_narrow (obj.in ());
      ASSERT_FALSE (CORBA::is_nil (c.in ()));
      Tovufm::AlarmEventSeq events;
      events.length (3);
      c->pushAlarm (events);
      EXPECT_TRUE (consumer.wait_for (3, std::chrono::seconds (10)));
    }
    client->destroy ();
  }

  /// The exception making a reference raises on an ORB with @a options, "" for none.
  std::string first_reference_outcome (std::vector<std::string> args)
  {
    // The id follows the number of options, 2 and 6 in the calls below, giving "bad-2" and "bad-6"
    // and so separate ORBs. Option lists of equal length would share an id.
    args.insert (args.begin (), { "server", "-ORBId", "bad-" + std::to_string (args.size ()) });
    std::vector<char *> argv;
    for (std::string &a : args)
      argv.push_back (&a[0]);
    argv.push_back (nullptr);
    int argc = static_cast<int> (args.size ());
    // Outside the try block: an exception from ORB_init itself would escape and fail the test, so
    // the outcome speaks only of the root POA and reference steps.
    CORBA::ORB_var orb = CORBA::ORB_init (argc, argv.data ());
    std::string outcome;
    try
      {
        CORBA::Object_var object = orb->resolve_initial_references ("RootPOA");
        PortableServer::POA_var poa = PortableServer::POA::_narrow (object.in ());
        CountingConsumer consumer;
        PortableServer::ObjectId_var id = poa->activate_object (&consumer);
        CORBA::Object_var ref = poa->id_to_reference (id.in ());
        // The servant is a local of this block, so the POA has to let go of it before the block
        // ends.
        poa->destroy (true, true);
      }
    catch (const CORBA::SystemException &e)
      {
        outcome = e._name ();
      }
    orb->destroy ();
    return outcome;
  }

  TEST (TlsServerSide, ATlsEndpointNeedsACertificateAndAPortNumber)
  {
    // The port is valid here, so the absent certificate and key are the only fault.
    EXPECT_EQ (first_reference_outcome ({ "-ORBListenEndpoints", "iiop://127.0.0.1:0/ssl_port=0" }),
               "INITIALIZE");
    // Now certificate and key are given, which leaves the port "x" as the only fault.
    EXPECT_EQ (first_reference_outcome ({ "-ORBListenEndpoints", "iiop://127.0.0.1:0/ssl_port=x",
                                          "-ORBSSLCertFile", certificates ().server_cert (),
                                          "-ORBSSLPrivateKey", certificates ().server_key () }),
               "BAD_PARAM");
  }
}
