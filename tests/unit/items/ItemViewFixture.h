#pragma once
// The real game booted headless, past the login, with the Items screen open.
// Slot levels cost 100 gold each and give 250 thousandths from level 1 on
// (level 13 only 5), so texts like "+25.00%" follow from the fixture.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/sRoot_InitRoot.h"
#include "items/Item_Manager.h"
#include "items/item_strengthenData.h"
#include "items/sItem_Logic.h"
#include "platform/ContentSizeFitter.h"
#include "platform/Label.h"
#include "platform/Node.h"
#include "save/Money.h"
#include "save/sRoot_SaveManager.h"
#include "support/GameHarness.h"
#include "support/TestWorld.h"

class ItemViewTest : public ::testing::Test {
 protected:
  // Game data items.
  static constexpr int Pouch = 100001;   // ordinary, stacks to 999, usable (a gold drop)
  static constexpr int Sword = 101000;   // weapon, attack 14, sells for 3000, no affix draws
  static constexpr int Helm = 101010;    // head piece
  static constexpr int Shard = 100031;   // talent material

  static constexpr const char* Item = "Canvas/UI_Dynamic/Panel_Item";
  static constexpr const char* Content = "Canvas/UI_Dynamic/Panel_Item/Bag/ItemScroll/Content";
  static constexpr const char* Slots = "Canvas/UI_Dynamic/Panel_Item/EquipBoard";
  static constexpr const char* Tips = "Canvas/UI_Tips/Panel_ItemTips/Card";
  static constexpr const char* Upgrade = "Canvas/UI_Tips/Panel_UpgradeTips/Card";

  void SetUp() override {
    std::vector<std::string> levels = {"0,0,0,0,0,0"};
    for (int level = 1; level <= 301; ++level)
      levels.push_back(std::to_string(level) + (level == 13 ? ",0,5,100,0,0" : ",0,250,100,0,0"));
    TestWorld::Table<item_strengthenData>("item_strengthen", levels);
    ASSERT_TRUE(h.Boot());
    ASSERT_TRUE(h.Tap("Canvas/UI_Dynamic/Panel_Login/Button_OpenMainPanel"));
    h.Advance(0.5);
    ASSERT_TRUE(h.Tap("Canvas/UI_Tips/Panel_Com/ComButtonList/Button3"));
    h.Advance(0.5);
    ASSERT_TRUE(h.Visible(Item));
  }

  static Item_Manager& Items() { return *sRoot_InitRoot::instance->item_Manager; }
  static Money& Wallet() { return *sRoot_InitRoot::money; }
  static sItem_Logic& View() { return *sItem_Logic::instance; }

  // The bag cell of a record.
  static std::string Cell(const std::shared_ptr<Item_Data>& record) {
    return std::string(Content) + "/" + std::to_string(record->serialid);
  }

  // Every label text on screen (tags removed) that contains `part`.
  std::vector<std::string> Shown(const std::string& part) const {
    std::vector<std::string> found;
    std::function<void(const platform::Node*)> walk = [&](const platform::Node* n) {
      if (!n->ActiveInHierarchy()) return;
      if (const auto* label = n->GetComponent<platform::Label>())
        if (label->PlainText().find(part) != std::string::npos) found.push_back(label->PlainText());
      for (const platform::Node* child : n->Children()) walk(child);
    };
    if (const platform::Node* canvas = h.Node("Canvas")) walk(canvas);
    return found;
  }

  // Closes the item tips through its back button and lets the hide finish.
  void Back() {
    ASSERT_TRUE(h.Tap(std::string(Tips) + "/Button_Back"));
    h.Advance(0.5);
  }

  GameHarness h;
};
