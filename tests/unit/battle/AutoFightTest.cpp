// Auto-fight in the booted game on the shipped content: offered after the
// first boss, it plays the board by taps through the pointer input, rests
// when low, waits under panels and while the page is hidden, and stops when
// the player taps the board, after a defeat, and when only deadly fights are left.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "battle/Auto_Fight.h"
#include "battle/Battle_Manager.h"
#include "battle/Card_Data.h"
#include "battle/Dungeon_Manager.h"
#include "battle/Fight_Forecast.h"
#include "battle/Fight_Policy.h"
#include "battle/Monster_Data.h"
#include "battle/sAutoFight_Logic.h"
#include "battle/sBattleCard_Logic.h"
#include "core/card_trigger.h"
#include "core/sRoot_InitRoot.h"
#include "platform/Image.h"
#include "platform/Node.h"
#include "player/Player_Data.h"
#include "player/Player_Manager.h"
#include "rewards/Idle_Manager.h"
#include "save/Game_Statistics.h"
#include "save/Money.h"
#include "support/GameHarness.h"
#include "support/TestFiles.h"
#include "ui/UI_Manager.h"

namespace {
constexpr const char* Login = "Canvas/UI_Dynamic/Panel_Login/Button_OpenMainPanel";
constexpr const char* Toggle = "Canvas/UI_Battle/Panel_Battle/DungeonDic/Button_Auto";
constexpr const char* Mark = "Canvas/UI_Battle/Panel_Battle/DungeonDic/Button_Auto/Mark";
constexpr const char* Tips = "Canvas/UI_Tips/Panel_Tips";
constexpr const char* TipsBack = "Canvas/UI_Tips/Panel_Tips/Card/Button_Back";
constexpr const char* TipsText = "Canvas/UI_Tips/Panel_Tips/Card/Text_content";

sRoot_InitRoot& Root() { return *sRoot_InitRoot::instance; }
Player_Data& Hero() { return *Root().player_manager->Player_battle_Data; }
sBattleCard_Logic& Board() { return *sBattleCard_Logic::intance; }
int Layer() { return Battle_Manager::dungeon_manager->nowdungeon; }
int Taps() { return sAutoFight_Logic::instance ? sAutoFight_Logic::instance->Taps() : -1; }

class AutoFightTest : public ::testing::Test {
 protected:
  GameHarness h{21u};

