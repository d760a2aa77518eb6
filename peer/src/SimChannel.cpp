#include "SimChannel.h"

#include <algorithm>

#include "Log.h"
#include "Serve.h"

namespace peer::sim {

void SimConsumer::pushAlarm(const Tovufm::AlarmEventSeq &alarmEvents) {
  serve("pushAlarm", [&] {
    std::string note = "ok " + std::to_string(alarmEvents.length()) + " event(s)";
    if (alarmEvents.length() > 0)
      note += ", first csn " + std::to_string(alarmEvents[0].alarm.Csn);
    note_outcome(note);
  });
}

void SimConsumer::disconnectConsumer() { serve("disconnectConsumer", [] {}); }

void SimConsumer::shakeHandWithConsumer() { serve("shakeHandWithConsumer", [] {}); }

SimSupplier::SimSupplier(std::shared_ptr<FaultStore> store,
                         std::chrono::milliseconds new_alarm_interval)
    : store_(std::move(store)), new_alarm_interval_(new_alarm_interval) {
  pusher_ = std::thread([this] { push_loop(); });
}

SimSupplier::~SimSupplier() { stop(); }

void SimSupplier::stop() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  if (pusher_.joinable()) pusher_.join();
}

CORBA::Long SimSupplier::subscribe(Tovufm::AlarmConsumer_ptr consumer,
                                   const Tovufm::CONDSeq &conditions) {
  return serve("subscribe", [&]() -> CORBA::Long {
    auto s = std::make_shared<Subscription>();
    if (CORBA::is_nil(consumer) || !parse_conditions(conditions, s->filter)) return kInvalidArgument;
    s->consumer = Tovufm::AlarmConsumer::_duplicate(consumer);
    std::lock_guard<std::mutex> lock(mutex_);
    s->id = next_id_++;
    subscriptions_.push_back(s);
    note_outcome("ok subscription " + std::to_string(s->id));
    return s->id;
  });
}

void SimSupplier::disconnectSupplier() {
  // The call does not say who is leaving: every subscription ends.
  serve("disconnectSupplier", [&] {
    std::lock_guard<std::mutex> lock(mutex_);
    subscriptions_.clear();
  });
}

void SimSupplier::shakeHandWithSupplier() { serve("shakeHandWithSupplier", [] {}); }

void SimSupplier::push_loop() {
  auto last_new_alarm = std::chrono::steady_clock::now();
  std::unique_lock<std::mutex> lock(mutex_);
  while (!stopping_) {
    wake_.wait_for(lock, std::chrono::milliseconds(250));
    if (stopping_) break;
    const auto subscribers = subscriptions_;
    lock.unlock();

    std::vector<Tovufm::AlarmEvent> events;
    {
      std::lock_guard<std::mutex> store_lock(store_->mutex);
      const auto now = std::chrono::steady_clock::now();
      if (new_alarm_interval_.count() > 0 && now - last_new_alarm >= new_alarm_interval_) {
        store_->raise_new_alarm();
        last_new_alarm = now;
      }
      events = store_->take_events();
    }
    std::vector<CORBA::Long> failed;
    for (const auto &s : subscribers) {
      Tovufm::AlarmEventSeq batch;
      for (const auto &e : events) {
        if (!s->filter.accepts(e.alarm)) continue;
        const CORBA::ULong n = batch.length();
        batch.length(n + 1);
        batch[n] = e;
      }
      if (batch.length() == 0) continue;
      try {
        s->consumer->pushAlarm(batch);
      } catch (const CORBA::Exception &e) {
        log_line("push", "subscription " + std::to_string(s->id) + " dropped: " + e._name());
        failed.push_back(s->id);
      }
    }

    lock.lock();
    if (!failed.empty())
      subscriptions_.erase(std::remove_if(subscriptions_.begin(), subscriptions_.end(),
                                          [&](const std::shared_ptr<Subscription> &s) {
                                            return std::find(failed.begin(), failed.end(), s->id) !=
                                                   failed.end();
                                          }),
                           subscriptions_.end());
  }
}

}  // namespace peer::sim
