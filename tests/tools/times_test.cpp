// Times: durations back from now, and the date and time longs of the external records as
// table cells in ISO 8601.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>

#include "Times.h"

namespace
{
  using namespace client;

  TEST (Times, DurationsAreANumberAndOneUnit)
  {
    const struct
    {
      const char *text;
      bool ok;
      long long seconds;
    } cases[] = {
      { "90s", true, 90 },
      { "15m", true, 900 },
      { "2h", true, 7200 },
      { "3d", true, 259200 },
      { "1w", true, 604800 },
      { "0s", true, 0 },
      { "2", false, 0 },
      { "h", false, 0 },
      { "2hh", false, 0 },
      { "-2h", false, 0 },
      { "2y", false, 0 },
      { "", false, 0 },
      { "99999999999999999999d", false, 0 },
      { "36600000d", false, 0 },
    };
    for (const auto &c : cases)
      {
        SCOPED_TRACE (c.text);
        long long seconds = -1;
        EXPECT_EQ (parse_duration (c.text, seconds), c.ok);
        if (c.ok)
          {
            EXPECT_EQ (seconds, c.seconds);
          }
      }
  }

  TEST (Times, UtcDateAndTimeLongs)
  {
    long date = 0, time = 0;
    utc_date_time (1637, date, time); // 00:27:17 on the first day
    EXPECT_EQ (date, 19700101);
    EXPECT_EQ (time, 2717);
    utc_date_time (951782400, date, time); // a leap day
    EXPECT_EQ (date, 20000229);
    EXPECT_EQ (time, 0);
  }

  Value external (long date, long time, long zone)
  {
    Value v = Value::object ();
    v.set ("lNEOccurDate", date);
    v.set ("lNEOccurTime", time);
    v.set ("lNEOtTimeZone", zone);
    v.set ("lNEOtDSTOffset", 0);
    v.set ("lSvrAckDate", 0);
    v.set ("lSvrAckTime", 0);
    return v;
  }

  TEST (Times, MomentsAreShownInIso8601)
  {
    ::setenv ("TZ", "Europe/Berlin", 1);
    ::tzset ();
    const Value r = external (20261216, 1637, 0);
    std::string text;
    ASSERT_TRUE (moment_cell (r, "lNEOccurTime", true, text));
    EXPECT_EQ (text, "00:16:37Z");
    ASSERT_TRUE (moment_cell (r, "lNEOccurDate", true, text));
    EXPECT_EQ (text, "2026-12-16");
    ASSERT_TRUE (moment_cell (r, "lNEOccurTime", false, text));
    EXPECT_EQ (text, "01:16:37+01:00");
    // Across midnight into the next local day.
    const Value late = external (20261231, 233000, 0);
    ASSERT_TRUE (moment_cell (late, "lNEOccurDate", false, text));
    EXPECT_EQ (text, "2027-01-01");
    // A zone of the server's own: shown as it stands.
    const Value zoned = external (20261216, 1637, 60);
    ASSERT_TRUE (moment_cell (zoned, "lNEOccurTime", false, text));
    EXPECT_EQ (text, "00:16:37");
    // Not happened: an empty cell; not a moment: not this function's.
    ASSERT_TRUE (moment_cell (r, "lSvrAckDate", false, text));
    EXPECT_EQ (text, "");
    EXPECT_FALSE (moment_cell (r, "lNEOtTimeZone", false, text));
    ::unsetenv ("TZ");
    ::tzset ();
  }

} // namespace
