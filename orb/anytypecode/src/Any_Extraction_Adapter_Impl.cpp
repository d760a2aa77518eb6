// The "Any_Extraction_Adapter" service and its registration at load.
#include "tao/AnyTypeCode/Any_Extraction_Adapter_Impl.h"
#include "tao/AnyTypeCode/Any.h"

TAO_Any_Extraction_Adapter_Impl::~TAO_Any_Extraction_Adapter_Impl () = default;

bool
TAO_Any_Extraction_Adapter_Impl::extract (const CORBA::Any &any, CORBA::ULongLong &value)
{
  return (any >>= value) != 0;
}

bool
TAO_Any_Extraction_Adapter_Impl::extract (const CORBA::Any &any, CORBA::UShort &value)
{
  return (any >>= value) != 0;
}

ACE_STATIC_SVC_DEFINE (TAO_Any_Extraction_Adapter_Impl, ACE_TEXT ("Any_Extraction_Adapter"),
                       ACE_SVC_OBJ_T, &ACE_SVC_NAME (TAO_Any_Extraction_Adapter_Impl),
                       ACE_Service_Type::DELETE_THIS | ACE_Service_Type::DELETE_OBJ, 0)
ACE_FACTORY_DEFINE (TAO_AnyTypeCode, TAO_Any_Extraction_Adapter_Impl)

int
TAO_Any_Extraction_Adapter_Impl::Initializer ()
{
  return ACE_Service_Config::process_directive (ace_svc_desc_TAO_Any_Extraction_Adapter_Impl);
}

namespace
{
  // Registers the service when the library is loaded, before anything can look it up.
  int const registered = TAO_Any_Extraction_Adapter_Impl::Initializer ();
}
