// Sound, analytics and the simulated store.
#include <gtest/gtest.h>

#include <fstream>

#include <nlohmann/json.hpp>

#include "PlatformFixture.h"
#include "platform/Analytics.h"
#include "platform/Audio.h"
#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Paths.h"
#include "platform/PointerInput.h"
#include "platform/PurchaseButton.h"
#include "platform/Purchasing.h"
#include "platform/Templates.h"
#include "support/TempFolder.h"

namespace {

using platform::Audio;
using platform::AudioOp;
using platform::Engine;
using platform::Node;
using platform::Purchasing;
using platform::Resources;

// Starts every test with two sound names and a four-entry product catalogue, given as resource
// overrides. The catalogue mixes a complete entry, one without store ids, one without an id and
// one whose title is a number, so a test can tell what is kept, dropped or left blank.
class ServicesTest : public PlatformTest {
 protected:
  ServicesTest() {
    Resources::Override("Manifest/sounds", R"(["Clicked", "Gem"])");
    Resources::Override("IAP/ProductCatalog", R"({"products": [
      {"id": "gems_1", "storeIds": {"apple": "a.gems.1"}, "title": "60 Gems", "description": "60", "price": "$0.99"},
      {"id": "nostore", "title": "Free", "description": "1", "price": "$0"},
      {"title": "no id"},
      {"id": "gems_2", "storeIds": {"google": "g_gems_2"}, "title": 320, "description": "320", "price": "$4.99"}
    ]})");
  }
  // Presses and releases at the node's world position with a frame after each, so that the two
  // fall in separate frames. The position is read once at the start, so the node must already be
  // in place.
  void Tap(Node* n) {
    const auto at = n->WorldPosition();
    platform::PointerInput::Current().Press({at.x, at.y});
    Engine::Frame(0.0);
    platform::PointerInput::Current().Release({at.x, at.y});
    Engine::Frame(0.0);
  }
};

TEST_F(ServicesTest, SoundRequestsAreQueuedForTheFrontEndAndKeptForTests) {
  EXPECT_TRUE(Audio::ClipExists("Clicked"));
  EXPECT_FALSE(Audio::ClipExists("Nope"));
  EXPECT_EQ(Audio::ClipNames(), (std::vector<std::string>{"Clicked", "Gem"}));
  Audio::PlayOneShot("Clicked", {1, 2, 0});
  Audio::PlayOneShot("Clicked");
  Audio::PlayOneShot("Nope");  // plays nothing
  Audio::PlayLoop("music", "Gem", 3.0f);
  Audio::Stop("music");
  // Five calls leave four requests: two one-shots, the loop and the stop, as the unknown clip
  // queues nothing. The loop is therefore at index 2 and the stop at index 3.
  const auto taken = Audio::TakeRequests();
  ASSERT_EQ(taken.size(), 4u);
  EXPECT_EQ(taken[2].ToJson(), nlohmann::json::parse(R"({"op":"loop","clip":"Gem","source":"music","volume":1.0})"));
  EXPECT_EQ(taken[3].op, AudioOp::Stop);
  // Taking empties the queue but not the history, which still counts all four until Engine::Reset
  // clears it.
  EXPECT_TRUE(Audio::TakeRequests().empty());
  EXPECT_EQ(Audio::History().size(), 4u);
  Engine::Reset();
  EXPECT_TRUE(Audio::History().empty());
}

TEST_F(ServicesTest, AnalyticsAnswersOnALaterFrameAndWritesEventLines) {
  const TempFolder temp("analytics");
  const auto folder = temp.Path() / "data";  // made by the first event
  platform::Paths::SetDataFolder(folder);
  std::vector<platform::DependencyStatus> answers;
  platform::Analytics::SetDependencyStatus(platform::DependencyStatus::UnavailableMissing);
  platform::Analytics::CheckDependencies([&](platform::DependencyStatus s) { answers.push_back(s); });
  // Nothing may arrive inside the call itself; the one frame below delivers exactly one answer.
  EXPECT_TRUE(answers.empty());
  Engine::Frame(0.0);
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_NE(static_cast<int>(answers[0]), 0);

  // The log line and the file line are both checked with no frame in between, so the event has to
  // be written out by the time LogEvent returns.
  platform::Analytics::LogEvent("Recharge", "NowBieGift", 1);
  EXPECT_TRUE(log.Contains(platform::LogLevel::Info, "analytics: Recharge NowBieGift=1"));
  std::ifstream in(folder / "analytics.jsonl");
  std::string line;
  ASSERT_TRUE(std::getline(in, line));
  const auto j = nlohmann::json::parse(line);
  EXPECT_EQ(j["event"], "Recharge");
  EXPECT_EQ(j["parameter"], "NowBieGift");
  EXPECT_EQ(j["value"], 1);
  // The data folder is a global setting, so it is cleared before the temporary folder goes out of
  // scope.
  platform::Paths::SetDataFolder({});
}

