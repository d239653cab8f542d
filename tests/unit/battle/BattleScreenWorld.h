#pragma once
// The battle screen on a small world: fixture tables, a temporary save
// folder, the services, a bare root with every manager the board calls, and
// the real battle panel built by the panel manager with its views. The test
// kit's recorder stands in for the toast, sound and award-panel services.
//
// Hero: level n needs 100 x n experience; life 1000 + 100 (n - 1), attack 100,
// defense 0, no dodge or critical, recover 5. Monsters (life, attack):
//   2001 Rat 1, 10 (dies to one hit)    2002 Ogre (table boss) 1, 10
//   2004 Tank 1000000, 10                2005 Brute 1000000, 600 (kills the hero in two blows)
//   3000 + L: the Rat of layer L (life 1, attack 10), so a card tells its dungeon.
// Dungeons 9000000..9000040: every column the layer's monster (or one given type),
// scene = layer + 1 (9000014 is scene 15), idle gold num1 = 10 + layer. Drops: 900000 gives 77 gold, 900500 gives 500 gold.
// Skills 4000 (monster, 500 ms) and 4004 (hero, 1000 ms) deal one damage buff (101, hidden); 4202 puts the
// shown, stacking buff 102 (overlying 3, 5 s) on the nearest monster.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "battle/BattleComponents.h"
#include "battle/Battle_Manager.h"
#include "battle/Dungeon_BaseData.h"
#include "battle/Dungeon_Manager.h"
#include "battle/Monster_BaseData.h"
#include "battle/Monster_Data.h"
#include "battle/Monster_Manager.h"
#include "battle/cPanel_Battle.h"
#include "battle/sBattleCard_Logic.h"
#include "core/UI_StringData.h"
#include "core/sRoot_InitRoot.h"
#include "items/Item_BaseData.h"
#include "items/Item_DropBaseData.h"
#include "items/Item_DropManager.h"
#include "items/Item_Manager.h"
#include "items/RandomController.h"
#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/Label.h"
#include "platform/Node.h"
#include "platform/Random.h"
#include "platform/Tweens.h"
#include "player/Attribute_BaseData.h"
#include "player/Attribute_Manager.h"
#include "player/Level_BaseData.h"
#include "player/Player_Data.h"
#include "player/Player_Manager.h"
#include "save/Money.h"
#include "save/sRoot_SaveManager.h"
#include "skills/Buff_BaseData.h"
#include "skills/Buff_Manager.h"
#include "skills/Skill_BaseData.h"
#include "skills/Skill_Manager.h"
#include "skills/SkillsComponents.h"
#include "support/RecordingServices.h"
#include "support/ScopedViews.h"
#include "support/TestCanvas.h"
#include "support/TestWorld.h"
#include "talents/Talent_BaseData.h"
#include "talents/Talent_Manager.h"
#include "ui/UI_Manager.h"

// Text pieces and numbers joined in order (g++ 12 at -O3 warns wrongly on "literal" + temporary string).
inline void AppendPart(std::string& s, const std::string& part) { s += part; }
inline void AppendPart(std::string& s, const char* part) { s += part; }
inline void AppendPart(std::string& s, int part) { s += std::to_string(part); }
template <typename... Parts>
std::string Join(const Parts&... parts) {
  std::string s;
  (AppendPart(s, parts), ...);
  return s;
}

class BattleScreenWorld : public TestWorld {
 protected:
  static constexpr int Rat = 2001;
  static constexpr int Ogre = 2002;
  static constexpr int Tank = 2004;
  static constexpr int Brute = 2005;
  static constexpr int FirstDungeon = 9000000;

  BattleScreenWorld() : TestWorld("battlescreen") {}

  void SetUp() override {
    platform::SystemRandom::SeedSequence(11u);
    RegisterBattleComponents();
    RegisterSkillsComponents();

    std::vector<std::string> attributes;
    std::vector<std::string> levels;
    for (int n = 1; n <= 1001; ++n) {
      attributes.push_back(Join(n, ",", 1000 + 100 * (n - 1), ",100,0,0,0,0,0,0,5,lv"));
      levels.push_back(Join(n, ",", 100 * n));
    }
    attributes.push_back("2001,1,10,0,0,0,0,0,0,0,rat");
    attributes.push_back("2002,1,10,0,0,0,0,0,0,0,ogre");
    attributes.push_back("2004,1000000,10,0,0,0,0,0,0,0,tank");
    attributes.push_back("2005,1000000,600,0,0,0,0,0,0,0,brute");
    std::vector<std::string> monsters = {
        "2001,Rat,1,0,0,0,0,0,0,0,0,0,0,0", "2002,Ogre,2,1,0,0,0,0,0,0,0,0,0,0",
        "2004,Tank,4,0,0,0,0,0,0,0,0,0,0,0", "2005,Brute,5,0,0,0,0,0,0,0,0,0,0,0"};
    for (int layer = 0; layer <= 40; ++layer) {
      attributes.push_back(std::to_string(3000 + layer) + ",1,10,0,0,0,0,0,0,0,rat");
      monsters.push_back(Join(3000 + layer, ",Rat", layer, ",1,0,0,0,0,0,0,0,0,0,0,0"));
    }
    Table<Attribute_BaseData>("attribute_type", attributes);
    Table<Level_BaseData>("player_level", levels);
    Table<Monster_BaseData>("monster_type", monsters);
    Dungeons();
    Table<Skill_BaseData>("skill_type", {"4000,Claw,d,1,500,0,101,0,0,0,0,p,a,h,100",
                                         "4004,Slash,d,1,1000,0,101,0,0,0,0,p,a,h,100",
                                         "4202,Mark,d,1,0,0,102,0,0,0,0,p,a,h,0"});
    Table<Buff_BaseData>("buff_type", {"101,B101,d,0,1,0,0,0,0,0,1000,0,0,1,0,0,0,0,Damage,0,0,0,fx",
                                       "102,B102,d,1,1,0,0,0,0,0,1000,0,0,3,5000,0,0,0,Damage,0,0,0,fx"});
    Table<Talent_BaseData>("talent_type", {});
    Table<Item_BaseData>("item_type", {});
    std::vector<std::string> drops;
    for (const char* row : {"900000,box,1,1,77,100", "900500,boss,1,1,500,100"}) {
      drops.push_back(row);
      for (int g = 2; g <= 10; ++g) drops.back() += ",0,0,0";
      drops.back() += ",0";
    }
    Table<Item_DropBaseData>("drop_type", drops);
  }

