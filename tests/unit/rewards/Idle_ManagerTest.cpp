/*
 * Checks the gold and gems paid for time spent away, and the small award paid while the game runs.
 * A test sets the logout time in the record or moves the clock, calls Login, and reads the wallet,
 * the record and the award lists caught by a recording view. Login pays whole minutes since the
 * stored logout time and stamps the record anew, so the next call counts from there. The dungeon
 * and talent managers supply the rate and the buffs and have to exist before Login runs.
 */
#include <gtest/gtest.h>

#include "RecordingViews.h"
#include "RewardsFixture.h"
#include "battle/Battle_Manager.h"
#include "battle/Dungeon_BaseData.h"
#include "battle/Dungeon_Manager.h"
#include "platform/Log.h"
#include "rewards/Idle_Manager.h"
#include "rewards/TimeController.h"
#include "talents/Talent_BaseData.h"
#include "talents/Talent_Manager.h"

namespace {

// Dungeon 9000000 pays 59 gold a minute, 9000001 pays 120.
class IdleTest : public RewardsTest {
 protected:
  void SetUp() override {
    RewardsTest::SetUp();
    Table<Dungeon_BaseData>("dungeon_type", {"9000000,L1,s,0,0,0,0,0,0,0,0,0,1,59,0,0,0,0",
                                             "9000001,L2,s,0,0,0,0,0,0,0,0,0,1,120,0,0,0,0"});
    // No talent rows: the game-buff totals are set by hand where a test needs them.
    Table<Talent_BaseData>("talent_type", {});
    StartWorld();
    Battle_Manager::dungeon_manager = std::make_shared<Dungeon_Manager>();
    Root().talent_manager = std::make_shared<Talent_Manager>();
    Root().idle_Manager = std::make_shared<Idle_Manager>();
    // Both balances start at zero, so what the wallet shows later is exactly what was paid.
    Record().Gold_L = 0;
    Record().GemNum = 0;
  }
  void TearDown() override {
    // The dungeon manager is a static member and would otherwise live on into the next test.
    Battle_Manager::dungeon_manager.reset();
    RewardsTest::TearDown();
  }

  Idle_Manager& Idle() { return *Root().idle_Manager; }
  int Now() { return TimeController::GetTimeStamp(clock_->LocalNow()); }
  // A save last logged out `seconds` before now.
  void AwayFor(int seconds) { Record().LogoutTime = Now() - seconds; }
  // Replaces the whole entry for the type. The percent is in tenths: 500 adds 50 %, and the value
  // is added on top as a flat amount.
  void SetBuff(const char* type, int value, int percent) {
    auto totals = std::make_shared<Talent_GameData>();
    totals->talent_functionType = type;
    totals->value_Total = value;
    totals->percent_Total = percent;
    Root().talent_manager->talent_gamebuff->Talent_GameBuffList[type] = totals;
  }

