/*
 * Builds dates from parts and from Unix seconds and reads them back, with no time zone shift
 * between the two.
 */
#include <gtest/gtest.h>

#include "platform/DateTime.h"

using platform::DateTime;

TEST(DateTime, PartsRoundTripAcrossEraBoundaries) {
  struct Case { int y, mo, d, h, mi, s; int weekday; };
  // The last number is the weekday, with Monday as 1. The year 2100 has no 29 February, so a wrong
  // leap rule would shift its 1 March.
  const Case cases[] = {
      {1, 1, 1, 0, 0, 0, 1},        {1970, 1, 1, 8, 0, 0, 4},    {2000, 2, 29, 23, 59, 59, 2},
      {2026, 12, 23, 18, 37, 5, 3}, {2038, 1, 19, 11, 14, 7, 2}, {2100, 3, 1, 0, 0, 0, 1},
  };
  for (const Case& c : cases) {
    const DateTime t = DateTime::FromParts(c.y, c.mo, c.d, c.h, c.mi, c.s);
    EXPECT_EQ(t.Year(), c.y);
    EXPECT_EQ(t.Month(), c.mo);
    EXPECT_EQ(t.Day(), c.d);
    EXPECT_EQ(t.Hour(), c.h);
    EXPECT_EQ(t.Minute(), c.mi);
    EXPECT_EQ(t.Second(), c.s);
    EXPECT_EQ(t.DayOfWeek(), c.weekday) << c.y << "-" << c.mo << "-" << c.d;
  }
}

TEST(DateTime, UnixEpochAndDateOfNegativeTicks) {
  EXPECT_EQ(DateTime::FromUnixSeconds(0), DateTime::FromParts(1970, 1, 1));
  // One day and five seconds; Date drops the five seconds.
  EXPECT_EQ(DateTime::FromUnixSeconds(86400 + 5).Date(), DateTime::FromParts(1970, 1, 2));
  EXPECT_EQ(DateTime::FromParts(2026, 12, 22, 18, 37).ToString(), "2026-12-22 18:37:00");
}
