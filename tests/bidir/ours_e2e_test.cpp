// Our ORB on both sides: a supplier that calls its consumer back from inside subscribe,
// while the consumer's subscribe waits for its reply, and again later from a thread of
// its own. The consumer's reference names 127.0.0.2, where it does not listen: its calls
// reach it only over the connection its ORB opened, when the supplier's POA accepts the
// offer.
#include "BidirOrb.h"
#include "RecordingConsumer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <mutex>
#include <string>

namespace
{
  const char unreachable_endpoint[] = "iiop://127.0.0.1:0/hostname_in_ior=127.0.0.2";
  const char reachable_endpoint[] = "iiop://127.0.0.1:0";

  Tovufm::AlarmEventSeq events (CORBA::Long first, CORBA::ULong count)
  {
    Tovufm::AlarmEventSeq e;
    e.length (count);
    for (CORBA::ULong i = 0; i != count; ++i)
      e[i].eventId = first + static_cast<CORBA::Long> (i);
    return e;
  }

  /// Pushes three events to each consumer from inside subscribe; returns 1 when the push
  /// went through, -1 (the exception kept) when it did not.
  class CallingBackSupplier : public virtual POA_Tovufm::AlarmSupplier
  {
  public:
    CORBA::Long subscribe (Tovufm::AlarmConsumer_ptr consumer, const Tovufm::CONDSeq &) override
    {
      std::lock_guard<std::mutex> guard (this->lock_);
      this->consumer_ = Tovufm::AlarmConsumer::_duplicate (consumer);
      try
        {
          consumer->pushAlarm (events (1, 3));
          consumer->shakeHandWithConsumer ();
          return 1;
        }
      catch (const CORBA::SystemException &e)
        {
          this->failure_ = e._name ();
          return -1;
        }
    }
    void disconnectSupplier () override {}
    void shakeHandWithSupplier () override {}

    /// The last consumer subscribed.
    Tovufm::AlarmConsumer_ptr consumer ()
    {
      std::lock_guard<std::mutex> guard (this->lock_);
      return Tovufm::AlarmConsumer::_duplicate (this->consumer_.in ());
    }
    std::string failure ()
    {
      std::lock_guard<std::mutex> guard (this->lock_);
      return this->failure_;
    }

  private:
    std::mutex lock_;
    Tovufm::AlarmConsumer_var consumer_;
    std::string failure_;
  };

  /// A supplier on its own ORB (with the policy when @a bidir), and a consumer behind
  /// an address the supplier cannot reach, on an ORB that offers bidirectional GIOP.
  struct Pair
  {
    explicit Pair (bool bidir)
      : server ({ "-ORBListenEndpoints", reachable_endpoint }, bidir),
        client ({ "-ORBListenEndpoints", unreachable_endpoint }, true)
    {
      CORBA::Object_var s = this->server.activate (&this->supplier);
      this->supplier_ref = this->client.narrow<Tovufm::AlarmSupplier> (this->server.ior (s.in ()));
      CORBA::Object_var c = this->client.activate (&this->consumer);
      this->consumer_ref = Tovufm::AlarmConsumer::_narrow (c.in ());
    }

    CallingBackSupplier supplier;
    RecordingConsumer consumer;
    BidirOrb server;
    BidirOrb client;
    Tovufm::AlarmSupplier_var supplier_ref;
    Tovufm::AlarmConsumer_var consumer_ref;
  };

  TEST (BidirOurs, TheSupplierCallsBackOverTheConsumersConnection)
  {
    Pair p (true);
    // The push runs inside subscribe: both directions at once on one connection.
    ASSERT_EQ (1, p.supplier_ref->subscribe (p.consumer_ref.in (), Tovufm::CONDSeq ()))
      << p.supplier.failure ();
    ASSERT_TRUE (p.consumer.wait_for (3, std::chrono::seconds (30)));

    // Later, from a thread of the supplier's own, not an upcall.
    Tovufm::AlarmConsumer_var back = p.supplier.consumer ();
    back->pushAlarm (events (4, 2));
    ASSERT_TRUE (p.consumer.wait_for (5, std::chrono::seconds (30)));
    p.supplier_ref->shakeHandWithSupplier ();
    EXPECT_EQ ((std::vector<CORBA::Long>{ 1, 2, 3, 4, 5 }), p.consumer.ids ());
  }

  TEST (BidirOurs, ASupplierWithoutThePolicyIgnoresTheOffer)
  {
    Pair p (false);
    EXPECT_EQ (-1, p.supplier_ref->subscribe (p.consumer_ref.in (), Tovufm::CONDSeq ()));
    EXPECT_EQ ("TRANSIENT", p.supplier.failure ());
    EXPECT_TRUE (p.consumer.ids ().empty ());
  }

  TEST (BidirOurs, AnOfferIsForgottenWhenItsConnectionCloses)
  {
    CallingBackSupplier supplier;
    BidirOrb server ({ "-ORBListenEndpoints", reachable_endpoint }, true);
    CORBA::Object_var s = server.activate (&supplier);
    std::string const supplier_ior = server.ior (s.in ());
    {
      RecordingConsumer consumer;
      BidirOrb client ({ "-ORBListenEndpoints", unreachable_endpoint }, true);
      Tovufm::AlarmSupplier_var supplier_ref = client.narrow<Tovufm::AlarmSupplier> (supplier_ior);
      CORBA::Object_var c = client.activate (&consumer);
      Tovufm::AlarmConsumer_var consumer_ref = Tovufm::AlarmConsumer::_narrow (c.in ());
      ASSERT_EQ (1, supplier_ref->subscribe (consumer_ref.in (), Tovufm::CONDSeq ()));
    }
    // The consumer's ORB is gone, and its connection with it: the address it offered
    // is no route any more, and a call to it is refused, not sent into the void.
    Tovufm::AlarmConsumer_var back = supplier.consumer ();
    EXPECT_THROW (back->shakeHandWithConsumer (), CORBA::TRANSIENT);
  }

  TEST (BidirOurs, AnOfferReroutesOnlyTheAddressesItNames)
  {
    Pair p (true);
    ASSERT_EQ (1, p.supplier_ref->subscribe (p.consumer_ref.in (), Tovufm::CONDSeq ()));
    // Another consumer, reachable at its own address: the first one's connection does
    // not carry what is meant for it.
    RecordingConsumer other;
    BidirOrb other_orb ({ "-ORBListenEndpoints", reachable_endpoint }, false);
    CORBA::Object_var o = other_orb.activate (&other);
    Tovufm::AlarmConsumer_var other_ref =
      p.server.narrow<Tovufm::AlarmConsumer> (other_orb.ior (o.in ()));
    other_ref->pushAlarm (events (100, 1));
    ASSERT_TRUE (other.wait_for (1, std::chrono::seconds (30)));
    EXPECT_EQ ((std::vector<CORBA::Long>{ 100 }), other.ids ());
    EXPECT_EQ ((std::vector<CORBA::Long>{ 1, 2, 3 }), p.consumer.ids ());
  }
}
