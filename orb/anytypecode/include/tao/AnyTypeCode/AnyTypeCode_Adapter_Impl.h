// The "AnyTypeCode_Adapter" service: how the ORB core, which does not link this library,
// puts basic values into Anys. Loading this library registers one instance with ACE's
// service repository, where the core finds it with
// ACE_Dynamic_Service<TAO_AnyTypeCode_Adapter>::instance ("AnyTypeCode_Adapter").
#ifndef TAO_ANYTYPECODE_ADAPTER_IMPL_H
#define TAO_ANYTYPECODE_ADAPTER_IMPL_H

#include "tao/AnyTypeCode/TAO_AnyTypeCode_Export.h"
#include "tao/AnyTypeCode_Adapter.h"

#include "ace/Service_Config.h"

class TAO_AnyTypeCode_Export TAO_AnyTypeCode_Adapter_Impl : public TAO_AnyTypeCode_Adapter
{
public:
  ~TAO_AnyTypeCode_Adapter_Impl () override;

  void insert_into_any (CORBA::Any *any, const CORBA::Char *value) override;
  void insert_into_any (CORBA::Any *any, const CORBA::WChar *value) override;
  void insert_into_any (CORBA::Any *any, CORBA::Short value) override;
  void insert_into_any (CORBA::Any *any, CORBA::UShort value) override;
  void insert_into_any (CORBA::Any *any, CORBA::Long value) override;
  void insert_into_any (CORBA::Any *any, CORBA::ULong value) override;
  void insert_into_any (CORBA::Any *any, CORBA::LongLong value) override;
  void insert_into_any (CORBA::Any *any, CORBA::ULongLong value) override;
  void insert_into_any (CORBA::Any *any, CORBA::Float value) override;
  void insert_into_any (CORBA::Any *any, CORBA::Double value) override;
  void insert_into_any (CORBA::Any *any, const CORBA::LongDouble &value) override;
  void insert_into_any (CORBA::Any *any, ACE_OutputCDR::from_boolean value) override;
  void insert_into_any (CORBA::Any *any, ACE_OutputCDR::from_octet value) override;
  void insert_into_any (CORBA::Any *any, ACE_OutputCDR::from_char value) override;
  void insert_into_any (CORBA::Any *any, ACE_OutputCDR::from_wchar value) override;
  void insert_into_any (CORBA::Any *any, CORBA::Object *value) override;

  /// Registers the service (once); run when the library is loaded.
  static int Initializer ();
};

ACE_STATIC_SVC_DECLARE_EXPORT (TAO_AnyTypeCode, TAO_AnyTypeCode_Adapter_Impl)
ACE_FACTORY_DECLARE (TAO_AnyTypeCode, TAO_AnyTypeCode_Adapter_Impl)

#endif /* TAO_ANYTYPECODE_ADAPTER_IMPL_H */
