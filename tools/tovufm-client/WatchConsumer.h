// The collector's AlarmConsumer: what the supplier calls. It answers every caller as the
// interface says (who calls is not checked: a push from anyone is printed), hands pushed
// events to the feed and reports disconnectConsumer to the collector. A push that does
// not decode never gets here: the skeleton answers it with MARSHAL.
#ifndef TOVUFM_CLIENT_WATCH_CONSUMER_H
#define TOVUFM_CLIENT_WATCH_CONSUMER_H

#include <functional>

#include "TovufmS.h"
#include "WatchFeed.h"

namespace client
{

  class WatchConsumer : public POA_Tovufm::AlarmConsumer
  {
  public:
    WatchConsumer (WatchFeed &feed, std::function<void ()> on_disconnect);

    void pushAlarm (const Tovufm::AlarmEventSeq &alarmEvents) override;
    void disconnectConsumer () override;
    void shakeHandWithConsumer () override;

  private:
    WatchFeed &feed_;
    std::function<void ()> on_disconnect_;
  };

} // namespace client

#endif
