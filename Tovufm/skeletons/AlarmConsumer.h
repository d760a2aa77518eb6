// Skeleton of the interface AlarmConsumer: a servant that receives pushed alarm events
// derives from it and implements the three operations.
#ifndef TOVUFM_SKELETONS_ALARMCONSUMER_H
#define TOVUFM_SKELETONS_ALARMCONSUMER_H

#include "skeletons/TovufmS_export.h"
#include "references/AlarmConsumer.h"

#include "tao/PortableServer/Servant_Base.h"

namespace POA_Tovufm
{
  class TovufmS_Export AlarmConsumer : public virtual ::PortableServer::ServantBase
  {
  public:
    typedef ::Tovufm::AlarmConsumer _stub_type;
    typedef ::Tovufm::AlarmConsumer_ptr _stub_ptr_type;
    typedef ::Tovufm::AlarmConsumer_var _stub_var_type;

    virtual ~AlarmConsumer ();

    /// The servant's reference, activating it in _default_POA () when it is not active.
    ::Tovufm::AlarmConsumer_ptr _this ();

    ::CORBA::Boolean _is_a (const char *logical_type_id) override;
    const char *_interface_repository_id () const override;
    void _dispatch (TAO_ServerRequest &request) override;

    // The operations, in IDL order.
    virtual void pushAlarm (
        const ::Tovufm::AlarmEventSeq & alarmEvents) = 0;

    virtual void disconnectConsumer () = 0;

    virtual void shakeHandWithConsumer () = 0;

  protected:
    AlarmConsumer ();
    AlarmConsumer (const AlarmConsumer &);
    AlarmConsumer &operator= (const AlarmConsumer &);
  };
}

#endif /* TOVUFM_SKELETONS_ALARMCONSUMER_H */
