// Sim mode push channel: a supplier that pushes the store's alarm events to
// its subscribers, and a consumer that logs what it receives.
#ifndef TOVUFM_PEER_SIM_CHANNEL_H
#define TOVUFM_PEER_SIM_CHANNEL_H

#include <Tovufm.hh>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "SimStore.h"

namespace peer::sim {

class SimConsumer : public POA_Tovufm::AlarmConsumer {
 public:
  void pushAlarm(const Tovufm::AlarmEventSeq &alarmEvents) override;
  void disconnectConsumer() override;
  void shakeHandWithConsumer() override;
};

class SimSupplier : public POA_Tovufm::AlarmSupplier {
 public:
  // Raises a new alarm every `new_alarm_interval` (never when zero).
  SimSupplier(std::shared_ptr<FaultStore> store, std::chrono::milliseconds new_alarm_interval);
  ~SimSupplier() override;

  // Stops the pusher; call before the ORB shuts down.
  void stop();

  CORBA::Long subscribe(Tovufm::AlarmConsumer_ptr consumer,
                        const Tovufm::CONDSeq &conditions) override;
  void disconnectSupplier() override;
  void shakeHandWithSupplier() override;

 private:
  struct Subscription {
    CORBA::Long id;
    Tovufm::AlarmConsumer_var consumer;
    AlarmFilter filter;
  };
  void push_loop();

  std::shared_ptr<FaultStore> store_;
  const std::chrono::milliseconds new_alarm_interval_;
  std::mutex mutex_;
  std::condition_variable wake_;
  bool stopping_ = false;
  CORBA::Long next_id_ = 1;
  std::vector<std::shared_ptr<Subscription>> subscriptions_;
  std::thread pusher_;
};

}  // namespace peer::sim

#endif
