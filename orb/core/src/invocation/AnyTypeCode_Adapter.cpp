#include "tao/AnyTypeCode_Adapter.h"
#include "tao/Any_Insert_Policy_T.h"

#include "ace/Dynamic_Service.h"
#include "ace/Log_Msg.h"

TAO_AnyTypeCode_Adapter::~TAO_AnyTypeCode_Adapter () = default;

// Looked up on every call: the AnyTypeCode library may be loaded, or unloaded, at any time.
TAO_AnyTypeCode_Adapter *
TAO::anytypecode_adapter ()
{
  TAO_AnyTypeCode_Adapter *adapter = ACE_Dynamic_Service<TAO_AnyTypeCode_Adapter>::instance (
    ACE_TEXT_CHAR_TO_TCHAR (TAO_AnyTypeCode_Adapter::service_name ()));
  if (adapter == nullptr)
    ACE_ERROR ((LM_ERROR, ACE_TEXT ("(%P|%t) %p\n"),
                ACE_TEXT ("ERROR: unable to find AnyTypeCode Adapter ")));
  return adapter;
}
