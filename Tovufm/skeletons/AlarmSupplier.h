// Skeleton of the interface AlarmSupplier: a servant that takes subscriptions of alarm
// consumers derives from it and implements the three operations.
#ifndef TOVUFM_SKELETONS_ALARMSUPPLIER_H
#define TOVUFM_SKELETONS_ALARMSUPPLIER_H

#include "skeletons/TovufmS_export.h"
#include "references/AlarmSupplier.h"

#include "tao/PortableServer/Servant_Base.h"

namespace POA_Tovufm
{
  class TovufmS_Export AlarmSupplier : public virtual ::PortableServer::ServantBase
  {
  public:
    typedef ::Tovufm::AlarmSupplier _stub_type;
    typedef ::Tovufm::AlarmSupplier_ptr _stub_ptr_type;
    typedef ::Tovufm::AlarmSupplier_var _stub_var_type;

    virtual ~AlarmSupplier ();

    /// The servant's reference, activating it in _default_POA () when it is not active.
    ::Tovufm::AlarmSupplier_ptr _this ();

    ::CORBA::Boolean _is_a (const char *logical_type_id) override;
    const char *_interface_repository_id () const override;
    void _dispatch (TAO_ServerRequest &request) override;

    // The operations, in IDL order.
    virtual ::CORBA::Long subscribe (
        ::Tovufm::AlarmConsumer_ptr consumer,
        const ::Tovufm::CONDSeq & conditions) = 0;

    virtual void disconnectSupplier () = 0;

    virtual void shakeHandWithSupplier () = 0;

  protected:
    AlarmSupplier ();
    AlarmSupplier (const AlarmSupplier &);
    AlarmSupplier &operator= (const AlarmSupplier &);
  };
}

#endif /* TOVUFM_SKELETONS_ALARMSUPPLIER_H */
