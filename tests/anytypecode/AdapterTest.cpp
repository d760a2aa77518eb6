// The "AnyTypeCode_Adapter" service: registered when the library is loaded, found by name
// through ACE's service repository, and filling Anys for the ORB core.
#include "tao/AnyTypeCode/Any.h"
#include "tao/AnyTypeCode/AnyTypeCode_Adapter_Impl.h"
#include "tao/AnyTypeCode_Adapter.h"

#include "ace/Dynamic_Service.h"

#include <gtest/gtest.h>

#include <cstring>

// Looks the adapter up once by the literal name and once by service_name(). Both must lead to the
// same object, which ties the name the ORB core asks for to the registered one.
TEST (AnyTypeCodeAdapter, IsFoundByItsServiceName)
{
  TAO_AnyTypeCode_Adapter *adapter =
    ACE_Dynamic_Service<TAO_AnyTypeCode_Adapter>::instance ("AnyTypeCode_Adapter");
  ASSERT_NE (nullptr, adapter);
  EXPECT_EQ (adapter, ACE_Dynamic_Service<TAO_AnyTypeCode_Adapter>::instance (
                        TAO_AnyTypeCode_Adapter::service_name ()));
}

TEST (AnyTypeCodeAdapter, InsertsBasicValuesAndStringsWithTheirTypeCodes)
{
  TAO_AnyTypeCode_Adapter *adapter =
    ACE_Dynamic_Service<TAO_AnyTypeCode_Adapter>::instance ("AnyTypeCode_Adapter");
  ASSERT_NE (nullptr, adapter);

  CORBA::Any any;
  // The argument's type selects the overload, and each insertion replaces what the Any held, so
  // one Any serves for the whole test.
  adapter->insert_into_any (&any, CORBA::Long (42));
  CORBA::Long l = 0;
  EXPECT_TRUE (any >>= l);
  EXPECT_EQ (42, l);

  adapter->insert_into_any (&any, "text");
  const char *s = nullptr;
  ASSERT_TRUE (any >>= s);
  EXPECT_STREQ ("text", s);

  // The from_char wrapper marks the value as an IDL char, to be extracted through to_char.
  adapter->insert_into_any (&any, ACE_OutputCDR::from_char ('c'));
  CORBA::Char c = 0;
  EXPECT_TRUE (any >>= CORBA::Any::to_char (c));
  EXPECT_EQ ('c', c);

  // The cast picks the object overload. A nil reference must still get an object TypeCode, not
  // tk_null.
  adapter->insert_into_any (&any, static_cast<CORBA::Object *> (nullptr));
  EXPECT_EQ (CORBA::tk_objref, any._tao_get_typecode ()->kind ());
}
