#pragma once
// A small world for the item rules: fixture tables (items, their base
// attributes, slot levels, affixes, drops), a temporary save folder, the
// services and a bare root holding the draw controller and the two item
// managers. A view that records what it is told stands in for the inventory.
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "core/sRoot_InitRoot.h"
#include "items/IItemView.h"
#include "items/Item_BaseData.h"
#include "items/Item_DropBaseData.h"
#include "items/Item_DropManager.h"
#include "items/Item_Manager.h"
#include "items/Item_RndAttBaseData.h"
#include "items/RandomController.h"
#include "items/item_strengthenData.h"
#include "platform/Random.h"
#include "player/Attribute_BaseData.h"
#include "save/Money.h"
#include "save/sRoot_SaveManager.h"
#include "support/ScopedViews.h"
#include "support/TestWorld.h"

// Writes every report as one short line: "add <serial> <count> <isinit>", "count <serial> <count> <addordel>",
// "delete <serial>", "equip <serial>", "takeoff <serial>".
class RecordingItemView : public IItemView {
 public:
  std::vector<std::string> calls;

  void Update_AddItem(const std::shared_ptr<Item_Data>& r, int n, int isinit) override {
    calls.push_back("add " + S(r) + " " + std::to_string(n) + " " + std::to_string(isinit));
  }
  void Update_ItemData(const std::shared_ptr<Item_Data>& r, int n, int addordel) override {
    calls.push_back("count " + S(r) + " " + std::to_string(n) + " " + std::to_string(addordel));
  }
  void Update_DeleteItem(const std::shared_ptr<Item_Data>& r) override { calls.push_back("delete " + S(r)); }
  void Update_EquipList(const std::shared_ptr<Item_Data>& r) override { calls.push_back("equip " + S(r)); }
  void TakeOff_EquipList(const std::shared_ptr<Item_Data>& r) override { calls.push_back("takeoff " + S(r)); }

 private:
  static std::string S(const std::shared_ptr<Item_Data>& r) { return r ? std::to_string(r->serialid) : "null"; }
};

class ItemsTest : public TestWorld {
 protected:
  // Item ids of the fixture.
  static constexpr int Potion = 100001;  // ordinary, stacks to 10, not for sale
  static constexpr int Sword = 100002;   // weapon, attack 100, sells for 50
  static constexpr int Helm = 100003;    // head, attack 60
  static constexpr int Box = 100004;     // opens drop 900001
  static constexpr int Ring = 100005;    // ring, hit 10
  static constexpr int Axe = 100006;     // weapon, life 20 attack 80
  static constexpr int Blade = 100007;   // weapon of level 2, three affix draws
  static constexpr int Shield = 100008;  // body of level 3, four draws, one eligible affix (5..6)
  static constexpr int Amulet = 100009;  // necklace of level 4, two draws, one eligible affix (8..8)
  static constexpr int Boots = 100010;   // shoes of level 5, three draws, no affix of level 5
  static constexpr int Herb = 100011;    // talent material, stacks to 99
  static constexpr int Stone = 100012;   // ordinary, does not stack

  ItemsTest() : TestWorld("items") {}

