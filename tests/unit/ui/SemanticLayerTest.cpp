// The semantic layer the page mirrors for screen readers and keyboards: what
// it names on the real screens, and that using a control from it is a tap
// with every rule a tap has (a scrim, a close delay).
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <string>
#include <vector>

#include "battle/Monster_Data.h"
#include "battle/sBattleCard_Logic.h"
#include "core/sRoot_InitRoot.h"
#include "platform/Button.h"
#include "platform/Motion.h"
#include "platform/Node.h"
#include "platform/NodeRef.h"
#include "platform/SceneDriver.h"
#include "platform/Semantics.h"
#include "platform/Tween.h"
#include "support/GameHarness.h"
#include "ui/UI_Manager.h"

namespace {

using platform::SemanticItem;
using platform::Semantics;

constexpr const char* kStart = "Canvas/UI_Dynamic/Panel_Login/Button_OpenMainPanel";

UI_Manager& Ui() { return *sRoot_InitRoot::instance->ui_manager; }

// Keeps the order of the snapshot, so back() on the result is the last item of that role the layer
// lists. The dialog test relies on this to get the top dialog.
std::vector<SemanticItem> Items(const std::string& role) {
  std::vector<SemanticItem> out;
  for (auto& item : Semantics::Snapshot())
    if (item.role == role) out.push_back(item);
  return out;
}

// The board's cards by their key, with the monster each one shows.
struct BoardCard {
  SemanticItem item;
  std::shared_ptr<Monster_Data> monster;
};

// Pairs each keyed item with the monster of its card. The shared_ptr points at the live data, not
// a copy, so nowlife read through it later shows the hits taken since, even if the card itself has
// gone.
std::vector<BoardCard> Board() {
  std::vector<BoardCard> out;
  for (auto& item : Semantics::Snapshot()) {
    // Only the board's cards carry a key on this screen; tabs, counters and the rest have an empty
    // one.
    if (item.key.empty()) continue;
    BoardCard card{item, nullptr};
    // The item's node is a child of the card, so the match goes through its parent. A card without
    // monster data finds no match and keeps the null monster, which callers must check before use.
    for (const auto& data : sBattleCard_Logic::intance->BattleCardList)
      if (data->monster_data && data->node_Card.get() == item.node->Parent()) card.monster = data->monster_data;
    out.push_back(card);
  }
  return out;
}

class SemanticLayer : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(h.Boot());
    ASSERT_TRUE(h.Tap(kStart));
    h.Advance(1.0);
    // Closing one tips panel may bring up another, so this repeats until none is visible. The half
    // second after each tap gives the panel time to close before it is looked at again.
    while (h.Visible("Canvas/UI_Tips/Panel_Tips")) {
      h.Tap("Canvas/UI_Tips/Panel_Tips/Card/Button_Back");
      h.Advance(0.5);
    }
  }
  // Reduced motion is a global setting that outlives the harness, so it is reset here, where it
  // also happens after a failed assertion. Otherwise a later test would run without animations.
  void TearDown() override { platform::Motion::Reset(); }
  GameHarness h;
};

