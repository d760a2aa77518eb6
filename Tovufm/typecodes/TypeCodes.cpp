// The static type code objects of the module's three interfaces; those of the records,
// aliases and sequences are tovu_idl's (generated/TovufmC.cpp).
#include "typecodes/TypeCodes.h"

#include "tao/AnyTypeCode/Objref_TypeCode_Static.h"
#include "tao/AnyTypeCode/Null_RefCount_Policy.h"

namespace
{
  typedef TAO::TypeCode::Objref<char const *, TAO::Null_RefCount_Policy> Objref_TypeCode;
}

static Objref_TypeCode
  tc_AlarmConsumer (::CORBA::tk_objref, "IDL:Tovufm/AlarmConsumer:1.0", "AlarmConsumer");
::CORBA::TypeCode_ptr const Tovufm::_tc_AlarmConsumer = &tc_AlarmConsumer;
// An object reference type code carries just an id and a name; the operations of the interface do
// not appear in it.
static Objref_TypeCode
  tc_AlarmSupplier (::CORBA::tk_objref, "IDL:Tovufm/AlarmSupplier:1.0", "AlarmSupplier");
::CORBA::TypeCode_ptr const Tovufm::_tc_AlarmSupplier = &tc_AlarmSupplier;
// This id has to stay equal to the one the skeleton returns from _interface_repository_id, or the
// type code and the servant would name different interfaces.
static Objref_TypeCode
  tc_NorthboundFaultManager (::CORBA::tk_objref, "IDL:Tovufm/NorthboundFaultManager:1.0",
                             "NorthboundFaultManager");
::CORBA::TypeCode_ptr const Tovufm::_tc_NorthboundFaultManager = &tc_NorthboundFaultManager;
