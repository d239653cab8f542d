#pragma once
// A small world for the reward rules: fixture tables, a fake clock at a known
// local time (UTC+8), a temporary save folder, the services and a bare root
// whose manager fields each test fills as it needs.
#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>

#include <unistd.h>

#include "core/GameServices.h"
#include "core/sRoot_InitRoot.h"
#include "items/Item_Manager.h"
#include "platform/Clock.h"
#include "platform/DateTime.h"
#include "platform/Paths.h"
#include "platform/Resources.h"
#include "save/Money.h"
#include "save/sRoot_SaveManager.h"

class RewardsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = std::filesystem::temp_directory_path() /
              ("rewards_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "_" +
               std::to_string(::getpid()));
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
    platform::Paths::SetDataFolder(folder_);
    clock_ = std::make_shared<platform::FakeClock>(At(2026, 12, 23, 10, 0, 0));  // a Wednesday
    platform::Clock::SetCurrent(clock_);
    Table("item_type", {"id,name,icon,type,quality,describe,overlimit,isuse,pos,level,dropid,sell,attrndcount,grade",
                        "1,Gold,1,0,0,d,999999,0,0,0,0,0,0,g", "2,Gem,2,0,0,d,999999,0,0,0,0,0,0,g",
                        "100001,Potion,3,0,0,d,999,0,0,0,0,0,0,g", "100002,Scroll,4,0,0,d,999,0,0,0,0,0,0,g",
                        "100003,Ore,5,2,0,d,999,0,0,0,0,0,0,g", "100004,Herb,6,2,0,d,999,0,0,0,0,0,0,g",
                        "100005,Shard,7,2,0,d,999,0,0,0,0,0,0,g", "100006,Rune,8,2,0,d,999,0,0,0,0,0,0,g",
                        "100007,Key,9,0,0,d,999,0,0,0,0,0,0,g"});
  }

  void TearDown() override {
    StopWorld();
    platform::Resources::ClearOverrides();
    platform::Clock::SetCurrent(nullptr);
    platform::Paths::SetDataFolder({});
    std::filesystem::remove_all(folder_);
  }

  static platform::DateTime At(int y, int mo, int d, int h = 0, int mi = 0, int s = 0) {
    return platform::DateTime::FromParts(y, mo, d, h, mi, s);
  }

  // A fixture table; rows end with CR LF as the shipped tables do.
  static void Table(const std::string& name, std::initializer_list<std::string> rows) {
    std::string text;
    for (const std::string& row : rows) text += row + "\r\n";
    platform::Resources::Override("Config/csv/" + name, text);
  }

  // Services (loading the save file when one was written) and a root with an inventory.
  void StartWorld() {
    GameServices::Start();
    root_ = std::make_unique<sRoot_InitRoot>();
    sRoot_InitRoot::instance = root_.get();
    root_->item_Manager = std::make_shared<Item_Manager>();
  }

  void StopWorld() {
    root_.reset();
    GameServices::Stop();
  }

  // Quits and starts again: the record goes through the save file.
  void Restart() {
    sRoot_SaveManager::instance->SaveAll();
    StopWorld();
    StartWorld();
  }

  static Save_Data& Record() { return *sRoot_SaveManager::instance->cDataSave; }
  static Money& Wallet() { return *sRoot_InitRoot::money; }
  sRoot_InitRoot& Root() { return *root_; }

  // Units of an item in the bag (every stack).
  int Units(int itemId) {
    int units = 0;
    for (const auto& [serial, record] : *Root().item_Manager->Player_itemList)
      if (serial != 0 && record && record->item_basedata && record->item_basedata->id == itemId) units += record->overNum;
    return units;
  }

  std::shared_ptr<platform::FakeClock> clock_;

 private:
  std::filesystem::path folder_;
  std::unique_ptr<sRoot_InitRoot> root_;
};
