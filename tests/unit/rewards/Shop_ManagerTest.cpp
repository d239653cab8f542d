/*
 * Checks the shop's stock rules against small fixture tables and a fake clock: when a new stock is
 * drawn, what a restart keeps, and when a purchase or paid redraw is refused. SetUp writes the
 * tables and starts the services, and each test then calls StartShop to build the player and the
 * shop. Draws are counted through the recording shop view, and purchases show up in the wallet,
 * the bag and the award view. Restarts pass the stock through the save file, so they test its
 * stored form as well.
 */
#include <gtest/gtest.h>

#include "RecordingViews.h"
#include "RewardsFixture.h"
#include "player/Attribute_BaseData.h"
#include "player/Level_BaseData.h"
#include "player/Player_LevelManager.h"
#include "player/Player_Manager.h"
#include "rewards/Shop_BaseData.h"
#include "rewards/Shop_Manager.h"
#include "rewards/TimeController.h"

namespace {

// Six offers open at level 1 (so every draw holds all six), one from level 5.
//   1 gold 500, 2 gems 30, 3 cost type 3, 4..6 gold 100, 7 gold 100 from level 5.
class ShopTest : public RewardsTest {
 protected:
  // All tables are in place before StartWorld because the services read them on starting. Player
  // rows exist for levels 1 and 5, the two levels the tests use.
  void SetUp() override {
    RewardsTest::SetUp();
    Table<Attribute_BaseData>("attribute_type", {"1,100,10,1,1,1,1,1,1,1,d", "5,500,50,5,5,5,5,5,5,5,d"});
    Table<Level_BaseData>("player_level", {"1,10", "5,50"});
    Offers(500);
    StartWorld();
  }

  // Each row gives id, item, units, cost type, price and required level, in that order. Only the
  // first price varies, so a test can change the table and see whether a saved offer follows it.
  static void Offers(int firstPrice) {
    Table<Shop_BaseData>("shop_type", {"1,100001,1,1," + std::to_string(firstPrice) + ",1,100,0",
                                       "2,100002,2,2,30,1,100,0", "3,100003,1,3,10,1,100,0", "4,100004,1,1,100,1,100,0",
                                       "5,100005,1,1,100,1,100,0", "6,100006,1,1,100,1,100,0",
                                       "7,100007,1,1,100,5,100,0"});
  }

  // Kept out of SetUp so a test can change the tables or the clock before the shop decides whether
  // to draw.
  void StartShop() { Build({Part::Player, Part::Shop}); }
  Shop_Manager& Shop() { return *Root().shop_manager; }
  // Throws when the id is not in the stock, so it suits only offers known to be drawn.
  std::shared_ptr<Shop_Data> Offer(int id) { return Shop().Dic_NowShop->at(id); }
  std::vector<int> StockIds() {
    std::vector<int> ids;
    for (const auto& [id, offer] : *Shop().Dic_NowShop) ids.push_back(id);
    return ids;
  }
  static int Midnight(int y, int mo, int d) { return TimeController::GetTimeStamp(At(y, mo, d)); }

