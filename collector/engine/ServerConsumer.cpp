#include "ServerConsumer.h"

namespace collector
{

  ServerConsumer::ServerConsumer (std::string server, Recipient &recipient,
                                  std::function<void ()> on_full,
                                  std::function<void ()> on_disconnect)
    : server_ (std::move (server)), recipient_ (recipient), on_full_ (std::move (on_full)),
      on_disconnect_ (std::move (on_disconnect))
  {
  }

  void ServerConsumer::pushAlarm (const Tovufm::AlarmEventSeq &alarmEvents)
  {
    // Answered either way: a push the server sees fail would make it drop the
    // subscription without a word; withdrawing it is the loop's to do, openly.
    if (recipient_.pushed (server_, alarmEvents) == Intake::full)
      on_full_ ();
  }

  void ServerConsumer::disconnectConsumer ()
  {
    on_disconnect_ ();
  }

  // The supplier checks that the consumer is there; answering is all there is to it.
  void ServerConsumer::shakeHandWithConsumer () {}

} // namespace collector
