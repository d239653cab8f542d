// Time away is paid once, and time played never: the ways a phone ends or
// pauses a page, played through the real game.
#include <gtest/gtest.h>

#include <string>

#include "core/sRoot_InitRoot.h"
#include "platform/Label.h"
#include "platform/Node.h"
#include "rewards/Idle_Manager.h"
#include "save/sRoot_SaveManager.h"
#include "support/GameHarness.h"

namespace {

constexpr const char* kLogin = "Canvas/UI_Dynamic/Panel_Login/Button_OpenMainPanel";
constexpr const char* kAward = "Canvas/UI_Tips/Panel_Tips";

Save_Data& Record() { return *sRoot_SaveManager::instance->cDataSave; }
Idle_Manager& Idle() { return *sRoot_InitRoot::instance->idle_Manager; }

// The title of the award panel when it shows an offline award, else "".
std::string OfflineTitle(GameHarness& h) {
  if (!h.Visible(kAward)) return "";
  for (platform::Label* label : h.Node(kAward)->GetComponentsInChildren<platform::Label>(false))
    if (label->PlainText().rfind("OfflineTime", 0) == 0) return label->PlainText();
  return "";
}

class TimeAway : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(h.Boot());
    EnterGame();
    ASSERT_EQ(OfflineTitle(h), "") << "a first start pays nothing";
  }
  void EnterGame() {
    ASSERT_TRUE(h.Tap(kLogin));
    h.Advance(0.5);
  }
  // Three minutes of play: idle gold every second, periodic saves.
  void Play() { h.Advance(180.0); }

  GameHarness h;
};

TEST_F(TimeAway, HiddenThenKilledPaysOnlyTheTimeAfterTheHide) {
  Play();
  Idle().Page_Hidden();
  h.AdvanceWallClock(5.0);
  ASSERT_TRUE(h.Kill());
  EnterGame();
  EXPECT_EQ(OfflineTitle(h), "") << "the three minutes played are not time away";

  // Hidden for ten minutes this time before the kill: those are paid.
  Play();
  Idle().Page_Hidden();
  h.AdvanceWallClock(600.0);
  ASSERT_TRUE(h.Kill());
  EnterGame();
  EXPECT_EQ(OfflineTitle(h), "OfflineTime 10/480 Minutes,GetReward: ");
}

TEST_F(TimeAway, HiddenThenBackPaysTheHiddenTimeOnce) {
  Play();
  Idle().Page_Hidden();
  h.AdvanceWallClock(125.0);
  const std::int64_t gold = Record().Gold_L;
  Idle().Page_Shown();
  h.Advance(0.5);
  EXPECT_EQ(OfflineTitle(h), "OfflineTime 2/480 Minutes,GetReward: ");
  EXPECT_GT(Record().Gold_L, gold);
  // Shown twice, or hidden for less than a minute: nothing more.
  const std::int64_t paid = Record().Gold_L;
  Idle().Page_Shown();
  Idle().Page_Hidden();
  h.AdvanceWallClock(30.0);
  Idle().Page_Shown();
  EXPECT_LE(Record().Gold_L, paid + 1);
  // And the paid minutes are not paid again by a kill afterwards.
  Play();
  ASSERT_TRUE(h.Kill());
  EnterGame();
  EXPECT_EQ(OfflineTitle(h), "");
}

TEST_F(TimeAway, AQuitEndsTheTimePlayed) {
  Play();
  ASSERT_TRUE(h.Restart());
  h.AdvanceWallClock(5.0);
  EnterGame();
  EXPECT_EQ(OfflineTitle(h), "");
  ASSERT_TRUE(h.Restart());
  h.AdvanceWallClock(120.0);
  EnterGame();
  EXPECT_EQ(OfflineTitle(h), "OfflineTime 2/480 Minutes,GetReward: ");
}

TEST_F(TimeAway, AClockSetBackPaysNothing) {
  Play();
  Idle().Page_Hidden();
  h.AdvanceWallClock(-3600.0);
  Idle().Page_Shown();
  EXPECT_EQ(OfflineTitle(h), "");
  Idle().Page_Hidden();
  ASSERT_TRUE(h.Kill());
  h.AdvanceWallClock(120.0);
  EnterGame();
  EXPECT_EQ(OfflineTitle(h), "") << "the hour set back is not paid when the clock catches up";
}

}  // namespace
