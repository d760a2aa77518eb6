// The fixture comparison names the first value that differs, by its full path, and never
// shows what a security token holds.
#include "FixtureValues.h"

#include <gtest/gtest.h>

namespace
{
  using fixture_values::make;
  using fixture_values::mismatch;

  const std::string records_path = "getQueryAlarmData.out.almRecords";

  TEST (FixtureValues, AFilledValueMatchesItsPathAndNoOther)
  {
    const auto records = make<Tovufm::AlmRecordSeq> (records_path);
    EXPECT_EQ ("", mismatch (records, records_path));
    EXPECT_NE ("", mismatch (records, "getAlmsByCsns.out.almRecords"));
  }

  TEST (FixtureValues, EachNodeOfAnItemResultCarriesItsOwnKindOfAny)
  {
    auto result = make<Tovufm::ItemResult> ("any.ItemResult");
    EXPECT_EQ ("", mismatch (result, "any.ItemResult"));
    EXPECT_EQ (CORBA::tk_struct, result.Item1s.statItem._tao_get_typecode ()->kind ());
    EXPECT_EQ (CORBA::tk_alias, result.Item2s.statItem._tao_get_typecode ()->kind ());
    EXPECT_EQ (CORBA::tk_null, result.Item4s.statItem._tao_get_typecode ()->kind ());
    // An LGSeq where a StatItem belongs is named at the Any.
    result.Item1s.statItem = result.Item2s.statItem;
    EXPECT_EQ ("any.ItemResult.Item1s.statItem",
               fixture_values::difference (result, "any.ItemResult")->path);
  }

  TEST (FixtureValues, NamesTheFirstDifferenceInWireOrder)
  {
    struct Case
    {
      const char *expected_path;
      void (*spoil) (Tovufm::AlmRecordSeq &);
    };
    const Case cases[] = {
      { "[0].Csn", [] (Tovufm::AlmRecordSeq &r) { r[0].Csn += 1; } },
      { "[0].NE.NEFdn", [] (Tovufm::AlmRecordSeq &r) { r[0].NE.NEFdn = "x"; } },
      // A wrong count is reported at the sequence itself.
      { "[0].strExtParam",
        [] (Tovufm::AlmRecordSeq &r) {
          r[0].strExtParam.length (r[0].strExtParam.length () + 1);
        } },
      { "[0].Category",
        [] (Tovufm::AlmRecordSeq &r) {
          r[0].Category ^= 1;
          r[0].Operator = "y";
        } },
    };
    for (const Case &c : cases)
      {
        auto records = make<Tovufm::AlmRecordSeq> (records_path);
        c.spoil (records);
        const auto d = fixture_values::difference (records, records_path);
        ASSERT_TRUE (d.has_value ()) << c.expected_path;
        EXPECT_EQ (records_path + c.expected_path, d->path);
      }
  }

  TEST (FixtureValues, ElementsOfNestedStringListsHaveTheirOwnPaths)
  {
    const std::string path = "queryFiltrateCondition.out.filterConds";
    auto conds = make<Tovufm::FilterCondSeq> (path);
    // Find a rule with a value list that holds something, and spoil its first string.
    for (CORBA::ULong i = 0; i < conds.length (); ++i)
      for (CORBA::ULong j = 0; j < conds[i].FilterRule.length (); ++j)
        if (conds[i].FilterRule[j].value.length () > 0)
          {
            conds[i].FilterRule[j].value[0] = "spoiled";
            const auto d = fixture_values::difference (conds, path);
            ASSERT_TRUE (d.has_value ());
            EXPECT_EQ (path + "[" + std::to_string (i) + "].FilterRule[" + std::to_string (j)
                         + "].value[0]",
                       d->path);
            return;
          }
    GTEST_SKIP () << "no rule with values under " << path;
  }

  TEST (FixtureValues, TokenOctetsAreLocatedButNotShown)
  {
    // A nested sequence may be empty; pick an operation whose token holds octets.
    for (const char *op :
         { "logout", "login", "getQueryAlarmData", "clearAlarm", "getAlarmSupplier" })
      {
        const std::string path = std::string (op) + ".in.opInfo";
        auto info = make<Tovufm::OpInfo> (path);
        if (info.Token.length () == 0)
          continue;
        info.Token[0] = static_cast<CORBA::Octet> (info.Token[0] ^ 0x5A);
        EXPECT_EQ (path + ".Token[0]: value differs", mismatch (info, path));
        return;
      }
    FAIL () << "no operation with a non-empty token among those tried";
  }
}
