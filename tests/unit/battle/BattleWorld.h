#pragma once
// A small battle world for the hero, monster, skill and buff rules: fixture
// tables, a temporary save folder, the services, a bare root with the battle
// managers, a seeded shared generator, and views that record what they are told.
//
// Hero levels 1..1000: level n needs 100 x n experience; level 1 has the
// attributes life 1000, attack 100, defense 50, hit 10, dodge 20, critical 30,
// critical damage 500, speed 0, recover 5 (power 1965); level n > 1 has
// life 1000 + 100 (n - 1) and otherwise the same.
// Monsters (type: life, attack, defense, dodge, critical, critical_dmg, speed):
//   2001 Slime  500, 100, 0, 0, 0, 0, 0        2002 Ogre (table boss) 2000, 200, 0, 0, 0, 0, 500
//   2003 Ghost  in "monster_type" only           2004 Tank 1000000, 10, 0, 0, 0, 0, 0
// Dungeon 9000000: Monster0..8 = 2001 2001 0 2002 2003 9999 2004 2004 2001; 9000015 (scene 15) all 2001.
// Skills: 4000 monster hit skill (1000 ms, buff 101); 4004 hero hit skill (1000 ms, 101);
//   4100 slots 12 0 5 0 -1; 4101 battle skill 1000 ms; 4102 hit skill 250 ms; 5001 game skill;
//   4200..4206 carry buff 102..108 (one each); 4209 buffs 108 then 101.
// Buffs (all pick the nearest monster in range 1000 unless noted):
//   101 hidden one-shot Damage (overlying 1, continued 0)   102 shown, overlying 3, continued 5000, TimeDamage
//   103 shown, overlying 1, 5000 ms, TimeDamage            104 hidden, overlying 1, 3000 ms, TimeDamage
//   105 hidden, overlying 1, 2500 ms, TimeDamage           106 hidden, overlying 1, 3000 ms, Damage
//   107 hidden, overlying 0, continued 0, Damage           108 effect kind "Poison" (none such)
//   5, 12 plain rows.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "battle/Battle_Manager.h"
#include "battle/Dungeon_BaseData.h"
#include "battle/Dungeon_Manager.h"
#include "battle/IBattleCardView.h"
#include "battle/IMonsterView.h"
#include "battle/Monster_BaseData.h"
#include "battle/Monster_Data.h"
#include "battle/Monster_Manager.h"
#include "core/sRoot_InitRoot.h"
#include "items/Item_BaseData.h"
#include "platform/Engine.h"
#include "platform/Node.h"
#include "platform/Random.h"
#include "player/Attribute_BaseData.h"
#include "player/Attribute_Manager.h"
#include "player/IBattleSliderView.h"
#include "player/IPlayerSliderView.h"
#include "player/IPlayerView.h"
#include "player/IPowerView.h"
#include "player/Level_BaseData.h"
#include "player/Player_Data.h"
#include "player/Player_Manager.h"
#include "save/sRoot_SaveManager.h"
#include "skills/Buff_BaseData.h"
#include "skills/Buff_Manager.h"
#include "skills/IBuffCellView.h"
#include "skills/IBuffView.h"
#include "skills/ISkillCdView.h"
#include "skills/Skill_BaseData.h"
#include "skills/Skill_Data.h"
#include "skills/Skill_Manager.h"
#include "support/CallLog.h"
#include "support/RecordingServices.h"
#include "support/ScopedViews.h"
#include "support/TestWorld.h"
#include "talents/Talent_BaseData.h"
#include "talents/Talent_GameBuff.h"
#include "talents/Talent_Manager.h"

// "hit <life> <damage> <crit> <dodge>", "heal <n>", "init <max> <now>", "max <n>".
class RecordingSlider : public IBattleSliderView, public CallLog {
 public:
  void Init_Slider(int maxValue, int nowValue) override {
    Add("init " + std::to_string(maxValue) + " " + std::to_string(nowValue));
  }
  void Update_Slider(const std::vector<int>& r) override {
    std::string line = "hit";
    for (int v : r) line += " " + std::to_string(v);
    Add(line);
  }
  void Update_Slider(int recoverLife) override { Add("heal " + std::to_string(recoverLife)); }
  void Update_MaxSlider(int MaxLife) override { Add("max " + std::to_string(MaxLife)); }
};

