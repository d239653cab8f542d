#include <gtest/gtest.h>

#include "ItemsFixture.h"

namespace {

class Item_AttributeTest : public ItemsTest {
 protected:
  void SetUp() override {
    ItemsTest::SetUp();
    StartWorld();
  }

  // Puts a piece straight into its slot, as a loaded save would hold it.
  std::shared_ptr<Item_Data> Wear(int itemId) {
    // EquipItem accepts records that are in the bag, so the piece is granted first. With a count
    // of 1 the same record moves to the slot, and the returned pointer can still be used to edit
    // the worn piece.
    auto piece = Items().AddItem(itemId, 1);
    Items().EquipItem(piece);
    return piece;
  }

  Item_Attribute& Att() { return *Items().item_attribute; }
};

TEST_F(Item_AttributeTest, SlotStrengtheningScalesTheBaseAttributes) {
  struct Case {
    int level;
    int attack;
  };
  Wear(Sword);
  // Level 1 gives 100 + 100 * 250 / 1000 = 125. Going back to level 0 afterwards shows that the
  // total is rebuilt on each call and not added to the last one.
  for (const Case c : {Case{1, 125}, Case{0, 100}}) {
    (*Items().Array_PlayerStrengthen)[0] = c.level;
    Att().Set_IiemAttributeTotal();
    EXPECT_EQ(Attack(), c.attack) << "level " << c.level;
  }
}

TEST_F(Item_AttributeTest, PercentAffixScalesTheFinishedTotalOfAllPieces) {
  Wear(Sword);
  Wear(Helm);
  // The ring has no attack of its own, so its percent affix has to work on what the other pieces
  // supply.
  auto ring = Wear(Ring);
  (*ring->list_RandomAtt_Data)[0] = Affix(1, 1, 50);
  Att().Set_IiemAttributeTotal();
  // A = 100 + 60, B = 160 * 50 / 1000.
  EXPECT_EQ(Attack(), 168);
}

TEST_F(Item_AttributeTest, FlatAffixAddsItsValueWhateverTheStrengthening) {
  auto sword = Wear(Sword);
  (*sword->list_RandomAtt_Data)[0] = Affix(2, 0, 12);
  (*Items().Array_PlayerStrengthen)[0] = 1;
  Att().Set_IiemAttributeTotal();
  // With the ratio of 250 applied the affix would give 15; it stays 12 while the base attack
  // beside it grows to 125.
  EXPECT_EQ(Att().Total_IiemAttribute[2], 12);
  EXPECT_EQ(Attack(), 125);
}

TEST_F(Item_AttributeTest, BuffAndOtherTargetAffixesRaiseOnlyTheScore) {
  struct Case {
    const char* what;
    std::shared_ptr<Item_RndAttData> affix;
  };
  for (const Case& c : {Case{"buff", Affix(1, 99, 40)}, Case{"target 2", Affix(1, 0, 40, 2)},
                        Case{"target 3", Affix(1, 1, 40, 3)}}) {
    auto sword = Items().Create_Item_Data(Sword, 1);
    // Create_Item_Data leaves the affix map null, so it has to be made before an affix can be
    // stored.
    sword->list_RandomAtt_Data = std::make_shared<Item_RndAttMap>();
    (*sword->list_RandomAtt_Data)[0] = c.affix;
    Att().Get_IiemAttributeScore(sword);
    // Attack weighs 3 in the score: 100 * 3 for the base and 40 * 3 for the affix.
    EXPECT_EQ(sword->score, 300 + 120) << c.what;

    // Written straight into the slot because EquipItem refuses a record that is not in the bag.
    Slots()[0] = sword;
    Att().Set_IiemAttributeTotal();
    EXPECT_EQ(Attack(), 100) << c.what;
  }
}

TEST_F(Item_AttributeTest, ScoreIsBaseThenAffixesAndAZeroBaseNeverTakesAffixes) {
  auto blade = Items().Create_Item_Data(Blade, 1);
  // Life weighs 1 and attack 3: 50 + 10 * 3 = 80.
  EXPECT_EQ(blade->score, 80);
  EXPECT_EQ(blade->attribute_basedatalist, (std::vector<int>{50, 10, 0, 0, 0, 0, 0, 0, 0}));
  blade->list_RandomAtt_Data = std::make_shared<Item_RndAttMap>();
  (*blade->list_RandomAtt_Data)[0] = Affix(1, 0, 7);
  // Creation already did the base step, so this call is the affix step: 80 + 7 * 3 = 101.
  Att().Get_IiemAttributeScore(blade);
  EXPECT_EQ(blade->score, 101);
  // Linking again never changes a score.
  Att().Get_IiemAttribute(blade);
  EXPECT_EQ(blade->score, 101);

  // Potions have no attribute row: base part 0, so the second step is the base step again.
  auto potion = Items().Create_Item_Data(Potion, 1);
  potion->list_RandomAtt_Data = std::make_shared<Item_RndAttMap>();
  (*potion->list_RandomAtt_Data)[0] = Affix(1, 0, 7);
  Att().Get_IiemAttributeScore(potion);
  Att().Get_IiemAttributeScore(potion);
  EXPECT_EQ(potion->score, 0);
}

TEST_F(Item_AttributeTest, UpgradeStopsAtTheTopLevelAndTakesExactlyTheCost) {
  auto& levels = *Items().Array_PlayerStrengthen;
  levels[3] = 299;
  auto reached = Items().Upgrade_PlayerStrengthen(3);
  ASSERT_TRUE(reached);
  // The cost comes from the row of the level being reached: 6000 from row 300, not 5000 from row
  // 299.
  EXPECT_EQ(reached->id, 300);
  EXPECT_EQ(levels[3], 300);
  EXPECT_EQ(Record().Array_PlayerStrengthen->at(3), 300);
  EXPECT_EQ(Wallet().GetGold(), 100000 - 6000);

  const std::int64_t gold = Wallet().GetGold();
  log_.Clear();
  // The table does have a row 301, so the refusal comes from a limit at 300 and not from a missing
  // row.
  EXPECT_EQ(Items().Upgrade_PlayerStrengthen(3), nullptr);
  EXPECT_EQ(levels[3], 300);
  EXPECT_EQ(Wallet().GetGold(), gold);
  // The top level has no next cost, and asking for one is no configuration error.
  EXPECT_EQ(Items().Get_StrengthenNextCost(3), nullptr);
  EXPECT_EQ(log_.Count(platform::LogLevel::Error), 0u);
}

TEST_F(Item_AttributeTest, UpgradeWithGoldEqualToTheCostLeavesNothingAndTooLittleIsRefused) {
  Wear(Sword);
  // Leaves exactly 100 gold, the cost of level 1, to test the boundary of the gold check.
  Wallet().Subtract_Gold(static_cast<int>(Wallet().GetGold()) - 100);
  ASSERT_EQ(Wallet().GetGold(), 100);
  const int requests = sRoot_SaveManager::instance->SaveRequest;

  auto reached = Items().Upgrade_PlayerStrengthen(0);
  ASSERT_TRUE(reached);
  EXPECT_EQ(reached->id, 1);
  EXPECT_EQ(Wallet().GetGold(), 0);
  EXPECT_GT(sRoot_SaveManager::instance->SaveRequest, requests);
  // The new level counts at once.
  EXPECT_EQ(Attack(), 125);

  // Level 2 costs 200 and the wallet is empty, so level and ratio must stay those of level 1.
  EXPECT_EQ(Items().Upgrade_PlayerStrengthen(0), nullptr);
  EXPECT_EQ((*Items().Array_PlayerStrengthen)[0], 1);
  EXPECT_EQ(Items().Get_StrengthenData(0)->totalratio, 250);
  EXPECT_EQ(Items().Get_StrengthenNextCost(0)->money, 200);
}

TEST_F(Item_AttributeTest, GoldAboveThe32BitRangeStillPays) {
  // Read as 32 bits this balance would be negative and the upgrade refused.
  Record().Gold_L = 3'000'000'000LL;
  ASSERT_TRUE(Items().Upgrade_PlayerStrengthen(0));
  EXPECT_EQ(Wallet().GetGold(), 3'000'000'000LL - 100);
}

TEST_F(Item_AttributeTest, PermanentBonusesEnterTheSaveRecordWhenFirstChanged) {
  EXPECT_EQ(Record().IiemUsedAttribute, nullptr);
  EXPECT_EQ(*Att().Total_IiemUsedAttribute, std::vector<int>(9, 0));
  Att().Add_IiemUsedAttribute(1, 25);
  Att().Add_IiemUsedAttribute(1, 5);
  // Compares pointers: record and manager share one vector after the first change, so later
  // additions need no copying before a save.
  EXPECT_EQ(Record().IiemUsedAttribute, Att().Total_IiemUsedAttribute);
  EXPECT_EQ(Att().Total_IiemUsedAttribute->at(1), 30);

  Restart();
  // Restart builds a new root, so the attribute object is fetched again through Items().
  EXPECT_EQ(Items().item_attribute->Total_IiemUsedAttribute->at(1), 30);
}

}  // namespace

namespace {

// The comparison a bag piece's details show: how the hero's equipment totals
// move when the piece takes its slot. Worn: Sword (attack 100, flat life 7)
// in slot 0 at level 1 (+25 %), Ring with a 5 % attack affix.
class SwapChangeTest : public Item_AttributeTest {
 protected:
  void SetUp() override {
    Item_AttributeTest::SetUp();
    auto sword = Wear(Sword);
    (*sword->list_RandomAtt_Data)[0] = Affix(0, 0, 7);
    auto ring = Wear(Ring);
    (*ring->list_RandomAtt_Data)[0] = Affix(1, 1, 50);
    (*Items().Array_PlayerStrengthen)[0] = 1;
    Att().Set_IiemAttributeTotal();
  }
};

TEST_F(SwapChangeTest, TheChangeIsTheTotalsWithThePieceInItsSlotLessTheTotalsNow) {
  // Attack now: 125 + 125 x 5 % = 131; life 7.
  ASSERT_EQ(Attack(), 131);
  const std::vector<int> before = Att().Total_IiemAttribute;
  struct Case {
    const char* what;
    int itemId;
    std::shared_ptr<Item_RndAttData> affix;
    std::vector<int> change;
  };
  const Case cases[] = {
      // Axe (life 20, attack 80, flat defense 12) for the sword: the slot's +25 % carries over,
      // the ring's 5 % follows the new total, the sword's flat life goes.
      {"a piece for the worn one", Axe, Affix(2, 0, 12), {25 - 7, (100 + 5) - 131, 12, 0, 0, 0, 0, 0, 0}},
      // Helm (attack 60) into the empty head slot: 60 more, and 5 % of 185 is 9 where 6 was.
      {"a piece for an empty slot", Helm, nullptr, {0, 60 + 3, 0, 0, 0, 0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto piece = Items().AddItem(c.itemId, 1);
    piece->list_RandomAtt_Data->clear();
    if (c.affix) (*piece->list_RandomAtt_Data)[0] = c.affix;
    EXPECT_EQ(Att().Swap_Change(piece), c.change);
    // Asking changes nothing worn.
    EXPECT_EQ(Att().Total_IiemAttribute, before);
    EXPECT_EQ(Slots().at(1), nullptr);
  }
  // Something that is not equipment changes nothing.
  EXPECT_EQ(Att().Swap_Change(Items().AddItem(Herb, 1)), std::vector<int>(9, 0));
}

}  // namespace