  void SetUp() override {
    platform::SharedRandom::InitState(7u);
    platform::SystemRandom::SeedSequence(11u);

    Table<Item_BaseData>("item_type", {"100001,Potion,1,0,0,heals,10,1,0,0,0,-1,0,",
                                       "100002,Sword,2,1,1,,1,0,0,1,0,50,0,C",
                                       "100003,Helm,3,1,1,,1,0,1,1,0,30,0,C",
                                       "100004,Box,4,0,0,opens,1,1,0,0,900001,-1,0,",
                                       "100005,Ring,5,1,2,,1,0,5,1,0,10,0,B",
                                       "100006,Axe,6,1,1,,1,0,0,1,0,40,0,C",
                                       "100007,Blade,7,1,3,,1,0,0,2,0,60,3,A",
                                       "100008,Shield,8,1,2,,1,0,2,3,0,20,4,B",
                                       "100009,Amulet,9,1,2,,1,0,6,4,0,20,2,B",
                                       "100010,Boots,10,1,2,,1,0,4,5,0,20,3,B",
                                       "100011,Herb,11,2,0,grows,99,0,0,0,0,-1,0,",
                                       "100012,Stone,12,0,0,heavy,1,0,0,0,0,-1,0,"});
    Table<Attribute_BaseData>("attribute_type", {"100002,0,100,0,0,0,0,0,0,0,sword", "100003,0,60,0,0,0,0,0,0,0,helm",
                                                 "100005,0,0,0,10,0,0,0,0,0,ring", "100006,20,80,0,0,0,0,0,0,0,axe",
                                                 "100007,50,10,0,0,0,0,0,0,0,blade", "100008,0,0,30,0,0,0,0,0,0,shield",
                                                 "100009,40,0,0,0,0,0,0,0,0,amulet", "100010,0,0,0,0,5,0,0,0,0,boots"});
    Table<item_strengthenData>("item_strengthen", {"0,0,0,0,0,0", "1,250,250,100,0,0", "2,0,0,200,0,0",
                                                   "299,0,2990,5000,0,0", "300,0,3000,6000,0,0", "301,0,3010,7000,0,0"});
    Table<Item_RndAttBaseData>("item_RndAttribute",
                               {"1,atk,1,60,0,5,20,0,0,2,0,1", "2,life,0,40,1,10,60,0,0,2,0,1", "3,def,2,50,0,5,6,0,0,3,0,1",
                                "4,hp,0,50,0,8,8,0,0,4,0,1", "5,spd,7,50,0,1,3,0,0,6,0,1"});
    Drops({"900001,box,1,1,500,100,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0"});
  }

  // "drop_type" with the header and these rows.
  static void Drops(std::initializer_list<std::string> rows) { Table<Item_DropBaseData>("drop_type", rows); }

  // Services (loading the save file when one was written) and a root with the item managers.
  void StartWorld() {
    StartServices();
    Build({Part::Random, Part::Item, Part::ItemDrop});
    Root().randomcontroller->rand = platform::SystemRandom(2024u);
  }

  // Quits and starts again: the record goes through the save file.
  void Restart() {
    TestWorld::Restart([this] { StartWorld(); });
  }

  Item_Manager& Items() { return *Root().item_Manager; }
  Item_DropManager& Dropper() { return *Root().item_dropmanager; }
  Save_ItemMap& Bag() { return *Items().Player_itemList; }
  Save_ItemMap& Slots() { return *Items().Player_equipList; }
  int Attack() { return Items().item_attribute->Total_IiemAttribute[1]; }

  // A bag record holding `count` of an item, made as a grant would make it.
  std::shared_ptr<Item_Data> Stack(int itemId, int count) {
    auto row = Items().GetItemBaseData(itemId);
    auto record = std::make_shared<Item_Data>();
    record->serialid = Items().Record_serialid();
    record->overNum = count;
    record->item_basedata = row;
    Bag()[record->serialid] = record;
    return record;
  }

  // An affix as a roll would store it.
  static std::shared_ptr<Item_RndAttData> Affix(int attr, int valueType, int value, int target = 1) {
    auto affix = std::make_shared<Item_RndAttData>();
    affix->rndAttId = attr;
    affix->rndAttType = valueType;
    affix->rndValue = value;
    affix->rndAttPos = target;
    affix->rndMaxValue = value + 1;
    return affix;
  }

  // Units of an item in the bag (every stack).
  int Units(int itemId) {
    int units = 0;
    for (const auto& [serial, record] : Bag())
      if (serial != 0 && record && record->item_basedata && record->item_basedata->id == itemId) units += record->overNum;
    return units;
  }

  // The views a test puts in place, taken out before the world stops.
  ScopedViews views_;
};