class RecordingExpSlider : public IPlayerSliderView, public CallLog {
 public:
  void Update_Slider(int level, int exp) override { Add("exp " + std::to_string(level) + " " + std::to_string(exp)); }
};

// The hero's card: node "1" under the board, with a life bar and an exp bar.
class RecordingHeroView : public IPlayerView, public CallLog {
 public:
  platform::Node* board = nullptr;
  RecordingSlider slider;
  RecordingExpSlider exp;
  void Create_PlayerCell(const std::shared_ptr<Player_Data>& hero) override {
    Add("cell");
    platform::Node* card = platform::Node::Create("1", board);
    hero->node_player = card->Ref();
    hero->player_Logic = this;
    hero->battle_Slider = &slider;
    hero->node_battle_Slider = platform::Node::Create("Slider", card)->Ref();
    hero->battle_expSlider = &exp;
    hero->node_expSlider = platform::Node::Create("Exp", card)->Ref();
    if (hero->nowlife == 0 && hero->attribute_basedata) hero->nowlife = hero->attribute_basedata->life;
  }
  void updata_PlayerAttritube() override { Add("refresh"); }
};

// Monster cards named after the serial, at x = 100 x pos; each has a life bar.
class RecordingMonsterView : public IMonsterView, public CallLog {
 public:
  platform::Node* board = nullptr;
  std::vector<std::unique_ptr<RecordingSlider>> sliders;
  platform::NodeRef Create_MonsterCell(const std::shared_ptr<Monster_Data>& monster, int pos) override {
    Add("cell " + std::to_string(monster->id) + " " + std::to_string(pos));
    platform::Node* card = platform::Node::Create(std::to_string(monster->id), board);
    card->SetLocalPosition({100.0f * static_cast<float>(pos), 0.0f, 0.0f});
    monster->node_monster = card->Ref();
    monster->monster_Logic = this;
    sliders.push_back(std::make_unique<RecordingSlider>());
    monster->battle_Slider = sliders.back().get();
    monster->node_battle_Slider = platform::Node::Create("Slider", card)->Ref();
    if (monster->attribute_basedata) monster->nowlife = monster->attribute_basedata->life;
    return monster->node_monster;
  }
  void DestroyMonsterCell(const platform::NodeRef& node) override {
    Add("destroy " + node->Name());
    platform::Destroy(node.get());
  }
};

class RecordingBoard : public IBattleCardView, public CallLog {
 public:
  // What the board does with a kill besides recording it (a test may destroy the monster).
  std::function<void(const std::shared_ptr<Monster_Data>&)> onDrop;
  void Dorp_Monster(const std::shared_ptr<Monster_Data>& m) override {
    Add("drop " + std::to_string(m->id));
    if (onDrop) onDrop(m);
  }
  void Next_Wave() override { Add("next"); }
  void Clear_CardList() override { Add("clear"); }
  void InitCreate_CardList() override { Add("deal"); }
};

// The toast, sound and award-panel lines, and "power <n>" for the power view.
class RecordingTips : public RecordingServices, public IPowerView {
 public:
  void Update_Power(int power) override { Add("power " + std::to_string(power)); }
};

class RecordingBuffCell : public IBuffCellView {
 public:
  int shown = 0;
  void Update_BuffText(int value) override { shown = value; }
};

// Icons (for shown rows) as nodes "Buff<id>" under the target's card.
class RecordingBuffView : public IBuffView, public CallLog {
 public:
  std::vector<std::unique_ptr<RecordingBuffCell>> cells;
  void Create_BuffCell(const std::shared_ptr<Buff_Data>& record) override {
    if (!record->buff_basedata || record->buff_basedata->isshow != 1 || !record->node_targeter) return;
    Add("icon " + std::to_string(record->id) + " " + std::to_string(record->overlying));
    cells.push_back(std::make_unique<RecordingBuffCell>());
    cells.back()->shown = record->overlying;
    record->sbuff_cell = cells.back().get();
    record->node_buff = platform::Node::Create("Buff" + std::to_string(record->id), record->node_targeter.get())->Ref();
  }
  void Destroy_Buff(const platform::NodeRef& icon) override {
    if (!icon) return;
    Add("unicon " + icon->Name());
    platform::Destroy(icon.get());
  }
};

class RecordingCd : public ISkillCdView, public CallLog {
 public:
  void Show_Image(const Skill_Data& s) override { Add("show " + std::to_string(static_cast<int>(s.coolRemain))); }
  void Show_SkillCD(const Skill_Data& s) override { Add("fill " + std::to_string(static_cast<int>(s.coolRemain))); }
};

