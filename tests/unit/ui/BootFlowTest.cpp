/*
 * Runs the whole game through the harness, from boot to the battle screen, using taps on scene
 * paths as a player would. Every test boots and then taps the login button, because the panels and
 * the managers behind them are checked only after that step. The tests cover the tab switch, the
 * single payment of the offline award, and the dialog after a lost run.
 */
#include <gtest/gtest.h>

#include "support/GameHarness.h"
#include "battle/Battle_Manager.h"
#include "battle/Dungeon_Manager.h"
#include "core/sRoot_InitRoot.h"
#include "rewards/Idle_Manager.h"
#include "save/Money.h"
#include "save/sRoot_SaveManager.h"
#include "ui/UI_Manager.h"

namespace {

constexpr const char* kStart = "Canvas/UI_Dynamic/Panel_Login/Button_OpenMainPanel";
constexpr const char* kTabs = "Canvas/UI_Tips/Panel_Com/ComButtonList/Button";

UI_Manager& Ui() { return *sRoot_InitRoot::instance->ui_manager; }
std::string Tab(int i) { return kTabs + std::to_string(i); }

TEST(BootFlow, TheStartButtonBuildsTheGameAndOpensTheBattle) {
  GameHarness h;
  ASSERT_TRUE(h.Boot());
  ASSERT_TRUE(h.Visible("Canvas/UI_Dynamic/Panel_Login"));
  // rfind with start position 0 is a prefix test: it gives 0 only if the text begins with
  // "version:", whatever number follows.
  EXPECT_EQ(h.Text("Canvas/UI_Dynamic/Panel_Login/verText").rfind("version:", 0), 0u);

  ASSERT_TRUE(h.Tap(kStart));
  for (const char* name : {"Panel_Login", "Panel_Item", "Panel_Castle", "Panel_Talent", "Panel_Recharge", "Panel_Tips",
                           "Panel_UpgradeTips", "Panel_TalentTips", "Panel_Shop", "Panel_Daily", "Panel_AttTips",
                           "Panel_Battle", "Panel_Com"})
    EXPECT_NE(Ui().Get_Panel(name), nullptr) << name;
  EXPECT_FALSE(h.Visible("Canvas/UI_Dynamic/Panel_Login"));
  ASSERT_NE(Ui().NowOpenIPanel, nullptr);
  EXPECT_EQ(Ui().NowOpenIPanel->name, "Panel_Battle");
  EXPECT_TRUE(h.Visible(Tab(2) + "/Image_Select"));

  // The selected tab again: nothing; another tab: the previous panel goes.
  h.Advance(0.3);
  ASSERT_TRUE(h.Tap(Tab(2)));
  EXPECT_EQ(Ui().NowOpenIPanel->name, "Panel_Battle");
  ASSERT_TRUE(h.Tap(Tab(0)));
  EXPECT_EQ(Ui().NowOpenIPanel->name, "Panel_Castle");
  EXPECT_FALSE(Ui().Get_Panel("Panel_Battle")->View()->ActiveInHierarchy());
  EXPECT_TRUE(h.Visible("Canvas/UI_Dynamic/Panel_Castle"));
  EXPECT_FALSE(h.Visible(Tab(2) + "/Image_Select"));
  EXPECT_TRUE(h.Visible("Canvas/UI_Tips/Panel_Com/TopBar/Status_Gold"));
}

TEST(BootFlow, TheOfflineAwardIsPaidAtLoginOnce) {
  GameHarness h;
  ASSERT_TRUE(h.Boot());
  ASSERT_TRUE(h.Tap(kStart));
  h.Restart();  // quits (logout stamp) and starts again from the same save
  h.AdvanceWallClock(2 * 3600.0);
  // The gold is read after the restart and the two-hour jump but before the login tap, so the
  // difference can come only from what the login pays.
  const std::int64_t before = sRoot_InitRoot::money->GetGold();
  ASSERT_TRUE(h.Tap(kStart));
  const std::int64_t after = sRoot_InitRoot::money->GetGold();
  EXPECT_GT(after, before);
  // The stored offline time must be used up by the payment; a leftover value could be paid a
  // second time.
  EXPECT_EQ(sRoot_InitRoot::instance->idle_Manager->OfflineTime, 0);
  // The login panel is gone; its button cannot pay again.
  EXPECT_FALSE(h.Visible(kStart));
  EXPECT_EQ(h.Text("Canvas/UI_Tips/Panel_Com/TopBar/Status_Gold/Text_Gold").empty(), false);
}

TEST(BootFlow, ALostRunShowsItsMessageAndTheCloseButtonWaits) {
  GameHarness h;
  ASSERT_TRUE(h.Boot());
  ASSERT_TRUE(h.Tap(kStart));
  h.Advance(0.5);
  ASSERT_NE(Battle_Manager::dungeon_manager, nullptr);
  // The defeat is triggered directly instead of being fought out, so the test does not depend on
  // how the battle goes.
  Battle_Manager::dungeon_manager->Failed_Dungeon();
  constexpr const char* kCard = "Canvas/UI_Tips/Panel_Tips/Card/";
  ASSERT_TRUE(h.Visible("Canvas/UI_Tips/Panel_Tips"));
  EXPECT_EQ(h.Text(std::string(kCard) + "Text_title"), "DEFEATED");
  EXPECT_EQ(h.Text(std::string(kCard) + "Text_content"), "Battle failed, return 30% of layers!");
  // The two waits of 0.25 s add up to the 0.5 s close delay: the first tap lands halfway and is
  // ignored, the second lands at the end and closes the dialog.
  h.Advance(0.25);
  ASSERT_TRUE(h.Tap(std::string(kCard) + "Button_Back"));
  EXPECT_TRUE(h.Visible("Canvas/UI_Tips/Panel_Tips"));
  h.Advance(0.25);
  ASSERT_TRUE(h.Tap(std::string(kCard) + "Button_Back"));
  EXPECT_FALSE(h.Visible("Canvas/UI_Tips/Panel_Tips"));
}

}  // namespace
