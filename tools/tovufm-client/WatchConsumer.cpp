#include "WatchConsumer.h"

namespace client
{

  WatchConsumer::WatchConsumer (WatchFeed &feed, std::function<void ()> on_disconnect)
    : feed_ (feed), on_disconnect_ (std::move (on_disconnect))
  {
  }

  void WatchConsumer::pushAlarm (const Tovufm::AlarmEventSeq &alarmEvents)
  {
    feed_.pushed (alarmEvents);
  }

  void WatchConsumer::disconnectConsumer ()
  {
    on_disconnect_ ();
  }

  // The supplier checks that the consumer is there; answering is all there is to it.
  void WatchConsumer::shakeHandWithConsumer () {}

} // namespace client
