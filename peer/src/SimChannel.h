// Sim mode push channel: a supplier that raises new alarms and pushes the
// store's alarm events to its subscribers, and a consumer that logs what it
// receives.
#ifndef TOVUFM_PEER_SIM_CHANNEL_H
#define TOVUFM_PEER_SIM_CHANNEL_H

#include <Tovufm.hh>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "SimStore.h"

namespace peer::sim
{

  class SimConsumer : public POA_Tovufm::AlarmConsumer
  {
  public:
    void pushAlarm (const Tovufm::AlarmEventSeq &alarmEvents) override;
    void disconnectConsumer () override;
    void shakeHandWithConsumer () override;
  };

  // How the supplier raises new alarms.
  struct RaiseSettings
  {
    std::chrono::milliseconds interval{ 5000 }; // between raises; zero: none
    CORBA::ULong batch = 1;                     // alarms raised together, pushed in one call
    // Raise the next batch as soon as every subscriber has answered the last
    // push (and only while someone subscribes): as fast as consumers take them.
    bool flood = false;
  };

  // The channel a supplier reference stands for: one per session
  // ("session/<Wsid>", handed out by getAlarmSupplier) and "shared" (supplier.ior).
  std::string session_channel (CORBA::Long wsid);
  constexpr const char *kSharedChannel = "shared";

  // A reference of `channel` in the suppliers' POA, whose default servant is
  // the SimSupplier. Any id is served, so references survive a restart.
  Tovufm::AlarmSupplier_ptr
  supplier_reference (PortableServer::POA_ptr suppliers, const std::string &channel);

  // The default servant of the suppliers' POA: the object id a call came through
  // names its channel, so disconnectSupplier ends the subscriptions made through
  // that same reference and no others.
  class SimSupplier : public POA_Tovufm::AlarmSupplier
  {
  public:
    SimSupplier (std::shared_ptr<FaultStore> store, RaiseSettings raising,
                 PortableServer::Current_ptr current);
    ~SimSupplier () override;

    // Stops raising and pushing, and tells every subscribed consumer
    // (disconnectConsumer); from then on subscribe raises TRANSIENT. Call before
    // the ORB shuts down.
    void stop ();

    // `report` is given the number of subscriptions held whenever it changes (under
    // the supplier's lock), so a test can see how many a client keeps.
    void on_subscriptions (std::function<void (std::size_t)> report);

    CORBA::Long
    subscribe (Tovufm::AlarmConsumer_ptr consumer, const Tovufm::CONDSeq &conditions) override;
    void disconnectSupplier () override;
    void shakeHandWithSupplier () override;

  private:
    struct Subscription
    {
      CORBA::Long id;
      std::string channel;
      Tovufm::AlarmConsumer_var consumer;
      AlarmFilter filter;
    };
    using SubscriptionList = std::vector<std::shared_ptr<Subscription>>;

    std::string channel_of_call ();
    void push_loop ();
    // Under the store's lock: raises the batches that are due.
    void raise_due (std::chrono::steady_clock::time_point &next_raise);
    void push (const std::vector<Tovufm::AlarmEvent> &events);
    SubscriptionList subscribers ();
    // Under mutex_, after subscriptions_ changed.
    void counted ();

    std::shared_ptr<FaultStore> store_;
    const RaiseSettings raising_;
    PortableServer::Current_var current_;
    bool stopping_ = false; // guarded by the store's mutex
    std::atomic<std::size_t> subscriber_count_{ 0 };
    std::mutex mutex_;    // guards what follows
    bool closed_ = false; // stop () has taken the subscriptions
    CORBA::Long next_id_ = 1;
    SubscriptionList subscriptions_;
    std::function<void (std::size_t)> report_count_;
    std::thread pusher_;
  };

} // namespace peer::sim

#endif
