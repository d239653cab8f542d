/*
 * Plays the shop and daily reward screens of the booted game through taps, then compares node
 * texts and visibility with the shop manager and the saved record. Both screens are reached from
 * the castle tab, with half a second allowed for each opening. Tests that depend on a purse or a
 * sold-out mark write it directly into the live objects before acting. Timing matters in two
 * places: the countdown reads the device clock, and the award panel accepts its closing tap only
 * after a delay.
 */
#include <gtest/gtest.h>

#include "RewardViewFixture.h"
#include "platform/Button.h"
#include "items/Item_Data.h"
#include "platform/DateTime.h"
#include "platform/Engine.h"
#include "rewards/Shop_Manager.h"
#include "rewards/sShop_Logic.h"
#include "ui/Tool.h"
#include "ui/UI_Manager.h"

namespace {

using namespace rewardview;

Shop_Manager& Shop() { return *sRoot_InitRoot::instance->shop_manager; }
// Cells are named after the offer's id, not its position, so a lookup holds whatever order the
// list is in.
std::string Cell(int id) { return std::string(kShop) + "/Card/ShopList/" + std::to_string(id); }

// A failed ASSERT in a helper returns from the helper only. The calling test goes on, so the first
// failure reported is the one to look at.
void OpenShop(GameHarness& h) {
  Open(h, 0);
  ASSERT_TRUE(h.Tap(std::string(kCastle) + "/Button_OPenShop"));
  h.Advance(0.5);
  ASSERT_TRUE(h.Visible(kShop));
}

void OpenDaily(GameHarness& h) {
  Open(h, 0);
  ASSERT_TRUE(h.Tap(std::string(kCastle) + "/Button_OPenDaily"));
  h.Advance(0.5);
  ASSERT_TRUE(h.Visible(kDaily));
}

TEST(ShopScreen, TheCountdownAt1837OnAUtcPlus8ClockIs5H23M) {
  // The clock starts at 18:36:00 with an offset of eight hours in seconds. Advancing by 60 seconds
  // less the time already played gives 18:37:00, from which midnight is 5 hours 23 minutes away.
  GameHarness h(12345u, platform::DateTime::FromParts(2026, 12, 23, 18, 36, 0), 8 * 3600);
  Login(h);
  Open(h, 0);
  // The device clock runs with game time: enter the shop at 18:37:00 exactly.
  h.AdvanceWallClock(60.0 - platform::Engine::Time());
  // Tapped directly and not through OpenShop, whose half second of waiting would carry the clock
  // past the exact minute.
  ASSERT_TRUE(h.Tap(std::string(kCastle) + "/Button_OPenShop"));
  EXPECT_EQ(h.Text(std::string(kShop) + "/Card/Text_Dic"), "Next refresh : 5H 23M");
  EXPECT_EQ(h.Text(std::string(kShop) + "/Card/Button_Refresh/Text_Gold"), "30");
}

TEST(ShopScreen, EveryOfferHasACellWithItsPriceAndTappingItOpensTheDetail) {
  GameHarness h;
  Login(h);
  OpenShop(h);
  ASSERT_EQ(Shop().Dic_NowShop->size(), 9u);
  EXPECT_EQ(h.Node(std::string(kShop) + "/Card/ShopList")->ChildCount(), 9);
  // One offer is enough for the detailed checks, as the cell count above already covers the rest.
  const auto& [id, offer] = *Shop().Dic_NowShop->begin();
  EXPECT_EQ(h.Text(Cell(id) + "/Status_Gold/Text_Gold"), Tool::NumToKMBT(offer->shop_basedata->costvalue, 1));
  EXPECT_FALSE(h.Visible(Cell(id) + "/Image_SellOut"));
  ASSERT_TRUE(offer->item_data);
  // The item record behind an offer carries the item's table id as its serialid.
  EXPECT_EQ(offer->item_data->serialid, offer->shop_basedata->itemid);

  ASSERT_TRUE(h.Tap(Cell(id) + "/Image_Hit"));
  ASSERT_NE(sRoot_InitRoot::instance->ui_manager->NowOpenITips, nullptr);
  EXPECT_EQ(sRoot_InitRoot::instance->ui_manager->NowOpenITips->name, "Panel_ItemTips");
}

TEST(ShopScreen, ABoughtOfferIsMarkedSoldOutAndASecondBuyIsRefused) {
  GameHarness h;
  Login(h);
  OpenShop(h);
  // Picks an offer paid in gold, cost type 1. If several match, the last one stays, and the
  // assertion below stops the test when the stock has none.
  std::shared_ptr<Shop_Data> offer;
  for (const auto& [id, o] : *Shop().Dic_NowShop)
    if (o->shop_basedata->costtype == 1) offer = o;
  ASSERT_TRUE(offer);
  // Exactly the price, so a purse of 0 afterwards shows that the full cost was taken once.
  Record().Gold_L = offer->shop_basedata->costvalue;
  const std::string cell = Cell(offer->shop_basedata->id);

  sShop_Logic::instance->Buy_ShopItem(offer);
  EXPECT_EQ(Record().Gold_L, 0);
  EXPECT_TRUE(h.Visible(cell + "/Image_SellOut"));
  EXPECT_FALSE(h.Visible(cell + "/Status_Gold"));

  // With far more gold than the price, only the sold-out mark can cause the refusal. The toast has
  // the same wording as for a lack of money.
  Record().Gold_L = 10000000;
  sShop_Logic::instance->Buy_ShopItem(offer);
  EXPECT_EQ(Record().Gold_L, 10000000);
  EXPECT_EQ(Toasts().back(), "Not enough money!");
}

TEST(ShopScreen, TheRefreshNeedsThirtyGemsAndRedrawsTheCells) {
  GameHarness h;
  Login(h);
  OpenShop(h);
  // The pointer is copied so the old offer stays valid even if a redraw replaces the stock.
  // Marking it sold (0) gives the redraw something to undo.
  const std::shared_ptr<Shop_Data> offer = Shop().Dic_NowShop->begin()->second;
  offer->isSell = 0;
  // One gem short of the price: the refusal must keep the gems and the sold mark.
  Record().GemNum = 29;
  ASSERT_TRUE(h.Tap(std::string(kShop) + "/Card/Button_Refresh"));
  EXPECT_EQ(Toasts().back(), "Not enough money!");
  EXPECT_EQ(Record().GemNum, 29);
  EXPECT_EQ(offer->isSell, 0);

  Record().GemNum = 30;
  ASSERT_TRUE(h.Tap(std::string(kShop) + "/Card/Button_Refresh"));
  EXPECT_EQ(Record().GemNum, 0);
  EXPECT_EQ(h.Node(std::string(kShop) + "/Card/ShopList")->ChildCount(), 9);
  // The stock is read again after the redraw, and every offer in it must be on sale (1) with no
  // sold-out image.
  for (const auto& [id, o] : *Shop().Dic_NowShop) {
    EXPECT_EQ(o->isSell, 1) << id;
    EXPECT_FALSE(h.Visible(Cell(id) + "/Image_SellOut")) << id;
  }
}

// Days are numbered from 1 for Monday to 7 for Sunday, which makes Wednesday day 3.
std::string Day(int day) { return std::string(kDaily) + "/Card/DailyList/" + std::to_string(day); }

TEST(DailyScreen, AWednesdayClaimMarksTheThirdCellAndCountsOneOfSeven) {
  GameHarness h;  // Wednesday 2026-12-23
  Login(h);
  OpenDaily(h);
  const char* week[] = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};
  for (int day = 1; day <= 7; ++day) {
    EXPECT_EQ(h.Text(Day(day) + "/Text_Day"), week[day - 1]);
    EXPECT_EQ(h.Visible(Day(day) + "/Image_Select"), day == 3) << day;
    EXPECT_FALSE(h.Visible(Day(day) + "/Image_Received")) << day;
    // Searching backwards from position 0 can match only at the start, so this tests that the text
    // begins with "X ".
    EXPECT_EQ(h.Text(Day(day) + "/Text_Num").rfind("X ", 0), 0u) << day;
  }
  EXPECT_EQ(h.Text(std::string(kDaily) + "/Card/Text_Dic"), "Daily Reward(0/7)");

