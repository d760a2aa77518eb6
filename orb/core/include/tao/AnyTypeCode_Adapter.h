// The ORB core's only way into the Any facility. The AnyTypeCode library implements this
// class and registers one instance as the ACE service "AnyTypeCode_Adapter" when it is
// loaded; the ORB core looks the service up when it needs an Any of a basic value (request
// interceptors asking for arguments) and so never depends on that library at link time.
#ifndef TAO_ANYTYPECODE_ADAPTER_H
#define TAO_ANYTYPECODE_ADAPTER_H

#include "tao/TAO_Export.h"
#include "tao/Basic_Types.h"
#include "tao/Typecode_typesC.h"

#include "ace/CDR_Stream.h"
#include "ace/Service_Object.h"

namespace CORBA
{
  class Object;
}

class TAO_Export TAO_AnyTypeCode_Adapter : public ACE_Service_Object
{
public:
  /// The service name the AnyTypeCode library registers its adapter under.
  static const char *service_name () { return "AnyTypeCode_Adapter"; }

  ~TAO_AnyTypeCode_Adapter () override;

  // Each one replaces the content of @a any with a copy of the value and its type code.

  /// An unbounded string; the adapter copies it.
  virtual void insert_into_any (CORBA::Any *any, const CORBA::Char *value) = 0;
  /// An unbounded wide string; the adapter copies it.
  virtual void insert_into_any (CORBA::Any *any, const CORBA::WChar *value) = 0;
  virtual void insert_into_any (CORBA::Any *any, CORBA::Short value) = 0;
  virtual void insert_into_any (CORBA::Any *any, CORBA::UShort value) = 0;
  virtual void insert_into_any (CORBA::Any *any, CORBA::Long value) = 0;
  virtual void insert_into_any (CORBA::Any *any, CORBA::ULong value) = 0;
  virtual void insert_into_any (CORBA::Any *any, CORBA::LongLong value) = 0;
  virtual void insert_into_any (CORBA::Any *any, CORBA::ULongLong value) = 0;
  virtual void insert_into_any (CORBA::Any *any, CORBA::Float value) = 0;
  virtual void insert_into_any (CORBA::Any *any, CORBA::Double value) = 0;
  virtual void insert_into_any (CORBA::Any *any, const CORBA::LongDouble &value) = 0;
  virtual void insert_into_any (CORBA::Any *any, ACE_OutputCDR::from_boolean value) = 0;
  virtual void insert_into_any (CORBA::Any *any, ACE_OutputCDR::from_octet value) = 0;
  virtual void insert_into_any (CORBA::Any *any, ACE_OutputCDR::from_char value) = 0;
  virtual void insert_into_any (CORBA::Any *any, ACE_OutputCDR::from_wchar value) = 0;
  /// A reference; the adapter duplicates it (nil allowed).
  virtual void insert_into_any (CORBA::Any *any, CORBA::Object *value) = 0;
};

#endif /* TAO_ANYTYPECODE_ADAPTER_H */
