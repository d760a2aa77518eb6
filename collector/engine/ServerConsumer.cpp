#include "ServerConsumer.h"

#include "tao/SystemException.h"

namespace collector
{

  ServerConsumer::ServerConsumer (std::string server, Recipient &recipient,
                                  std::function<void ()> on_full,
                                  std::function<void ()> on_disconnect)
    : server_ (std::move (server)), recipient_ (recipient), on_full_ (std::move (on_full)),
      on_disconnect_ (std::move (on_disconnect))
  {
  }

  void ServerConsumer::detach ()
  {
    std::lock_guard<std::mutex> lock (mutex_);
    detached_ = true;
  }

  void ServerConsumer::pushAlarm (const Tovufm::AlarmEventSeq &alarmEvents)
  {
    std::lock_guard<std::mutex> lock (mutex_);
    if (detached_)
      throw CORBA::OBJECT_NOT_EXIST (0, CORBA::COMPLETED_NO);
    // Answered either way: a push the server sees fail would make it drop the
    // subscription without a word; withdrawing it is the loop's to do, openly.
    if (recipient_.pushed (server_, alarmEvents) == Intake::full)
      on_full_ ();
  }

  void ServerConsumer::disconnectConsumer ()
  {
    std::lock_guard<std::mutex> lock (mutex_);
    if (detached_)
      return;
    on_disconnect_ ();
  }

  // The supplier checks that the consumer is there; answering is all there is to it.
  void ServerConsumer::shakeHandWithConsumer () {}

} // namespace collector
