/*
 * Drives the booted game's gem-pack screen through taps and checks what the player would see and
 * own afterwards. Most tests first replace the product catalog with EightPacks, then log in and
 * open tab 4, because the cells are expected to reflect the catalog set before boot. A tap on a
 * pack or the gift runs the purchase, one frame passes, and the result is read from the saved
 * record and from node texts. The gift tests also check that ownership disables its button,
 * including after a restart.
 */
#include <gtest/gtest.h>

#include <string>

#include "RewardViewFixture.h"
#include "platform/Button.h"
#include "platform/Image.h"
#include "items/Item_Manager.h"
#include "platform/Resources.h"

namespace {

using namespace rewardview;

// Eight packs with store ids and, second, one without: six cells, the one
// without ids using no icon.
void EightPacks() {
  std::string products;
  // Appends one product object, with a comma before every entry but the first. With store false
  // the storeIds part is left out, and that product is expected to get no cell.
  auto add = [&products](const std::string& id, const std::string& gems, bool store) {
    if (!products.empty()) products += ",";
    products += "{\"id\":\"" + id + "\"," + (store ? "\"storeIds\":{\"apple\":\"a." + id + "\"}," : "") +
                "\"title\":\"" + gems + " Gems\",\"description\":\"" + gems + "\",\"price\":\"$1.99\"}";
  };
  add("p1", "500", true);
  add("nostore", "1", false);
  // Adds p2 to p8 worth 200 to 800 gems. Together with p1 that makes eight sellable packs, two
  // more than the list shows, so the cap of six is exercised too.
  for (int i = 2; i <= 8; ++i) add("p" + std::to_string(i), std::to_string(i * 100), true);
  add("newbie_gift", "Five items, once", true);
  platform::Resources::Override("IAP/ProductCatalog", "{\"products\":[" + products + "]}");
}

std::string Pack(const std::string& id) { return std::string(kRecharge) + "/PayList/" + id; }
const std::string kGiftButton = std::string(kRecharge) + "/GiftCell/Button_Price";

TEST(RechargeScreen, EightProductsMakeSixCellsWithRedTagsOnTheThirdAndFifth) {
  GameHarness h;
  EightPacks();
  Login(h);
  Open(h, 4);
  platform::Node* list = h.Node(std::string(kRecharge) + "/PayList");
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->ChildCount(), 6);
  EXPECT_EQ(h.Node(Pack("nostore")), nullptr);
  const char* ids[] = {"p1", "p2", "p3", "p4", "p5", "p6"};
  for (int i = 0; i < 6; ++i) {
    // Icons follow the position in the list and not in the catalog: p2 is the third product, but
    // with nostore skipped it becomes cell 1 and uses icon 1.
    platform::Node* cell = list->Child(i);
    EXPECT_EQ(cell->Name(), ids[i]);
    EXPECT_EQ(cell->Find("Image_gem")->GetComponent<platform::Image>()->sprite,
              "UI/Recharge/set_icon_gem_" + std::to_string(i));
    EXPECT_EQ(cell->Find("Image_Tag_Red")->ActiveSelf(), i == 2 || i == 4) << i;
  }
  EXPECT_EQ(h.Text(Pack("p1") + "/Text_gemNum"), "500 Gems");
  EXPECT_EQ(h.Text(Pack("p1") + "/Text_price"), "$1.99");
}

TEST(RechargeScreen, BuyingA500PackAdds500GemsAndRedrawsTheCounter) {
  GameHarness h;
  EightPacks();
  Login(h);
  Open(h, 4);
  // The starting count is read from the record, so the test does not depend on what a new game
  // grants.
  const int gems = Record().GemNum;
  ASSERT_TRUE(h.Tap(Pack("p1")));
  h.Frame();
  EXPECT_EQ(Record().GemNum, gems + 500);
  EXPECT_EQ(h.Text("Canvas/UI_Tips/Panel_Com/TopBar/Status_Gem/Text_Gem"), std::to_string(gems + 500));
}

TEST(RechargeScreen, TheGiftIsListedAndStaysDisabledAfterARestart) {
  GameHarness h;
  Login(h);
  Open(h, 4);
  EXPECT_EQ(h.Node(std::string(kRecharge) + "/GiftCell/GiftList")->ChildCount(), 5);
  EXPECT_FALSE(h.Text(kGiftButton + "/Text_Upgrade").empty());
  ASSERT_TRUE(h.Tap(kGiftButton));
  h.Frame();
  ASSERT_EQ(Record().NewBieGiftIsBuy, 1);
  EXPECT_FALSE(h.Node(kGiftButton)->GetComponent<platform::Button>()->interactable);

  ASSERT_TRUE(h.Restart());
  // A restart lands on the login panel again, so the start button must be tapped before the tabs
  // can be used.
  ASSERT_TRUE(h.Tap(kStart));
  h.Advance(0.5);
  Open(h, 4);
  EXPECT_EQ(h.Node(std::string(kRecharge) + "/GiftCell/GiftList")->ChildCount(), 5);
  EXPECT_FALSE(h.Node(kGiftButton)->GetComponent<platform::Button>()->interactable);
  EXPECT_EQ(h.Node(kGiftButton)->SiblingIndex(), 0);
}

}  // namespace

namespace {

// The whole card of a pack or of the gift is what a finger aims at, not
// only its price pill; a bought gift says it is owned.
TEST(RechargeScreen, TappingAPackOrTheGiftAnywhereOnItsCardBuysIt) {
  GameHarness h;
  EightPacks();
  Login(h);
  Open(h, 4);
  int gems = Record().GemNum;
  for (const char* part : {"/Image_gem", "/Text_gemNum", ""}) {
    ASSERT_TRUE(h.Tap(Pack("p2") + part)) << part;
    h.Frame();
    EXPECT_EQ(Record().GemNum, gems + 200) << "tap on " << part;
    // The baseline moves after each purchase, so each tap must add exactly 200 by itself; three
    // taps add 600 in total.
    gems = Record().GemNum;
  }
  ASSERT_TRUE(h.Tap(std::string(kRecharge) + "/GiftCell/Text_Title"));
  h.Frame();
  EXPECT_EQ(Record().NewBieGiftIsBuy, 1);
  EXPECT_EQ(h.Text(kGiftButton + "/Text_Upgrade"), "OWNED");
  // A second tap on the owned gift buys nothing.
  const int items = static_cast<int>(sRoot_InitRoot::instance->item_Manager->Player_itemList->size());
  ASSERT_TRUE(h.Tap(std::string(kRecharge) + "/GiftCell/Text_Title"));
  h.Frame();
  EXPECT_EQ(static_cast<int>(sRoot_InitRoot::instance->item_Manager->Player_itemList->size()), items);
}

}  // namespace
