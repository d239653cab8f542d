/*
 * Covers the rules of Item_Manager for granting, deleting, wearing, selling, using and finding
 * items. The bag is a map by serial whose key 0 holds the counter record, so its size is one more
 * than the number of item records. Tests grant through AddItem, or place exact stacks with Stack,
 * which bypasses stacking, view reports and save requests. A RecordingItemView shows which reports
 * the manager sends and in what order, and the log shows refusals.
 */
#include <gtest/gtest.h>

#include "ItemsFixture.h"

namespace {

using platform::LogLevel;

class Item_ManagerTest : public ItemsTest {
 protected:
  void SetUp() override {
    ItemsTest::SetUp();
    StartWorld();
  }
};

TEST_F(Item_ManagerTest, FirstStartHoldsOnlyTheCounterRecordAndSerialsStartAtOne) {
  ASSERT_EQ(Bag().size(), 1u);
  EXPECT_EQ(Bag().at(0)->serialid, 0);
  EXPECT_EQ(Items().Now_Serialitemid, 0);
  EXPECT_EQ(Slots().size(), 8u);
  // The eight slot keys exist from the start with null pieces, so an empty slot is a null value
  // and not a missing key.
  for (const auto& [pos, piece] : Slots()) EXPECT_EQ(piece, nullptr) << pos;
  EXPECT_EQ(*Items().Array_PlayerStrengthen, std::vector<int>(8, 0));
  // The save record holds the very same containers.
  EXPECT_EQ(Record().Dic_PlayerItem, Items().Player_itemList);
  EXPECT_EQ(Record().Dic_PlayerEquipItem, Items().Player_equipList);
  EXPECT_EQ(Record().Array_PlayerStrengthen, Items().Array_PlayerStrengthen);

  auto first = Items().AddItem(Stone, 1);
  auto second = Items().AddItem(Sword, 1);
  ASSERT_TRUE(first && second);
  EXPECT_EQ(first->serialid, 1);
  EXPECT_EQ(second->serialid, 2);
  // The counter record keeps the last serial issued in its own serialid, matching
  // Now_Serialitemid.
  EXPECT_EQ(Bag().at(0)->serialid, 2);
  EXPECT_EQ(Items().Now_Serialitemid, 2);
}

TEST_F(Item_ManagerTest, GrantFillsTheFirstStackWithRoomAndLogsEachFullOne) {
  RecordingItemView view;
  views_.Set(IItemView::instance, &view);
  auto eight = Stack(Potion, 8);
  auto three = Stack(Potion, 3);

  // The limit is 10: 8 + 5 does not fit and is logged with serial 1, while 3 + 5 = 8 fits. The
  // grant is not split to fill the first stack.
  auto taker = Items().AddItem(Potion, 5);

  EXPECT_EQ(taker, three);
  EXPECT_EQ(eight->overNum, 8);
  EXPECT_EQ(three->overNum, 8);
  EXPECT_EQ(Bag().size(), 3u);
  EXPECT_EQ(Items().id, three->serialid);
  EXPECT_EQ(log_.Texts(LogLevel::Debug), std::vector<std::string>{"ItemNum is overflow >>>>1"});
  // The report carries the change of 5, not the new count of 8; the final 1 means added.
  EXPECT_EQ(view.calls, std::vector<std::string>{"count 2 5 1"});
}

TEST_F(Item_ManagerTest, GrantWhenEveryStackIsFullMakesANewRecord) {
  RecordingItemView view;
  views_.Set(IItemView::instance, &view);
  Stack(Potion, 8);
  Stack(Potion, 6);
  const int requests = sRoot_SaveManager::instance->SaveRequest;

  // 8 + 5 and 6 + 5 both pass 10, so all five go to a new record although the old stacks have room
  // for six in total.
  auto fresh = Items().AddItem(Potion, 5);

  ASSERT_TRUE(fresh);
  EXPECT_EQ(fresh->serialid, 3);
  EXPECT_EQ(fresh->overNum, 5);
  EXPECT_EQ(Bag().at(3), fresh);
  EXPECT_EQ(log_.Texts(LogLevel::Debug),
            (std::vector<std::string>{"ItemNum is overflow >>>>1", "ItemNum is overflow >>>>2"}));
  EXPECT_EQ(view.calls, std::vector<std::string>{"add 3 5 0"});
  // Stack asks for no save and the count was read after it, so the one request belongs to the
  // grant.
  EXPECT_EQ(sRoot_SaveManager::instance->SaveRequest, requests + 1);
}

TEST_F(Item_ManagerTest, ANewRecordTakesTheWholeCount) {
  struct Case {
    int item;
    int count;
  };
  // Above the stack limit of 10; a non-stackable item.
  for (const Case c : {Case{Potion, 15}, Case{Stone, 2}}) {
    auto record = Items().AddItem(c.item, c.count);
    ASSERT_TRUE(record);
    EXPECT_EQ(record->overNum, c.count) << c.item;
  }
  // A second grant of the non-stackable item does not stack either.
  Items().AddItem(Stone, 2);
  // The counter record, one potion record and two stone records.
  EXPECT_EQ(Bag().size(), 4u);
  EXPECT_EQ(Units(Potion), 15);
  EXPECT_EQ(Units(Stone), 4);
}

TEST_F(Item_ManagerTest, GrantOfAnItemWithoutRowMakesNothing) {
  EXPECT_EQ(Items().AddItem(123456, 1), nullptr);
  EXPECT_EQ(Bag().size(), 1u);
  // A failed grant must not use up a serial.
  EXPECT_EQ(Items().Now_Serialitemid, 0);
  EXPECT_TRUE(log_.ContainsSubstring(LogLevel::Error, "数据查找不到>>>:"));
}

TEST_F(Item_ManagerTest, DeleteRemovesAWholeStackOrPartOfOne) {
  RecordingItemView view;
  views_.Set(IItemView::instance, &view);
  auto three = Stack(Potion, 3);
  auto five = Stack(Potion, 5);

  Items().DeleteItem(three, 3);
  // Removing 3 of 5 keeps the record and reports the change with -1; removing the full count above
  // takes the record out of the bag.
  Items().DeleteItem(five, 3);

  EXPECT_EQ(Bag().count(three->serialid), 0u);
  EXPECT_EQ(five->overNum, 2);
  EXPECT_EQ(view.calls, (std::vector<std::string>{"delete 1", "count 2 3 -1"}));

  // A display record (serial 0) never reaches the counter record.
  Items().DeleteItem(Items().Create_Item_Data(Sword, 1), 5);
  ASSERT_EQ(Bag().count(0), 1u);
}

TEST_F(Item_ManagerTest, EquipIntoAnOccupiedSlotReturnsTheOldPieceUnderItsOldSerial) {
  RecordingItemView view;
  auto sword = Items().AddItem(Sword, 1);
  auto axe = Items().AddItem(Axe, 1);
  Items().EquipItem(sword);
  EXPECT_EQ(Attack(), 100);
  // Set after the first equip, so the calls hold the reports of the swap alone.
  views_.Set(IItemView::instance, &view);

  Items().EquipItem(axe);

  EXPECT_EQ(Slots().at(0), axe);
  ASSERT_EQ(Bag().count(1), 1u);
  EXPECT_EQ(Bag().at(1), sword);
  EXPECT_EQ(Bag().count(2), 0u);
  EXPECT_EQ(Attack(), 80);
  EXPECT_EQ(Items().item_attribute->Total_IiemAttribute[0], 20);
  // The axe leaves the bag first, then the sword returns to it, and the slot is reported as
  // emptied before it is reported as filled.
  EXPECT_EQ(view.calls, (std::vector<std::string>{"delete 2", "add 1 1 0", "takeoff 1", "equip 2"}));
}

TEST_F(Item_ManagerTest, TakeoffPutsThePieceBackAndEmptySlotOnlyLogs) {
  auto helm = Items().AddItem(Helm, 1);
  Items().EquipItem(helm);
  Items().TakeoffItem(helm);
  EXPECT_EQ(Bag().at(helm->serialid), helm);
  EXPECT_EQ(Slots().at(1), nullptr);
  // Taking the last piece off leaves nothing in the totals.
  EXPECT_EQ(Items().item_attribute->Total_IiemAttribute, std::vector<int>(9, 0));

  log_.Clear();
  // The helm is in the bag now. Its row still names slot 1, which is empty, so this logs and must
  // not add the helm twice.
  Items().TakeoffItem(helm);
  EXPECT_EQ(log_.Texts(LogLevel::Debug), (std::vector<std::string>{"TakeoffItem:Item_Data", "该部位没有装备>>>1"}));
  EXPECT_EQ(Bag().size(), 2u);
}

TEST_F(Item_ManagerTest, EquippingSomethingElseIsRefusedWithALog) {
  auto potion = Items().AddItem(Potion, 1);
  Items().EquipItem(potion);
  // The log ends with the item id, not the serial.
  EXPECT_TRUE(log_.Contains(LogLevel::Debug, "非法装备>>>100001"));
  EXPECT_EQ(Bag().at(potion->serialid), potion);
  for (const auto& [pos, piece] : Slots()) EXPECT_EQ(piece, nullptr) << pos;
}

TEST_F(Item_ManagerTest, OnlyABagRecordCanBeWorn) {
  auto sword = Items().AddItem(Sword, 1);
  Items().EquipItem(sword);
  log_.Clear();

  // Worn already: equipping again must not leave it in the bag and the slot at once.
  Items().EquipItem(sword);
  // The sword is no longer in the bag, so the call is refused and the slot keeps its piece.
  EXPECT_EQ(Slots().at(0), sword);
  EXPECT_EQ(Bag().count(sword->serialid), 0u);

  // A display record would later be put back over the serial counter.
  Items().EquipItem(Items().Create_Item_Data(Axe, 1));
  EXPECT_EQ(Slots().at(0), sword);
  EXPECT_EQ(log_.Texts(LogLevel::Debug), (std::vector<std::string>{"非法装备>>>100002", "非法装备>>>100006"}));
  Items().TakeoffItem(sword);
  // The display axe took no serial, so the counter still reads 1, and the bag holds it and the
  // sword.
  EXPECT_EQ(Bag().at(0)->serialid, 1);
  EXPECT_EQ(Bag().size(), 2u);
}

TEST_F(Item_ManagerTest, EquippingARecordOfSeveralPiecesMovesOneUnderANewSerial) {
  auto swords = Items().AddItem(Sword, 2);
  Items().EquipItem(swords);

  // One piece is split off: the rest stays in the bag under serial 1, and the worn piece gets
  // serial 2. Moving the whole record would put two swords into one slot.
  EXPECT_EQ(swords->overNum, 1);
  EXPECT_EQ(Bag().at(1), swords);
  auto worn = Slots().at(0);
  ASSERT_TRUE(worn);
  EXPECT_NE(worn, swords);
  EXPECT_EQ(worn->serialid, 2);
  EXPECT_EQ(worn->overNum, 1);
  EXPECT_EQ(worn->score, swords->score);
}

TEST_F(Item_ManagerTest, SellPaysForEquipmentAndRefusesEverythingElse) {
  auto sword = Items().AddItem(Sword, 1);
  auto potion = Items().AddItem(Potion, 3);
  const std::int64_t gold = Wallet().GetGold();

  // The potion's price is -1, which marks it as not for sale. The number in the log is the serial,
  // 2.
  Items().Sell_Item(potion, 1);
  EXPECT_TRUE(log_.Contains(LogLevel::Error, "_item_Data.id>>2sell error!"));
  EXPECT_EQ(potion->overNum, 3);
  EXPECT_EQ(Wallet().GetGold(), gold);

  Items().Sell_Item(sword, 1);
  EXPECT_EQ(Wallet().GetGold(), gold + 50);
  EXPECT_EQ(Bag().count(1), 0u);

  // No longer in the bag: refused.
  Items().Sell_Item(sword, 1);
  // The pointer still keeps the sold record alive, so the manager has to check the bag; otherwise
  // the sword would be paid for twice.
  EXPECT_TRUE(log_.Contains(LogLevel::Error, "_item_Data.id>>1sell error!"));
  EXPECT_EQ(Wallet().GetGold(), gold + 50);
}

TEST_F(Item_ManagerTest, UsingABoxRunsItsDropAndUsingAnythingElseIsRefused) {
  auto box = Items().AddItem(Box, 1);
  auto potion = Items().AddItem(Potion, 2);
  const std::int64_t gold = Wallet().GetGold();

  // The box names drop 900001, whose one draw pays 500 gold. Using it also takes the one box out
  // of the bag.
  Items().Use_Item(box, 1);
  EXPECT_EQ(Wallet().GetGold(), gold + 500);
  EXPECT_EQ(Bag().count(box->serialid), 0u);

  // The potion row names no drop, so using it is refused and both units stay.
  Items().Use_Item(potion, 1);
  EXPECT_TRUE(log_.Contains(LogLevel::Error, "_item_Data.id>>2used error!"));
  EXPECT_EQ(potion->overNum, 2);
}

TEST_F(Item_ManagerTest, ConditionItemTakesTheFirstStackHoldingEnough) {
  Stack(Herb, 3);
  Stack(Potion, 9);
  Stack(Herb, 3);
  // Stacks are not added up: 3 + 3 herbs would cover 5, but neither stack does alone. The nine
  // potions do not count for herbs.
  EXPECT_EQ(Items().Condition_Item(Herb, 5), nullptr);
  EXPECT_FALSE(Items().IsCondition_Item(Herb, 5));

  auto six = Stack(Herb, 6);
  auto seven = Stack(Herb, 7);
  EXPECT_EQ(Items().Condition_Item(Herb, 5), six);
  EXPECT_EQ(Items().Condition_Item(Herb, 7), seven);
  // Asking for 3 finds the oldest herb stack, serial 1, since it is the first that holds enough.
  EXPECT_EQ(Items().Condition_Item(Herb, 3)->serialid, 1);
  EXPECT_TRUE(Items().IsCondition_Item(Herb, 7));
  // The herb stacks hold 19 in total, but the largest has 7.
  EXPECT_FALSE(Items().IsCondition_Item(Herb, 8));
}

TEST_F(Item_ManagerTest, DisplayRecordsAreScoredButNeitherOwnedNorRolled) {
  auto shown = Items().Create_Item_Data(Blade, 1);
  ASSERT_TRUE(shown);
  EXPECT_EQ(shown->serialid, 0);
  // Attack 10 * 3 plus life 50. The blade's row allows three affix draws, yet a display record
  // gets no affix map.
  EXPECT_EQ(shown->score, 10 * 3 + 50);
  EXPECT_EQ(shown->list_RandomAtt_Data, nullptr);
  EXPECT_EQ(Bag().size(), 1u);
  EXPECT_EQ(Items().Now_Serialitemid, 0);
}

}  // namespace
