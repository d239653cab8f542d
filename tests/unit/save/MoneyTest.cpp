/*
 * Drives the currency object of a started game through gains, spends and price checks, and watches
 * what comes out of it: change codes, save requests and toasts. The fixture starts the services on
 * a temporary folder and puts recorders into the static interface pointers, so a test can read a
 * call's effects back from vectors. Edge balances are written straight into the save record. The
 * data folder must be set before the services start, and the pointers are cleared before the
 * recorders they point to are destroyed.
 */
#include "save/Money.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "app/GameServices.h"
#include "core/sRoot_InitRoot.h"
#include "platform/Paths.h"
#include "core/IGameDataChange.h"
#include "core/IMsgTipView.h"
#include "save/sRoot_SaveManager.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

// Keeps the codes in call order. Turning listening off makes it answer that nobody is subscribed,
// while it would still record a code raised regardless.
struct RecordingBar : IGameDataChange {
  bool listening = true;
  std::vector<int> codes;
  bool HasGameDataChangeSubscribers() const override { return listening; }
  void RaiseGameDataChange(int code) override { codes.push_back(code); }
};

class MoneyFixture : public testing::Test {
 protected:
  void SetUp() override {
    platform::Paths::SetDataFolder(temp.Path());
    GameServices::Start();
    money = sRoot_InitRoot::money.get();
    save = sRoot_SaveManager::instance;
    // From zero, the count holds just the requests the test's own calls add.
    save->SaveRequest = 0;
    IGameDataChange::instance = &bar;
  }
  void TearDown() override {
    IGameDataChange::instance = nullptr;
    GameServices::Stop();
    platform::Paths::SetDataFolder({});
  }

  TempFolder temp{"money_test"};
  RecordingBar bar;
  Money* money = nullptr;
  sRoot_SaveManager* save = nullptr;
};

struct RecordingToasts : IMsgTipView {
  std::vector<std::string> toasts;
  void Create_DefaultToast(int text, int tip, const std::string& content) override {
    toasts.push_back(std::to_string(text) + "|" + std::to_string(tip) + "|" + content);
  }
};

// The currency toasts go through the toast interface, whoever shows them.
class MoneyToast : public MoneyFixture {
 protected:
  // The base starts the services first, and the teardown runs in reverse.
  void SetUp() override {
    MoneyFixture::SetUp();
    IMsgTipView::instance = &toasts;
  }
  void TearDown() override {
    IMsgTipView::instance = nullptr;
    MoneyFixture::TearDown();
  }

  RecordingToasts toasts;
};

TEST_F(MoneyFixture, ChangesRaiseTheirCodeAndOneSaveRequestEach) {
  money->Add_Gold(500, true);
  money->Add_Gem(3, true);
  money->Subtract_Gold(100);
  money->Subtract_Gem(1);
  EXPECT_EQ(money->GetGold(), 100000 + 500 - 100);
  EXPECT_EQ(money->GetGem(), 100 + 3 - 1);
  // Gold raises 1 and gems raise 2, for a gain and a spend alike.
  EXPECT_EQ(bar.codes, (std::vector<int>{1, 2, 1, 2}));
  EXPECT_EQ(save->SaveRequest, 4);
}

TEST_F(MoneyFixture, WithoutSubscribersThereIsNoEventAndNoSaveRequest) {
  bar.listening = false;
  money->Add_Gold(7, true);
  money->Subtract_Gem(1);
  EXPECT_EQ(money->GetGold(), 100007);
  EXPECT_EQ(money->GetGem(), 99);
  EXPECT_TRUE(bar.codes.empty());
  // The balance moved, yet a save is asked for only along with a raised code.
  EXPECT_EQ(save->SaveRequest, 0);
  IGameDataChange::instance = nullptr;
  money->Add_Gem(1, true);
  EXPECT_EQ(save->SaveRequest, 0);
}

TEST_F(MoneyFixture, GoldNeverReachesTheLargest64BitValue) {
  constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
  save->cDataSave->Gold_L = kMax - 500;
  money->Add_Gold(499, true);
  EXPECT_EQ(money->GetGold(), kMax - 1);
  bar.codes.clear();
  money->Add_Gold(1, true);  // would reach the limit
  money->Add_Gold(std::numeric_limits<int>::max(), true);  // would pass it
  // A refused gain is dropped whole, not cut down to fit, and raises no code.
  EXPECT_EQ(money->GetGold(), kMax - 1);
  EXPECT_TRUE(bar.codes.empty());
  // Taking gold away is always allowed.
  money->Add_Gold(-1, true);
  EXPECT_EQ(money->GetGold(), kMax - 2);
}

TEST_F(MoneyFixture, ConditionsCompareTheBalanceWithThePrice) {
  save->cDataSave->Gold_L = 500;
  EXPECT_TRUE(money->Condition_Gold(500));
  EXPECT_FALSE(money->Condition_Gold(501));
  // Cut to 32 bits this balance would be -1294967296 and fail, so the comparison must be made in
  // 64 bits.
  save->cDataSave->Gold_L = 3'000'000'000LL;  // above 2^31 - 1
  EXPECT_TRUE(money->Condition_Gold(std::numeric_limits<int>::max()));
  // A negative balance fails even a price of zero.
  save->cDataSave->Gold_L = -1;
  EXPECT_FALSE(money->Condition_Gold(0));

  save->cDataSave->GemNum = 3;
  EXPECT_TRUE(money->Condition_Gem(3));
  EXPECT_FALSE(money->Condition_Gem(5));
  money->Subtract_Gem(5);  // callers check first; the subtraction itself does not
  EXPECT_EQ(money->GetGem(), -2);
}

TEST_F(MoneyToast, GainsAreToastedUnlessQuietAndSpendingNever) {
  money->Add_Gold(500, false);
  money->Add_Gem(3, false);
  money->Add_Gold(7, true);
  money->Add_Gem(1, true);
  money->Subtract_Gold(100);
  money->Subtract_Gem(1);
  // The entries read text number, tip, amount: 14 goes with gold and 16 with gems.
  EXPECT_EQ(toasts.toasts, (std::vector<std::string>{"14|0|500", "16|0|3"}));

  IMsgTipView::instance = nullptr;  // nobody shows toasts: the gain still counts
  money->Add_Gold(1, false);
  EXPECT_EQ(money->GetGold(), 100000 + 500 + 7 - 100 + 1);
}

}  // namespace
