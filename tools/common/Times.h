// Times of the records and of the query conditions. The records carry a moment as two
// longs, a date yyyymmdd and a time hhmmss (1637 is 00:16:37), with a zone and a
// daylight-saving offset beside them; tables show them in ISO 8601. Conditions take
// durations back from now ("--since 2h") as well as dates.
#ifndef TOVUFM_CLIENT_TIMES_H
#define TOVUFM_CLIENT_TIMES_H

#include <ctime>
#include <string>

#include "Value.h"

namespace client
{

  /// "90s", "15m", "2h", "3d", "1w" (a number and its unit) in seconds; false otherwise.
  bool parse_duration (const std::string &text, long long &seconds);

  /// @a t as the date and time longs, in UTC.
  void utc_date_time (std::time_t t, long &date, long &time);

  /// The table text of @a column when it is the date or time long of a moment of an
  /// external record ("lNEOccurDate": "2026-12-16", "lNEOccurTime": "14:57:50+01:00"):
  /// a moment whose zone and offset are both 0 is taken as UTC and shown in local time, or
  /// in UTC with @a utc; any other is shown as it stands. False for other columns.
  bool moment_cell (const Value &record, const std::string &column, bool utc, std::string &text);

} // namespace client

#endif
