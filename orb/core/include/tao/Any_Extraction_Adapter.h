// How the ORB core reads a basic value out of an Any (ORB::create_policy) without linking
// the AnyTypeCode library: that library registers one instance as the ACE service
// "Any_Extraction_Adapter" when it is loaded, as it does "AnyTypeCode_Adapter".
#ifndef TAO_ANY_EXTRACTION_ADAPTER_H
#define TAO_ANY_EXTRACTION_ADAPTER_H

#include "tao/TAO_Export.h"
#include "tao/Basic_Types.h"
#include "tao/Typecode_typesC.h"

#include "ace/Service_Object.h"

class TAO_Export TAO_Any_Extraction_Adapter : public ACE_Service_Object
{
public:
  static const char *service_name () { return "Any_Extraction_Adapter"; }

  ~TAO_Any_Extraction_Adapter () override;

  /// True, with @a value set, when @a any holds an unsigned long long (TimeBase::TimeT).
  virtual bool extract (const CORBA::Any &any, CORBA::ULongLong &value) = 0;
  /// True, with @a value set, when @a any holds an unsigned short (a BiDirPolicy value).
  virtual bool extract (const CORBA::Any &any, CORBA::UShort &value) = 0;

  /// The registered adapter, or null when the AnyTypeCode library is not loaded.
  static TAO_Any_Extraction_Adapter *instance ();
};

#endif /* TAO_ANY_EXTRACTION_ADAPTER_H */