TEST_F(ServicesTest, CatalogueKeepsValidProductsInOrderAndReportsBadEntries) {
  const auto& products = Purchasing::Products();
  // Four entries give three products: the one without an id is dropped, so gems_2 moves up to
  // index 2. Its title error still points at /products/3, its place in the file.
  ASSERT_EQ(products.size(), 3u);
  EXPECT_EQ(products[0].id, "gems_1");
  EXPECT_EQ(products[0].storeIds.at("apple"), "a.gems.1");
  EXPECT_EQ(products[0].price, "$0.99");
  EXPECT_TRUE(products[1].storeIds.empty());
  EXPECT_EQ(products[2].title, "");  // not a string: left empty, reported
  EXPECT_TRUE(log.ContainsSubstring(platform::LogLevel::Error, "IAP/ProductCatalog.json at \"/products/2\": a product needs an id"));
  EXPECT_TRUE(log.ContainsSubstring(platform::LogLevel::Error, "IAP/ProductCatalog.json at \"/products/3/title\""));
}

TEST_F(ServicesTest, RequestsCompleteAtOnceNativelyOrWaitForAnAnswerWhenHeld) {
  std::vector<std::string> bought;
  auto record = [&](const platform::Product& p) { bought.push_back(p.id); };
  EXPECT_TRUE(Purchasing::Request("gems_1", record));
  EXPECT_EQ(bought, std::vector<std::string>{"gems_1"});
  EXPECT_FALSE(Purchasing::Request("gems_9", record));

  Purchasing::SetHoldRequests(true);
  EXPECT_TRUE(Purchasing::Request("gems_2", record));
  ASSERT_TRUE(Purchasing::Pending());
  EXPECT_EQ(Purchasing::Pending()->price, "$4.99");
  // Refused while gems_2 waits, and record is not called, so bought still holds one id further
  // down.
  EXPECT_FALSE(Purchasing::Request("gems_1", record));  // one at a time
  Purchasing::Answer(false);
  EXPECT_FALSE(Purchasing::Pending());
  EXPECT_EQ(bought.size(), 1u);
  Purchasing::Request("gems_2", record);
  Purchasing::Answer(true);
  Purchasing::Answer(true);  // nothing waits any more
  EXPECT_EQ(bought, (std::vector<std::string>{"gems_1", "gems_2"}));
  EXPECT_EQ(Purchasing::Completed(), (std::vector<std::string>{"gems_1", "gems_2"}));
}

TEST_F(ServicesTest, PurchaseButtonFromATemplateFillsItsLabelsAndBuysOnClick) {
  Resources::Override("Prefabs/UI/Pack", R"({"size": [300, 300],
    "components": [{"type": "Image"}, {"type": "PurchaseButton", "productId": "gems_1",
                    "titleLabel": "Text_gemNum", "priceLabel": "Text_price"}],
    "children": [{"name": "Text_gemNum", "components": [{"type": "Label"}]},
                 {"name": "Text_price", "components": [{"type": "Label"}]}]})");
  Node* cell = platform::Templates::Instantiate("Prefabs/UI/Pack", nullptr);
  ASSERT_NE(cell, nullptr);
  auto* buy = cell->GetComponent<platform::PurchaseButton>();
  ASSERT_NE(buy, nullptr);
  // Both labels are filled by the time Instantiate returns, with no frame run. The button finds
  // them through the child names given in titleLabel and priceLabel.
  EXPECT_EQ(cell->Find("Text_gemNum")->GetComponent<platform::Label>()->text, "60 Gems");
  EXPECT_EQ(cell->Find("Text_price")->GetComponent<platform::Label>()->text, "$0.99");
  int credited = 0;
  // Takes the description as the amount: "60" adds 60, so an unwanted second purchase would show
  // as 120.
  buy->onPurchaseComplete = [&](const platform::Product& p) { credited += std::stoi(p.description); };
  Tap(cell);
  EXPECT_EQ(credited, 60);

  cell->GetComponent<platform::Button>()->interactable = false;
  Tap(cell);
  EXPECT_EQ(credited, 60);

  // An answer that arrives after the view is gone reaches nobody.
  cell->GetComponent<platform::Button>()->interactable = true;
  Purchasing::SetHoldRequests(true);
  // With requests held, the tap only leaves a purchase pending; the credit would come with
  // Answer(true) if the view still listened.
  Tap(cell);
  ASSERT_TRUE(Purchasing::Pending());
  platform::Destroy(cell);
  Engine::Frame(0.0);
  Purchasing::Answer(true);
  EXPECT_EQ(credited, 60);
}

}  // namespace
