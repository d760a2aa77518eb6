// The "AnyTypeCode_Adapter" service and its registration at load.
#include "tao/AnyTypeCode/AnyTypeCode_Adapter_Impl.h"
#include "tao/AnyTypeCode/Any.h"

#include "ace/Dynamic_Service.h"

// Lets code that reaches this library only through a named service insert values into an Any. One
// macro generates the insert_into_any overloads, and each forwards to the matching insertion
// operator. Initializer() hands the static service descriptor to ACE, and a namespace-scope
// constant calls it during static initialization.
TAO_AnyTypeCode_Adapter_Impl::~TAO_AnyTypeCode_Adapter_Impl () = default;

#define TAO_ADAPTER_INSERT(PARAM) \
  void TAO_AnyTypeCode_Adapter_Impl::insert_into_any (CORBA::Any *any, PARAM value) \
  { \
    *any <<= value; \
  }

// The pointer forms leave ownership with the caller: the operators chosen here copy a string and
// duplicate an object reference.
TAO_ADAPTER_INSERT (const CORBA::Char *)
TAO_ADAPTER_INSERT (const CORBA::WChar *)
TAO_ADAPTER_INSERT (CORBA::Short)
TAO_ADAPTER_INSERT (CORBA::UShort)
TAO_ADAPTER_INSERT (CORBA::Long)
TAO_ADAPTER_INSERT (CORBA::ULong)
TAO_ADAPTER_INSERT (CORBA::LongLong)
TAO_ADAPTER_INSERT (CORBA::ULongLong)
TAO_ADAPTER_INSERT (CORBA::Float)
TAO_ADAPTER_INSERT (CORBA::Double)
TAO_ADAPTER_INSERT (const CORBA::LongDouble &)
TAO_ADAPTER_INSERT (ACE_OutputCDR::from_boolean)
TAO_ADAPTER_INSERT (ACE_OutputCDR::from_octet)
TAO_ADAPTER_INSERT (ACE_OutputCDR::from_char)
TAO_ADAPTER_INSERT (ACE_OutputCDR::from_wchar)
TAO_ADAPTER_INSERT (CORBA::Object *)
#undef TAO_ADAPTER_INSERT

ACE_STATIC_SVC_DEFINE (TAO_AnyTypeCode_Adapter_Impl, ACE_TEXT ("AnyTypeCode_Adapter"),
                       ACE_SVC_OBJ_T, &ACE_SVC_NAME (TAO_AnyTypeCode_Adapter_Impl),
                       ACE_Service_Type::DELETE_THIS | ACE_Service_Type::DELETE_OBJ, 0)
ACE_FACTORY_DEFINE (TAO_AnyTypeCode, TAO_AnyTypeCode_Adapter_Impl)

int
TAO_AnyTypeCode_Adapter_Impl::Initializer ()
{
  // The call is triggered by initializing the constant registered below; removing that constant
  // because nothing reads it would leave the service unregistered.
  return ACE_Service_Config::process_directive (ace_svc_desc_TAO_AnyTypeCode_Adapter_Impl);
}

namespace
{
  // Registers the service when the library is loaded, before anything can look it up.
  int const registered = TAO_AnyTypeCode_Adapter_Impl::Initializer ();
}