  // Into the battle; `bossFallen` counts a boss kill first, as the first boss would.
  void Enter(bool bossFallen) {
    ASSERT_TRUE(h.Boot());
    if (bossFallen) Game_Statistics::Add(Stat::BossesKilled);
    ASSERT_TRUE(h.Tap(Login));
    h.Advance(1.0);
    CloseTips();
  }
  void CloseTips() {
    for (int i = 0; i < 4 && h.Visible(Tips); ++i) {
      h.Advance(0.6);
      h.Tap(TipsBack);
      h.Advance(0.3);
    }
  }
  void TurnOn() {
    h.Advance(0.1);
    ASSERT_TRUE(h.Visible(Toggle));
    ASSERT_TRUE(h.Tap(Toggle));
    ASSERT_TRUE(Auto_Fight::On());
  }
  // Rows end (by the rules' own row end) until the board holds a card that `wanted` accepts.
  template <typename Wanted>
  bool DealUntil(Wanted wanted) {
    for (int row = 0; row < 120; ++row) {
      for (const auto& card : Board().BattleCardList)
        if (card && Fight_Policy::Tappable(*card) && wanted(Board())) return true;
      Board().NowClickType = static_cast<int>(card_trigger::Monster);
      Board().Next_Wave();
      h.Advance(1.5);
    }
    return false;
  }
};

bool HasTappable(const sBattleCard_Logic& board, card_trigger kind) {
  for (const auto& card : board.BattleCardList)
    if (card && card->triggerType == static_cast<int>(kind) && Fight_Policy::Tappable(*card)) return true;
  return false;
}

TEST_F(AutoFightTest, NotOfferedBeforeTheFirstBossFalls) {
  Enter(false);
  h.Advance(1.0);
  EXPECT_FALSE(h.Visible(Toggle));
  EXPECT_FALSE(Auto_Fight::Set_On(true)) << "refused until offered";
  // The first boss falls: the toggle shows, and stays offered after a restart.
  Game_Statistics::Add(Stat::BossesKilled);
  h.Advance(0.1);
  EXPECT_TRUE(h.Visible(Toggle));
  EXPECT_FALSE(Auto_Fight::On());
  EXPECT_FALSE(h.Visible(Mark));
}

TEST_F(AutoFightTest, TakesRowsByItselfThroughRoutedTapsAtAPlayersPace) {
  Enter(true);
  TurnOn();
  const int start = Layer();
  const int taps = Taps();
  h.Advance(60.0);
  EXPECT_GT(Layer(), start + 5) << "rows taken with no finger on the board";
  const int made = Taps() - taps;
  EXPECT_GT(made, 20);
  EXPECT_LE(made, static_cast<int>(60.0 / Fight_Policy::TapSeconds) + 1) << "never quicker than a player";
  EXPECT_TRUE(h.Visible(Mark));

  // Its taps are hit-tested like a finger's: under a cover that takes every
  // touch (not a panel), nothing reaches a card and nothing happens.
  platform::Node* cover = platform::Node::Create("Cover", h.Node("Canvas/UI_Tips"));
  cover->SetSize({1080.0f, 4000.0f});
  cover->AddComponent<platform::Image>();
  h.Advance(0.1);
  const int covered = Layer();
  const int coveredTaps = Taps();
  h.Advance(10.0);
  EXPECT_EQ(Layer(), covered);
  EXPECT_EQ(Taps(), coveredTaps);
  platform::Destroy(cover);
  h.Advance(10.0);
  EXPECT_GT(Taps(), coveredTaps) << "it goes on once the cover is gone";
}

TEST_F(AutoFightTest, RestsWhenLifeRunsLow) {
  Enter(true);
  ASSERT_TRUE(DealUntil([](const sBattleCard_Logic& b) { return HasTappable(b, card_trigger::Rest); }));
  const int full = Hero().attribute_basedata->life;
  Root().player_manager->Set_NowLife(full * 3 / 10);
  const int low = Hero().nowlife;
  TurnOn();
  h.Advance(1.0);
  // Only a rest card heals this much (a row's end heals the recover attribute, a bonus card under 20).
  EXPECT_GT(Hero().nowlife, low + full / 5) << "a rest card heals 30 %";
}

TEST_F(AutoFightTest, WaitsUnderAPanelAndWhileThePageIsHidden) {
  Enter(true);
  TurnOn();
  h.Advance(2.0);
  ASSERT_GT(Taps(), 0);

  Root().ui_manager->Show_AwardTips("Panel_Tips", nullptr, "NOTE", "a panel over the board", 0.5f);
  int taps = Taps();
  int layer = Layer();
  h.Advance(5.0);
  EXPECT_EQ(Taps(), taps) << "under a panel";
  EXPECT_EQ(Layer(), layer);
  CloseTips();
  h.Advance(2.0);
  EXPECT_GT(Taps(), taps) << "on again once the panel is closed";
  EXPECT_TRUE(Auto_Fight::On());

  // Hidden: no play, even if frames came; the time away is paid by the offline award.
  Root().idle_Manager->Page_Hidden();
  taps = Taps();
  layer = Layer();
  h.Advance(3.0);
  EXPECT_EQ(Taps(), taps) << "while the page is hidden";
  h.AdvanceWallClock(600.0);
  const std::int64_t gold = sRoot_InitRoot::money->GetGold();
  Root().idle_Manager->Page_Shown();
  h.Advance(0.1);
  EXPECT_TRUE(h.Visible(Tips)) << "the time away is paid as a login pays it";
  EXPECT_GT(sRoot_InitRoot::money->GetGold(), gold);
  h.Advance(3.0);
  EXPECT_EQ(Taps(), taps) << "the award panel is a panel too";
  EXPECT_EQ(Layer(), layer);
  CloseTips();
  h.Advance(2.0);
  EXPECT_GT(Taps(), taps);
}

TEST_F(AutoFightTest, StopsAtOnceWhenThePlayerTapsTheBoard) {
  Enter(true);
  TurnOn();
  h.Advance(3.0);
  std::shared_ptr<Card_Data> card;
  ASSERT_TRUE(DealUntil([&card](const sBattleCard_Logic& b) {
    for (const auto& c : b.BattleCardList)
      if (c && Fight_Policy::Tappable(*c)) card = c;
    return card != nullptr;
  }));
  // DealUntil let time pass: auto may have taken the row since; pick again.
  for (const auto& c : Board().BattleCardList)
    if (c && Fight_Policy::Tappable(*c)) card = c;
  ASSERT_TRUE(card);
  ASSERT_TRUE(Auto_Fight::On());
  h.Tap(card->node_Card.get()->Path() + "/Button_Click");
  EXPECT_FALSE(Auto_Fight::On());
  EXPECT_FALSE(h.Visible(Mark));
  const int taps = Taps();
  h.Advance(5.0);
  EXPECT_EQ(Taps(), taps);
  EXPECT_FALSE(h.Visible(Tips)) << "taking over needs no message";
  // The toggle turns it on again.
  ASSERT_TRUE(h.Tap(Toggle));
  EXPECT_TRUE(Auto_Fight::On());
}

TEST_F(AutoFightTest, ADefeatStopsItAndSaysWhy) {
  Enter(true);
  TurnOn();
  std::shared_ptr<Monster_Data> monster;
  for (const auto& card : Board().BattleCardList)
    if (card->monster_data && card->monster_data->nowlife > 0) monster = card->monster_data;
  ASSERT_TRUE(monster);
  // The monster's blow through the rules finds the hero at one life point.
  Root().player_manager->Set_NowLife(1);
  Hero().nowlife = 1;
  Root().battle_manager->Battle_Damage(monster->id, 1, nullptr);
  ASSERT_LE(Game_Statistics::Get(Stat::Defeats), 1);
  EXPECT_FALSE(Auto_Fight::On());
  h.Advance(0.1);
  ASSERT_TRUE(h.Visible(Tips));
  const std::string said = h.Text(TipsText);
  EXPECT_EQ(said.rfind("Battle failed, return 30% of layers!\n", 0), 0u) << said;
  EXPECT_NE(said.find("At full life you would have won"), std::string::npos) << said;
  EXPECT_NE(said.find("Auto-fight stopped."), std::string::npos) << said;
  const int taps = Taps();
  CloseTips();
  h.Advance(3.0);
  EXPECT_EQ(Taps(), taps);
}

TEST_F(AutoFightTest, StopsWhenOnlyDeadlyFightsAreLeft) {
  Enter(true);
  // A board of nothing but monsters, and a hero a single blow brings down.
  ASSERT_TRUE(DealUntil([](const sBattleCard_Logic& b) {
    for (const auto& card : b.BattleCardList)
      if (card && !card->monster_data && Fight_Policy::Tappable(*card)) return false;
    return true;
  }));
  Root().player_manager->Set_NowLife(1);
  TurnOn();
  const int layer = Layer();
  h.Advance(1.0);
  EXPECT_FALSE(Auto_Fight::On());
  EXPECT_EQ(Layer(), layer) << "no deadly fight was taken";
  ASSERT_TRUE(h.Visible(Tips));
  EXPECT_NE(h.Text(TipsText).find("DEADLY"), std::string::npos);
}

TEST_F(AutoFightTest, IsRememberedBesideTheSave) {
  Enter(true);
  TurnOn();
  h.Advance(1.0);
  ASSERT_TRUE(h.Restart());
  ASSERT_TRUE(h.Tap(Login));
  h.Advance(1.0);
  EXPECT_TRUE(Auto_Fight::On()) << "on after a restart";
  EXPECT_TRUE(h.Visible(Mark));
  EXPECT_TRUE(std::filesystem::exists(h.SaveFolder() / Auto_Fight::FileName));
  // Not in the save record.
  const std::string save = TestFiles::ReadText(h.SaveFolder() / "SaveData.json");
  EXPECT_EQ(save.find("Auto"), std::string::npos);
}
}  // namespace
