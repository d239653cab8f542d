// What a player feels on top of the rules: flashes, flights, the banner and
// the first-fight hint, in the booted game tapped through the real pointer path.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "battle/Battle_Manager.h"
#include "battle/Dungeon_Manager.h"
#include "battle/Monster_Data.h"
#include "battle/sBattleCard_Logic.h"
#include "core/sRoot_InitRoot.h"
#include "platform/Engine.h"
#include "platform/Motion.h"
#include "platform/Node.h"
#include "platform/Tweens.h"
#include "core/IFeedbackView.h"
#include "player/Player_LevelManager.h"
#include "player/Player_Manager.h"
#include "save/Money.h"
#include "support/GameHarness.h"
#include "ui/sRoot_Feedback.h"

namespace {

constexpr const char* kLogin = "Canvas/UI_Dynamic/Panel_Login/Button_OpenMainPanel";
constexpr const char* kTips = "Canvas/UI_Tips";
constexpr const char* kGoldPill = "Canvas/UI_Tips/Panel_Com/TopBar/Status_Gold";
constexpr const char* kTipsBack = "Canvas/UI_Tips/Panel_Tips/Card/Button_Back";

// A failed ASSERT in here ends only this helper, not the test that called it, so the tests still
// check the card they get for null.
void StartBattle(GameHarness& h) {
  ASSERT_TRUE(h.Boot());
  ASSERT_TRUE(h.Tap(kLogin));
  h.Advance(1.0);
  ASSERT_NE(sBattleCard_Logic::intance, nullptr);
}

// The first live monster card of the top row, or nullptr.
platform::Node* FirstMonster() {
  // Cards are tried in list order. One whose monster has no life left, or whose node is gone, is
  // passed over and the search goes on.
  for (const auto& card : sBattleCard_Logic::intance->BattleCardList)
    if (card->monster_data && card->monster_data->nowlife > 0)
      if (platform::Node* n = card->node_Card.get()) return n;
  return nullptr;
}

// Looks at the layer's direct children only, so effects nested deeper are not counted. A missing
// layer counts as 0, and a node already marked destroyed is left out even if it is still listed.
int Count(const std::string& layer, const std::string& name) {
  platform::Node* root = platform::Node::FindInScene(layer);
  int n = 0;
  if (root)
    for (platform::Node* c : root->Children())
      if (c->Name() == name && !c->IsDestroyed()) ++n;
  return n;
}

// Taps live monsters until one falls (a defeat's dialog is closed on the way).
bool KillOne(GameHarness& h) {
  // The limit of 400 passes makes a fight without a kill end in false instead of hanging the test
  // run.
  for (int i = 0; i < 400; ++i) {
    if (h.Visible(kTipsBack)) {
      h.Advance(0.6);
      h.Tap(kTipsBack);
      h.Advance(0.3);
      continue;
    }
    // The kill is read from the hint's own flag, not from a monster's life. If the hint was done
    // before the call, this returns true without a single tap.
    if (sRoot_Feedback::HintDone()) return true;
    // The monster is looked up anew on every pass, because the last tap may have killed the
    // previous one. While no card is alive, time just moves on by 0.2 s.
    platform::Node* monster = FirstMonster();
    if (!monster) {
      h.Advance(0.2);
      continue;
    }
    h.Tap(monster->Path() + "/Button_Click");
    h.Advance(0.05);
  }
  return false;
}

TEST(Feedback, AStruckCardFlashesAndItsPictureFlinchesBackIntoPlace) {
  GameHarness h;
  StartBattle(h);
  platform::Node* card = FirstMonster();
  ASSERT_NE(card, nullptr);
  platform::Node* picture = card->Find("Image_Monstericon");
  ASSERT_NE(picture, nullptr);
  // The resting place has to be read before the first hit, since the flinch moves the picture. The
  // last check compares against exactly this value.
  const platform::Vec3 home = picture->LocalPosition();

  sRoot_Feedback::instance->Struck(card);
  h.Frame();
  h.Advance(0.05);
  ASSERT_NE(card->Find("Fx_Flash"), nullptr);
  EXPECT_NE(picture->LocalPosition(), home) << "the picture moved";
  // A second hit lands the first flash: never two overlays on one card.
  sRoot_Feedback::instance->Struck(card);
  h.Frame();
  int flashes = 0;
  // Each comparison adds 0 or 1. The first flash may still be listed as a destroyed child, so it
  // must not count.
  for (platform::Node* c : card->Children()) flashes += c->Name() == "Fx_Flash" && !c->IsDestroyed();
  EXPECT_EQ(flashes, 1);

  h.Advance(0.5);
  EXPECT_EQ(card->Find("Fx_Flash"), nullptr);
  EXPECT_EQ(picture->LocalPosition(), home);
}

TEST(Feedback, WithReducedMotionNothingShakesOrFliesAndTheFlashIsShort) {
  GameHarness h;
  StartBattle(h);
  // Switched on only after the battle has started, so the boot and the login run with the setting
  // as it was.
  platform::Motion::SetReduced(true);
  platform::Node* card = FirstMonster();
  ASSERT_NE(card, nullptr);
  platform::Node* picture = card->Find("Image_Monstericon");
  const platform::Vec3 home = picture->LocalPosition();
  sRoot_Feedback::instance->Struck(card);
  sRoot_Feedback::instance->Killed(card, 100, 0);
  h.Frame();
  h.Advance(0.03);
  EXPECT_EQ(picture->LocalPosition(), home);
  EXPECT_EQ(Count(kTips, "Fx_Reward"), 0);
  // The wait is derived from the view's own flashTime and the shared factor, so tuning either
  // keeps the test valid. The extra 0.02 s is slack for the last frame.
  h.Advance(sRoot_Feedback::instance->flashTime * platform::Motion::kReducedFactor + 0.02);
  EXPECT_EQ(card->Find("Fx_Flash"), nullptr) << "a reduced flash is over in a quarter of the time";
  // The count takes no target: a tween left running by any other part of the screen would fail
  // this too.
  EXPECT_EQ(platform::Tweens::ActiveCount(), 0u) << "nothing left running";
}

TEST(Feedback, AKillsGoldFliesToTheGoldCounterWhichPulsesBackToItsSize) {
  GameHarness h;
  StartBattle(h);
  platform::Node* card = FirstMonster();
  ASSERT_NE(card, nullptr);
  platform::Node* pill = h.Node(kGoldPill);
  ASSERT_NE(pill, nullptr);

  // The reward is announced directly to the view, so no monster has to die and the amount is known
  // in advance.
  sRoot_Feedback::instance->Killed(card, 12345, 0);
  h.Frame();
  ASSERT_EQ(Count(kTips, "Fx_Reward"), 1);
  platform::Node* coin = h.Node(std::string(kTips) + "/Fx_Reward");
  EXPECT_NEAR(coin->WorldPosition().x, card->WorldPosition().x, 1.0f);
  EXPECT_EQ(h.Text(std::string(kTips) + "/Fx_Reward/Text_Amount"), "+12345");
  // The flight is measured against the icon inside the counter, not the middle of the whole pill.
  const platform::Vec3 target = pill->Find("Icon")->WorldPosition();

  h.Advance(sRoot_Feedback::instance->flyTime - 0.05);
  ASSERT_EQ(Count(kTips, "Fx_Reward"), 1);
  // Less than a quarter of the vertical way may remain: if the card starts 800 units from the
  // icon, the coin must now be within 200.
  EXPECT_LT(std::abs(coin->WorldPosition().y - target.y), std::abs(card->WorldPosition().y - target.y) / 4.0f)
      << "most of the way there";
  // This step crosses the end of the flight, from 0.05 s before it to 0.05 s after it, so the coin
  // is gone while the pulse is still under way.
  h.Advance(0.1);
  EXPECT_EQ(Count(kTips, "Fx_Reward"), 0);
  EXPECT_NE(pill->LocalScale().x, 1.0f) << "the counter pulses on arrival";
  h.Advance(0.5);
  EXPECT_FLOAT_EQ(pill->LocalScale().x, 1.0f);
}

TEST(Feedback, ALevelUpShowsABannerUnderTheTopBarThatGoesAway) {
  GameHarness h;
  StartBattle(h);
  Player_LevelManager* levels = sRoot_InitRoot::instance->player_manager->player_LevelManager.get();
  ASSERT_NE(levels, nullptr);
  const int before = levels->nowLevel;
  // One more than getNextExp returns for the current level is granted. The checks accept any rise
  // in level, and the banner is compared with the level actually reached.
  levels->upLevel(levels->getNextExp(before) + 1);
  h.Frame();
  ASSERT_GT(levels->nowLevel, before);
  ASSERT_EQ(Count(kTips, "Banner_LevelUp"), 1);
  h.Advance(0.5);
  const std::string banner = std::string(kTips) + "/Banner_LevelUp";
  EXPECT_EQ(h.Text(banner + "/Text_Level"), "Level " + std::to_string(levels->nowLevel));
  const GameHarness::Rect bar = h.WorldRect("Canvas/UI_Tips/Panel_Com/TopBar"), rect = h.WorldRect(banner);
  // World y grows upwards, so a banner top smaller than the bar's bottom means that it lies wholly
  // below the bar.
  EXPECT_LT(rect.top, bar.bottom);
  EXPECT_GT(platform::Engine::SecondsUntilDue(), -1.0);  // the page keeps drawing while it shows
  h.Advance(2.0);
  EXPECT_EQ(Count(kTips, "Banner_LevelUp"), 0);
}

TEST(Feedback, TheFirstFightHintShowsUntilTheFirstKillAndNeverAgain) {
  GameHarness h(4242u);
  h.SetScreen(2337.0f);  // a 390 x 844 phone: room under the board
  StartBattle(h);
  const std::string hint = sRoot_Feedback::kHintPath;
  EXPECT_TRUE(h.Visible(hint));
  EXPECT_EQ(h.Text(hint + "/Text"), "Tap a monster to fight");
  ASSERT_TRUE(KillOne(h));
  EXPECT_FALSE(h.Visible(hint));
  // The marker file in the save folder is what carries the finished hint over the restart that
  // follows.
  EXPECT_TRUE(std::filesystem::exists(h.SaveFolder() / sRoot_Feedback::kHintFile));

  h.Restart();
  ASSERT_TRUE(h.Tap(kLogin));
  h.Advance(1.0);
  EXPECT_FALSE(h.Visible(hint));
}

// The same seed and the same taps, with and without the feedback: the game
// comes out the same, so none of it touched a rule or a timing.
TEST(Feedback, ChangesNoOutcome) {
  const auto play = [](bool feedback) {
    GameHarness h(9090u);
    EXPECT_TRUE(h.Boot());
    // The pointer is cleared after Boot and before the login tap, so both runs boot alike and only
    // the play differs.
    if (!feedback) IFeedbackView::instance = nullptr;
    h.Tap(kLogin);
    h.Advance(1.0);
    // Both runs make 120 passes of 0.25 s, which is 30 s of play, plus 0.6 s for each dialog
    // closed. A difference in outcome would soon change which branch a pass takes and so widen.
    for (int i = 0; i < 120; ++i) {
      if (h.Visible(kTipsBack)) {
        h.Advance(0.6);
        h.Tap(kTipsBack);
      } else if (platform::Node* m = FirstMonster()) {
        h.Tap(m->Path() + "/Button_Click");
      }
      h.Advance(0.25);
    }
    // The slashes keep the three numbers apart, so 12 and 3 cannot read the same as 1 and 23. One
    // comparison then covers them all, and a failure prints both results.
    return std::to_string(sRoot_InitRoot::money->GetGold()) + "/" +
           std::to_string(Battle_Manager::dungeon_manager->nowdungeon) + "/" +
           std::to_string(sRoot_InitRoot::instance->player_manager->player_LevelManager->nowLevel);
  };
  // The first game is finished and its harness destroyed before the second starts, so the two
  // never share the global instances.
  const std::string with = play(true), without = play(false);
  EXPECT_EQ(with, without);
}

// A 16:9 screen leaves no gap under the board: the hint would lie on the
// bottom row's cards, so it stays hidden there (the first-run guide says it).
TEST(Feedback, TheFirstFightHintNeverCoversTheBoard) {
  for (const float height : {1920.0f, 2337.0f, 2520.0f}) {
    GameHarness h(4242u);
    h.SetScreen(height);
    StartBattle(h);
    EXPECT_EQ(h.Visible(sRoot_Feedback::kHintPath), height > 1920.0f) << height;
    // The position is measured only where the hint shows. At 1920 the expected result is that it
    // is hidden, and there is nothing more to check.
    if (!h.Visible(sRoot_Feedback::kHintPath)) continue;
    const GameHarness::Rect hint = h.WorldRect(sRoot_Feedback::kHintPath);
    const GameHarness::Rect board = h.WorldRect("Canvas/UI_Battle/Panel_Battle/BattleMask");
    // With y growing upwards, the hint's upper edge may touch the board's lower edge but not rise
    // above it.
    EXPECT_LE(hint.top, board.bottom) << height;
  }
}

}  // namespace
