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

#include <filesystem>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "core/GameServices.h"
#include "core/sRoot_InitRoot.h"
#include "items/Item_Manager.h"
#include "platform/Engine.h"
#include "platform/Node.h"
#include "platform/Paths.h"
#include "platform/Resources.h"
#include "core/IGameDataChange.h"
#include "save/Money.h"
#include "save/sRoot_SaveManager.h"
#include "skills/Buff_Manager.h"
#include "skills/Skill_Data.h"
#include "skills/Skill_Manager.h"
#include "talents/Talent_GameBuff.h"
#include "talents/Talent_Manager.h"

// Records the codes of the game-data-changed event.
class RecordingGameDataChange : public IGameDataChange {
 public:
  bool HasGameDataChangeSubscribers() const override { return true; }
  void RaiseGameDataChange(int code) override { codes.push_back(code); }
  std::vector<int> codes;
};

class TalentsTest : public ::testing::Test {
 protected:
  static constexpr int Material = 100003;

  void SetUp() override {
    folder_ = std::filesystem::temp_directory_path() /
              ("talents_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "_" +
               std::to_string(::getpid()));
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
    platform::Paths::SetDataFolder(folder_);
    Table("talent_type", {"id,name,talentid,maxlevel,point,unlocklev,needpoint,type,dic,unlockitem,num,money,quality",
                          "4001,Gold,5001,5,1,0,0,0,d,100003,1,500,1", "4002,Exp,5002,3,2,0,0,0,d,100003,1,100,2",
                          "4003,Wisdom,5003,2,1,0,0,0,d,100003,1,100,3", "4004,Master,5004,1,1,0,3,0,d,100003,1,100,4",
                          "4005,Rush,5005,2,1,0,0,0,d,100003,1,100,5"});
    Table("skill_type",
          {"id,name,description,level,coolTime,cost,nextBatterid1,nextBatterid2,nextBatterid3,nextBatterid4,"
           "nextBatterid5,prefabName,animationName,hitFxName,skilltype",
           "5001,Gold,d,1,0,0,601,0,611,0,0,p,a,h,1", "5002,Exp,d,1,0,0,621,0,0,0,0,p,a,h,1",
           "5003,Wisdom,d,1,0,0,631,0,0,0,0,p,a,h,1", "5004,Master,d,1,0,0,641,0,0,0,0,p,a,h,1",
           "5005,Rush,d,1,0,0,651,0,0,0,0,p,a,h,1"});
    std::vector<std::string> buffs = {
        "id,name,description,isshow,attackTarget,stateType,targetType,targetValue,triggerType,selectorType,"
        "selectorDistance,selectorAngleOrWidth,selectorFunction,overlying,continued,probability,removeType,"
        "functionType,effectType,value,percent,icon,fxprefabName"};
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
    std::string text;
    for (const std::string& row : buffs) text += row + "\r\n";
    platform::Resources::Override("Config/csv/buff_type", text);
    Table("item_type", {"id,name,icon,type,quality,describe,overlimit,isuse,pos,level,dropid,sell,attrndcount,grade",
                        "100003,Ore,5,2,0,d,999,0,0,0,0,0,0,g"});
  }

  void TearDown() override {
    talents_.reset();
    root_.reset();
    GameServices::Stop();
    Talent_GameBuff::OwnerNode.reset();
    platform::Engine::Reset();
    platform::Resources::ClearOverrides();
    platform::Paths::SetDataFolder({});
    std::filesystem::remove_all(folder_);
  }

  static void Table(const std::string& name, std::initializer_list<std::string> rows) {
    std::string text;
    for (const std::string& row : rows) text += row + "\r\n";
    platform::Resources::Override("Config/csv/" + name, text);
  }

  static std::string Buff(int id, const std::string& type, int value, int percent, int continued = -1) {
    return std::to_string(id) + ",B" + std::to_string(id) + ",D" + std::to_string(id) + ",0,0,0,0,0,0,0,0,0,0,0," +
           std::to_string(continued) + ",0,0,0," + type + "," + std::to_string(value) + "," +
           std::to_string(percent) + ",0,fx";
  }

  // Services, the managers the talents stand on, and a node for timed buffs.
  // Change the record (Record()) between this and StartTalents().
  void StartServices() {
    GameServices::Start();
    root_ = std::make_unique<sRoot_InitRoot>();
    sRoot_InitRoot::instance = root_.get();
    IGameDataChange::instance = &events_;
    root_->item_Manager = std::make_shared<Item_Manager>();
    root_->buff_manager = std::make_shared<Buff_Manager>();
    root_->skill_manager = std::make_shared<Skill_Manager>();
    Talent_GameBuff::OwnerNode = platform::Node::Create("Root")->Ref();
  }

  void StartTalents() {
    talents_ = std::make_shared<Talent_Manager>();
    root_->talent_manager = talents_;
  }

  void Start() {
    StartServices();
    StartTalents();
  }

  static Save_Data& Record() { return *sRoot_SaveManager::instance->cDataSave; }
  static Money& Wallet() { return *sRoot_InitRoot::money; }
  Talent_Manager& Talents() { return *talents_; }
  std::shared_ptr<Talent_Data> Talent(int id) { return talents_->player_talentList.at(id); }
  int Buffed(const char* type, float value) { return talents_->talent_gamebuff->Get_GameBuffValue(type, value); }
  // Id of the talent's display buff.
  int DisplayBuff(int id) { return Talent(id)->talent_skilldata->data_buffidlist.at(0)->id; }

  void GiveMaterial(int units) { root_->item_Manager->AddItem(Material, units, nullptr); }
  int MaterialUnits() {
    int units = 0;
    for (const auto& [serial, record] : *root_->item_Manager->Player_itemList)
      if (serial != 0 && record && record->item_basedata && record->item_basedata->id == Material) units += record->overNum;
    return units;
  }

  RecordingGameDataChange events_;

 private:
  std::filesystem::path folder_;
  std::unique_ptr<sRoot_InitRoot> root_;
  std::shared_ptr<Talent_Manager> talents_;
};
