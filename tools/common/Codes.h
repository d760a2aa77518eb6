// The names of the codes the fault manager's records and results carry: alarm levels,
// categories, types and states, the per-alarm error codes of the failure reports and the
// results of the operations. One table per field, read by the record values (the
// "LevelName"-style members), the command line (--level critical), the manual page and
// the completion, so that all of them say the same.
#ifndef TOVUFM_CLIENT_CODES_H
#define TOVUFM_CLIENT_CODES_H

#include <string>
#include <vector>

namespace client
{

  struct CodeName
  {
    long code; // a char code is its character: '1' for "critical"
    const char *name;
  };

  struct CodeTable
  {
    const char *title;  // "alarm levels"
    const char *fields; // where the codes stand: "AlmRecord.Level, QueryCond.AlarmLevels"
    bool chars;         // the codes are chars ('1'), not longs (1)
    std::vector<CodeName> names;
  };

  const CodeTable &level_codes ();
  const CodeTable &category_codes ();
  const CodeTable &type_codes ();
  /// The status selector of queries and statistics (QueryCond.Status, NBStatFilter.Status).
  const CodeTable &status_codes ();
  /// The cleared and acknowledged flags of a record (Restore, Confirm, isCleared, isAcked).
  const CodeTable &cleared_codes ();
  const CodeTable &acknowledged_codes ();
  /// The per-alarm codes of AlarmOperateErrInfo.errCode and FailReason.errorCode.
  const CodeTable &alarm_error_codes ();
  /// The long results of the operations.
  const CodeTable &result_codes ();

  /// Every table, in the order of the manual.
  const std::vector<const CodeTable *> &code_tables ();

  /// The name of @a code in @a table; "" when the table has none for it.
  std::string name_of (const CodeTable &table, long code);
  /// The code written as its name (any case) or as itself ("1" for the char '1' or the
  /// long 1). False when @a word is neither.
  bool code_of (const CodeTable &table, const std::string &word, long &code);
  /// "1" for the char code '1', "-2" for the long -2.
  std::string code_text (const CodeTable &table, long code);
  /// The names, "critical, major, minor, warning".
  std::string code_names (const CodeTable &table);
  /// The codes with their names, "1 critical, 2 major, 3 minor, 4 warning".
  std::string codes_and_names (const CodeTable &table);
  /// "-1 (not logged in)", or the code alone when the table has no name for it.
  std::string described (const CodeTable &table, long code);

} // namespace client

#endif