TEST_F(SemanticLayer, TheBoardTheTabsAndTheCountersAreReadAsTheScreenShowsThem) {
  const std::vector<BoardCard> board = Board();
  ASSERT_EQ(board.size(), 9u);
  std::vector<std::string> keys;
  for (const auto& card : board) keys.push_back(card.item.key);
  // The nine keys are compared as a set; the order in which the layer lists the cards is not part
  // of this check.
  std::sort(keys.begin(), keys.end());
  EXPECT_EQ(keys, (std::vector<std::string>{"1", "2", "3", "4", "5", "6", "7", "8", "9"}));
  int monsters = 0;
  for (const auto& card : board) {
    EXPECT_FALSE(card.item.name.empty());
    if (!card.monster) continue;
    ++monsters;
    // "Cellar Brute, life 165 of 165": the name the card shows and the life it has.
    const std::regex said("^[^,]+(, boss)?(, [^,]+)?, life (\\d+) of (\\d+)");
    // The match holds iterators into the name, which stays alive in board. For "Cellar Brute, life
    // 165 of 165" the two optional groups are empty, group 3 is the current life and group 4 the
    // full life.
    std::smatch m;
    ASSERT_TRUE(std::regex_search(card.item.name, m, said)) << card.item.name;
    EXPECT_EQ(std::stoi(m[3]), card.monster->nowlife) << card.item.name;
  }
  // Without this, a board with no monsters would pass the loop above having checked nothing.
  EXPECT_GT(monsters, 0);

  const auto tabs = Items("tab");
  ASSERT_EQ(tabs.size(), 5u);
  std::vector<std::string> names;
  // The star marks the selected tab, so one comparison covers the names, their order and that
  // Battle alone is selected.
  for (const auto& tab : tabs) names.push_back(tab.name + (tab.selected ? "*" : ""));
  EXPECT_EQ(names, (std::vector<std::string>{"Castle", "Talent", "Battle*", "Items", "Gems"}));

  const auto texts = Items("text");
  // Built from the label on the top bar, so the test holds for whatever amount of gold the start
  // gives.
  const std::string gold = "Gold " + h.Text("Canvas/UI_Tips/Panel_Com/TopBar/Status_Gold/Text_Gold");
  EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [&](const SemanticItem& t) { return t.name == gold; })) << gold;
}

TEST_F(SemanticLayer, UsingAControlIsATapWithTheRulesOfATap) {
  const auto board = Board();
  const auto fight = std::find_if(board.begin(), board.end(), [](const BoardCard& c) { return c.monster != nullptr; });
  ASSERT_NE(fight, board.end());
  const int life = fight->monster->nowlife;
  ASSERT_TRUE(Semantics::Activate(fight->item.node->Id()));
  h.Advance(0.2);
  EXPECT_LT(fight->monster->nowlife, life) << "the keyboard's card was fought";

  // A panel over the board: it is the top dialog, named by its title, and the
  // board under its scrim is out of reach for the keyboard as for a finger.
  Ui().Show_AwardTips("Panel_Tips", nullptr, "Run lost", "You fell back 3 layers.", 1.0f);
  h.Frame();
  const auto dialogs = Items("dialog");
  ASSERT_FALSE(dialogs.empty());
  EXPECT_EQ(dialogs.back().name, "Run lost");
  EXPECT_EQ(dialogs.back().description, "You fell back 3 layers.");
  h.Advance(0.5);
  // Read again after the first fight has settled, so only the next Activate could make a
  // difference.
  const int covered = fight->monster->nowlife;
  // True here although the monster loses no life: the result does not tell that the control acted.
  // The unknown id at the end of this test gives false.
  ASSERT_TRUE(Semantics::Activate(fight->item.node->Id()));
  h.Advance(0.2);
  EXPECT_EQ(fight->monster->nowlife, covered);

  // Escape is back: before the close delay is over it does what the X does then, nothing.
  EXPECT_FALSE(Ui().Back());
  h.Frame();
  EXPECT_TRUE(h.Visible("Canvas/UI_Tips/Panel_Tips"));
  // The refused Back came about 0.7 seconds after the panel opened; this brings it to about 1.7,
  // past the delay.
  h.Advance(1.0);
  EXPECT_TRUE(Ui().Back());
  h.Advance(0.5);
  EXPECT_FALSE(h.Visible("Canvas/UI_Tips/Panel_Tips"));
  EXPECT_FALSE(Ui().Back()) << "nothing left to close";

  // A node that is gone is not tapped.
  EXPECT_FALSE(Semantics::Activate(987654321u));
}

