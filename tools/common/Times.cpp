/*
 * Converts between time_t and the date and time longs, and reads durations. moment_cell looks the
 * column up in a table of field prefixes, then reads the date, the time and the zone fields of
 * that moment from the record. The date cell and the time cell come from separate calls, and each
 * converts the whole moment, so that both agree when the shift to local time crosses midnight.
 * Local times follow the time zone of the process.
 */
#include "Times.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace client
{
  namespace
  {

    // The date field's prefix and that of its zone fields ("lNEOccur" and "lNEOt").
    struct MomentFields
    {
      const char *prefix, *zone_prefix;
    };
    const MomentFields moments[] = { { "lNEOccur", "lNEOt" }, { "lSvrOccur", "lSvrOt" },
                                     { "lNEAck", "lNEAt" },   { "lSvrAck", "lSvrAt" },
                                     { "lNEClear", "lNECt" }, { "lSvrClear", "lSvrCt" } };

    // A field that is absent or no integer reads as 0, so a record without zone fields is treated
    // as one whose zone and offset are 0.
    long long integer_of (const Value &record, const std::string &key)
    {
      const Value *v = record.find (key);
      return v && v->kind () == Value::Kind::integer ? v->integer () : 0;
    }

    std::string two (long v)
    {
      char text[24];
      std::snprintf (text, sizeof text, "%02ld", v);
      return text;
    }

  } // namespace

  bool parse_duration (const std::string &text, long long &seconds)
  {
    static const struct
    {
      char unit;
      long long seconds;
    } units[] = { { 's', 1 }, { 'm', 60 }, { 'h', 3600 }, { 'd', 86400 }, { 'w', 7 * 86400 } };
    // strtoll would also take leading blanks and a sign; asking for a digit first shuts those out.
    if (text.size () < 2 || text[0] < '0' || text[0] > '9')
      return false;
    errno = 0;
    char *end = nullptr;
    const long long n = std::strtoll (text.c_str (), &end, 10);
    // The number must end exactly one character before the text does, leaving the unit: "15" and
    // "2hh" both fail here. The bound on n also keeps the multiplication below from overflowing.
    if (errno == ERANGE || end != text.c_str () + text.size () - 1 || n > 100LL * 365 * 86400)
      return false;
    for (const auto &u : units)
      if (*end == u.unit)
        {
          // The limit applies again after scaling: "6000w" is 3628800000 seconds, above
          // 3153600000, and gives false although seconds has been written.
          seconds = n * u.seconds;
          return seconds <= 100LL * 365 * 86400;
        }
    return false;
  }

  void utc_date_time (std::time_t t, long &date, long &time)
  {
    std::tm tm{};
    gmtime_r (&t, &tm);
    // tm_year counts from 1900 and tm_mon from 0: 126, 11 and 16 make 20261216.
    date = (tm.tm_year + 1900L) * 10000 + (tm.tm_mon + 1) * 100 + tm.tm_mday;
    time = tm.tm_hour * 10000L + tm.tm_min * 100 + tm.tm_sec;
  }

  bool moment_cell (const Value &record, const std::string &column, bool utc, std::string &text)
  {
    for (const auto &m : moments)
      {
        const std::string prefix = m.prefix;
        const bool is_date = column == prefix + "Date", is_time = column == prefix + "Time";
        if (!is_date && !is_time)
          continue;
        long date = static_cast<long> (integer_of (record, prefix + "Date"));
        long time = static_cast<long> (integer_of (record, prefix + "Time"));
        text.clear ();
        if (date <= 0)
          return true; // not happened (yet)
        std::string offset;
        const bool plain = integer_of (record, std::string (m.zone_prefix) + "TimeZone") == 0
                           && integer_of (record, std::string (m.zone_prefix) + "DSTOffset") == 0;
        if (plain)
          {
            // At one hour east, 20261216 with 233000 becomes 20261217 with 3000, so even the date
            // cell needs the time.
            std::tm tm{};
            tm.tm_year = static_cast<int> (date / 10000 - 1900);
            tm.tm_mon = static_cast<int> (date / 100 % 100 - 1);
            tm.tm_mday = static_cast<int> (date % 100);
            tm.tm_hour = static_cast<int> (time / 10000);
            tm.tm_min = static_cast<int> (time / 100 % 100);
            tm.tm_sec = static_cast<int> (time % 100);
            const std::time_t t = timegm (&tm);
            std::tm shown{};
            if (utc)
              gmtime_r (&t, &shown);
            else
              localtime_r (&t, &shown);
            date = (shown.tm_year + 1900L) * 10000 + (shown.tm_mon + 1) * 100 + shown.tm_mday;
            time = shown.tm_hour * 10000L + shown.tm_min * 100 + shown.tm_sec;
            const long east = utc ? 0 : shown.tm_gmtoff;
            // The sign is written apart and the rest works on the absolute value: -12600 gives 3
            // hours and 210 % 60 = 30 minutes, "-03:30".
            offset = east == 0 ? "Z"
                               : std::string (east < 0 ? "-" : "+") + two (std::labs (east) / 3600)
                                   + ":" + two (std::labs (east) / 60 % 60);
          }
        if (is_date)
          text =
            std::to_string (date / 10000) + "-" + two (date / 100 % 100) + "-" + two (date % 100);
        else
          text =
            two (time / 10000) + ":" + two (time / 100 % 100) + ":" + two (time % 100) + offset;
        return true;
      }
    return false;
  }

} // namespace client
