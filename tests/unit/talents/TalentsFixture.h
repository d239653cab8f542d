#pragma once
// Five fixture talents on a bare root (buff, skill, item and talent managers),
// a temporary save folder and a node for timed game buffs.
//
//   4001 Gold   skill 5001 slots 601 (AddGold +100..500 %), 611 (AddLife +10..50), max 5, 1 point, 500 gold
//   4002 Exp    skill 5002 slot 621 (AddExp 50/200 %, 80/300 %, 100/400 %), max 3, 2 points, 100 gold
//   4003 Wisdom skill 5003 slot 631 (AddExp 5/100 %, 10/100 %), max 2, 1 point, 100 gold
//   4004 Master skill 5004 slot 641 (Suckblood), max 1, 1 point, needs 3 points spent
//   4005 Rush   skill 5005 slot 651 (AddGold +1000, +2000 for 3 s), max 2, 1 point, 100 gold
// Every talent uses material 100003.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/sRoot_InitRoot.h"
#include "items/Item_BaseData.h"
#include "items/Item_Manager.h"
#include "platform/Engine.h"
#include "platform/Node.h"
#include "core/IGameDataChange.h"
#include "save/Money.h"
#include "save/sRoot_SaveManager.h"
#include "skills/Buff_BaseData.h"
#include "skills/Buff_Manager.h"
#include "skills/Skill_BaseData.h"
#include "skills/Skill_Data.h"
#include "skills/Skill_Manager.h"
#include "support/ScopedViews.h"
#include "support/TestWorld.h"
#include "talents/Talent_BaseData.h"
#include "talents/Talent_GameBuff.h"
#include "talents/Talent_Manager.h"

// Records the codes of the game-data-changed event.
class RecordingGameDataChange : public IGameDataChange {
 public:
  bool HasGameDataChangeSubscribers() const override { return true; }
  void RaiseGameDataChange(int code) override { codes.push_back(code); }
  std::vector<int> codes;
};

class TalentsTest : public TestWorld {
 protected:
  static constexpr int Material = 100003;

  TalentsTest() : TestWorld("talents") {}

  void SetUp() override {
    Table<Talent_BaseData>("talent_type",
                           {"4001,Gold,5001,5,1,0,0,0,d,100003,1,500,1", "4002,Exp,5002,3,2,0,0,0,d,100003,1,100,2",
                            "4003,Wisdom,5003,2,1,0,0,0,d,100003,1,100,3", "4004,Master,5004,1,1,0,3,0,d,100003,1,100,4",
                            "4005,Rush,5005,2,1,0,0,0,d,100003,1,100,5"});
    Table<Skill_BaseData>("skill_type",
                          {"5001,Gold,d,1,0,0,601,0,611,0,0,p,a,h,1", "5002,Exp,d,1,0,0,621,0,0,0,0,p,a,h,1",
                           "5003,Wisdom,d,1,0,0,631,0,0,0,0,p,a,h,1", "5004,Master,d,1,0,0,641,0,0,0,0,p,a,h,1",
                           "5005,Rush,d,1,0,0,651,0,0,0,0,p,a,h,1"});
    std::vector<std::string> buffs;
    for (int level = 1; level <= 5; ++level) {
      buffs.push_back(Buff(600 + level, "AddGold", 0, 100 * level));
      buffs.push_back(Buff(610 + level, "AddLife", 10 * level, 0));
    }
    buffs.push_back(Buff(621, "AddExp", 50, 200));
    buffs.push_back(Buff(622, "AddExp", 80, 300));
    buffs.push_back(Buff(623, "AddExp", 100, 400));
    buffs.push_back(Buff(631, "AddExp", 5, 100));
    buffs.push_back(Buff(632, "AddExp", 10, 100));
    buffs.push_back(Buff(641, "Suckblood", 0, 50));
    buffs.push_back(Buff(651, "AddGold", 1000, 0, 3000));
    buffs.push_back(Buff(652, "AddGold", 2000, 0, 3000));
    Table<Buff_BaseData>("buff_type", buffs);
    Table<Item_BaseData>("item_type", {"100003,Ore,5,2,0,d,999,0,0,0,0,0,0,g"});
  }

  static std::string Buff(int id, const std::string& type, int value, int percent, int continued = -1) {
    return std::to_string(id) + ",B" + std::to_string(id) + ",D" + std::to_string(id) + ",0,0,0,0,0,0,0,0,0,0,0," +
           std::to_string(continued) + ",0,0,0," + type + "," + std::to_string(value) + "," +
           std::to_string(percent) + ",0,fx";
  }

  // Services, the managers the talents stand on, and a node for timed buffs.
  // Change the record (Record()) between this and StartTalents().
  void StartServices() {
    TestWorld::StartServices();
    views_.Set(IGameDataChange::instance, &events_);
    Build({Part::Item, Part::Buff, Part::Skill});
    Talent_GameBuff::OwnerNode = platform::Node::Create("Root")->Ref();
  }

  void StartTalents() { Build({Part::Talent}); }

  void Start() {
    StartServices();
    StartTalents();
  }

  Talent_Manager& Talents() { return *Root().talent_manager; }
  std::shared_ptr<Talent_Data> Talent(int id) { return Talents().player_talentList.at(id); }
  int Buffed(const char* type, float value) { return Talents().talent_gamebuff->Get_GameBuffValue(type, value); }
  // Id of the talent's display buff.
  int DisplayBuff(int id) { return Talent(id)->talent_skilldata->data_buffidlist.at(0)->id; }

  void GiveMaterial(int units) { Root().item_Manager->AddItem(Material, units, nullptr); }
  int MaterialUnits() {
    int units = 0;
    for (const auto& [serial, record] : *Root().item_Manager->Player_itemList)
      if (serial != 0 && record && record->item_basedata && record->item_basedata->id == Material) units += record->overNum;
    return units;
  }

  RecordingGameDataChange events_;

 private:
  ScopedViews views_;
};
