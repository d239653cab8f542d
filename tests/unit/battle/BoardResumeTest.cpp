// A reload resumes the board as the player left it: the booted game on the
// shipped content, played through real taps, ended the way a phone ends a
// page (hidden: the record is written now; then killed) and started again.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "battle/Battle_Manager.h"
#include "battle/Board_Save.h"
#include "battle/Dungeon_Manager.h"
#include "battle/Monster_Data.h"
#include "battle/Monster_Manager.h"
#include "battle/sBattleCard_Logic.h"
#include "core/card_trigger.h"
#include "core/sRoot_InitRoot.h"
#include "platform/Image.h"
#include "platform/Log.h"
#include "platform/Node.h"
#include "player/Player_Data.h"
#include "player/Player_Manager.h"
#include "rewards/Idle_Manager.h"
#include "save/Money.h"
#include "save/sRoot_SaveManager.h"
#include "support/GameHarness.h"

namespace {

constexpr const char* kLogin = "Canvas/UI_Dynamic/Panel_Login/Button_OpenMainPanel";

sBattleCard_Logic& Board() { return *sBattleCard_Logic::intance; }
int Layer() { return Battle_Manager::dungeon_manager->nowdungeon; }
int HeroLife() { return sRoot_InitRoot::instance->player_manager->Player_battle_Data->nowlife; }

// What the player sees of each card, in dealing order.
std::vector<std::string> Seen() {
  std::vector<std::string> cards;
  for (const auto& card : Board().BattleCardList) {
    std::string text = std::to_string(card->triggerType) + "/" + std::to_string(card->Value) + "/" +
                       (card->spent ? "spent" : "open");
    if (const auto& m = card->monster_data) {
      text += "/" + std::to_string(m->typeid_) + "/" + std::to_string(m->nowlife) + "/boss" +
              std::to_string(m->isboss);
      if (platform::Node* icon = m->node_monster ? m->node_monster->Find("Image_Monstericon") : nullptr)
        text += "/" + icon->GetComponent<platform::Image>()->sprite;
    }
    cards.push_back(text);
  }
  return cards;
}

// The first open monster card of a row (0 top, 2 bottom), or null.
std::shared_ptr<Card_Data> MonsterIn(int row) {
  for (int i = row * 3; i < row * 3 + 3; ++i) {
    const auto& card = Board().BattleCardList[static_cast<std::size_t>(i)];
    if (card->monster_data && card->monster_data->nowlife > 0) return card;
  }
  return nullptr;
}

std::string ButtonOf(const std::shared_ptr<Card_Data>& card) { return card->node_Card->Path() + "/Button_Click"; }

class BoardResume : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(h.Boot());
    Enter();
  }
  void Enter() {
    ASSERT_TRUE(h.Tap(kLogin));
    h.Advance(1.0);
    ASSERT_NE(sBattleCard_Logic::intance, nullptr);
  }
  // The page is hidden (the record is written at once), then killed.
  void Reload() {
    sRoot_InitRoot::instance->idle_Manager->Page_Hidden();
    sRoot_SaveManager::instance->Save_Now();
    ASSERT_TRUE(h.Kill());
    Enter();
  }
  // Hits the monster without killing it; false when it would die first.
  bool Wound(const std::shared_ptr<Card_Data>& card) {
    const std::shared_ptr<Monster_Data> m = card->monster_data;
    const int full = m->nowlife;
    for (int i = 0; i < 20 && m->nowlife == full; ++i) {
      h.Tap(ButtonOf(card));
      h.Advance(1.5);
    }
    return m->nowlife > 0 && m->nowlife < full;
  }
  static nlohmann::json File() {
    std::ifstream in(Board_Save::File());
    return nlohmann::json::parse(in, nullptr, false);
  }
  static void WriteFile(const nlohmann::json& j) {
    std::ofstream out(Board_Save::File(), std::ios::trunc);
    out << j.dump();
    std::filesystem::remove(Board_Save::File().string() + ".bak");
  }

  GameHarness h{31337u};
};

TEST_F(BoardResume, AReloadMidFightKeepsTheBoardTheMonstersLifeAndTheHerosLife) {
  const auto target = MonsterIn(0);
  ASSERT_NE(target, nullptr);
  ASSERT_TRUE(Wound(target));
  const std::vector<std::string> before = Seen();
  const int layer = Layer();
  const int hero = HeroLife();

  Reload();
  EXPECT_EQ(Layer(), layer);
  EXPECT_EQ(Seen(), before) << "the same cards, pictures, lives and marks";
  EXPECT_EQ(HeroLife(), hero);
  // The wounded monster shows its bar, and the fight goes on from its life.
  const auto again = MonsterIn(0);
  ASSERT_NE(again, nullptr);
  EXPECT_TRUE(again->monster_data->node_battle_Slider->ActiveSelf());
  // A second reload changes nothing either: reloading never rerolls.
  Reload();
  EXPECT_EQ(Seen(), before);
}

