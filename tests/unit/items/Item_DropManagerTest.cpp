/*
 * Runs Drop_Item on small fixture drops and checks what reaches the wallet, the bag, the permanent
 * bonuses, the returned map and the log. A row's type selects the path: 0 draws groups and grants
 * them, 1 adds attribute bonuses, and 2 grants nothing here. In a drawn group, code 1 pays gold, 2
 * pays gems, 99 runs another drop and an item id goes to the bag. The rows must be written before
 * StartWorld for the managers to work with them.
 */
#include <gtest/gtest.h>

#include "ItemsFixture.h"

namespace {

using platform::LogLevel;

// Ten groups after the first `groups`, all empty.
std::string Row(const std::string& head, const std::string& groups, int used, int type) {
  std::string row = head + "," + groups;
  // `used` must equal the number of groups in `groups`. The padding fills up to ten, and a wrong
  // count would move the type out of its column.
  for (int g = used; g < 10; ++g) row += ",0,0,0";
  return row + "," + std::to_string(type);
}

class Item_DropManagerTest : public ItemsTest {
 protected:
  void SetUp() override {
    ItemsTest::SetUp();
    // The number after the name is how many groups are drawn. Each group is a code, an amount (the
    // drop id for code 99) and a third number for the draw.
    Drops({Row("900010,two groups,3", "1,500,600,100001,2,300", 2, 0),
           Row("900011,too many,12", "1,1,10,2,1,10", 2, 0),
           Row("900020,bonus,0", "1,25,0,7,0,0", 2, 1),
           Row("900030,outer,2", "99,900031,500,2,7,500", 2, 0),
           Row("900031,inner,1", "1,300,100", 1, 0),
           Row("900040,self,1", "99,900040,100", 1, 0),
           Row("900041,a,2", "99,900042,100,2,1,100", 2, 0),
           Row("900042,b,1", "99,900041,100", 1, 0),
           Row("900050,gift,1", "1,999,100", 1, 2),
           Row("900060,nothing,3", "3,10,100,0,5,100,7,4,100", 3, 0)});
    StartWorld();
  }
};

TEST_F(Item_DropManagerTest, DrawGrantsBothLiveGroupsAndOneEmptyGroup) {
  const std::int64_t gold = Wallet().GetGold();
  // Three draws with two live groups: a drawn group does not come again, so the third draw can
  // take only an empty one, reported as code 0 with amount 0.
  const auto granted = Dropper().Drop_Item(900010);

  EXPECT_EQ(Wallet().GetGold(), gold + 500);
  EXPECT_EQ(Units(Potion), 2);
  EXPECT_EQ(granted.at(1), 500);
  EXPECT_EQ(granted.at(Potion), 2);
  EXPECT_EQ(granted.at(0), 0);
  EXPECT_EQ(log_.Count(LogLevel::Error), 0u);
  // The groups are kept under the drop id.
  ASSERT_EQ(Dropper().data_dropList.at(900010).size(), 10u);
  // Group keys start at 1, so key 2 is the potion group.
  EXPECT_EQ(Dropper().data_dropList.at(900010).at(2)->itemid, Potion);
}

TEST_F(Item_DropManagerTest, DropTotalAboveTenLogsAndGrantsAllTen) {
  const std::int64_t gold = Wallet().GetGold();
  const int gems = Wallet().GetGem();
  Dropper().Drop_Item(900011);
  EXPECT_TRUE(log_.Contains(LogLevel::Error, "Drop_ItemList>>_dropid:900011,DropitemNum is error!"));
  // Twelve draws are asked of ten groups. Each group still pays once, so gold and gems rise by 1
  // and not more.
  EXPECT_EQ(Wallet().GetGold(), gold + 1);
  EXPECT_EQ(Wallet().GetGem(), gems + 1);
}

TEST_F(Item_DropManagerTest, AttributeDropAddsEveryGroupWithACountAsPermanentBonus) {
  const auto granted = Dropper().Drop_Item(900020);
  EXPECT_TRUE(granted.empty());
  const auto& used = *Items().item_attribute->Total_IiemUsedAttribute;
  // In this type the code is the attribute index: group 1 adds 25 at index 1, while index 7 has
  // amount 0 and stays untouched. The third number of 0 does not hold the bonus back.
  EXPECT_EQ(used, (std::vector<int>{0, 25, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(Record().IiemUsedAttribute->at(1), 25);
}

TEST_F(Item_DropManagerTest, NestedDropRunsCompletelyWithItsOwnDraws) {
  const std::int64_t gold = Wallet().GetGold();
  const int gems = Wallet().GetGem();
  const auto granted = Dropper().Drop_Item(900030);
  EXPECT_EQ(Wallet().GetGold(), gold + 300);
  EXPECT_EQ(Wallet().GetGem(), gems + 7);
  // The inner drop's own result is not merged into the outer one.
  EXPECT_EQ(granted, (std::map<int, int>{{2, 7}, {99, 900031}}));
}

TEST_F(Item_DropManagerTest, DropThatReachesItselfAgainStopsWithAnErrorNamingIt) {
  Dropper().Drop_Item(900040);
  EXPECT_TRUE(log_.Contains(LogLevel::Error, "Drop_Item>>_dropid:900040,nested drop reaches itself again!"));

  // Through another drop: the first one's gems still come once.
  const int gems = Wallet().GetGem();
  Dropper().Drop_Item(900041);
  // 900041 runs 900042, which asks for 900041 again. The error names the drop that would be
  // entered a second time, not the one asking for it.
  EXPECT_TRUE(log_.Contains(LogLevel::Error, "Drop_Item>>_dropid:900041,nested drop reaches itself again!"));
  EXPECT_EQ(Wallet().GetGem(), gems + 1);

  // Nothing is left marked as running: the same drop runs again normally.
  log_.Clear();
  const std::int64_t gold = Wallet().GetGold();
  Dropper().Drop_Item(900031);
  EXPECT_EQ(Wallet().GetGold(), gold + 300);
  EXPECT_EQ(log_.Count(LogLevel::Error), 0u);
}

TEST_F(Item_DropManagerTest, GiftsUnlistedCodesAndMissingDropsGrantNothing) {
  const std::int64_t gold = Wallet().GetGold();
  const int gems = Wallet().GetGem();
  EXPECT_TRUE(Dropper().Drop_Item(900050).empty());
  // Codes 3, 0 and 7 all have amounts and all three draws are used, yet nothing is granted and no
  // error is logged.
  Dropper().Drop_Item(900060);
  // Zero and negative ids are passed over silently, unlike the positive id 777 below, whose
  // missing row is an error.
  Dropper().Drop_Item(0);
  Dropper().Drop_Item(-5);
  EXPECT_EQ(Wallet().GetGold(), gold);
  EXPECT_EQ(Wallet().GetGem(), gems);
  EXPECT_EQ(Bag().size(), 1u);
  EXPECT_EQ(*Items().item_attribute->Total_IiemUsedAttribute, std::vector<int>(9, 0));
  EXPECT_EQ(log_.Count(LogLevel::Error), 0u);

  EXPECT_TRUE(Dropper().Drop_Item(777).empty());
  EXPECT_TRUE(log_.ContainsSubstring(LogLevel::Error, "数据查找不到>>>:drop_type"));
  // A failed lookup must not leave an entry behind in the list of rows.
  EXPECT_EQ(Dropper().basedata_dropList.count(777), 0u);
}

}  // namespace