TEST_F(SemanticLayer, KeysAsFastAsTheyRepeatNeverGrowTheCard) {
  auto board = Board();
  // The comparison below dereferences both monsters, so cards without one must go first.
  std::erase_if(board, [](const BoardCard& c) { return c.monster == nullptr; });
  ASSERT_FALSE(board.empty());
  const auto fight = std::max_element(board.begin(), board.end(), [](const BoardCard& a, const BoardCard& b) {
    return a.monster->nowlife < b.monster->nowlife;
  });
  // A NodeRef can be tested after its node is destroyed, which a plain pointer cannot. The card
  // goes when its monster dies.
  const platform::NodeRef card = fight->item.node->Parent()->Ref();
  for (int i = 0; i < 40 && fight->monster->nowlife > 0; ++i) {
    Semantics::Activate(fight->item.node->Id());
    // The gaps cycle through 16, 32, 48, 64 and 80 ms, so new hits land at different points of a
    // punch still running. Forty of them take 1.92 seconds.
    h.Advance(0.016 * (1 + i % 5));
  }
  // Lets the last punch finish, so the scale measured is the one at rest.
  h.Advance(0.5);
  ASSERT_TRUE(card) << "the strongest monster outlives a few hits";
  EXPECT_NEAR(card->LocalScale().x, 1.0f, 1e-3f) << "each punch starts from the card's own size";
}

TEST_F(SemanticLayer, AControlOutOfItsListsWindowIsBroughtIntoView) {
  ASSERT_TRUE(h.Tap("Canvas/UI_Tips/Panel_Com/ComButtonList/Button1"));
  h.Advance(0.5);
  std::vector<SemanticItem> clipped;
  for (auto& item : Semantics::Snapshot())
    if (item.name.find(", level ") != std::string::npos) clipped.push_back(item);
  // Enough entries that the list is longer than its window; otherwise the last would be reachable
  // from the start.
  ASSERT_GT(clipped.size(), 10u);
  const platform::Node* last = clipped.back().node;
  EXPECT_FALSE(platform::SceneDriver::Reachable(last)) << "the last talent starts below the window";
  ASSERT_TRUE(Semantics::Reveal(last->Id()));
  EXPECT_TRUE(platform::SceneDriver::Reachable(last));
}

TEST_F(SemanticLayer, ReducedMotionPutsPanelsInPlaceAtOnce) {
  platform::Motion::SetReduced(true);
  // No time is advanced between this tap and the checks, so a running opening animation would
  // still show in the scale or position.
  ASSERT_TRUE(h.Tap("Canvas/UI_Tips/Panel_Com/ComButtonList/Button0"));
  platform::Node* castle = h.Node("Canvas/UI_Dynamic/Panel_Castle");
  ASSERT_NE(castle, nullptr);
  EXPECT_FLOAT_EQ(castle->LocalScale().x, 1.0f) << "no growth from 0.8";
  EXPECT_FLOAT_EQ(castle->LocalPosition().x, 0.0f) << "no slide";
}

TEST_F(SemanticLayer, ReducedMotionStandsTheCardsInPlaceAndKeepsTheSlidesTime) {
  sBattleCard_Logic& board = *sBattleCard_Logic::intance;
  for (const bool reduced : {false, true}) {
    platform::Motion::SetReduced(reduced);
    platform::Node* card = board.BattleCardList.back()->node_Card.get();
    ASSERT_NE(card, nullptr);
    const float from = card->LocalPosition().y;
    board.Move_CardCell();
    // With reduced motion the card stands at its target right after the call; otherwise it has not
    // moved yet and gets there over moveTime.
    EXPECT_FLOAT_EQ(card->LocalPosition().y, reduced ? from + board.MovePos : from) << "reduced " << reduced;
    const auto* button = card->Find("Button_Click")->GetComponent<platform::Button>();
    EXPECT_FALSE(button->interactable);
    h.Advance(board.moveTime * 0.5);
    EXPECT_FALSE(button->interactable) << "still the slide's time, reduced " << reduced;
    // The extra 0.05 seconds carries the clock safely past the end of moveTime, where both modes
    // must agree on position and button.
    h.Advance(board.moveTime * 0.5 + 0.05);
    EXPECT_FLOAT_EQ(card->LocalPosition().y, from + board.MovePos);
    EXPECT_TRUE(button->interactable);
    // Back where the board had it, for the next round.
    card->SetLocalPosition({card->LocalPosition().x, from, card->LocalPosition().z});
  }
}

}  // namespace
