// The device clock moved back or forward by days between runs: offline gold,
// the daily offline gems, the daily track and the shop pay at most once for
// any stretch of time and never crash.
#include <gtest/gtest.h>

#include "battle/Battle_Manager.h"
#include "battle/Dungeon_BaseData.h"
#include "battle/Dungeon_Manager.h"
#include "player/Attribute_BaseData.h"
#include "player/Level_BaseData.h"
#include "player/Player_Manager.h"
#include "rewards/Daily_BaseData.h"
#include "rewards/Daily_Manager.h"
#include "rewards/Idle_Manager.h"
#include "rewards/Shop_BaseData.h"
#include "rewards/Shop_Manager.h"
#include "rewards/TimeController.h"
#include "talents/Talent_BaseData.h"
#include "talents/Talent_GameBuff.h"
#include "talents/Talent_GameData.h"
#include "talents/Talent_Manager.h"
#include "unit/rewards/RewardsFixture.h"

namespace {

constexpr int kDay = 86400;

// Dungeon 9000000 pays 60 gold a minute; the daily track pays weekday w as w units of item 100000 + w.
class ClockFaults : public RewardsTest {
 protected:
  void SetUp() override {
    RewardsTest::SetUp();
    Table<Dungeon_BaseData>("dungeon_type", {"9000000,L1,s,0,0,0,0,0,0,0,0,0,1,60,0,0,0,0"});
    Table<Talent_BaseData>("talent_type", {});
    Table<Daily_BaseData>("daily_type", {"1,1,100001,1", "2,2,100002,2", "3,3,100003,3", "4,4,100004,4", "5,5,100005,5",
                                         "6,6,100006,6", "7,7,100007,7"});
    Table<Attribute_BaseData>("attribute_type", {"1,100,10,1,1,1,1,1,1,1,d"});
    Table<Level_BaseData>("player_level", {"1,10"});
    Table<Shop_BaseData>("shop_type", {"1,100001,1,1,100,1,100,0", "2,100002,1,1,100,1,100,0"});
    StartWorld();
    Managers();
    Record().Gold_L = 0;
    Record().GemNum = 0;
  }
  void TearDown() override {
    Battle_Manager::dungeon_manager.reset();
    RewardsTest::TearDown();
  }

  void Managers() {
    Battle_Manager::dungeon_manager = std::make_shared<Dungeon_Manager>();
    Root().talent_manager = std::make_shared<Talent_Manager>();
    // 20 daily offline gems, as a talent would give them.
    auto gems = std::make_shared<Talent_GameData>();
    gems->talent_functionType = "AddGem";
    gems->value_Total = 20;
    Root().talent_manager->talent_gamebuff->Talent_GameBuffList["AddGem"] = gems;
    Root().idle_Manager = std::make_shared<Idle_Manager>();
    Root().player_manager = std::make_shared<Player_Manager>();
    Root().shop_manager = std::make_shared<Shop_Manager>();
    Root().daily_manager = std::make_shared<Daily_Manager>();
  }

