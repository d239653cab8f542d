/*
 * Checks TimeController's conversion between local date-times and int stamps, and its answers
 * about weekdays, durations and elapsed days. A fake clock is installed around each test, so time
 * and zone offset are fixed by the test, not the machine. Stamps count from 08:00 on 1970-01-01
 * even after the zone changes, while the way back uses the clock's offset, so the two are inverse
 * only at UTC+8.
 */
#include "rewards/TimeController.h"

#include <gtest/gtest.h>

#include <climits>
#include <memory>

#include "platform/Clock.h"
#include "save/sRoot_SaveManager.h"

namespace {

using platform::DateTime;

// gtest builds a new fixture for each test, so a time or offset set in one test does not reach the
// next.
class TimeFixture : public testing::Test {
 protected:
  void SetUp() override { platform::Clock::SetCurrent(clock); }
  void TearDown() override { platform::Clock::SetCurrent(nullptr); }
  void SetNow(int y, int mo, int d, int h, int mi, int s = 0) { clock->Set(DateTime::FromParts(y, mo, d, h, mi, s)); }

  // Monday 2024-03-04 18:37:00 on a UTC+8 device.
  std::shared_ptr<platform::FakeClock> clock =
      std::make_shared<platform::FakeClock>(DateTime::FromParts(2024, 3, 4, 18, 37, 0), 8 * 3600);
};

TEST_F(TimeFixture, OnUtcPlusEightStampsAreUnixTimeAndRoundTrip) {
  EXPECT_EQ(TimeController::GetTimeStamp(DateTime::FromParts(1970, 1, 1, 8, 0, 0)), 0);
  // Unix 1700000000 is 2023-11-15 06:13:20 in UTC+8.
  EXPECT_EQ(TimeController::GetTimeStamp(DateTime::FromParts(2023, 11, 15, 6, 13, 20)), 1700000000);
  for (const int s : {0, 1, -1, 86399, 1700000000, INT_MAX, INT_MIN})
    EXPECT_EQ(TimeController::GetTimeStamp(TimeController::GetDateTime(s)), s) << s;
  EXPECT_EQ(TimeController::GetDateTime("1700000000"), TimeController::GetDateTime(1700000000));
  EXPECT_EQ(TimeController::GetDateTime("-5"), TimeController::GetDateTime(-5));
}

// A half second goes to the even neighbour: 0.5 gives 0, and 1.5 and 2.5 both give 2.
TEST_F(TimeFixture, StampsRoundToTheNearestSecondTiesToEven) {
  const DateTime epoch = DateTime::FromParts(1970, 1, 1, 8, 0, 0);
  const struct {
    double seconds;
    int stamp;
  } cases[] = {{0.5, 0}, {1.5, 2}, {2.5, 2}, {2.4999999, 2}, {2.5000001, 3}, {-0.5, 0}, {-1.5, -2}, {-1.6, -2}};
  for (const auto& c : cases) EXPECT_EQ(TimeController::GetTimeStamp(epoch.AddSeconds(c.seconds)), c.stamp) << c.seconds;
}

// Stamps saturate instead of wrapping; an int of seconds reaches only from December 1901 to
// January 2038.
TEST_F(TimeFixture, OutOfRangeTimeGivesTheNearestStamp) {
  EXPECT_EQ(TimeController::GetTimeStamp(DateTime::FromParts(2040, 1, 1)), INT_MAX);
  EXPECT_EQ(TimeController::GetTimeStamp(DateTime::FromParts(1900, 1, 1)), INT_MIN);
}

TEST_F(TimeFixture, InAnotherZoneDateTimesShiftByTheOffsetDifference) {
  clock->SetOffset(0);
  EXPECT_EQ(TimeController::GetDateTime(0), DateTime::FromParts(1970, 1, 1, 0, 0, 0));
  // At offset 0, stamp 1000 reads as 00:16:40, which is 27800 s before the 08:00 origin.
  EXPECT_EQ(TimeController::GetTimeStamp(TimeController::GetDateTime(1000)), 1000 - 8 * 3600);
  clock->SetOffset(-5 * 3600);
  EXPECT_EQ(TimeController::GetDateTime(0), DateTime::FromParts(1969, 12, 31, 19, 0, 0));
}

TEST_F(TimeFixture, MidnightAndWeekday) {
  EXPECT_EQ(TimeController::NowTimeZero_TimeStamp(),
            TimeController::GetTimeStamp(DateTime::FromParts(2024, 3, 4, 0, 0, 0)));
  EXPECT_EQ(TimeController::NowTime_Week(0), 1);  // Monday
  SetNow(2024, 3, 3, 23, 59, 59);
  EXPECT_EQ(TimeController::NowTime_Week(0), 7);  // Sunday
  // Not taken as a stamp: -3 would fall on Thursday 1970-01-01 and give 4, but the clock's Sunday
  // is answered.
  EXPECT_EQ(TimeController::NowTime_Week(-3), 7);
  // A stamp of Sunday 2024-03-03 12:00 and of the following Saturday.
  EXPECT_EQ(TimeController::NowTime_Week(1709438400), 7);
  EXPECT_EQ(TimeController::NowTime_Week(1709438400 + 6 * 86400), 6);
}

TEST_F(TimeFixture, DurationsSplitIntoHoursMinutesSeconds) {
  EXPECT_EQ(TimeController::TimeStamp_To_HMS(3725), (std::array<int, 3>{1, 2, 5}));
  // Each part is cut toward zero and carries the sign; hours do not wrap at 24.
  EXPECT_EQ(TimeController::TimeStamp_To_HMS(-3725), (std::array<int, 3>{-1, -2, -5}));
  EXPECT_EQ(TimeController::TimeStamp_To_HMS(90000), (std::array<int, 3>{25, 0, 0}));
}

TEST_F(TimeFixture, DayDifferenceAnswersOneSevenOrTheTimeLeft) {
  const int now = TimeController::GetTimeStamp(clock->LocalNow());
  // Below 86400 s the text is what is left of the day that began at the stamp: midnight to 18:37
  // leaves 5 h 23 min. From one day on it is "1", from seven days on "7". For the stamp ahead of
  // the clock, that day ends 3 days 3 h from now, hence 3H 0M.
  const struct {
    int stamp;
    const char* text;
    bool dayOk;
  } cases[] = {
      {TimeController::NowTimeZero_TimeStamp(), "5H 23M", false},
      {now - 86400, "1", true},
      {now - 86399, "0H 0M", false},
      {now - 604799, "1", true},
      {now - 604800, "7", true},
      {now - 10 * 604800, "7", true},
      // A clock set back before the stamp: the longer span, whole days dropped.
      {now + 2 * 86400 + 3 * 3600, "3H 0M", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(TimeController::DifferTimeSpan_IsDay(c.stamp), c.text) << c.stamp;
    EXPECT_EQ(TimeController::DifferTimeSpan_IsDayOK(c.stamp), c.dayOk) << c.stamp;
  }
}

TEST_F(TimeFixture, TimeLeftInAnotherZoneIsShiftedToo) {
  clock->SetOffset(0);
  // Next midnight reads as 16:00 today, 2 h 37 min before now.
  EXPECT_EQ(TimeController::DifferTimeSpan_IsDay(TimeController::NowTimeZero_TimeStamp()), "21H 23M");
}

TEST_F(TimeFixture, OfflineTimeAndLogoutTextComeFromTheSaveRecord) {
  sRoot_SaveManager save;
  sRoot_SaveManager::instance = &save;
  save.cDataSave->LogoutTime = 1709517600;
  save.cDataSave->LoginTime = 1709517600 + 3725;
  EXPECT_EQ(TimeController::Get_OfflineTime(), 3725);
  // The text is made from LogoutTime; LoginTime would read 11:02:05.
  EXPECT_EQ(TimeController::Get_LoninTimeByData(), "2024-03-04 10:00:00");
}

}  // namespace
