// Check mode push channel: the supplier and the consumer the peer serves.
#ifndef TOVUFM_PEER_CHECK_CHANNEL_H
#define TOVUFM_PEER_CHECK_CHANNEL_H

#include <Tovufm.hh>

namespace peer
{

  class CheckConsumer : public POA_Tovufm::AlarmConsumer
  {
  public:
    void pushAlarm (const Tovufm::AlarmEventSeq &alarmEvents) override;
    void disconnectConsumer () override;
    void shakeHandWithConsumer () override;
  };

  class CheckSupplier : public POA_Tovufm::AlarmSupplier
  {
  public:
    // The peer's own consumer, which subscribe recognises.
    void set_own_consumer (Tovufm::AlarmConsumer_ptr consumer);

    CORBA::Long
    subscribe (Tovufm::AlarmConsumer_ptr consumer, const Tovufm::CONDSeq &conditions) override;
    void disconnectSupplier () override;
    void shakeHandWithSupplier () override;

  private:
    Tovufm::AlarmConsumer_var own_consumer_;
  };

} // namespace peer

#endif
