// The castle's board of what to do next, the daily gift's marks and the
// first-run guide, in the booted game on the shipped content, tapped through
// the real pointer path.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "battle/Battle_Manager.h"
#include "battle/Dungeon_BaseData.h"
#include "battle/Dungeon_Manager.h"
#include "battle/Monster_Data.h"
#include "battle/sBattleCard_Logic.h"
#include "core/sRoot_InitRoot.h"
#include "platform/Node.h"
#include "platform/PointerInput.h"
#include "rewards/Idle_Manager.h"
#include "save/Game_Statistics.h"
#include "support/GameHarness.h"
#include "support/TestFiles.h"
#include "ui/Game_Guide.h"
#include "ui/Tool.h"
#include "battle/sGuide_Logic.h"

namespace {

constexpr const char* kLogin = "Canvas/UI_Dynamic/Panel_Login/Button_OpenMainPanel";
constexpr const char* kCastle = "Canvas/UI_Dynamic/Panel_Castle";
constexpr const char* kCastleTab = "Canvas/UI_Tips/Panel_Com/ComButtonList/Button0";
constexpr const char* kBattleTab = "Canvas/UI_Tips/Panel_Com/ComButtonList/Button2";
constexpr const char* kTabDot = "Canvas/UI_Tips/Panel_Com/ComButtonList/Button0/Image_Nofify";
constexpr const char* kDoorDot = "Canvas/UI_Dynamic/Panel_Castle/Button_OPenDaily/Image_Nofify";
constexpr const char* kDaily = "Canvas/UI_Dynamic/Panel_Castle/Panel_Daily";
constexpr const char* kGuide = "Canvas/UI_Tips/Panel_Guide";
constexpr const char* kTipsBack = "Canvas/UI_Tips/Panel_Tips/Card/Button_Back";
constexpr const char* kHeader = "Canvas/UI_Battle/Panel_Battle/DungeonDic/Text_DungeonDic";

std::string Castle(const std::string& below) { return std::string(kCastle) + "/" + below; }

// Also used after a restart, when time away may have earned an award. A failed ASSERT returns from
// this helper alone; the caller carries on.
void Login(GameHarness& h) {
  ASSERT_TRUE(h.Tap(kLogin));
  h.Advance(1.0);
  // An offline award's dialog comes first.
  if (h.Visible(kTipsBack)) {
    h.Advance(0.6);
    ASSERT_TRUE(h.Tap(kTipsBack));
    h.Advance(1.0);
  }
}

// Count stands for "no step showing", and is also the answer while the guide object does not
// exist.
GuideStep Showing() { return sGuide_Logic::instance ? sGuide_Logic::instance->Showing() : GuideStep::Count; }

// Taps live monsters until one falls.
bool KillOne(GameHarness& h) {
  // A kill is recognised by the statistic rising above this starting value, so kills from earlier
  // in the save do not matter. The loop gives up after 400 turns of 0.4 s, about 160 s of game
  // time, and returns false, which callers assert on.
  const std::int64_t before = Game_Statistics::Get(Stat::MonstersKilled);
  for (int i = 0; i < 400; ++i) {
    // A dialog can open in the middle of a fight, so it is closed before the next tap.
    if (h.Visible(kTipsBack)) {
      h.Advance(0.6);
      h.Tap(kTipsBack);
    }
    // Taps the first card with a living monster, once per turn. Cards without monster data are
    // skipped, and if none is alive the turn just lets time pass.
    for (const auto& card : sBattleCard_Logic::intance->BattleCardList)
      if (card->monster_data && card->monster_data->nowlife > 0) {
        h.Tap(card->node_Card.get()->Path() + "/Button_Click");
        break;
      }
    h.Advance(0.4);
    if (Game_Statistics::Get(Stat::MonstersKilled) > before) return true;
  }
  return false;
}

TEST(Castle, TheDailyGiftMarksItsDoorAndTheCastleTabUntilClaimedAndAgainNextDay) {
  GameHarness h(31u);
  ASSERT_TRUE(h.Boot());
  Login(h);
  EXPECT_TRUE(h.Visible(kTabDot)) << "a new hero's first gift waits";
  ASSERT_TRUE(h.Tap(kCastleTab));
  h.Advance(1.0);
  EXPECT_TRUE(h.Visible(kDoorDot));
  EXPECT_EQ(h.Text(Castle("Button_OPenDaily/Hint/Text")), "CLAIM");
  // rfind with position 0 can match only at the start, so a result of 0 means the text begins with
  // these words.
  EXPECT_EQ(h.Text(Castle("Button_OPenDaily/Text_Desc")).rfind("Today: ", 0), 0u);

  ASSERT_TRUE(h.Tap(Castle("Button_OPenDaily")));
  h.Advance(1.0);
  ASSERT_TRUE(h.Tap(std::string(kDaily) + "/Card/Button_Receive"));
  // A single frame, not a second: the claim itself has to clear the marks, without waiting for the
  // periodic refresh.
  h.Frame();
  EXPECT_FALSE(h.Visible(kTabDot)) << "gone at once";
  EXPECT_FALSE(h.Node(kDoorDot)->ActiveSelf());
  EXPECT_EQ(h.Text(Castle("Button_OPenDaily/Hint/Text")), "OPEN");
  EXPECT_EQ(h.Text(Castle("Button_OPenDaily/Text_Desc")).rfind("Next gift in ", 0), 0u);

  // Midnight passes with the game running: the marks come back within a second.
  h.AdvanceWallClock(86400.0);
  h.Advance(1.1);
  EXPECT_TRUE(h.Visible(kTabDot));
  EXPECT_TRUE(h.Node(kDoorDot)->ActiveSelf());
}

TEST(Castle, ShowsIdleGoldTimeAwayPaidTheDeepestLayerAndStatistics) {
  GameHarness h(32u);
  ASSERT_TRUE(h.Boot());
  Login(h);
  // KillOne stops at the first kill, which is why the statistics card can be expected to read
  // exactly "1".
  ASSERT_TRUE(KillOne(h));
  h.Advance(2.0);
  // Read while the battle is on screen, to compare with the castle's record after the tab changes.
  const std::string header = h.Text(kHeader);
  ASSERT_TRUE(h.Tap(kCastleTab));
  h.Advance(1.0);

  const Idle_Manager& idle = *sRoot_InitRoot::instance->idle_Manager;
  // A rate of zero would let the text below match without proving anything.
  ASSERT_GT(idle.Idle_GoldPerSecond(), 0);
  EXPECT_EQ(h.Text(Castle("IdleCard/Text_Rate")),
            "+" + Tool::Format_Group(idle.Idle_GoldPerSecond() * 60LL) + " gold a minute");
  EXPECT_EQ(h.Text(Castle("IdleCard/Text_Away")), "Time away starts counting when you leave");
  EXPECT_EQ(h.Node(Castle("IdleCard/Bar/Fill"))->Size().x, 0.0f);
  // The record is the layer the header shows: the castle names it the same way.
  EXPECT_EQ(h.Text(Castle("RecordCard/Text_Deepest")), header);
  EXPECT_EQ(h.Text(Castle("RecordCard/Stat1/Text_Value")), "1") << "one monster killed";
  EXPECT_EQ(h.Text(Castle("RecordCard/Stat1/Text_Label")), "Monsters killed");

  // Two hours away: paid at the login, a quarter of the way to the cap.
  h.Restart();
  // The clock moves between the restart and the login, so the login is what finds the two hours
  // and pays them.
  h.AdvanceWallClock(2 * 3600.0);
  Login(h);
  ASSERT_TRUE(h.Tap(kCastleTab));
  h.Advance(1.0);
  // 2 x 3600 s is 120 minutes. The manager is fetched again through the instance because idle
  // refers to the one from before the restart.
  EXPECT_EQ(sRoot_InitRoot::instance->idle_Manager->LastAwayMinutes, 120);
  const std::string away = h.Text(Castle("IdleCard/Text_Away"));
  EXPECT_EQ(away.rfind("Time away paid this visit: 2 h of 8 h, ", 0), 0u) << away;
  // 2 h of the 8 h cap is a quarter, so 225 implies a full bar of 900.
  EXPECT_FLOAT_EQ(h.Node(Castle("IdleCard/Bar/Fill"))->Size().x, 225.0f);
}

TEST(Guide, StepsComeOneAtATimeAndAreRememberedBesideTheSave) {
  GameHarness h(33u);
  ASSERT_TRUE(h.Boot());
  Login(h);
  ASSERT_EQ(Showing(), GuideStep::StartGold);
  EXPECT_EQ(h.Text(std::string(kGuide) + "/Text_Title"), "A full purse to start");
  EXPECT_NE(h.Text(std::string(kGuide) + "/Text_Body").find("100,000 gold"), std::string::npos);
  ASSERT_TRUE(h.Tap(std::string(kGuide) + "/Button_Next"));
  h.Advance(1.0);
  ASSERT_EQ(Showing(), GuideStep::FrontRow);

  // Another screen hides the card; the battle brings it back.
  ASSERT_TRUE(h.Tap(kCastleTab));
  h.Advance(1.0);
  EXPECT_FALSE(h.Visible(kGuide));
  ASSERT_TRUE(h.Tap(kBattleTab));
  h.Advance(1.0);
  EXPECT_TRUE(h.Visible(kGuide));
  ASSERT_TRUE(h.Tap(std::string(kGuide) + "/Button_Next"));
  h.Advance(1.0);
  // The skill step waits for a first fight.
  EXPECT_NE(Showing(), GuideStep::Skill);

  EXPECT_TRUE(std::filesystem::exists(h.SaveFolder() / Game_Guide::FileName));
  const std::string save = TestFiles::ReadText(h.SaveFolder() / "SaveData.json");
  EXPECT_EQ(save.find("StartGold"), std::string::npos) << "the save record knows nothing of the guide";

  h.Restart();
  Login(h);
  h.Advance(1.0);
  // Which step comes next is left open; what matters is that neither finished step returns after
  // the restart.
  EXPECT_NE(Showing(), GuideStep::StartGold);
  EXPECT_NE(Showing(), GuideStep::FrontRow);
  EXPECT_TRUE(Game_Guide::Done(GuideStep::FrontRow));
}

TEST(Guide, SkipEndsItForGoodAndHoldingTheSkillButtonStillExplainsIt) {
  GameHarness h(34u);
  ASSERT_TRUE(h.Boot());
  Login(h);
  ASSERT_EQ(Showing(), GuideStep::StartGold);
  ASSERT_TRUE(h.Tap(std::string(kGuide) + "/Button_Skip"));
  h.Advance(1.0);
  // A first kill would normally bring up the skill step, so this is the moment that tests the
  // skip.
  ASSERT_TRUE(KillOne(h));
  h.Advance(2.0);
  EXPECT_EQ(Showing(), GuideStep::Count) << "no step after a skip, not even the skill";

  // The skip has to outlast the session, so the same check is made again after a new boot and
  // login.
  h.Restart();
  Login(h);
  h.Advance(2.0);
  EXPECT_EQ(Showing(), GuideStep::Count);

  // A long press on the skill button answers with the skill step, without a skip.
  platform::Node* skill = h.Node("//Panel_Battle/SkillList/skill1");
  ASSERT_NE(skill, nullptr);
  const auto button = skill->FindByName("Button_SpellSkill");
  ASSERT_NE(button, nullptr);
  const GameHarness::Rect r = h.WorldRect(button->Path());
  // Pressed through the pointer directly, and held, because a harness tap would not keep the
  // button down. The centre of the button's world rectangle is the point pressed.
  platform::PointerInput::Current().Press({(r.left + r.right) / 2.0f, (r.top + r.bottom) / 2.0f});
  h.Advance(0.3);
  EXPECT_EQ(Showing(), GuideStep::Count) << "a short press is a tap";
  // 0.3 + 0.4 = 0.7 s held in all, so the long press has to trigger somewhere between 0.3 and 0.7
  // s.
  h.Advance(0.4);
  EXPECT_EQ(Showing(), GuideStep::Skill);
  EXPECT_EQ(h.Text(std::string(kGuide) + "/Text_Title"), "Your skill button");
  EXPECT_FALSE(h.Visible(std::string(kGuide) + "/Button_Skip"));
  // The pointer is let go at the same point before Next is tapped, so that the tap starts with
  // nothing held.
  platform::PointerInput::Current().Release({(r.left + r.right) / 2.0f, (r.top + r.bottom) / 2.0f});
  h.Advance(0.1);
  ASSERT_TRUE(h.Tap(std::string(kGuide) + "/Button_Next"));
  h.Frame();
  // Closing the explanation brings no further step: the earlier skip still holds.
  EXPECT_EQ(Showing(), GuideStep::Count);
}

}  // namespace