class BattleWorld : public TestWorld {
 protected:
  static constexpr int Slime = 2001;
  static constexpr int Ogre = 2002;
  static constexpr int Ghost = 2003;
  static constexpr int Tank = 2004;
  static constexpr int FirstDungeon = 9000000;

  BattleWorld() : TestWorld("battle") {}

  void SetUp() override {
    std::vector<std::string> attributes;
    std::vector<std::string> levels;
    for (int n = 1; n <= 1001; ++n) {
      attributes.push_back(std::to_string(n) + "," + std::to_string(1000 + 100 * (n - 1)) + ",100,50,10,20,30,500,0,5,lv");
      levels.push_back(std::to_string(n) + "," + std::to_string(100 * n));
    }
    attributes.push_back("2001,500,100,0,0,0,0,0,0,0,slime");
    attributes.push_back("2002,2000,200,0,0,0,0,0,500,0,ogre");
    attributes.push_back("2004,1000000,10,0,0,0,0,0,0,0,tank");
    Table<Attribute_BaseData>("attribute_type", attributes);
    Table<Level_BaseData>("player_level", levels);
    Table<Monster_BaseData>("monster_type", {"2001,Slime,1,0,0,0,0,0,0,0,0,0,0,0", "2002,Ogre,2,1,0,0,0,0,0,0,0,0,0,0",
                                             "2003,Ghost,3,0,0,0,0,0,0,0,0,0,0,0", "2004,Tank,4,0,0,0,0,0,0,0,0,0,0,0"});
    Table<Dungeon_BaseData>("dungeon_type",
                            {"9000000,Cave,1,2001,2001,0,2002,2003,9999,2004,2004,2001,0,10,0,0,0,0",
                             "9000015,Lair,15,2001,2001,2001,2001,2001,2001,2001,2001,2001,0,10,0,0,0,0"});
    std::vector<std::string> skills = {
        "4000,Claw,d,1,1000,0,101,0,0,0,0,p,a,h,100",  "4004,Slash,d,1,1000,0,101,0,0,0,0,p,a,h,100",
        "4100,Mixed,d,1,0,0,12,0,5,0,-1,p,a,h,0",      "4101,Chant,d,1,1000,0,101,0,0,0,0,p,a,h,0",
        "4102,Jab,d,1,250,0,101,0,0,0,0,p,a,h,100",    "5001,Greed,d,1,0,0,101,0,0,0,0,p,a,h,1",
        "4209,Broken,d,1,0,0,108,101,0,0,0,p,a,h,0"};
    for (int b = 102; b <= 108; ++b)
      skills.push_back(std::to_string(4098 + b) + ",S" + std::to_string(b) + ",d,1,0,0," + std::to_string(b) +
                       ",0,0,0,0,p,a,h,0");
    Table<Skill_BaseData>("skill_type", skills);
    Table<Buff_BaseData>("buff_type",
                         {Buff(101, 0, 1, 0, 0, 1000, 1, 0, "Damage"), Buff(102, 1, 1, 0, 0, 1000, 3, 5000, "TimeDamage"),
                          Buff(103, 1, 1, 0, 0, 1000, 1, 5000, "TimeDamage"),
                          Buff(104, 0, 1, 0, 0, 1000, 1, 3000, "TimeDamage"),
                          Buff(105, 0, 1, 0, 0, 1000, 1, 2500, "TimeDamage"),
                          Buff(106, 0, 1, 0, 0, 1000, 1, 3000, "Damage"), Buff(107, 0, 1, 0, 0, 1000, 0, 0, "Damage"),
                          Buff(108, 0, 1, 0, 0, 1000, 1, 0, "Poison"), Buff(5, 0, 1, 0, 0, 1000, 1, 0, "Damage"),
                          Buff(12, 0, 1, 0, 0, 1000, 1, 0, "Damage")});
    Table<Talent_BaseData>("talent_type", {});
    Table<Item_BaseData>("item_type", {});
  }

  static std::string Buff(int id, int isshow, int attackTarget, int targetType, int targetValue, int distance,
                          int overlying, int continued, const std::string& effect, int value = 0, int percent = 0) {
    auto s = [](int v) { return std::to_string(v); };
    return s(id) + ",B" + s(id) + ",d," + s(isshow) + "," + s(attackTarget) + ",0," + s(targetType) + "," +
           s(targetValue) + ",0,0," + s(distance) + ",0,0," + s(overlying) + "," + s(continued) + ",0,0,0," + effect +
           "," + s(value) + "," + s(percent) + ",0,fx";
  }

