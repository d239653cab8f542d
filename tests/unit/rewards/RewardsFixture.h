#pragma once
// A small world for the reward rules: fixture tables, a fake clock at a known
// local time (UTC+8), a temporary save folder, the services and a bare root
// whose manager fields each test fills as it needs.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/sRoot_InitRoot.h"
#include "items/Item_BaseData.h"
#include "items/Item_Manager.h"
#include "platform/Clock.h"
#include "platform/DateTime.h"
#include "save/Money.h"
#include "save/sRoot_SaveManager.h"
#include "support/TestWorld.h"

class RewardsTest : public TestWorld {
 protected:
  RewardsTest() : TestWorld("rewards") {}

  void SetUp() override {
    clock_ = std::make_shared<platform::FakeClock>(At(2026, 12, 23, 10, 0, 0));  // a Wednesday
    platform::Clock::SetCurrent(clock_);
    Table<Item_BaseData>("item_type", {"1,Gold,1,0,0,d,999999,0,0,0,0,0,0,g", "2,Gem,2,0,0,d,999999,0,0,0,0,0,0,g",
                                       "100001,Potion,3,0,0,d,999,0,0,0,0,0,0,g", "100002,Scroll,4,0,0,d,999,0,0,0,0,0,0,g",
                                       "100003,Ore,5,2,0,d,999,0,0,0,0,0,0,g", "100004,Herb,6,2,0,d,999,0,0,0,0,0,0,g",
                                       "100005,Shard,7,2,0,d,999,0,0,0,0,0,0,g", "100006,Rune,8,2,0,d,999,0,0,0,0,0,0,g",
                                       "100007,Key,9,0,0,d,999,0,0,0,0,0,0,g"});
  }

  static platform::DateTime At(int y, int mo, int d, int h = 0, int mi = 0, int s = 0) {
    return platform::DateTime::FromParts(y, mo, d, h, mi, s);
  }

  // Services (loading the save file when one was written) and a root with an inventory.
  void StartWorld() {
    StartServices();
    Build({Part::Item});
  }

  // Quits and starts again: the record goes through the save file.
  void Restart() {
    TestWorld::Restart([this] { StartWorld(); });
  }

  // Units of an item in the bag (every stack).
  int Units(int itemId) {
    int units = 0;
    for (const auto& [serial, record] : *Root().item_Manager->Player_itemList)
      if (serial != 0 && record && record->item_basedata && record->item_basedata->id == itemId) units += record->overNum;
    return units;
  }

  std::shared_ptr<platform::FakeClock> clock_;
};
