// The AlarmConsumer of one server: hands pushed events to the recipient under the
// server's name and tells the server's loop when the recipient is full or the supplier
// calls disconnectConsumer. Who calls is not checked: a push from anyone is handed over.
// A push that does not decode never gets here: the skeleton answers it with MARSHAL.
// The servant is reference counted (the POA holds it during an upcall): its owner detaches
// it, which waits for an upcall under way, before letting go of it.
#ifndef TOVUFM_COLLECTOR_ENGINE_SERVER_CONSUMER_H
#define TOVUFM_COLLECTOR_ENGINE_SERVER_CONSUMER_H

#include <functional>
#include <mutex>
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

    /// From now on calls are answered OBJECT_NOT_EXIST and reach nobody; returns once a
    /// call under way has ended.
    void detach ();

    void pushAlarm (const Tovufm::AlarmEventSeq &alarmEvents) override;
    void disconnectConsumer () override;
    void shakeHandWithConsumer () override;

  private:
    const std::string server_;
    Recipient &recipient_;
    std::function<void ()> on_full_, on_disconnect_;
    std::mutex mutex_; // held during a call, so that detach waits for it
    bool detached_ = false;
  };

} // namespace collector

#endif