  // Services (loading the save file when one exists) only; change Record() before StartManagers().
  void StartServices() {
    TestWorld::StartServices();
    board_ = platform::Node::Create("Board");
    heroView_.board = board_;
    monsterView_.board = board_;
    Skill_Manager::OwnerNode = platform::Node::Create("GameRoot")->Ref();
    Buff_Manager::OwnerNode = platform::Node::Create("BuffView")->Ref();
    Talent_GameBuff::OwnerNode = Skill_Manager::OwnerNode;
  }

  // The battle managers; the views register first when `views`.
  void StartManagers(bool views = true) {
    if (views) {
      views_.Set(IPlayerView::instance, &heroView_);
      views_.Set(IMonsterView::instance, &monsterView_);
      views_.Set(IBattleCardView::intance, &board);
      tips.Watch(views_);
      views_.Set(IPowerView::instance, &tips);
      views_.Set(IBuffView::instance, &buffView);
    }
    Build({Part::Attribute, Part::Player, Part::Monster, Part::Buff, Part::Skill, Part::Talent, Part::Battle});
    // The battle manager seeds from the clock; tests want repeatable draws.
    platform::SharedRandom::InitState(7u);
  }

  void Start(bool views = true) {
    StartServices();
    StartManagers(views);
  }

  // Quits and starts again: the record goes through the save file.
  void Restart() {
    TestWorld::Restart([this] { Start(); });
  }

  // Enters the battle: totals, the hero's card and skill cells.
  void EnterBattle() { Battles().Battle_Start(); }

  // A talent game buff total, as the talents would build it.
  void GameBuff(const std::string& type, int value, int percent) {
    auto data = std::make_shared<Talent_GameData>();
    data->talent_functionType = type;
    data->value_Total = value;
    data->percent_Total = percent;
    Root().talent_manager->talent_gamebuff->Talent_GameBuffList[type] = data;
  }

  // A monster of column `pos` of the dungeon; its serial.
  int Deal(int pos, int dungeon = FirstDungeon) { return Monsters().Create_DungeonMonster(dungeon, pos); }
  std::shared_ptr<Monster_Data> Monster(int serial) {
    const auto it = Monsters().battle_monsterList->find(serial);
    return it == Monsters().battle_monsterList->end() ? nullptr : it->second;
  }

  // Casts a skill from the caster's card at a fixed target (none: the selector picks).
  void Cast(int skillid, const platform::NodeRef& caster, const platform::NodeRef& target = {}) {
    std::shared_ptr<Skill_Data> skill = Skills().Get_SkillBaseData(skillid);
    skill->node_sourcer = caster;
    skill->node_formulate = target;
    Skills().Spell_Skill(skill);
  }

  Player_Manager& Players() { return *Root().player_manager; }
  Player_LevelManager& Levels() { return *Root().player_manager->player_LevelManager; }
  Player_Data& Hero() { return *Root().player_manager->Player_battle_Data; }
  Attribute_Manager& Attributes() { return *Root().attribute_manager; }
  Monster_Manager& Monsters() { return *Root().monster_manager; }
  Buff_Manager& Buffs() { return *Root().buff_manager; }
  Skill_Manager& Skills() { return *Root().skill_manager; }
  Battle_Manager& Battles() { return *Root().battle_manager; }
  Dungeon_Manager& Dungeons() { return *Battle_Manager::dungeon_manager; }
  Talent_Manager& Talents() { return *Root().talent_manager; }
  // The record of a buff on a target, or null.
  std::shared_ptr<Buff_Data> BuffOn(int target, int buffid) {
    const auto& table = *Buffs().manager_buffList;
    const auto t = table.find(target);
    if (t == table.end()) return nullptr;
    const auto b = t->second.find(buffid);
    return b == t->second.end() ? nullptr : b->second;
  }

  RecordingHeroView heroView_;
  RecordingMonsterView monsterView_;
  RecordingBoard board;
  RecordingTips tips;
  RecordingBuffView buffView;
  platform::Node* board_ = nullptr;

 private:
  // Last, so the views leave their slots before the recorders go.
  ScopedViews views_;
};