  // A run: log in at `when`, then quit normally (quit handler and write) or be killed.
  void Run(platform::DateTime when, bool quits = true) {
    clock_->Set(when);
    Restart();
    Managers();
    Root().idle_Manager->Login();
    if (quits) sRoot_SaveManager::instance->OnApplicationQuit();
    else sRoot_SaveManager::instance->SaveAll();  // the periodic saver ran, then the process died
  }
};

TEST_F(ClockFaults, OfflineGoldAndGemsArePaidOnceWhateverTheClockDoes) {
  const platform::DateTime start = At(2026, 12, 23, 10);
  Run(start);  // first login: stamps only
  ASSERT_EQ(Wallet().GetGold(), 0);

  // Three days back: a negative absence pays nothing.
  Run(start.AddSeconds(-3 * kDay));
  EXPECT_EQ(Wallet().GetGold(), 0);
  EXPECT_EQ(Wallet().GetGem(), 0);

  // Five days forward: 480 minutes at most, and the daily gems once.
  Run(start.AddSeconds(5 * kDay));
  const std::int64_t paidGold = Wallet().GetGold();
  const int paidGems = Wallet().GetGem();
  EXPECT_EQ(paidGold, 480 * 60);
  EXPECT_EQ(paidGems, 20);

  // The same moment again (killed or quit), back to the start, and forward again: nothing more.
  Run(start.AddSeconds(5 * kDay), false);
  Run(start.AddSeconds(5 * kDay));
  Run(start.AddSeconds(kDay));
  Run(start.AddSeconds(5 * kDay + 30));
  EXPECT_EQ(Wallet().GetGold(), paidGold);
  EXPECT_EQ(Wallet().GetGem(), paidGems);

  // Real time later: two more hours pay two hours; a day after the grant the gems come again.
  Run(start.AddSeconds(5 * kDay + 2 * 3600 + 30));
  EXPECT_EQ(Wallet().GetGold(), paidGold + 120 * 60);
  EXPECT_EQ(Wallet().GetGem(), paidGems);
  Run(start.AddSeconds(6 * kDay + 2 * 3600 + 30));
  EXPECT_EQ(Wallet().GetGem(), paidGems + 20);
}

// A page is never quit: it is hidden (a write with the logout stamp of now)
// and then ended. The stamp never moves back, so a clock set back after an
// award, then forward again, opens no hours a second time.
TEST_F(ClockFaults, AClockSwingWhileTheGameRunsPaysNothingTwice) {
  const platform::DateTime start = At(2026, 12, 23, 10);
  auto visit = [&](platform::DateTime login, platform::DateTime hidden) {
    clock_->Set(login);
    Restart();
    Managers();
    Root().idle_Manager->Login();
    clock_->Set(hidden);
    Root().idle_Manager->Page_Hidden();
    // Then the page is ended: nothing more is written.
    sRoot_SaveManager::instance->Close_Writes();
  };
  visit(start, start.AddSeconds(120));
  ASSERT_EQ(Wallet().GetGold(), 0);
  const struct {
    const char* what;
    int loginHours;   // the clock at the login, from the start
    int hiddenHours;  // and when the page was hidden
    int minutesPaid;
  } swings[] = {
      // Fair: the game cannot tell a clock five hours ahead from five hours away.
      {"+5 h", 5, 0, 300},
      {"+5 h again, the clock set back between", 5, 0, 0},
      {"-48 h", -48, 0, 0},
      {"back to now after -48 h", 0, 0, 0},
      {"year 2106", 80 * 365 * 24, 0, 480},
      {"back to now after 2106", 0, 0, 0},
      {"+5 h after 2106", 5, 5, 0},
  };
  std::int64_t gold = 0;
  for (const auto& swing : swings) {
    SCOPED_TRACE(swing.what);
    visit(start.AddSeconds(swing.loginHours * 3600.0 + 120), start.AddSeconds(swing.hiddenHours * 3600.0 + 180));
    gold += 60 * swing.minutesPaid;
    EXPECT_EQ(Wallet().GetGold(), gold);
  }
  // The stamp stays at the latest moment ever saved (where 2106 left it).
  EXPECT_EQ(Record().LogoutTime, 2147483647);
}

TEST_F(ClockFaults, TheDailyTrackPaysEachDayOnceWhenTheClockJumps) {
  clock_->Set(At(2026, 12, 23, 10));  // a Wednesday
  ASSERT_EQ(Root().daily_manager->Receive_Award(), 1);
  const int wednesday = Units(100003);
  // Back a day, then forward two, then back to Wednesday.
  clock_->Set(At(2026, 12, 22, 10));
  EXPECT_EQ(Root().daily_manager->Receive_Award(), 0);
  clock_->Set(At(2026, 12, 25, 10));
  EXPECT_EQ(Root().daily_manager->Receive_Award(), 1);
  const int friday = Units(100005);
  clock_->Set(At(2026, 12, 23, 11));
  EXPECT_EQ(Root().daily_manager->Receive_Award(), 0);
  clock_->Set(At(2026, 12, 25, 12));
  EXPECT_EQ(Root().daily_manager->Receive_Award(), 0);
  EXPECT_EQ(Units(100003), wednesday);
  EXPECT_EQ(Units(100005), friday);
}

TEST_F(ClockFaults, TheShopSurvivesJumpsAndKeepsItsStock) {
  for (const int days : {-30, 10, -1, 400}) {
    clock_->Set(At(2026, 12, 23, 10).AddSeconds(static_cast<double>(days) * kDay));
    Restart();
    Managers();
    ASSERT_TRUE(Root().shop_manager->Dic_NowShop) << days;
    EXPECT_EQ(Root().shop_manager->Dic_NowShop->size(), 2u) << days;
  }
}

}  // namespace
