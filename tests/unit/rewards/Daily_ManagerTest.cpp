/*
 * Checks the daily award through a manager built on a test world with a clock set by hand: a test
 * moves the clock, asks whether a claim is possible, claims, and reads the units paid. The manager
 * and the save record share the seven-day array and the day of the last claim, so a manager built
 * after a restart picks up where the old one stopped. The tables must be in place before the world
 * starts, and the manager is built last.
 */
#include <gtest/gtest.h>

#include "RewardsFixture.h"
#include "rewards/Daily_BaseData.h"
#include "rewards/Daily_Manager.h"
#include "rewards/TimeController.h"

namespace {

class DailyTest : public RewardsTest {
 protected:
  void SetUp() override {
    RewardsTest::SetUp();
    // Weekday w pays item 100000 + w, w units.
    Table<Daily_BaseData>("daily_type", {"1,1,100001,1", "2,2,100002,2", "3,3,100003,3", "4,4,100004,4", "5,5,100005,5",
                                         "6,6,100006,6", "7,7,100007,7"});
    StartWorld();
    Build({Part::Daily});
  }
  // Looked up on every call because Build, with or without a Restart, puts a new manager in place.
  Daily_Manager& Daily() { return *Root().daily_manager; }
};

TEST_F(DailyTest, FirstClaimOnAWednesdayPaysRowThreeAndCountsOneOfSeven) {
  // The answer is 0 when a claim is possible, 1 when today's is taken and 2 when the clock is
  // before the last claim.
  ASSERT_EQ(Daily().IsCanReceiv_DailyAward(), 0);
  const int requests = sRoot_SaveManager::instance->SaveRequest;

  EXPECT_EQ(Daily().Receive_Award(), 1);

  EXPECT_EQ(Units(100003), 3);
  EXPECT_EQ(*Daily().DailyReceiedDay, (std::vector<int>{0, 0, 1, 0, 0, 0, 0}));
  EXPECT_EQ(Daily().Get_TotalDailyReceived(), 1);
  EXPECT_EQ(Daily().NowAwardDay, TimeController::GetTimeStamp(At(2026, 12, 23)));
  EXPECT_EQ(Record().DailyTimeStamp, Daily().NowAwardDay);
  // This compares pointers, not contents: record and manager hold the same array, so a mark set by
  // a claim is in the record at once.
  EXPECT_EQ(Record().Array_DailyReceiedDay, Daily().DailyReceiedDay);
  EXPECT_GT(sRoot_SaveManager::instance->SaveRequest, requests);
}

TEST_F(DailyTest, SecondPressTheSameDayIsRefusedUntilMidnight) {
  ASSERT_EQ(Daily().Receive_Award(), 1);
  clock_->Set(At(2026, 12, 23, 23, 59, 59));
  EXPECT_EQ(Daily().IsCanReceiv_DailyAward(), 1);
  EXPECT_EQ(Daily().Receive_Award(), 0);
  EXPECT_EQ(Units(100003), 3);

  // One second after the refusal the claim opens again: the calendar day counts, not 24 hours
  // since the last claim.
  clock_->Set(At(2026, 12, 24, 0, 0, 0));
  EXPECT_EQ(Daily().IsCanReceiv_DailyAward(), 0);
  EXPECT_EQ(Daily().Receive_Award(), 1);
  EXPECT_EQ(Units(100004), 4);
}

TEST_F(DailyTest, AWeekOfClaimsMarksAllSevenAndLaterClaimsStillPay) {
  for (int day = 0; day < 7; ++day) {
    clock_->Set(At(2026, 12, 23 + day, 9));
    ASSERT_EQ(Daily().Receive_Award(), 1) << "day " << day;
  }
  EXPECT_EQ(Daily().Get_TotalDailyReceived(), 7);

  // The next Wednesday pays row three again; the count stays 7/7.
  clock_->Set(At(2026, 12, 30, 9));
  EXPECT_EQ(Daily().Receive_Award(), 1);
  EXPECT_EQ(Units(100003), 6);
  EXPECT_EQ(Daily().Get_TotalDailyReceived(), 7);
}

TEST_F(DailyTest, AClockSetBackBeforeTheLastClaimBlocksClaims) {
  ASSERT_EQ(Daily().Receive_Award(), 1);
  clock_->Set(At(2026, 12, 22, 12));
  EXPECT_EQ(Daily().IsCanReceiv_DailyAward(), 2);
  EXPECT_EQ(Daily().Receive_Award(), 0);
  EXPECT_EQ(Units(100002), 0);
}

TEST_F(DailyTest, ClaimsSurviveARestart) {
  ASSERT_EQ(Daily().Receive_Award(), 1);
  Restart();
  Build({Part::Daily});
  EXPECT_EQ(Daily().IsCanReceiv_DailyAward(), 1);
  EXPECT_EQ(Daily().Get_TotalDailyReceived(), 1);
  EXPECT_EQ((*Daily().DailyReceiedDay)[2], 1);
}

TEST_F(DailyTest, ASavedWeekArrayThatIsTooShortIsPaddedBeforeAClaim) {
  Record().Array_DailyReceiedDay = std::make_shared<std::vector<int>>(std::vector<int>{1, 1});
  // A new manager is built so that it takes up the short array. Wednesday is index 2, just past
  // the end of the two saved entries, so padding has to come before the mark.
  Build({Part::Daily});
  EXPECT_EQ(Daily().Receive_Award(), 1);
  EXPECT_EQ(*Daily().DailyReceiedDay, (std::vector<int>{1, 1, 1, 0, 0, 0, 0}));
}

}  // namespace
