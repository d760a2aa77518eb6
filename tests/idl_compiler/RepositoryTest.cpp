// Repository ids as the front end gives them (prefix, ID and version pragmas) reach the
// type codes; nested and reopened modules map to nested namespaces;
// an Object member holds a counted reference.
#include "RepositoryC.h"

#include "tao/AnyTypeCode/TypeCode.h"
#include "tao/AnyTypeCode/TypeCode_Constants.h"
#include "tao/Object.h"

#include <gtest/gtest.h>

TEST (RepositoryIds, PragmasReachTheTypeCodes)
{
  EXPECT_STREQ ("IDL:example.com/Outer/Plain:1.0", Outer::_tc_Plain->id ());
  EXPECT_STREQ ("IDL:example.com/Outer/Inner/Deep:1.0", Outer::Inner::_tc_Deep->id ());
  EXPECT_STREQ ("IDL:example.com/Outer/Versioned:2.3", Outer::_tc_Versioned->id ());
  EXPECT_STREQ ("LOCAL:named", Outer::_tc_Named->id ());
  EXPECT_STREQ ("IDL:vendor.org/Prefixed/Item:1.0", Prefixed::_tc_Item->id ());
  EXPECT_STREQ ("Deep", Outer::Inner::_tc_Deep->name ());
}

TEST (RepositoryModules, ReopenedAndNestedModulesShareTheirNamespaces)
{
  Outer::Again again;
  again.deeps.length (1);
  again.deeps[0].plain.x = 3;
  TAO_OutputCDR out;
  ASSERT_TRUE (out << again);
  TAO_InputCDR in (out);
  Outer::Again back;
  ASSERT_TRUE (in >> back);
  EXPECT_EQ (3, back.deeps[0].plain.x);
}

TEST (RepositoryMembers, ObjectMember)
{
  Outer::Holder holder;
  holder.kind = 4;
  Outer::Holder copy (holder);
  EXPECT_TRUE (CORBA::is_nil (copy.target.in ()));
  TAO_OutputCDR out;
  ASSERT_TRUE (out << holder);
  TAO_InputCDR in (out);
  Outer::Holder back;
  ASSERT_TRUE (in >> back);
  EXPECT_EQ (4, back.kind);
  EXPECT_TRUE (CORBA::is_nil (back.target.in ()));
  CORBA::TypeCode_var member = Outer::_tc_Holder->member_type (0);
  EXPECT_EQ (CORBA::tk_objref, member->kind ());
}
