// Minor codes of the system exceptions this ORB's server side answers requests with, in
// its vendor set beside the client transport's (0x01..0x3f): the server's own and the
// POA's. One table each, so the constants and tao/Minor_Codes.h's names and reasons come
// from the same row.
#ifndef TAO_SERVER_MINOR_CODES_H
#define TAO_SERVER_MINOR_CODES_H

#include "tao/SystemException.h"

//   exception         completion  minor
//   OBJECT_NOT_EXIST  NO          no_adapter
//   MARSHAL           NO          bad_request_header
//   UNKNOWN           MAYBE       servant_exception
//   IMP_LIMIT         YES         reply_too_large
#define TAO_SERVER_MINOR_CODE_TABLE(X) \
  X (no_adapter, 0x40, "the server has no object adapter") \
  X (bad_request_header, 0x41, "the server could not read the request header") \
  X (servant_exception, 0x42, "the servant failed with an exception of its own") \
  X (reply_too_large, 0x43, "the reply would be larger than the server's maximum message size")

//   OBJECT_NOT_EXIST  NO          unknown_adapter, unknown_object, adapter_destroyed
//   TRANSIENT         NO          holding, discarding
//   OBJ_ADAPTER       NO          inactive, not_activatable
#define TAO_POA_MINOR_CODE_TABLE(X) \
  X (unknown_adapter, 0x50, "the server has no adapter of that name") \
  X (unknown_object, 0x51, "the server has no such object") \
  X (adapter_destroyed, 0x52, "the server's adapter was destroyed") \
  X (holding, 0x53, "the server holds requests for now") \
  X (discarding, 0x54, "the server discards requests for now") \
  X (inactive, 0x55, "the server's adapter is inactive") \
  X (not_activatable, 0x56, "no adapter to activate the servant in")

#define TAO_SERVER_MINOR_CODE_CONSTANT(name, offset, reason) \
  const CORBA::ULong name = vendor_base | offset;

namespace TAO
{
  namespace server
  {
    namespace minor
    {
      const CORBA::ULong vendor_base = 0x54560000U;
      TAO_SERVER_MINOR_CODE_TABLE (TAO_SERVER_MINOR_CODE_CONSTANT)
    }
  }

  namespace Portable_Server
  {
    namespace minor
    {
      const CORBA::ULong vendor_base = 0x54560000U;
      TAO_POA_MINOR_CODE_TABLE (TAO_SERVER_MINOR_CODE_CONSTANT)
      /// BAD_INV_ORDER: a wait from inside an upcall would deadlock.
      const CORBA::ULong wait_in_upcall = CORBA::OMGVMCID | 3;
      /// OBJ_ADAPTER, numbered as CORBA does: a servant manager gave no servant (or one
      /// already active under another id, with UNIQUE_ID); no default servant is set; no
      /// servant manager is set, or one of the wrong kind is given.
      const CORBA::ULong wrong_servant = CORBA::OMGVMCID | 2;
      const CORBA::ULong no_default_servant = CORBA::OMGVMCID | 3;
      const CORBA::ULong no_servant_manager = CORBA::OMGVMCID | 4;
      /// BAD_INV_ORDER: the POA has its servant manager already.
      const CORBA::ULong servant_manager_set = CORBA::OMGVMCID | 6;
    }
  }
}

#undef TAO_SERVER_MINOR_CODE_CONSTANT

#endif /* TAO_SERVER_MINOR_CODES_H */
