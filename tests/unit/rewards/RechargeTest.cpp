/*
 * Checks the purchase rules for gem packs and the one-time gift without the full screen. Products
 * are built by hand and passed straight to AddGem or AddGift, as a completed purchase would be.
 * The effects are then read from the record, the bag, the save request counter, the log, the
 * analytics events and the recorded change codes. RechargeTest prepares the world with zero gems,
 * and GiftTest adds a small node tree for the gift's component to work on.
 */
#include <gtest/gtest.h>

#include "RecordingViews.h"
#include "RewardsFixture.h"
#include "items/Item_BaseData.h"
#include "platform/Analytics.h"
#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Node.h"
#include "platform/Purchasing.h"
#include "rewards/cAnalytics_Event.h"
#include "rewards/cPanel_Recharge.h"
#include "rewards/sGift_Logic.h"

namespace {

// Lines of any level holding `part`.
std::size_t Lines(const platform::LogCapture& log, std::string_view part) {
  std::size_t n = 0;
  for (const platform::LogEntry& e : log.Entries())
    if (e.text.find(part) != std::string::npos) ++n;
  return n;
}

// The id stays the same for every product, since these tests vary only the description, which is
// where AddGem takes the number of gems from.
platform::Product Pack(const std::string& description) {
  platform::Product product;
  product.id = "gems";
  product.description = description;
  return product;
}

class RechargeTest : public RewardsTest {
 protected:
  void SetUp() override {
    RewardsTest::SetUp();
    // The five items the gift grants need rows before StartWorld, because tables are read when the
    // services start.
    Table<Item_BaseData>("item_type", {"100008,Ring,8,0,0,d,999,0,0,0,0,0,0,g", "100032,Cape,9,0,0,d,999,0,0,0,0,0,0,g",
                                       "100033,Helm,10,0,0,d,999,0,0,0,0,0,0,g",
                                       "100035,Boots,11,0,0,d,999,0,0,0,0,0,0,g",
                                       "101033,Blade,12,0,0,d,999,0,0,0,0,0,0,g"});
    StartWorld();
    Root().cAnalytics_Event = std::make_shared<cAnalytics_Event>();
    // Starting from zero lets the tests compare with absolute totals such as 500 and 530.
    Record().GemNum = 0;
    // Starting the services cleared the event's listener.
    IGameDataChange::instance = &events_;
  }

