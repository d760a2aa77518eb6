// Alarms pushed by the omniORB peer's supplier (sim mode) to a consumer our ORB serves:
// every event arrives, in the order the supplier numbered it, and holds the alarm exactly
// as the supplier's store holds it.
#include "PeerProcess.h"
#include "SkeletonServer.h"
#include "TovufmS.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <vector>

namespace
{
  /// Keeps every event pushed to it, in arrival order.
  class RecordingConsumer : public virtual POA_Tovufm::AlarmConsumer
  {
  public:
    void pushAlarm (const Tovufm::AlarmEventSeq &alarmEvents) override
    {
      std::lock_guard<std::mutex> guard (this->lock_);
      for (CORBA::ULong i = 0; i < alarmEvents.length (); ++i)
        this->events_.push_back (alarmEvents[i]);
      ++this->pushes_;
      this->arrived_.notify_all ();
    }
    void disconnectConsumer () override
    {
      std::lock_guard<std::mutex> guard (this->lock_);
      this->disconnected_ = true;
    }
    void shakeHandWithConsumer () override {}

    /// True once @a count events have arrived, false when @a limit passed before.
    bool wait_for (std::size_t count, std::chrono::seconds limit)
    {
      std::unique_lock<std::mutex> guard (this->lock_);
      return this->arrived_.wait_for (guard, limit, [&] { return this->events_.size () >= count; });
    }

    std::vector<Tovufm::AlarmEvent> events () const
    {
      std::lock_guard<std::mutex> guard (this->lock_);
      return this->events_;
    }
    std::size_t pushes () const
    {
      std::lock_guard<std::mutex> guard (this->lock_);
      return this->pushes_;
    }
    bool disconnected () const
    {
      std::lock_guard<std::mutex> guard (this->lock_);
      return this->disconnected_;
    }

  private:
    mutable std::mutex lock_;
    std::condition_variable arrived_;
    std::vector<Tovufm::AlarmEvent> events_;
    std::size_t pushes_ = 0;
    bool disconnected_ = false;
  };

  template <class T> typename T::_ptr_type narrow (CORBA::ORB_ptr orb, const std::string &ior)
  {
    CORBA::Object_var object = orb->string_to_object (ior.c_str ());
    return T::_narrow (object.in ());
  }

  /// The record's CDR encoding: two records are equal when every field is.
  std::string encoded (const Tovufm::AlmRecord &record)
  {
    TAO_OutputCDR out;
    out << record;
    TAO_InputCDR in (out);
    return std::string (in.rd_ptr (), in.length ());
  }

  /// The simulator raising new alarms in batches of seven every 20 ms, each batch one
  /// pushAlarm.
  PeerProcess::Options pushing_simulator ()
  {
    PeerProcess::Options options;
    options.mode = "sim";
    options.extra_args = { "--quiet", "--sim-alarms",          "100", "--sim-new-alarm-ms",
                           "20",      "--sim-new-alarm-batch", "7" };
    return options;
  }

  Tovufm::OpInfo session ()
  {
    Tovufm::OpInfo op{};
    op.Wsid = 1;
    op.Username = "push-test";
    return op;
  }

  TEST (PushFromPeer, EveryEventArrivesIntactAndInOrder)
  {
    PeerProcess peer (TOVUFM_PEER_PATH, pushing_simulator ());

    RecordingConsumer consumer;
    SkeletonServer server;
    // _this () activates the servant in the root POA, as TAO servers commonly do.
    Tovufm::AlarmConsumer_var consumer_ref = consumer._this ();
    Tovufm::NorthboundFaultManager_var manager =
      narrow<Tovufm::NorthboundFaultManager> (server.orb (), peer.manager_ior ());

    const Tovufm::OpInfo op = session ();
    ASSERT_EQ (0, manager->login (op, Tovufm::AlmEfdCond ()));
    Tovufm::AlarmSupplier_var supplier;
    ASSERT_EQ (0, manager->getAlarmSupplier (op, supplier.out ()));
    ASSERT_GT (supplier->subscribe (consumer_ref.in (), Tovufm::CONDSeq ()), 0);

    ASSERT_TRUE (consumer.wait_for (210, std::chrono::seconds (30)))
      << consumer.events ().size () << " events arrived";
    supplier->disconnectSupplier ();
    const std::vector<Tovufm::AlarmEvent> events = consumer.events ();
    EXPECT_GT (consumer.pushes (), 1u);

    // In order: the supplier numbers its events one after the other.
    for (std::size_t i = 1; i < events.size (); ++i)
      ASSERT_EQ (events[i - 1].eventId + 1, events[i].eventId) << "event " << i;

    // Intact: each alarm as the supplier's store holds it (nobody changed them since).
    Tovufm::LGSeq csns;
    csns.length (static_cast<CORBA::ULong> (events.size ()));
    for (CORBA::ULong i = 0; i < csns.length (); ++i)
      csns[i] = events[i].alarm.Csn;
    Tovufm::AlmRecordSeq_var records;
    ASSERT_EQ (0, manager->getAlmsByCsns (op, csns, records.out ()));
    ASSERT_EQ (events.size (), records->length ());
    for (CORBA::ULong i = 0; i < records->length (); ++i)
      ASSERT_EQ (encoded (records[i]), encoded (events[i].alarm)) << "csn " << csns[i];

    EXPECT_EQ (0, manager->logout (op));
  }

  TEST (PushFromPeer, ASupplierThatStopsDisconnectsItsConsumer)
  {
    PeerProcess peer (TOVUFM_PEER_PATH, pushing_simulator ());
    RecordingConsumer consumer;
    SkeletonServer server;
    Tovufm::AlarmConsumer_var consumer_ref = consumer._this ();
    Tovufm::NorthboundFaultManager_var manager =
      narrow<Tovufm::NorthboundFaultManager> (server.orb (), peer.manager_ior ());
    const Tovufm::OpInfo op = session ();
    ASSERT_EQ (0, manager->login (op, Tovufm::AlmEfdCond ()));
    Tovufm::AlarmSupplier_var supplier;
    ASSERT_EQ (0, manager->getAlarmSupplier (op, supplier.out ()));
    ASSERT_GT (supplier->subscribe (consumer_ref.in (), Tovufm::CONDSeq ()), 0);
    ASSERT_TRUE (consumer.wait_for (7, std::chrono::seconds (30)));

    // Pushes may be under way while the supplier stops; it tells its consumer last.
    EXPECT_EQ (0, peer.stop ());
    EXPECT_TRUE (consumer.disconnected ());
  }
}