// A card taken in a lower row stays taken; a reload cannot pay it again.
TEST_F(BoardResume, ATakenCardStaysTakenAndNothingPaysTwice) {
  // Kill in the top row until an event card sits in a lower row, then take it.
  std::shared_ptr<Card_Data> event;
  for (int rows = 0; rows < 40 && !event; ++rows) {
    for (int i = 3; i < 9 && !event; ++i) {
      const auto& card = Board().BattleCardList[static_cast<std::size_t>(i)];
      if (!card->monster_data && card->triggerType != static_cast<int>(card_trigger::Monster) && !card->spent)
        event = card;
    }
    if (event) break;
    // End the top row: its first monster dies by real taps (the hero is healed between).
    const auto m = MonsterIn(0);
    ASSERT_NE(m, nullptr);
    for (int i = 0; i < 60 && Board().BattleCardList.size() == 9 && m->monster_data->nowlife > 0; ++i) {
      sRoot_InitRoot::instance->player_manager->Player_battle_Data->nowlife = 1 << 20;
      h.Tap(ButtonOf(m));
      h.Advance(1.2);
    }
    h.Advance(1.5);
  }
  ASSERT_NE(event, nullptr) << "the fixture needs an event card in a lower row";
  sRoot_InitRoot::money->Add_Gold(10'000'000, false);
  h.Advance(2.0);
  ASSERT_TRUE(h.Tap(ButtonOf(event)));
  h.Advance(1.5);
  ASSERT_TRUE(event->spent);
  const std::vector<std::string> before = Seen();
  const int layer = Layer();
  const std::int64_t gold = sRoot_InitRoot::money->GetGold();

  Reload();
  EXPECT_EQ(Layer(), layer);
  EXPECT_EQ(Seen(), before);
  // The taken card is still deaf to taps.
  for (const auto& card : Board().BattleCardList) {
    if (!card->spent) continue;
    h.Tap(ButtonOf(card));
    h.Advance(1.0);
  }
  EXPECT_EQ(Layer(), layer) << "a taken card ended no row again";
  // Idle gold keeps coming; a second purchase (5,000 gold a point) would show.
  EXPECT_GE(sRoot_InitRoot::money->GetGold(), gold);
}

// Written between a row's end and the next deal: the deal happens once, after
// the reload, one layer deeper.
TEST_F(BoardResume, ABoardSavedBeforeTheNextRowGetsThatRowOnce) {
  const int layer = Layer();
  Board().Next_Wave();
  ASSERT_EQ(Board().BattleCardList.size(), 6u);
  const std::vector<std::string> left = Seen();
  Reload();
  EXPECT_EQ(Layer(), layer + 1);
  ASSERT_EQ(Board().BattleCardList.size(), 9u);
  const std::vector<std::string> now = Seen();
  EXPECT_EQ(std::vector<std::string>(now.begin(), now.begin() + 6), left);
  h.Advance(2.0);
  for (std::size_t i = 0; i < 9; ++i) {
    const platform::Vec3 marker = Board().BattlePosList.at(static_cast<int>(i) + 1);
    EXPECT_FLOAT_EQ(Board().BattleCardList[i]->node_Card->LocalPosition().y, marker.y) << "card " << i;
  }
}

// A file that does not belong to this save's layer, or does not fit the
// tables, is ignored: the board is dealt as the rules say.
TEST_F(BoardResume, ABoardOfAnotherLayerOrThatDoesNotFitIsDealtAfresh) {
  Reload();
  const nlohmann::json good = File();
  ASSERT_TRUE(good.is_object());
  ASSERT_TRUE(Board_Save::FromJson(good["Board"]["value"]).has_value());
  struct Case {
    const char* what;
    void (*spoil)(nlohmann::json& board);
  };
  const Case cases[] = {
      {"another layer", [](nlohmann::json& b) { b["dungeon"] = b["dungeon"].get<int>() + 1; }},
      {"another record", [](nlohmann::json& b) { b["record"] = b["record"].get<int>() + 7; }},
      {"a monster the tables lack", [](nlohmann::json& b) {
         for (auto& c : b["cards"])
           if (c.contains("monster")) c["monster"] = 42;
       }},
      {"a renamed monster", [](nlohmann::json& b) {
         for (auto& c : b["cards"])
           if (c.contains("monster")) c["name"] = "Someone Else";
       }},
      {"a bonus no deal gives", [](nlohmann::json& b) {
         b["cards"][0] = {{"kind", 8}, {"pos", 1}, {"value", 5000}, {"spent", 0}};
       }},
      {"not whole rows", [](nlohmann::json& b) { b["cards"].erase(b["cards"].begin()); }},
      {"a mistyped field", [](nlohmann::json& b) { b["load"] = "one"; }},
  };
  for (const Case& c : cases) {
    nlohmann::json spoiled = good;
    c.spoil(spoiled["Board"]["value"]);
    const std::vector<std::string> before = Seen();
    sRoot_InitRoot::instance->idle_Manager->Page_Hidden();
    sRoot_SaveManager::instance->Save_Now();
    WriteFile(spoiled);
    ASSERT_TRUE(h.Kill());
    h.Log().Clear();
    Enter();
    EXPECT_NE(Seen(), before) << c.what << ": dealt afresh";
    EXPECT_EQ(Board().BattleCardList.size(), 9u) << c.what;
  }
  // Not a file at all: the same.
  sRoot_SaveManager::instance->Save_Now();
  { std::ofstream(Board_Save::File(), std::ios::trunc) << "{not json"; }
  std::filesystem::remove(Board_Save::File().string() + ".bak");
  ASSERT_TRUE(h.Kill());
  Enter();
  EXPECT_EQ(Board().BattleCardList.size(), 9u);
}

// After a defeat the rules deal a new board, even on the same layer.
TEST_F(BoardResume, ADefeatDealsANewBoard) {
  Reload();
  const std::vector<std::string> resumed = Seen();
  Battle_Manager::dungeon_manager->Failed_Dungeon();
  h.Advance(1.0);
  EXPECT_NE(Seen(), resumed);
  EXPECT_EQ(Board().BattleCardList.size(), 9u);
}

}  // namespace
