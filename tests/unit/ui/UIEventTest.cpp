/*
 * Feeds presses and releases to a UIEvent router and checks which handler it calls. The router
 * sits on a panel whose cells carry different tags, and each handler appends a line such as
 * "shop:17" to `routed`, so one list shows both the choice and the order. Movement between press
 * and release can cancel routing, and a daily cell starts a timed lock, so the order of taps and
 * Advance calls matters throughout.
 */
#include <gtest/gtest.h>

#include "ui/UIEvent.h"
#include "UiFixture.h"

namespace {

// A panel carrying the router over a grid of tagged cells.
class Routing : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    PlainPanel("Panel_Grid", R"([
      {"name":"Item","tag":"ItemCell","pos":[-300,600],"size":[180,180],"components":[{"type":"Image"}]},
      {"name":"Equip","tag":"EquipCell","pos":[0,600],"size":[180,180],"components":[{"type":"Image"}]},
      {"name":"Empty","tag":"EquipEmptyCell","pos":[300,600],"size":[180,180],"components":[{"type":"Image"}]},
      {"name":"17","pos":[-300,200],"size":[200,260],"components":[{"type":"Image"}],
       "children":[{"name":"Frame","tag":"ShopCell","size":[180,240],"components":[{"type":"Image"}]}]},
      {"name":"Offer","pos":[0,200],"size":[200,260],"components":[{"type":"Image"}],
       "children":[{"name":"Frame","tag":"ShopCell","size":[180,240],"components":[{"type":"Image"}]}]},
      {"name":"3","tag":"DailyCell","pos":[-300,-300],"size":[180,180],"components":[{"type":"Image"}]},
      {"name":"Gap","pos":[300,-300],"size":[10,10]}])");
    auto panel = std::make_shared<CountingPanel>();
    ui->Create(panel, "Prefabs/UI/Panel_Grid", true, 0);
    // `view` and `router` are plain pointers into the node tree, valid until the view is
    // destroyed.
    view = panel->View();
    router = panel->uitool->GetOrAddComponent<UIEvent>();
    router->onItemCell = [this](platform::Node* n) { routed.push_back("item:" + n->Name()); };
    router->onEquipCell = [this](platform::Node* n) { routed.push_back("equip:" + n->Name()); };
    router->onEquipEmptyCell = [this](platform::Node* n) { routed.push_back("empty:" + n->Name()); };
    router->onShopCell = [this](int id) { routed.push_back("shop:" + std::to_string(id)); };
    router->onDailyCell = [this](int id) { routed.push_back("daily:" + std::to_string(id)); };
  }
  platform::Node* Cell(const char* path) { return view->Find(path); }

  platform::Node* view = nullptr;
  UIEvent* router = nullptr;
  std::vector<std::string> routed;
};

TEST_F(Routing, TheTopmostTagPicksTheHandler) {
  EXPECT_EQ(UIEvent::instance, router);
  EXPECT_TRUE(router->canvas);
  Tap(Cell("Item"));
  Tap(Cell("Equip"));
  Tap(Cell("Empty"));
  Tap(Cell("17/Frame"));  // the offer id is the parent's name
  // The outer cell is 200 wide and its tagged Frame 180, so 95 from the centre falls between their
  // edges at 90 and 100.
  const platform::Vec2 rim = Centre(Cell("17")) + platform::Vec2{95.0f, 0.0f};
  PressAt(rim);  // the offer cell itself, outside its tagged child: no tag
  ReleaseAt(rim);
  Tap(Cell("Gap"));       // empty panel background: nothing
  EXPECT_EQ(routed, (std::vector<std::string>{"item:Item", "equip:Equip", "empty:Empty", "shop:17"}));
  EXPECT_EQ(router->NowPanel, 1);
  EXPECT_FALSE(router->isTargetPanel);
}

