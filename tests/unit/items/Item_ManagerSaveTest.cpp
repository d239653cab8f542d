/*
 * Checks what the item managers bring back from the save file: bag, slots, levels, affixes, scores
 * and the serial counter. The tests set up a state, restart the world through the file and
 * compare. Records are turned into text first, because a restart creates new objects and pointers
 * from before it cannot be compared. The last test stops and starts by hand so that it can change
 * a table in between.
 */
#include <gtest/gtest.h>

#include "ItemsFixture.h"
#include "player/Attribute_BaseData.h"

namespace {

// What a record must keep across a restart, as one comparable line.
std::string Describe(const std::shared_ptr<Item_Data>& r) {
  // An empty slot holds a null record and must come back as one.
  if (!r) return "empty";
  std::string text = std::to_string(r->serialid) + " x" + std::to_string(r->overNum) + " id" +
                     std::to_string(r->item_basedata ? r->item_basedata->id : -1) + " score" +
                     std::to_string(r->score) + " base";
  for (int v : r->attribute_basedatalist) text += " " + std::to_string(v);
  // A null affix map adds nothing, while an empty one still adds the word, so the two states
  // compare as different.
  if (r->list_RandomAtt_Data) {
    text += " affixes";
    for (const auto& [k, a] : *r->list_RandomAtt_Data)
      text += " " + std::to_string(k) + ":" + std::to_string(a->rndAttId) + "/" + std::to_string(a->rndAttType) + "/" +
              std::to_string(a->rndValue) + "/" + std::to_string(a->rndAttPos) + "/" + std::to_string(a->rndMaxValue);
  }
  return text;
}

std::vector<std::string> Describe(const Save_ItemMap& map) {
  std::vector<std::string> lines;
  for (const auto& [key, record] : map) lines.push_back(std::to_string(key) + ": " + Describe(record));
  return lines;
}

class Item_ManagerSaveTest : public ItemsTest {
 protected:
  void SetUp() override {
    ItemsTest::SetUp();
    StartWorld();
  }
};

TEST_F(Item_ManagerSaveTest, BagSlotsLevelsAndScoresComeBackAfterRestarts) {
  auto blade = Items().AddItem(Blade, 1);
  auto spare = Items().AddItem(Blade, 1);
  Items().AddItem(Potion, 7);
  Items().AddItem(Shield, 1);
  Items().EquipItem(blade);
  ASSERT_TRUE(Items().Upgrade_PlayerStrengthen(0));
  Items().Upgrade_PlayerStrengthen(2);
  Items().item_attribute->Set_IiemAttributeTotal();
  // Makes sure there are rolled affixes to compare; without them the round trip would prove
  // nothing about affixes.
  ASSERT_EQ(blade->list_RandomAtt_Data->size(), 3u);

  const auto bag = Describe(Bag());
  const auto slots = Describe(Slots());
  // A copy, since the restart replaces the array behind the pointer.
  const auto levels = *Items().Array_PlayerStrengthen;
  const auto totals = Items().item_attribute->Total_IiemAttribute;

  // The second run saves what the first one loaded, so a value that changes a little on each load
  // would show up.
  for (int run = 0; run < 2; ++run) {
    Restart();
    EXPECT_EQ(Describe(Bag()), bag) << "run " << run;
    EXPECT_EQ(Describe(Slots()), slots) << "run " << run;
    EXPECT_EQ(*Items().Array_PlayerStrengthen, levels);
    // Blade, spare, potions and shield took serials 1 to 4; wearing the blade did not use a new
    // one.
    EXPECT_EQ(Items().Now_Serialitemid, 4);
    // Loaded records share the current rows.
    EXPECT_EQ(Slots().at(0)->item_basedata, Items().GetItemBaseData(Blade));
    EXPECT_EQ(Bag().at(spare->serialid)->item_basedata, Items().GetItemBaseData(Blade));
    Items().item_attribute->Set_IiemAttributeTotal();
    EXPECT_EQ(Items().item_attribute->Total_IiemAttribute, totals);
  }
  EXPECT_EQ(Items().AddItem(Stone, 1)->serialid, 5);
}

TEST_F(Item_ManagerSaveTest, ADamagedCounterNeverReissuesAHeldSerial) {
  // The worn piece holds the highest serial; the counter is lost or behind.
  for (const bool lost : {true, false}) {
    // In the second pass the potion joins the loaded stack, so just the sword takes a new serial,
    // 4, and a counter set back to 1 is clearly behind.
    Items().AddItem(Potion, 1);
    auto sword = Items().AddItem(Sword, 1);
    Items().EquipItem(sword);
    if (lost)
      Bag().erase(0);
    else
      Bag().at(0)->serialid = 1;
    Restart();
    // The counter is rebuilt from the highest held serial. Looking at the bag alone would miss the
    // sword, which sits in a slot.
    EXPECT_EQ(Bag().at(0)->serialid, sword->serialid) << (lost ? "lost" : "behind");
    EXPECT_GT(Items().AddItem(Stone, 1)->serialid, sword->serialid);
    // Taking off files the sword under its own serial, where a stone issued with the same number
    // would collide with it.
    Items().TakeoffItem(Slots().at(0));
    EXPECT_EQ(Bag().at(sword->serialid)->item_basedata->id, Sword);
  }
}

TEST_F(Item_ManagerSaveTest, LoadedScoresStayWhenTheTablesChange) {
  auto sword = Items().AddItem(Sword, 1);
  Items().EquipItem(sword);
  ASSERT_EQ(sword->score, 300);
  // Done in steps instead of Restart, because the table has to change after the save and before
  // the next load.
  sRoot_SaveManager::instance->SaveAll();
  Stop();

  // The sword's base attack is raised in the tables: the row follows, the saved score does not.
  Table<Attribute_BaseData>("attribute_type", {"100002,0,150,0,0,0,0,0,0,0,sword"});
  StartWorld();
  const auto& worn = Slots().at(0);
  ASSERT_TRUE(worn);
  // A score worked out again from the new row would be 150 * 3 = 450.
  EXPECT_EQ(worn->score, 300);
  EXPECT_EQ(worn->attribute_basedata->attack, 150);
}

}  // namespace
