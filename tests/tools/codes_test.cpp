// The names of the codes: each table reads both ways, and the record values carry the
// name beside every code that has a table.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "Codes.h"
#include "Records.h"

namespace
{
  using namespace client;

  // Each table is checked in both directions. name_of must give the name back for the code, and
  // code_of must give the code back for the name as written, for its upper-case form and for the
  // code's own text from code_text.
  TEST (Codes, EveryNameReadsBackAsItsCodeInAnyCase)
  {
    for (const CodeTable *table : code_tables ())
      {
        SCOPED_TRACE (table->title);
        std::set<std::string> names;
        std::set<long> codes;
        for (const auto &n : table->names)
          {
            // The second member of what insert returns is false for an element already in the set,
            // so a name or code listed twice in one table fails here. The sets are made anew for
            // each table, so different tables may share names and codes.
            EXPECT_TRUE (names.insert (n.name).second) << "twice: " << n.name;
            EXPECT_TRUE (codes.insert (n.code).second) << "twice: " << n.code;
            EXPECT_EQ (name_of (*table, n.code), n.name);
            std::string upper = n.name;
            // The cast to unsigned char comes first because std::toupper is undefined for negative
            // values other than EOF, and a plain char may be negative.
            for (auto &c : upper)
              c = static_cast<char> (std::toupper (static_cast<unsigned char> (c)));
            for (const std::string &word :
                 { std::string (n.name), upper, code_text (*table, n.code) })
              {
                long code = 0;
                ASSERT_TRUE (code_of (*table, word, code)) << word;
                EXPECT_EQ (code, n.code) << word;
              }
          }
      }
  }

  TEST (Codes, WordsAndCodesOutsideTheTables)
  {
    const struct
    {
      const CodeTable &table;
      const char *word;
      bool known;
      // Compared only where known is true; the 0 in the refused rows is a filler. Level and status
      // codes are characters, so '1' is held here as 49, while result codes are plain numbers such
      // as -1.
      long code;
    } cases[] = {
      { level_codes (), "critical", true, '1' },
      { level_codes (), "Major", true, '2' },
      { level_codes (), "9", true, '9' }, // a code of the server's own is passed on
      { level_codes (), "12", false, 0 },
      { level_codes (), "", false, 0 },
      { level_codes (), "critic", false, 0 },
      { status_codes (), "unacknowledged", true, '4' },
      { result_codes (), "-1", true, -1 },
      { result_codes (), "7", true, 7 },
      { result_codes (), "1x", false, 0 },
      { result_codes (), "99999999999999999999", false, 0 },
    };
    for (const auto &c : cases)
      {
        SCOPED_TRACE (c.word);
        long code = 0;
        EXPECT_EQ (code_of (c.table, c.word, code), c.known);
        if (c.known)
          {
            EXPECT_EQ (code, c.code);
          }
      }
    // code_of accepts "9" for this table, but no name belongs to it, so name_of gives an empty
    // string.
    EXPECT_EQ (name_of (level_codes (), '9'), "");
    EXPECT_EQ (described (result_codes (), -1), "-1 (not logged in)");
    EXPECT_EQ (described (result_codes (), 3), "3");
    EXPECT_EQ (codes_and_names (level_codes ()), "1 critical, 2 major, 3 minor, 4 warning");
  }

  TEST (Codes, RecordValuesNameTheirCodes)
  {
    Tovufm::AlmRecord r;
    r.Category = '4';
    r.Type = '3';
    r.Level = '1';
    r.Restore = '1';
    r.Confirm = '0';
    const Value v = to_value (r);
    const struct
    {
      const char *member, *name;
    } expected[] = { { "CategoryName", "environment" },
                     { "TypeName", "threshold" },
                     { "LevelName", "critical" },
                     { "RestoreName", "cleared" },
                     { "ConfirmName", "unacknowledged" } };
    for (const auto &e : expected)
      {
        // ASSERT rather than EXPECT, because the next line dereferences the pointer that find
        // returns.
        ASSERT_NE (v.find (e.member), nullptr) << e.member;
        EXPECT_EQ (v.find (e.member)->text (), e.name) << e.member;
      }
    EXPECT_EQ (v.find ("Level")->text (), "1"); // the code itself stays
    Tovufm::ExternalAlarmRecord x;
    x.level = '7'; // no name: empty, never a guess
    x.isAcked = '1';
    const Value xv = to_value (x);
    EXPECT_EQ (xv.find ("levelName")->text (), "");
    EXPECT_EQ (xv.find ("isAckedName")->text (), "acknowledged");
    Tovufm::AlarmOperateErrInfo e;
    // A plain number, unlike the character codes set in the records above.
    e.errCode = 1;
    EXPECT_EQ (to_value (e).find ("errCodeName")->text (), "no such alarm");
  }

} // namespace