  const std::string button = std::string(kDaily) + "/Card/Button_Receive";
  ASSERT_TRUE(h.Tap(button));
  EXPECT_EQ(h.Text(std::string(kDaily) + "/Card/Text_Dic"), "Daily Reward(1/7)");
  EXPECT_TRUE(h.Visible(Day(3) + "/Image_Received"));
  EXPECT_FALSE(h.Node(button)->GetComponent<platform::Button>()->interactable);
  EXPECT_EQ(Toasts().back(), "Received successfully!");

  // A second press the same day does nothing.
  const std::size_t toasts = Toasts().size();
  // Both baselines are taken after the first claim, so any further toast or save request would
  // come from the second press.
  const int requests = sRoot_SaveManager::instance->SaveRequest;
  // The tap still reports success on the disabled button; that the press had no effect is shown by
  // the two counts.
  ASSERT_TRUE(h.Tap(button));
  EXPECT_EQ(Toasts().size(), toasts);
  EXPECT_EQ(sRoot_SaveManager::instance->SaveRequest, requests);
}

TEST(DailyScreen, AfterARestartTheSameDayTheClaimStaysShown) {
  GameHarness h;
  Login(h);
  OpenDaily(h);
  ASSERT_TRUE(h.Tap(std::string(kDaily) + "/Card/Button_Receive"));
  // The claim has to come back from the save, since the screen is built anew after this.
  ASSERT_TRUE(h.Restart());
  ASSERT_TRUE(h.Tap(kStart));
  h.Advance(0.5);
  OpenDaily(h);
  EXPECT_EQ(h.Text(std::string(kDaily) + "/Card/Text_Dic"), "Daily Reward(1/7)");
  EXPECT_TRUE(h.Visible(Day(3) + "/Image_Received"));
  EXPECT_FALSE(h.Node(std::string(kDaily) + "/Card/Button_Receive")->GetComponent<platform::Button>()->interactable);
}

