// The AlarmConsumer of one server: hands pushed events to the recipient under the
// server's name and tells the server's loop when the recipient is full or the supplier
// calls disconnectConsumer. Who calls is not checked: a push from anyone is handed over.
// A push that does not decode never gets here: the skeleton answers it with MARSHAL.
#ifndef TOVUFM_COLLECTOR_ENGINE_SERVER_CONSUMER_H
#define TOVUFM_COLLECTOR_ENGINE_SERVER_CONSUMER_H

#include <functional>
#include <string>

#include "Recipient.h"
#include "TovufmS.h"

namespace collector
{

  class ServerConsumer : public POA_Tovufm::AlarmConsumer
  {
  public:
    ServerConsumer (std::string server, Recipient &recipient, std::function<void ()> on_full,
                    std::function<void ()> on_disconnect);

    void pushAlarm (const Tovufm::AlarmEventSeq &alarmEvents) override;
    void disconnectConsumer () override;
    void shakeHandWithConsumer () override;

  private:
    const std::string server_;
    Recipient &recipient_;
    std::function<void ()> on_full_, on_disconnect_;
  };

} // namespace collector

#endif