  void TearDown() override {
    if (Started()) Root().ui_manager.reset();
  }

  // Every dungeon row fills all nine columns with this monster (0: the layer's own Rat).
  static void Dungeons(int monster = 0) { Dungeons(std::vector<int>(9, monster)); }
  // Column by column, the same for every row.
  static void Dungeons(const std::vector<int>& columns) {
    std::vector<std::string> rows;
    for (int layer = 0; layer <= 40; ++layer) {
      std::string row = Join(FirstDungeon + layer, ",Cave,", layer + 1);
      for (int monster : columns) row += Join(",", monster != 0 ? monster : 3000 + layer);
      row += Join(",1,", 10 + layer, ",0,0,0,0");
      rows.push_back(row);
    }
    Table<Dungeon_BaseData>("dungeon_type", rows);
  }

  // Services only; change Record() before Start().
  void Services() {
    StartServices();
    Skill_Manager::OwnerNode = platform::Node::Create("GameRoot")->Ref();
  }

  // The panel manager on the canvas, the managers in the root's order, then
  // the battle panel built by the panel manager as the game builds it, and
  // entered once. `kinds` are the deal weights of Monster, Boss, Shop, Rest,
  // RandEvent, Treasure.
  void Start(std::vector<int> kinds = {70, 0, 0, 10, 10, 10}, bool enter = true) {
    if (!Started()) Services();
    TestCanvas::Create();
    Root().ui_manager = std::make_shared<UI_Manager>();
    screen.Watch(views_);  // after the panel manager, which takes the award slot
    Build({Part::Attribute, Part::Random, Part::Item, Part::ItemDrop, Part::Player, Part::Monster, Part::Buff,
           Part::Skill, Part::Talent, Part::Battle});
    platform::SharedRandom::InitState(7u);

    Root().ui_manager->Create(std::make_shared<cPanel_Battle>(), UI_StringData::path_Panel_Battle, true,
                              UI_StringData::type_UI);
    panel_ = dynamic_cast<cPanel_Battle*>(Root().ui_manager->Get_Panel(UI_StringData::Panel_Battle));
    ASSERT_NE(panel_, nullptr);
    ASSERT_NE(View(), nullptr);
    Board().weights_RandCardType = std::move(kinds);
    if (enter) panel_->OnEner();
  }

  // Game time with frames, so tweens and timed steps run.
  static void Advance(double seconds) { platform::Engine::Advance(seconds); }
  // Past the end of a row: the 0.3 s delay and the 0.8 s slide.
  static void SettleRow() { Advance(1.2); }

  sBattleCard_Logic& Board() { return *sBattleCard_Logic::intance; }
  platform::Node* View() { return panel_ ? panel_->View() : nullptr; }
  Player_Data& Hero() { return *Root().player_manager->Player_battle_Data; }
  Player_Manager& Players() { return *Root().player_manager; }
  Monster_Manager& Monsters() { return *Root().monster_manager; }
  Dungeon_Manager& DungeonsNow() { return *Battle_Manager::dungeon_manager; }
  Skill_Manager& Skills() { return *Root().skill_manager; }
  cPanel_Battle& Panel() { return *panel_; }

  std::string Text(platform::Node* from, const std::string& path) {
    platform::Node* n = from ? from->Find(path) : nullptr;
    auto* label = n ? n->GetComponent<platform::Label>() : nullptr;
    return label ? label->PlainText() : "<missing " + path + ">";
  }
  std::string RawText(platform::Node* from, const std::string& path) {
    platform::Node* n = from ? from->Find(path) : nullptr;
    auto* label = n ? n->GetComponent<platform::Label>() : nullptr;
    return label ? label->text : "<missing " + path + ">";
  }
  // The card at a board slot (1..9) after the board settled: its list entry.
  std::shared_ptr<Card_Data> Card(int slot) { return Board().BattleCardList.at(static_cast<std::size_t>(slot - 1)); }
  // Presses a card's click button as a tap would.
  static void Click(const std::shared_ptr<Card_Data>& card) {
    platform::Node* n = card && card->node_Card ? card->node_Card->Find("Button_Click") : nullptr;
    ASSERT_NE(n, nullptr);
    auto* b = n->GetComponent<platform::Button>();
    ASSERT_NE(b, nullptr);
    ASSERT_TRUE(b->interactable);
    b->Click();
  }

  RecordingServices screen;

 private:
  cPanel_Battle* panel_ = nullptr;
  ScopedViews views_;
};