TEST(DailyScreen, TappingACellShowsItsReward) {
  GameHarness h;
  Login(h);
  OpenDaily(h);
  // Day 5 is not the current day, so a reward can be viewed without being claimable.
  ASSERT_TRUE(h.Tap(Day(5)));
  ASSERT_NE(sRoot_InitRoot::instance->ui_manager->NowOpenITips, nullptr);
  EXPECT_EQ(sRoot_InitRoot::instance->ui_manager->NowOpenITips->name, "Panel_ItemTips");
}

}  // namespace

namespace {

// OK on the award of a purchase sits over an offer: the closing tap must not
// open that offer's detail, however quickly the finger lifts.
TEST(ShopScreen, ClosingTheAwardOfAPurchaseOpensNoOfferBeneathIt) {
  for (bool quick : {true, false}) {
    // Each tap speed gets a newly booted game, so purchases of the first pass do not affect the
    // second.
    GameHarness h;
    Login(h);
    OpenShop(h);
    // Ample gold and gems keep prices from deciding which purchases succeed.
    Record().Gold_L = 100000000;
    Record().GemNum = 100000;
    bool awarded = false;
    // Not every purchase has to bring up the award panel, so offers are bought in turn until one
    // does.
    for (const auto& [id, offer] : *Shop().Dic_NowShop) {
      ASSERT_TRUE(h.Tap(Cell(id) + "/Image_Hit"));
      h.Advance(0.5);
      ASSERT_TRUE(h.Visible("Canvas/UI_Tips/Panel_ItemTips")) << id;
      ASSERT_TRUE(h.Tap("Canvas/UI_Tips/Panel_ItemTips/Card/Item_ShopInfo/Button_Buy"));
      h.Advance(0.5);
      if (h.Visible("Canvas/UI_Tips/Panel_Tips")) {
        awarded = true;
        break;
      }
      // A detail left open would cover the next cell, so it is closed before going on.
      if (h.Visible("Canvas/UI_Tips/Panel_ItemTips")) {
        ASSERT_TRUE(h.Tap("Canvas/UI_Tips/Panel_ItemTips/Card/Button_Back"));
      }
      h.Advance(0.5);
    }
    ASSERT_TRUE(awarded) << "no offer showed an award";
    // Buying closes the detail: only the award is over the shop.
    ASSERT_FALSE(h.Visible("Canvas/UI_Tips/Panel_ItemTips"));
    h.Advance(1.5);  // the award's close button waits a moment
    const std::string ok = "Canvas/UI_Tips/Panel_Tips/Card/Button_Back";
    ASSERT_TRUE(quick ? h.QuickTap(ok) : h.Tap(ok));
    h.Advance(0.5);
    EXPECT_FALSE(h.Visible("Canvas/UI_Tips/Panel_Tips")) << (quick ? "quick" : "slow");
    // A tap that fell through to the offer beneath would have opened this panel within the half
    // second just played.
    EXPECT_FALSE(h.Visible("Canvas/UI_Tips/Panel_ItemTips")) << (quick ? "quick" : "slow");
  }
}

}  // namespace
