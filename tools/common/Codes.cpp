/*
 * Keeps the fixed tables that pair the fault manager's codes with names, and the lookups that turn
 * one into the other. Each table is a function-local static, built on the first call and kept
 * until the program ends, so callers may hold references and pointers to it. The chars flag of a
 * table steers code_of and code_text: with it a code is a character's value, without it a plain
 * number.
 */
#include "Codes.h"

#include <cerrno>
#include <cstdlib>
#include <strings.h>

namespace client
{

  // The meanings are the fault manager's; a code missing here is shown as it is.
  const CodeTable &level_codes ()
  {
    static const CodeTable t = {
      "alarm levels",
      "AlmRecord.Level, ExternalAlarmRecord.level, QueryCond.AlarmLevels (--level)",
      true,
      { { '1', "critical" }, { '2', "major" }, { '3', "minor" }, { '4', "warning" } }
    };
    return t;
  }

  const CodeTable &category_codes ()
  {
    static const CodeTable t = {
      "alarm categories",
      "AlmRecord.Category, ExternalAlarmRecord.category, QueryCond.Category (--category)",
      true,
      { { '1', "equipment" },
        { '2', "communication" },
        { '3', "processing" },
        { '4', "environment" } }
    };
    return t;
  }

  const CodeTable &type_codes ()
  {
    static const CodeTable t = {
      "alarm types",
      "AlmRecord.Type, ExternalAlarmRecord.type, QueryCond.AlarmTypes (--type)",
      true,
      { { '1', "fault" }, { '2', "event" }, { '3', "threshold" } }
    };
    return t;
  }

  const CodeTable &status_codes ()
  {
    // The same digit means something else here than in the record flags: '1' is active here but
    // cleared in cleared_codes, so the two tables cannot stand in for each other.
    static const CodeTable t = {
      "alarm statuses",
      "QueryCond.Status, NBStatFilter.Status (--status)",
      true,
      { { '1', "active" }, { '2', "cleared" }, { '3', "acknowledged" }, { '4', "unacknowledged" } }
    };
    return t;
  }

  const CodeTable &cleared_codes ()
  {
    // The codes are the characters '0' and '1', that is 48 and 49; a numeric 0 finds no name here.
    static const CodeTable t = { "cleared flags",
                                 "AlmRecord.Restore, ExternalAlarmRecord.isCleared",
                                 true,
                                 { { '0', "active" }, { '1', "cleared" } } };
    return t;
  }

  const CodeTable &acknowledged_codes ()
  {
    static const CodeTable t = { "acknowledged flags",
                                 "AlmRecord.Confirm, ExternalAlarmRecord.isAcked",
                                 true,
                                 { { '0', "unacknowledged" }, { '1', "acknowledged" } } };
    return t;
  }

  const CodeTable &alarm_error_codes ()
  {
    static const CodeTable t = { "per-alarm failures",
                                 "AlarmOperateErrInfo.errCode, FailReason.errorCode",
                                 false,
                                 { { 1, "no such alarm" },
                                   { 2, "already in that state" },
                                   { 3, "on another element" },
                                   { 4, "cleared" },
                                   { 5, "acknowledged" } } };
    return t;
  }

  const CodeTable &result_codes ()
  {
    static const CodeTable t = { "operation results",
                                 "the long every operation returns",
                                 false,
                                 { { 0, "success" },
                                   { -1, "not logged in" },
                                   { -2, "invalid argument" },
                                   { -3, "no such query" },
                                   { -4, "no such object" },
                                   { -5, "already exists" } } };
    return t;
  }

  const std::vector<const CodeTable *> &code_tables ()
  {
    // Calling the functions builds each table before its address is stored. A new table has to be
    // added here too, or code that walks this list does not see it.
    static const std::vector<const CodeTable *> all = {
      &level_codes (),   &category_codes (),     &type_codes (),        &status_codes (),
      &cleared_codes (), &acknowledged_codes (), &alarm_error_codes (), &result_codes (),
    };
    return all;
  }

  std::string name_of (const CodeTable &table, long code)
  {
    for (const auto &n : table.names)
      if (n.code == code)
        return n.name;
    return "";
  }

  bool code_of (const CodeTable &table, const std::string &word, long &code)
  {
    // Names go first and ignore case: "Critical" gives 49, the value of '1', in the levels table.
    for (const auto &n : table.names)
      if (strcasecmp (word.c_str (), n.name) == 0)
        {
          code = n.code;
          return true;
        }
    if (table.chars)
      {
        // A single character passes whether or not the table lists it: "9" gives 57 for the
        // levels, and name_of then returns "". An empty word fails here.
        if (word.size () != 1)
          return false;
        code = static_cast<unsigned char> (word[0]);
        return true;
      }
    // strtol reports overflow through errno but does not reset it on success, so an old ERANGE
    // would refuse a good number.
    errno = 0;
    char *end = nullptr;
    const long v = std::strtol (word.c_str (), &end, 10);
    // An empty word also leaves end at the terminator, hence its own test; "12x" stops at the x
    // and is refused. On failure code keeps its old value.
    if (word.empty () || *end != '\0' || errno == ERANGE)
      return false;
    code = v;
    return true;
  }

  std::string code_text (const CodeTable &table, long code)
  {
    return table.chars ? std::string (1, static_cast<char> (code)) : std::to_string (code);
  }

  std::string code_names (const CodeTable &table)
  {
    std::string out;
    for (const auto &n : table.names)
      out += (out.empty () ? "" : ", ") + std::string (n.name);
    return out;
  }

  std::string codes_and_names (const CodeTable &table)
  {
    std::string out;
    for (const auto &n : table.names)
      out += (out.empty () ? "" : ", ") + code_text (table, n.code) + " " + n.name;
    return out;
  }

  std::string described (const CodeTable &table, long code)
  {
    // For the levels, 49 gives "1 (critical)" and 57 gives just "9".
    const std::string name = name_of (table, code);
    return code_text (table, code) + (name.empty () ? "" : " (" + name + ")");
  }

} // namespace client
