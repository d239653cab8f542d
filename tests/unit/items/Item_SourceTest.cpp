// Where an item comes from, read from the tables: through nested drops, from
// boxes, never from an attribute-bonus drop, and said so when nowhere.
#include <gtest/gtest.h>

#include "ItemsFixture.h"
#include "battle/Monster_BaseData.h"
#include "items/Item_Source.h"
#include "rewards/Daily_BaseData.h"
#include "rewards/Shop_BaseData.h"

namespace {

class Item_SourceTest : public ItemsTest {
 protected:
  void SetUp() override {
    ItemsTest::SetUp();
    // Treasure (900000) hands out a nested drop holding Herb; box 900001 holds Potion; a kind-1
    // drop lists attribute 100012 (Stone's id as a number, not the item).
    Drops({"900000,treasure,1,99,900100,100,1,50,100,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0",
           "900100,nested,1,100011,3,100,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0",
           "900001,box,1,100001,1,100,100011,1,100,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0",
           "900002,bonus,1,100012,5,100,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,1"});
    // Nothing sold, given daily or carried by a monster but what a case names.
    Table<Shop_BaseData>("shop_type", {"1,100001,1,1,100,0,100,0"});
    Table<Daily_BaseData>("daily_type", {});
    Table<Monster_BaseData>("monster_type", {"2011,Rat,1,1,1500,4000,0,0,0,0,0,0,0,900002"});
    StartWorld();
  }
};

TEST_F(Item_SourceTest, PlacesComeFromTheDropsTheBoxesAndNothingElse) {
  EXPECT_EQ(Item_Source::Sources(100011), (std::vector<std::string>{"treasure cards", "the Box"}));
  EXPECT_EQ(Item_Source::Sentence(100011), "Found in treasure cards and the Box.");
  EXPECT_EQ(Item_Source::Sources(100001), (std::vector<std::string>{"the shop", "the Box"}));
  // An attribute bonus is not the item of that number; and a sword drops nowhere here.
  EXPECT_EQ(Item_Source::Sources(100012), std::vector<std::string>{});
  EXPECT_EQ(Item_Source::Sentence(100002), "Not found in the dungeon yet.");
}

}  // namespace
