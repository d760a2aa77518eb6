// PortableServer's basic names: ObjectId, the reference types of POA and POAManager, and
// the conversions between object ids and strings.
#ifndef TAO_PORTABLESERVER_PS_FORWARDC_H
#define TAO_PORTABLESERVER_PS_FORWARDC_H

#include "tao/PortableServer/portableserver_export.h"
#include "tao/Basic_Types.h"
#include "tao/Objref_VarOut_T.h"
#include "tao/Seq_Out_T.h"
#include "tao/Seq_Var_T.h"
#include "tao/Unbounded_Value_Sequence_T.h"

namespace PortableServer
{
  /// An object's identity within its POA: any octets.
  class TAO_PortableServer_Export ObjectId : public TAO::unbounded_value_sequence<CORBA::Octet>
  {
  public:
    ObjectId () = default;
    explicit ObjectId (CORBA::ULong maximum) : TAO::unbounded_value_sequence<CORBA::Octet> (maximum)
    {
    }
    ObjectId (CORBA::ULong maximum, CORBA::ULong length, CORBA::Octet *data,
              CORBA::Boolean release = false)
      : TAO::unbounded_value_sequence<CORBA::Octet> (maximum, length, data, release)
    {
    }
  };
  typedef TAO_VarSeq_Var_T<ObjectId> ObjectId_var;
  typedef TAO_Seq_Out_T<ObjectId> ObjectId_out;

  /// The octets of @a id, without its NUL; the caller owns the new id.
  TAO_PortableServer_Export ObjectId *string_to_ObjectId (const char *id);
  /// The octets of @a id as a string (a new one for the caller). BAD_PARAM when @a id
  /// holds a NUL octet, which a string cannot carry.
  TAO_PortableServer_Export char *ObjectId_to_string (const ObjectId &id);

  class POA;
  typedef POA *POA_ptr;
  typedef TAO_Objref_Var_T<POA> POA_var;
  typedef TAO_Objref_Out_T<POA> POA_out;

  class POAManager;
  typedef POAManager *POAManager_ptr;
  typedef TAO_Objref_Var_T<POAManager> POAManager_var;
  typedef TAO_Objref_Out_T<POAManager> POAManager_out;

  class ServantBase;
  typedef ServantBase *Servant;
}

#endif /* TAO_PORTABLESERVER_PS_FORWARDC_H */