  RecordingGameDataChange events_;
};

TEST_F(RechargeTest, APackCreditsTheGemsItsDescriptionNames) {
  // Save requests are counted relative to this value, as starting the world may already have made
  // some.
  const int requests = sRoot_SaveManager::instance->SaveRequest;
  const platform::Product pack = Pack("500");
  cPanel_Recharge::AddGem(&pack, 0);
  EXPECT_EQ(Record().GemNum, 500);
  // One credit raises exactly one change, with code 2.
  EXPECT_EQ(events_.codes, std::vector<int>{2});
  EXPECT_EQ(sRoot_SaveManager::instance->SaveRequest, requests + 1);

  // Without a product only a non-zero count is added; the counter still redraws.
  cPanel_Recharge::AddGem(nullptr, 30);
  cPanel_Recharge::AddGem(nullptr, 0);
  EXPECT_EQ(Record().GemNum, 530);
  // Three calls so far, three changes: the call that added zero gems raised one as well.
  EXPECT_EQ(events_.codes.size(), 3u);
}

TEST_F(RechargeTest, ADescriptionThatIsNotAGemCountCreditsNothing) {
  // None of these is a plain whole number that fits: "500 gems" has trailing text, "-500" a sign,
  // "5.5" a fraction, and 99999999999 is beyond a 32-bit int. Each must leave the record alone,
  // ask for no save and log one error.
  for (const char* description : {"", "five hundred", "500 gems", "-500", "99999999999", "5.5"}) {
    const int requests = sRoot_SaveManager::instance->SaveRequest;
    // A new capture for each description keeps the expected error count at one instead of growing
    // with the loop.
    platform::LogCapture log;
    const platform::Product pack = Pack(description);
    cPanel_Recharge::AddGem(&pack, 0);
    EXPECT_EQ(Record().GemNum, 0) << description;
    EXPECT_EQ(log.Count(platform::LogLevel::Error), 1u) << description;
    EXPECT_EQ(sRoot_SaveManager::instance->SaveRequest, requests) << description;
  }
  EXPECT_TRUE(events_.codes.empty());
}

class GiftTest : public RechargeTest {
 protected:
  // The engine is reset while the world still stands, and only then does the base class take that
  // world down.
  void TearDown() override {
    platform::Engine::Reset();
    RechargeTest::TearDown();
  }
  // The gift's cell as the gem-pack screen carries it.
  sGift_Logic* MakeGift() {
    platform::Node* view = platform::Node::Create("Panel_Recharge");
    platform::Node* cell = platform::Node::Create("GiftCell", view);
    platform::Node::Create("GiftList", cell);
    platform::Node::Create("Other", cell);
    // The button is created third, at sibling index 2, so finding it at index 0 later proves that
    // it was moved.
    platform::Node* price = platform::Node::Create("Button_Price", cell);
    price->AddComponent<platform::Button>();
    // The component goes on last because it finds its button and applies the bought state as it is
    // added; the children must exist by then.
    return view->AddComponent<sGift_Logic>();
  }
  static platform::Node* GiftButton() { return sGift_Logic::instance->button.get(); }
};

TEST_F(GiftTest, BoughtTwiceGrantsOnceAndReportsBothTimes) {
  sGift_Logic* gift = MakeGift();
  ASSERT_EQ(sGift_Logic::instance, gift);
  const platform::Product product = Pack("gift");
  platform::LogCapture log;
  const std::size_t events = platform::Analytics::Events().size();

  gift->AddGift(&product);
  // Taken between the two calls, so the check below covers the second call alone: it grants
  // nothing but still asks for one save.
  const int requests = sRoot_SaveManager::instance->SaveRequest;
  gift->AddGift(&product);

  // One unit of each item after two calls shows that the second grant was held back by the bought
  // flag.
  for (int id : {101033, 100008, 100032, 100033, 100035}) EXPECT_EQ(Units(id), 1) << id;
  EXPECT_EQ(Record().NewBieGiftIsBuy, 1);
  EXPECT_EQ(sRoot_SaveManager::instance->SaveRequest, requests + 1);
  EXPECT_EQ(Lines(log, "gift!"), 1u);
  // Analytics counts both completions, unlike the items and the "gift!" log line, which appear
  // once.
  ASSERT_EQ(platform::Analytics::Events().size(), events + 2);
  const platform::AnalyticsEvent& sent = platform::Analytics::Events().back();
  EXPECT_EQ(sent.name, "Recharge");
  EXPECT_EQ(sent.parameter, "NowBieGift");
  EXPECT_EQ(sent.value, 1);
  ASSERT_TRUE(GiftButton());
  EXPECT_FALSE(GiftButton()->GetComponent<platform::Button>()->interactable);
  EXPECT_EQ(GiftButton()->SiblingIndex(), 0);
}

TEST_F(GiftTest, ACompletionWithoutAProductGrantsNothingButStillReports) {
  sGift_Logic* gift = MakeGift();
  platform::LogCapture log;
  const std::size_t events = platform::Analytics::Events().size();
  gift->AddGift(nullptr);
  EXPECT_TRUE(log.Contains(platform::LogLevel::Info, "gift null!"));
  // The report is sent even when there is no product, while the flag and the bag stay as they
  // were.
  EXPECT_EQ(platform::Analytics::Events().size(), events + 1);
  EXPECT_EQ(Record().NewBieGiftIsBuy, 0);
  EXPECT_EQ(Units(101033), 0);
}

TEST_F(GiftTest, ABoughtGiftStartsDisabled) {
  // The flag must be set before MakeGift, since the button's state is settled while the component
  // is being added.
  Record().NewBieGiftIsBuy = 1;
  MakeGift();
  ASSERT_TRUE(GiftButton());
  EXPECT_FALSE(GiftButton()->GetComponent<platform::Button>()->interactable);
  EXPECT_EQ(GiftButton()->SiblingIndex(), 0);
}

}  // namespace
