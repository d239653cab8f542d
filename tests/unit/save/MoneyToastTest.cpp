// The currency toasts go through the toast interface, whoever shows them.
#include <gtest/gtest.h>

#include <unistd.h>

#include <string>
#include <vector>

#include "core/GameServices.h"
#include "core/IMsgTipView.h"
#include "core/sRoot_InitRoot.h"
#include "platform/Paths.h"
#include "save/Money.h"

namespace {

namespace fs = std::filesystem;

// Joins the three arguments with bars, so that one string comparison covers the whole call.
struct RecordingToasts : IMsgTipView {
  std::vector<std::string> toasts;
  void Create_DefaultToast(int text, int tip, const std::string& content) override {
    toasts.push_back(std::to_string(text) + "|" + std::to_string(tip) + "|" + content);
  }
};

class MoneyToast : public testing::Test {
 protected:
  void SetUp() override {
    // The name differs from the other money test's folder, so the two cannot delete each other's
    // files even within one process.
    folder = fs::temp_directory_path() / ("money_toast_test_" + std::to_string(::getpid()));
    fs::remove_all(folder);
    platform::Paths::SetDataFolder(folder);
    GameServices::Start();
    money = sRoot_InitRoot::money.get();
    // Set once the services are up; TearDown clears it first, because the recorder dies with the
    // fixture.
    IMsgTipView::instance = &toasts;
  }
  void TearDown() override {
    IMsgTipView::instance = nullptr;
    GameServices::Stop();
    platform::Paths::SetDataFolder({});
    fs::remove_all(folder);
  }

  fs::path folder;
  RecordingToasts toasts;
  Money* money = nullptr;
};

// The flag silences only the toast, not the gain: the final balance includes the quiet 7.
TEST_F(MoneyToast, GainsAreToastedUnlessQuietAndSpendingNever) {
  money->Add_Gold(500, false);
  money->Add_Gem(3, false);
  money->Add_Gold(7, true);
  money->Add_Gem(1, true);
  money->Subtract_Gold(100);
  money->Subtract_Gem(1);
  // Comparing the whole list also proves that neither the quiet gains nor the two subtractions
  // added an entry.
  EXPECT_EQ(toasts.toasts, (std::vector<std::string>{"14|0|500", "16|0|3"}));

  IMsgTipView::instance = nullptr;  // nobody shows toasts: the gain still counts
  money->Add_Gold(1, false);
  EXPECT_EQ(money->GetGold(), 100000 + 500 + 7 - 100 + 1);
}

}  // namespace
