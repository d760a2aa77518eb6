// Minor codes of the system exceptions the POA answers requests with, in this ORB's
// vendor set.
//
//   exception         completion  minor              when
//   OBJECT_NOT_EXIST  NO          unknown_adapter    the key names no POA of this process
//   OBJECT_NOT_EXIST  NO          unknown_object     ... no active object of its POA
//   OBJECT_NOT_EXIST  NO          adapter_destroyed  an operation on a destroyed POA
//   TRANSIENT         NO          holding            the POA manager holds requests
//   TRANSIENT         NO          discarding         ... discards them
//   OBJ_ADAPTER       NO          inactive           ... is inactive
//   OBJ_ADAPTER       NO          not_activatable    _this () found no POA to activate in
//   BAD_INV_ORDER     NO          OMGVMCID | 3       a wait from inside an upcall
#ifndef TAO_PORTABLESERVER_SRC_POA_MINOR_CODES_H
#define TAO_PORTABLESERVER_SRC_POA_MINOR_CODES_H

#include "tao/SystemException.h"

namespace TAO
{
  namespace Portable_Server
  {
    namespace minor
    {
      const CORBA::ULong vendor_base = 0x54560000U;

      const CORBA::ULong unknown_adapter = vendor_base | 0x50;
      const CORBA::ULong unknown_object = vendor_base | 0x51;
      const CORBA::ULong adapter_destroyed = vendor_base | 0x52;
      const CORBA::ULong holding = vendor_base | 0x53;
      const CORBA::ULong discarding = vendor_base | 0x54;
      const CORBA::ULong inactive = vendor_base | 0x55;
      const CORBA::ULong not_activatable = vendor_base | 0x56;
      const CORBA::ULong wait_in_upcall = CORBA::OMGVMCID | 3;
    }
  }
}

#endif /* TAO_PORTABLESERVER_SRC_POA_MINOR_CODES_H */
