/*
 * Adds items to a started world and checks the random affixes rolled on them. The table rows fix
 * which affixes a piece may get and the bounds of their values, and the piece's score then adds up
 * its base and its affixes. Rolls are random, so the tests repeat them and check ranges, or use
 * pieces for which a single outcome is possible.
 */
#include <gtest/gtest.h>

#include <set>

#include "ItemsFixture.h"

namespace {

class item_RndAttributeTest : public ItemsTest {
 protected:
  void SetUp() override {
    ItemsTest::SetUp();
    StartWorld();
  }

  // The piece must have an affix map, since the pointer is dereferenced unchecked; an undrawn
  // piece has an empty map, not a null one.
  Item_RndAttMap& Affixes(const std::shared_ptr<Item_Data>& piece) { return *piece->list_RandomAtt_Data; }
};

TEST_F(item_RndAttributeTest, LoadsEveryAffixRowAtStart) {
  const auto& rows = Items().item_RndAttribute->data_RndAttBaseDataList;
  ASSERT_EQ(rows.size(), 5u);
  EXPECT_EQ(rows.at(3)->minValue, 5);
  EXPECT_EQ(rows.at(5)->unlockLevel, 6);
}

TEST_F(item_RndAttributeTest, NoDrawsGiveAnEmptyAffixMap) {
  auto sword = Items().AddItem(Sword, 1);
  ASSERT_TRUE(sword->list_RandomAtt_Data);
  EXPECT_TRUE(Affixes(sword).empty());
  EXPECT_EQ(sword->score, 300);
}

TEST_F(item_RndAttributeTest, OneEligibleAffixIsDrawnOnEveryDrawWithItsOwnValue) {
  // Shield: four draws, only affix 3 (defense, flat 5..6) is of its level.
  for (int n = 0; n < 20; ++n) {
    auto shield = Items().AddItem(Shield, 1);
    ASSERT_EQ(Affixes(shield).size(), 4u);
    for (int k = 0; k < 4; ++k) {
      const Item_RndAttData& affix = *Affixes(shield).at(k);
      EXPECT_EQ(affix.rndAttId, 2);
      EXPECT_EQ(affix.rndAttType, 0);
      EXPECT_EQ(affix.rndAttPos, 1);
      EXPECT_EQ(affix.rndMaxValue, 6);
      // The upper bound is exclusive: 5..6 can yield nothing but 5, so the score is 30 + 4 * 5 =
      // 50.
      EXPECT_EQ(affix.rndValue, 5);
    }
    EXPECT_EQ(shield->score, 30 + 4 * 5);
  }
}

TEST_F(item_RndAttributeTest, EqualBoundsRollTheBound) {
  auto amulet = Items().AddItem(Amulet, 1);
  ASSERT_EQ(Affixes(amulet).size(), 2u);
  for (const auto& [k, affix] : Affixes(amulet)) EXPECT_EQ(affix->rndValue, 8) << k;
}

TEST_F(item_RndAttributeTest, AffixesOfOtherLevelsAreNeverRolled) {
  // Boots are of level 5; the table has affixes of levels 4 and 6 only. The
  // hero's level and the slot's level play no part.
  (*Items().Array_PlayerStrengthen)[4] = 2;
  Record().PlayerLevel = 2;
  for (int n = 0; n < 10; ++n) EXPECT_TRUE(Affixes(Items().AddItem(Boots, 1)).empty());
}

TEST_F(item_RndAttributeTest, DrawsAreIndependentAndValuesStayInTheirRange) {
  std::set<int> seen;
  for (int n = 0; n < 40; ++n) {
    auto blade = Items().AddItem(Blade, 1);
    ASSERT_EQ(Affixes(blade).size(), 3u);
    int affixScore = 0;
    for (const auto& [k, affix] : Affixes(blade)) {
      seen.insert(affix->rndAttId);
      if (affix->rndAttId == 1) {
        EXPECT_EQ(affix->rndAttType, 0);
        EXPECT_GE(affix->rndValue, 5);
        EXPECT_LT(affix->rndValue, 20);
        // A point of affix 1 scores 3, a point of affix 0 scores 1. Rolls of 10 on affix 1 and of
        // 25 and 12 on affix 0 give 80 + 30 + 37 = 147.
        affixScore += affix->rndValue * 3;
      } else {
        ASSERT_EQ(affix->rndAttId, 0);
        EXPECT_EQ(affix->rndAttType, 1);
        EXPECT_GE(affix->rndValue, 10);
        EXPECT_LT(affix->rndValue, 60);
        affixScore += affix->rndValue;
      }
    }
    EXPECT_EQ(blade->score, 80 + affixScore);
  }
  EXPECT_EQ(seen, (std::set<int>{0, 1}));
}

}  // namespace
