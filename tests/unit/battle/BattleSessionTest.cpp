// The battle screen in the booted game on the shipped content, tapped
// through the real pointer path.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/Battle_Manager.h"
#include "battle/Dungeon_Manager.h"
#include "battle/Monster_Data.h"
#include "battle/Monster_Manager.h"
#include "battle/sBattleCard_Logic.h"
#include "platform/Button.h"
#include "platform/Log.h"
#include "platform/Node.h"
#include "platform/Random.h"
#include "support/GameHarness.h"

namespace {
// Boots the whole game with a fixed seed, logs in with a tap and plays the battle screen through
// GameHarness. One test compares the first nine cards with the dungeon table; the other taps
// randomly drawn cards two thousand times and checks the state left behind. Both use a board check
// that holds only while no row is sliding, so game time has to run past the slide before it is
// called.
constexpr const char* Login = "Canvas/UI_Dynamic/Panel_Login/Button_OpenMainPanel";
constexpr const char* TipsBack = "Canvas/UI_Tips/Panel_Tips/Card/Button_Back";

std::vector<std::string> Problems(const platform::LogCapture& log) {
  std::vector<std::string> lines;
  for (const auto& e : log.Entries())
    if (e.level == platform::LogLevel::Error) lines.push_back(e.text);
  return lines;
}

// Nine cards, three per row, each on the marker of its place, tappable unless
// spent (a taken event card or a fallen monster waits for its row to leave).
void ExpectConsistentBoard(const sBattleCard_Logic& board) {
  // A failed ASSERT ends only this helper; the calling test runs on.
  ASSERT_EQ(board.BattleCardList.size(), 9u);
  std::size_t monsters = 0;
  for (std::size_t i = 0; i < 9; ++i) {
    const auto& card = board.BattleCardList[i];
    platform::Node* n = card->node_Card.get();
    ASSERT_NE(n, nullptr) << "card " << i;
    // BattlePosList is keyed from 1 and the card list from 0, so card 0 belongs on marker 1.
    const platform::Vec3 marker = board.BattlePosList.at(static_cast<int>(i) + 1);
    EXPECT_FLOAT_EQ(n->LocalPosition().x, marker.x) << "card " << i;
    EXPECT_FLOAT_EQ(n->LocalPosition().y, marker.y) << "card " << i;
    const platform::Node* button = n->Find("Button_Click");
    ASSERT_NE(button, nullptr);
    const bool spent = card->spent || (card->monster_data && card->monster_data->nowlife <= 0);
    EXPECT_EQ(button->GetComponent<platform::Button>()->interactable, !spent) << "card " << i;
    if (card->monster_data) ++monsters;
  }
  // A fallen monster whose card is still on the board must stay in the manager's list too, or the
  // two counts differ.
  EXPECT_EQ(Battle_Manager::monster_manager->battle_monsterList->size(), monsters);
}
}  // namespace

TEST(BattleSession, FirstBoardOfARunOnTheShippedContent) {
  GameHarness h(2024u);
  ASSERT_TRUE(h.Boot());
  ASSERT_TRUE(h.Tap(Login));
  h.Advance(1.0);
  ASSERT_NE(sBattleCard_Logic::intance, nullptr);
  const sBattleCard_Logic& board = *sBattleCard_Logic::intance;
  ExpectConsistentBoard(board);
  const int first = Battle_Manager::dungeon_manager->nowdungeon;
  // Two cards share a layer, in columns 1 and 2: index 5 is column 2 of layer 2, so its monster
  // must be the Monster2 entry of row first + 2.
  const int layers[] = {0, 0, 1, 1, 2, 2, 3, 3, 4};
  for (std::size_t i = 0; i < 9; ++i) {
    const auto& card = board.BattleCardList[i];
    EXPECT_EQ(card->pos_card, i % 2 == 0 ? 1 : 2);
    if (!card->monster_data) continue;
    const auto row = Battle_Manager::dungeon_manager->Get_DungeonBaseData(first + layers[i]);
    EXPECT_EQ(card->monster_data->typeid_, row->Get_IntColumn(std::string("Monster").append(std::to_string(card->pos_card))).value_or(-1))
        << "card " << i;
  }
  EXPECT_FALSE(h.Text("Canvas/UI_Battle/Panel_Battle/DungeonDic/Text_DungeonDic").empty());
}

TEST(BattleSession, TwoThousandSeededTapsLeaveAConsistentBoard) {
  GameHarness h(777u);
  ASSERT_TRUE(h.Boot());
  ASSERT_TRUE(h.Tap(Login));
  h.Advance(1.0);
  ASSERT_NE(sBattleCard_Logic::intance, nullptr);
  sBattleCard_Logic& board = *sBattleCard_Logic::intance;
  h.Log().Clear();
  platform::SystemRandom dice(99u);
  const int start = Battle_Manager::dungeon_manager->nowdungeon;
  int taps = 0;
  int defeats = 0;
  int rowsAfterDefeat = 0;
  int layer = Battle_Manager::dungeon_manager->nowdungeon;
  while (taps < 2000) {
    const int now = Battle_Manager::dungeon_manager->nowdungeon;
    // Going from layer 3 to 5 adds 2; a fall in the number adds nothing and becomes the new base.
    if (now > layer && defeats > 0) rowsAfterDefeat += now - layer;
    layer = now;
    if (h.Visible(TipsBack)) {
      ++defeats;
      h.Advance(0.6);
      h.Tap(TipsBack);
      h.Advance(0.3);
      continue;
    }
    if (board.BattleCardList.empty()) {
      h.Advance(0.1);
      continue;
    }
    // The reference points into the list, which a tap may change, so card and n are used only
    // before it.
    const auto& card = board.BattleCardList[static_cast<std::size_t>(dice.Next(
        static_cast<int>(board.BattleCardList.size())))];
    platform::Node* n = card->node_Card.get();
    ASSERT_NE(n, nullptr);
    h.Tap(n->Path() + "/Button_Click");
    ++taps;
    // The pause is at most 0.6 s, shorter than a row's delay and slide together, so taps also land
    // while cards are moving.
    h.Advance(0.05 * dice.Next(1, 12));
  }
  h.Advance(2.0);
  if (h.Visible(TipsBack)) h.Tap(TipsBack);
  h.Advance(1.0);
  ExpectConsistentBoard(board);
  // Comparing with an empty list makes a failure print the messages themselves.
  EXPECT_EQ(Problems(h.Log()), std::vector<std::string>{});
  EXPECT_NE(Battle_Manager::dungeon_manager->nowdungeon, start) << "the session made progress";
  EXPECT_GT(defeats, 0) << "the session went through a defeat";
  EXPECT_GT(rowsAfterDefeat, 10) << "play went on after the first defeat";
}