  // Both recorders register while the fixture is being constructed, before SetUp, so even the
  // first draw is counted.
  RecordingShopView view_;
  RecordingAwardView awards_;
};

TEST_F(ShopTest, FirstStartDrawsOnceAndSavesTheStock) {
  StartShop();
  EXPECT_EQ(view_.builds, 1);
  EXPECT_EQ(Shop().ShopRefreshTime, Midnight(2026, 12, 23));
  EXPECT_EQ(StockIds(), (std::vector<int>{1, 2, 3, 4, 5, 6}));
  for (const auto& [id, offer] : *Shop().Dic_NowShop) EXPECT_EQ(offer->isSell, 1) << id;
  // This compares pointers: the record and the manager must share one map, not hold equal copies.
  EXPECT_EQ(Record().Dic_NowShop, Shop().Dic_NowShop);
  EXPECT_EQ(Record().ShopRefreshTime, Shop().ShopRefreshTime);
}

TEST_F(ShopTest, ASecondStartTheSameDayKeepsStockPricesAndSoldOutMarks) {
  StartShop();
  Record().Gold_L = 500;
  ASSERT_EQ(Shop().Buy_ShopItem(Offer(1)->shop_basedata), 1);
  // The table now says 999, so a price of 500 after the restart can only come from the saved
  // offer.
  Offers(999);
  // The last minute of the same day must still count as that day.
  clock_->Set(At(2026, 12, 23, 23, 59));
  // Cleared so that only draws made after the restart are counted.
  view_.builds = 0;

  Restart();
  StartShop();

  EXPECT_EQ(view_.builds, 0);
  EXPECT_EQ(StockIds(), (std::vector<int>{1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(Offer(1)->isSell, 0);
  EXPECT_EQ(Offer(4)->isSell, 1);
  EXPECT_EQ(Offer(1)->shop_basedata->costvalue, 500);
  EXPECT_EQ(Offer(2)->shop_basedata->costtype, 2);
}

class ShopDailyDrawTest : public ShopTest, public ::testing::WithParamInterface<int> {};

TEST_P(ShopDailyDrawTest, AStartDaysLaterDrawsAnew) {
  StartShop();
  Record().Gold_L = 500;
  ASSERT_EQ(Shop().Buy_ShopItem(Offer(1)->shop_basedata), 1);
  // Five seconds past midnight, the parameter's number of days later; the new stamp must be that
  // day's midnight.
  clock_->Set(At(2026, 12, 23 + GetParam(), 0, 0, 5));
  view_.builds = 0;

  Restart();
  StartShop();

  EXPECT_EQ(view_.builds, 1);
  EXPECT_EQ(Offer(1)->isSell, 1);
  EXPECT_EQ(Shop().ShopRefreshTime, Midnight(2026, 12, 23 + GetParam()));
}

// These give 24 and 31 December, the next day and a gap longer than a week. Larger values would
// leave the month, as the day is simply added to 23.
INSTANTIATE_TEST_SUITE_P(Days, ShopDailyDrawTest, ::testing::Values(1, 8));

TEST_F(ShopTest, BuyingWithExactGoldEmptiesThePurseAndSellsOut) {
  StartShop();
  Record().Gold_L = 500;
  const int requests = sRoot_SaveManager::instance->SaveRequest;

  EXPECT_EQ(Shop().Buy_ShopItem(Offer(1)->shop_basedata), 1);

  EXPECT_EQ(Wallet().GetGold(), 0);
  EXPECT_EQ(Units(100001), 1);
  EXPECT_EQ(Offer(1)->isSell, 0);
  ASSERT_EQ(awards_.lists.size(), 1u);
  EXPECT_EQ(awards_.lists[0], (std::vector<std::pair<int, int>>{{100001, 1}}));
  EXPECT_EQ(awards_.titles[0], "CONGRATULATIONS");
  // Only an increase is required, since one purchase may ask for a save more than once.
  EXPECT_GT(sRoot_SaveManager::instance->SaveRequest, requests);

  // Sold out: refused even with money to spare.
  Record().Gold_L = 5000;
  EXPECT_EQ(Shop().Buy_ShopItem(Offer(1)->shop_basedata), 0);
  EXPECT_EQ(Wallet().GetGold(), 5000);
  EXPECT_EQ(Units(100001), 1);
}

TEST_F(ShopTest, AGemOfferIsPaidInGems) {
  StartShop();
  // One gem below the price of 30 is refused, and the exact amount is accepted.
  Record().GemNum = 29;
  EXPECT_EQ(Shop().Buy_ShopItem(Offer(2)->shop_basedata), 0);
  Record().GemNum = 30;
  EXPECT_EQ(Shop().Buy_ShopItem(Offer(2)->shop_basedata), 1);
  EXPECT_EQ(Wallet().GetGem(), 0);
  // One purchase of offer 2 delivers two units, as its row says.
  EXPECT_EQ(Units(100002), 2);
}

TEST_F(ShopTest, OffersThatCannotBeBoughtAreRefusedWithoutCost) {
  StartShop();
  // The purse covers every price in the table, so the refusals below cannot be due to money.
  Record().Gold_L = 100000;
  Record().GemNum = 1000;
  // Cost type 3, and an offer that is not in the stock.
  EXPECT_EQ(Shop().Buy_ShopItem(Offer(3)->shop_basedata), 0);
  // Offer 7 exists in the table but needs level 5, so its row can be fetched although it was never
  // drawn.
  EXPECT_EQ(Shop().Buy_ShopItem(Shop().Get_ShopBaseData(7)), 0);
  EXPECT_EQ(Wallet().GetGold(), 100000);
  EXPECT_EQ(Wallet().GetGem(), 1000);
  EXPECT_EQ(Units(100003) + Units(100007), 0);
  EXPECT_TRUE(awards_.lists.empty());
}

TEST_F(ShopTest, ThePaidRedrawNeedsThirtyGems) {
  StartShop();
  Record().Gold_L = 500;
  // Selling offer 1 first leaves a mark that shows whether a redraw took place: it stays 0 after
  // the refusal and returns to 1 after the paid redraw.
  ASSERT_EQ(Shop().Buy_ShopItem(Offer(1)->shop_basedata), 1);
  Record().GemNum = 29;
  view_.builds = 0;

  EXPECT_EQ(Shop().Refresh_ShopList(), 0);
  EXPECT_EQ(Wallet().GetGem(), 29);
  EXPECT_EQ(Offer(1)->isSell, 0);
  EXPECT_EQ(view_.builds, 0);

  Record().GemNum = 30;
  EXPECT_EQ(Shop().Refresh_ShopList(), 1);
  EXPECT_EQ(Wallet().GetGem(), 0);
  EXPECT_EQ(Offer(1)->isSell, 1);
  EXPECT_EQ(view_.builds, 1);
}

TEST_F(ShopTest, ALevelGatedOfferJoinsFromTheSecondDrawAfterTheLevelUp) {
  StartShop();
  // Sixty gems pay for exactly two redraws at 30 each.
  Record().GemNum = 60;
  Root().player_manager->player_LevelManager->nowLevel = 5;

  // The first redraw after the level change still leaves offer 7 out; it appears only with the
  // second, so the test needs both.
  ASSERT_EQ(Shop().Refresh_ShopList(), 1);
  EXPECT_EQ(Shop().Dic_NowShop->count(7), 0u);
  ASSERT_EQ(Shop().Refresh_ShopList(), 1);
  EXPECT_EQ(Shop().Dic_NowShop->count(7), 1u);
}

TEST_F(ShopTest, NoOpenOfferLeavesAnEmptyStock) {
  // The only offer needs level 9 while the player is at level 1, so nothing can be drawn.
  Table<Shop_BaseData>("shop_type", {"1,100001,1,1,1,9,100,0"});
  // The tables are read when the services start.
  Stop();
  StartWorld();
  StartShop();
  EXPECT_TRUE(Shop().Dic_NowShop->empty());
  // An empty draw still counts as today's: the stamp is set to this day's midnight as usual.
  EXPECT_EQ(Shop().ShopRefreshTime, Midnight(2026, 12, 23));
}

}  // namespace
