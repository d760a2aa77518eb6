// The minor code table the client's messages and _info () read: vendor codes whatever the
// exception, standard codes only with their own exception, and every code of the
// transport's table named once with a reason.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "giop/GIOP_Minor_Codes.h"
#include "tao/Minor_Codes.h"
#include "tao/SystemException.h"

namespace
{

  TEST (MinorCodes, LookUpByExceptionAndCode)
  {
    // A vendor code is found under more than one exception, as connect_failed is here under both
    // TRANSIENT and COMM_FAILURE, while OMG 10 is found with BAD_PARAM but not with MARSHAL.
    const struct
    {
      const char *exception;
      CORBA::ULong minor;
      const char *name; // nullptr: not in the table
    } cases[] = {
      { "TRANSIENT", TAO::giop::minor::connect_failed, "connect_failed" },
      { "COMM_FAILURE", TAO::giop::minor::connect_failed, "connect_failed" },
      { "TIMEOUT", TAO::giop::minor::reply_timed_out, "reply_timed_out" },
      { "OBJECT_NOT_EXIST", 0x54560201U, "name_not_resolved" },
      { "TRANSIENT", CORBA::OMGVMCID | 2, "OMG 2" },
      { "BAD_PARAM", CORBA::OMGVMCID | 10, "OMG 10" },
      { "BAD_INV_ORDER", CORBA::OMGVMCID | 4, "OMG 4" },
      // A standard code means something only with its exception.
      { "MARSHAL", CORBA::OMGVMCID | 10, nullptr },
      { nullptr, CORBA::OMGVMCID | 2, nullptr },
      { "TRANSIENT", 0x54560fffU, nullptr },
      { "OBJECT_NOT_EXIST", 0x54560051U, "unknown_object" },
      { "IMP_LIMIT", 0x54560043U, "reply_too_large" },
      { "TRANSIENT", 0, nullptr },
    };
    for (const auto &c : cases)
      {
        // Failures show the code in decimal, so the row for 0x54560201 is traced as 1414922753.
        SCOPED_TRACE (std::to_string (c.minor));
        const TAO::Minor_Code *code = TAO::find_minor_code (c.exception, c.minor);
        // Rows that expect no entry end here, since the checks below read through the pointer.
        if (c.name == nullptr)
          {
            EXPECT_EQ (code, nullptr);
            continue;
          }
        // ASSERT_NE leaves the whole test on a null pointer, so the rows after a missing entry are
        // not tried.
        ASSERT_NE (code, nullptr);
        EXPECT_STREQ (code->name, c.name);
        EXPECT_GT (std::string (code->reason).size (), 5u);
      }
  }

  TEST (MinorCodes, EveryTransportCodeHasOneEntry)
  {
    CORBA::ULong count = 0;
    // The call has to come before the loop, which takes its bound from count.
    const TAO::Minor_Code *all = TAO::minor_codes (count);
    // The key joins exception and value, so one value may recur under different exceptions:
    // TRANSIENT/2 and BAD_PARAM/2 are distinct, but a second TRANSIENT/2 makes insert return
    // false.
    std::set<std::string> keys;
    for (CORBA::ULong i = 0; i < count; ++i)
      EXPECT_TRUE (
        keys.insert (std::string (all[i].exception) + "/" + std::to_string (all[i].value)).second)
        << all[i].name << " twice";
// The braces give each expansion its own scope, so code can be declared again for every row. The
// constant's own spelling is the expected name, and offset goes unused.
#define EXPECT_LISTED(constant, offset, text) \
  { \
    const TAO::Minor_Code *code = TAO::find_minor_code ("", TAO::giop::minor::constant); \
    ASSERT_NE (code, nullptr) << #constant; \
    EXPECT_STREQ (code->name, #constant); \
    EXPECT_STREQ (code->reason, text); \
  }
    TAO_GIOP_MINOR_CODE_TABLE (EXPECT_LISTED)
#undef EXPECT_LISTED
  }

  TEST (MinorCodes, InfoNamesTheCodeAndTheAddress)
  {
    CORBA::TRANSIENT e (TAO::giop::minor::connect_failed, CORBA::COMPLETED_NO);
    e._tao_where ("127.0.0.1:1");
    EXPECT_EQ (
      e._info (),
      "system exception TRANSIENT, minor code 0x54560001 (connect_failed: connection refused), "
      "COMPLETED_NO, at 127.0.0.1:1");
    // With no table entry the parenthesised name and reason are left out, and with no _tao_where
    // call the text ends without an address.
    EXPECT_EQ (CORBA::NO_PERMISSION (0x54560ffe, CORBA::COMPLETED_MAYBE)._info (),
               "system exception NO_PERMISSION, minor code 0x54560ffe, COMPLETED_MAYBE");
  }

} // namespace