  RecordingAwardView awards_;
};

TEST_F(IdleTest, FirstStartStampsBothTimesAndPaysNothing) {
  Idle().Login();
  EXPECT_EQ(Record().LoginTime, Now());
  EXPECT_EQ(Record().LogoutTime, Now());
  EXPECT_EQ(Idle().OfflineTime, 0);
  EXPECT_EQ(Record().IsReceived, 0);
  EXPECT_EQ(Wallet().GetGold(), 0);
  EXPECT_TRUE(awards_.lists.empty());
}

struct AwayCase {
  int seconds;
  int minutes;  // 0: no award
};

class IdleAwayTest : public IdleTest, public ::testing::WithParamInterface<AwayCase> {};

TEST_P(IdleAwayTest, TheOfflineAwardPaysWholeMinutesUpTo480) {
  const AwayCase c = GetParam();
  AwayFor(c.seconds);
  Idle().Login();
  if (c.minutes == 0) {
    EXPECT_TRUE(awards_.lists.empty());
    EXPECT_EQ(Wallet().GetGold(), 0);
    EXPECT_EQ(Record().IsReceived, 0);
    // Without an award the seconds away stay in OfflineTime, even a negative number, while a paid
    // award sets it back to 0.
    EXPECT_EQ(Idle().OfflineTime, c.seconds);
    return;
  }
  EXPECT_EQ(Wallet().GetGold(), 59 * c.minutes);
  EXPECT_EQ(Idle().OfflineTime, 0);
  EXPECT_EQ(Record().IsReceived, 1);
  ASSERT_EQ(awards_.titles.size(), 1u);
  EXPECT_EQ(awards_.titles[0], "OfflineTime <color=#00FF00FF>" + std::to_string(c.minutes) +
                                   "/480</color> Minutes,GetReward: ");
}

// 59, 60 and 119 seconds sit around the minute steps and show rounding down. Ten hours are 600
// minutes and are cut to 480, which pays 59 x 480 = 28320.
INSTANTIATE_TEST_SUITE_P(Away, IdleAwayTest,
                         ::testing::Values(AwayCase{59, 0}, AwayCase{60, 1}, AwayCase{119, 1},
                                           AwayCase{10 * 3600, 480},
                                           // A clock set back: a negative time away.
                                           AwayCase{-3600, 0}));

TEST_F(IdleTest, TheFirstAwardListsTheDailyGemsBeforeTheGoldEvenAtZero) {
  AwayFor(600);
  Idle().Login();
  ASSERT_EQ(awards_.lists.size(), 1u);
  // The pairs are item id and amount, 2 for gems and 1 for gold. Ten minutes at 59 make 590, and
  // without a gem buff the gem entry is listed with 0 and its time is still stamped.
  EXPECT_EQ(awards_.lists[0], (std::vector<std::pair<int, int>>{{2, 0}, {1, 590}}));
  EXPECT_EQ(Record().GemReceivedTime, Now());
  EXPECT_EQ(Wallet().GetGem(), 0);
}

TEST_F(IdleTest, ASecondAwardTheSameDayHasNoGemEntry) {
  SetBuff("AddGem", 5, 0);
  AwayFor(600);
  Idle().Login();
  ASSERT_EQ(Wallet().GetGem(), 5);

  // No logout happens in between, so these three hours count from the first Login, which moved the
  // stamp itself.
  clock_->AdvanceSeconds(3 * 3600);
  Idle().Login();
  ASSERT_EQ(awards_.lists.size(), 2u);
  EXPECT_EQ(awards_.lists[1], (std::vector<std::pair<int, int>>{{1, 59 * 180}}));
  EXPECT_EQ(Wallet().GetGem(), 5);

  // A day after the last gems they come again.
  clock_->AdvanceSeconds(21 * 3600);
  Idle().Login();
  ASSERT_EQ(awards_.lists.size(), 3u);
  // Three and 21 hours add up to exactly one day since the first gems, which is enough for the
  // next ones.
  EXPECT_EQ(awards_.lists[2].front(), (std::pair<int, int>{2, 5}));
  EXPECT_EQ(Wallet().GetGem(), 10);
}

TEST_F(IdleTest, TheGoldBuffRaisesTheOfflineGoldAndTheLogsSayBy) {
  SetBuff("AddGold", 10, 500);
  // The offline rate follows the highest dungeon in the record, here 120 a minute.
  Record().MaxDungeon = 9000001;
  AwayFor(3 * 3600 + 25 * 60 + 7);
  // Read before Login, which overwrites the stamp that this text is made from.
  const std::string logout = TimeController::Get_LoninTimeByData();
  platform::LogCapture log;

  Idle().Login();

  // 205 minutes x 120 = 24600, raised by 50 % and 10.
  EXPECT_EQ(Wallet().GetGold(), 36910);
  EXPECT_TRUE(log.Contains(platform::LogLevel::Info, "上次下线时间：" + logout + "，离线时间:3小时25分钟7秒"));
  EXPECT_TRUE(log.Contains(platform::LogLevel::Info, "离线时间205分钟，结算金币24600,额外获得12310！"));
}

TEST_F(IdleTest, AnAbsenceIsPaidOnceEvenWhenTheRunEndsWithoutTheQuitHandler) {
  AwayFor(600);
  Idle().Login();
  ASSERT_EQ(Wallet().GetGold(), 590);

  // The process is killed 30 s later: the periodic saver wrote the record, the quit handler never ran.
  clock_->AdvanceSeconds(30);
  // 30 seconds after the first Login the new run finds less than a minute to pay. Had that Login
  // left the old logout time in place, the ten minutes would be paid again.
  Restart();
  Battle_Manager::dungeon_manager = std::make_shared<Dungeon_Manager>();
  Build({Part::Idle});
  Root().idle_Manager->Login();

  EXPECT_EQ(Wallet().GetGold(), 590);
  EXPECT_EQ(awards_.lists.size(), 1u);
}

TEST_F(IdleTest, TheIdleAwardPaysAMinuteRateSixtiethSilently) {
  Idle().Add_IdleAward();
  EXPECT_EQ(Wallet().GetGold(), 0);  // 59 / 60
  // The running award follows the manager's current dungeon, not the record's highest. 120 / 60
  // gives 2 per call, so two calls make 4, whereas 59 / 60 in whole numbers gave nothing.
  Battle_Manager::dungeon_manager->nowdungeon = 9000001;
  SetBuff("AddGold", 1000, 1000);  // not applied per second
  Idle().Add_IdleAward();
  Idle().Add_IdleAward();
  EXPECT_EQ(Wallet().GetGold(), 4);
}

}  // namespace
