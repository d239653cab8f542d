/*
 * Checks the award panel through the UI manager: a title with either a message or a row of item
 * cells, and a close button that can be held back for a given delay. The fixture builds the real
 * panel and hides it, then each test opens it with Show_AwardTips and reads the nodes under its
 * Card. Time moves only through Advance and Frame, so the tests decide exactly when the close
 * delay ends and when removed cells disappear.
 */
#include <gtest/gtest.h>

#include "core/IAwardTipsView.h"
#include "items/Item_Data.h"
#include "platform/Button.h"
#include "platform/Image.h"
#include "UiFixture.h"
#include "ui/cPanel_Tips.h"

namespace {

class AwardTips : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    ui->Create(std::make_shared<cPanel_Tips>(), "Prefabs/UI/Panel_Tips", true, 1);
    tips = dynamic_cast<cPanel_Tips*>(ui->Get_Panel("Panel_Tips"));
    ASSERT_NE(tips, nullptr);
    ui->HideAll();
  }
  // Builds a bare record with just the id, icon and count; the icon is the last two digits of the
  // id, so 100007 gets icon 7.
  static std::shared_ptr<Item_Data> Item(int id, int count) {
    auto item = std::make_shared<Item_Data>();
    item->item_basedata = std::make_shared<Item_BaseData>();
    item->item_basedata->id = id;
    item->item_basedata->icon = id % 100;
    item->overNum = count;
    return item;
  }
  platform::Node* Node(const char* name) { return tips->View()->Find(std::string("Card/") + name); }
  int Cells() { return Node("AwardList")->ChildCount(); }

  cPanel_Tips* tips = nullptr;
};

TEST_F(AwardTips, ALostRunShowsItsMessageAndTheCloseButtonWaitsHalfASecond) {
  ASSERT_EQ(IAwardTipsView::instance, ui.get());
  IAwardTipsView::instance->Show_AwardTips("Panel_Tips", "DEFEATED", "Battle failed, return 30% of layers!", 0.5f);
  EXPECT_TRUE(Shown(tips->View()));
  EXPECT_EQ(ui->NowOpenITips.get(), tips);
  EXPECT_EQ(TextOf(Node("Text_title")), "DEFEATED");
  EXPECT_TRUE(Shown(Node("Text_content")));
  EXPECT_EQ(TextOf(Node("Text_content")), "Battle failed, return 30% of layers!");
  EXPECT_EQ(Cells(), 0);

  EXPECT_FLOAT_EQ(Node("Button_Back")->GetComponent<platform::Image>()->style.fill.a, 0.5f);  // looks waiting
  // 0.3 s lies inside the 0.5 s delay, so this tap must leave the panel open; the 0.2 s that
  // follow bring the total to exactly 0.5 s.
  Advance(0.3);
  Tap(Node("Button_Back"));  // ignored
  EXPECT_TRUE(Shown(tips->View()));
  Advance(0.2);
  EXPECT_FLOAT_EQ(Node("Button_Back")->GetComponent<platform::Image>()->style.fill.a, 1.0f);
  Tap(Node("Button_Back"));
  EXPECT_FALSE(Shown(tips->View()));
  EXPECT_EQ(ui->NowOpenITips, nullptr);
}

TEST_F(AwardTips, TheCloseDelayRunsEvenWhenThePanelIsHiddenMeanwhile) {
  ui->Show_AwardTips("Panel_Tips", nullptr, "DEFEATED", "msg", 0.5f);
  ui->HideTips("Panel_Tips");
  // Nothing is visible any more, yet the button must become usable, or the next opening of the
  // panel would inherit a dead close button.
  Advance(0.6);
  EXPECT_TRUE(Node("Button_Back")->GetComponent<platform::Button>()->interactable);
}

TEST_F(AwardTips, AnItemListHidesTheMessageAndAReopenedPanelShowsOnlyTheNewItems) {
  const std::vector<std::shared_ptr<Item_Data>> first{Item(100001, 3), Item(100002, 1)};
  ui->Show_AwardTips("Panel_Tips", &first, "CONGRATULATIONS", "", 0.0f);
  EXPECT_EQ(TextOf(Node("Text_title")), "CONGRATULATIONS");
  EXPECT_FALSE(Shown(Node("Text_content")));
  EXPECT_EQ(Cells(), 2);
  // The panel's own list must agree with the nodes on screen, one entry for each cell.
  EXPECT_EQ(tips->Go_AwardList.size(), 2u);
  Frame();
  Tap(Node("Button_Back"));  // usable at once
  EXPECT_FALSE(Shown(tips->View()));
  Frame();  // destroyed cells are released at the end of a frame
  EXPECT_EQ(Cells(), 0);

  const std::vector<std::shared_ptr<Item_Data>> second{Item(100007, 9)};
  ui->Show_AwardTips("Panel_Tips", &second, "CONGRATULATIONS", "", 0.0f);
  EXPECT_EQ(Cells(), 1);
  EXPECT_EQ(TextOf(Node("AwardList")->Child(0)->Find("Text_Count")), "9");

  // Shown again while open: the new cells join the old ones.
  ui->Show_AwardTips("Panel_Tips", &second, "CONGRATULATIONS", "", 0.0f);
  EXPECT_EQ(Cells(), 2);
}

TEST_F(AwardTips, TheInventoryCanSupplyItsOwnCells) {
  int made = 0;
  // MakeItemCell is a static hook that outlives this test's panel, and the lambda captures the
  // local counter by reference, so it is cleared again right after use.
  cPanel_Tips::MakeItemCell = [&](const std::shared_ptr<Item_Data>&, platform::Node* parent) {
    ++made;
    return platform::Node::Create("BagCell", parent);
  };
  const std::vector<std::shared_ptr<Item_Data>> list{Item(100001, 1), nullptr};
  ui->Show_AwardTips("Panel_Tips", &list, "T", "", 0.0f);
  cPanel_Tips::MakeItemCell = nullptr;
  EXPECT_EQ(made, 1);  // an empty entry makes no cell
  EXPECT_EQ(Node("AwardList")->Child(0)->Name(), "BagCell");
}

}  // namespace
