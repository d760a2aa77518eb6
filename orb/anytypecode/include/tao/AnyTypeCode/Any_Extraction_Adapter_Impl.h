// The "Any_Extraction_Adapter" service: how the ORB core, which does not link this library,
// reads basic values out of Anys. Loading this library registers one instance.
#ifndef TAO_ANY_EXTRACTION_ADAPTER_IMPL_H
#define TAO_ANY_EXTRACTION_ADAPTER_IMPL_H

#include "tao/AnyTypeCode/TAO_AnyTypeCode_Export.h"
#include "tao/Any_Extraction_Adapter.h"

#include "ace/Service_Config.h"

class TAO_AnyTypeCode_Export TAO_Any_Extraction_Adapter_Impl : public TAO_Any_Extraction_Adapter
{
public:
  ~TAO_Any_Extraction_Adapter_Impl () override;

  bool extract (const CORBA::Any &any, CORBA::ULongLong &value) override;
  bool extract (const CORBA::Any &any, CORBA::UShort &value) override;

  /// Registers the service (once); run when the library is loaded.
  static int Initializer ();
};

ACE_STATIC_SVC_DECLARE_EXPORT (TAO_AnyTypeCode, TAO_Any_Extraction_Adapter_Impl)
ACE_FACTORY_DECLARE (TAO_AnyTypeCode, TAO_Any_Extraction_Adapter_Impl)

#endif /* TAO_ANY_EXTRACTION_ADAPTER_IMPL_H */
