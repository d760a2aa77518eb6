// A consumer that counts the events pushed to it and lets a test wait for them.
#ifndef TOVUFM_TESTS_BIDIR_RECORDING_CONSUMER_H
#define TOVUFM_TESTS_BIDIR_RECORDING_CONSUMER_H

#include "TovufmS.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <vector>

class RecordingConsumer : public virtual POA_Tovufm::AlarmConsumer
{
public:
  void pushAlarm (const Tovufm::AlarmEventSeq &alarmEvents) override
  {
    std::lock_guard<std::mutex> guard (this->lock_);
    for (CORBA::ULong i = 0; i < alarmEvents.length (); ++i)
      this->ids_.push_back (alarmEvents[i].eventId);
    this->arrived_.notify_all ();
  }
  void disconnectConsumer () override {}
  void shakeHandWithConsumer () override {}

  /// True once @a count events have arrived, false when @a limit passed before.
  bool wait_for (size_t count, std::chrono::seconds limit)
  {
    std::unique_lock<std::mutex> guard (this->lock_);
    return this->arrived_.wait_for (guard, limit, [&] { return this->ids_.size () >= count; });
  }

  /// The event ids in arrival order.
  std::vector<CORBA::Long> ids () const
  {
    std::lock_guard<std::mutex> guard (this->lock_);
    return this->ids_;
  }

private:
  mutable std::mutex lock_;
  std::condition_variable arrived_;
  std::vector<CORBA::Long> ids_;
};

#endif /* TOVUFM_TESTS_BIDIR_RECORDING_CONSUMER_H */