TEST_F(Routing, AShopCellWhoseOfferIsNotNumberedRoutesNothing) {
  Tap(Cell("Offer/Frame"));
  EXPECT_TRUE(routed.empty());
  EXPECT_TRUE(log_.ContainsSubstring(platform::LogLevel::Warning, "ShopCell without an offer id"));
}

TEST_F(Routing, ADragBeyondTenUnitsRoutesNothingUntilTheNextRelease) {
  struct Case {
    float dx, dy;
    bool routes;
  };
  // The limit is on straight-line distance and includes 10 itself: (6, 8) measures exactly 10 and
  // routes, while (8, 8) measures about 11.3 and does not, though neither axis exceeds 10.
  for (const Case& c : {Case{8.0f, 0.0f, true}, Case{6.0f, 8.0f, true}, Case{0.0f, 10.0f, true},
                        Case{12.0f, 0.0f, false}, Case{8.0f, 8.0f, false}}) {
    routed.clear();
    Tap(Cell("Item"), c.dx, c.dy);
    EXPECT_EQ(routed.size(), c.routes ? 1u : 0u) << c.dx << "," << c.dy;
    // Whatever the last release was, a clean tap is routed again.
    routed.clear();
    Tap(Cell("Item"));
    EXPECT_EQ(routed.size(), 1u);
  }
}

TEST_F(Routing, FramesAfterADragAreIgnoredUntilTheNextRelease) {
  Tap(Cell("Item"), 12.0f, 0.0f);
  EXPECT_GT(router->drag, 10.0f);  // kept, not reset
  Frame();
  Frame();
  EXPECT_GT(router->drag, 10.0f);
  Tap(Cell("Item"));
  EXPECT_EQ(routed.size(), 1u);
  // The clean tap is routed and leaves the distance at zero, so the earlier drag has no further
  // effect.
  EXPECT_EQ(router->drag, 0.0f);
}

TEST_F(Routing, DailyCellsLockForAThirdOfASecondAndNeedAnUnlockTap) {
  Tap(Cell("3"));
  EXPECT_EQ(routed, std::vector<std::string>{"daily:3"});
  EXPECT_EQ(router->NowPanel, 2);
  Tap(Cell("3"));  // within 0.3 s: not routed
  // The lock covers other kinds of cell too, not just the daily one that started it.
  Tap(Cell("Item"));
  EXPECT_EQ(routed.size(), 1u);

  Advance(0.29);
  EXPECT_FALSE(log_.Contains(platform::LogLevel::Debug, "Cooldown ok!!"));
  // 0.29 + 0.02 = 0.31 s, just past the 0.3 s lock.
  Advance(0.02);
  EXPECT_TRUE(log_.Contains(platform::LogLevel::Debug, "Cooldown ok!!"));
  // The value 1 means the wait is over but the next tap is still spent on unlocking; that tap
  // brings it back to 0.
  EXPECT_EQ(router->cooldown, 1);

  Tap(Cell("Item"));  // only unlocks
  EXPECT_EQ(routed.size(), 1u);
  EXPECT_EQ(router->NowPanel, 1);
  EXPECT_EQ(router->cooldown, 0);
  Tap(Cell("3"));
  EXPECT_EQ(routed, (std::vector<std::string>{"daily:3", "daily:3"}));
}

TEST_F(Routing, HidingThePanelDuringTheLockDoesNotLockItForGood) {
  Tap(Cell("3"));
  view->SetActive(false);  // the lock's wait ends with the panel
  Advance(1.0);
  view->SetActive(true);
  // Time spent hidden is not relied on: the test waits a full lock period again after the panel
  // returns. Without a fresh wait on showing, the cells would stay locked, as the old one ended
  // with the hide.
  Advance(0.31);
  Tap(Cell("3"));  // unlock tap
  Tap(Cell("3"));
  EXPECT_EQ(routed, (std::vector<std::string>{"daily:3", "daily:3"}));
}

}  // namespace
