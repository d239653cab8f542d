/*
 * Covers the life of talent levels in the manager: first start, restoring from the save record,
 * upgrading, refusing, resetting and gaining points. Levels and point counts are put into the
 * record before the talents start, because starting reads them, while gold, gems and materials are
 * set just before the call under test. Results are read from the manager, the wallet, the record
 * and the captured events, so that a change has to show up in all of them. The return codes of an
 * upgrade are pinned by the table of refusals.
 */
#include <gtest/gtest.h>

#include "TalentsFixture.h"

namespace {

TEST_F(TalentsTest, FirstStartPutsEveryTalentAtLevelZeroWithoutGameBuffs) {
  Start();
  ASSERT_EQ(Talents().player_talentList.size(), 5u);
  ASSERT_TRUE(Record().Dic_PlayerTalentList);
  // Compares the pointers, not the contents: the record and the manager hold the same map, so a
  // level written through one is seen by the other.
  EXPECT_EQ(Record().Dic_PlayerTalentList, Talents().point_talentList);
  EXPECT_EQ(*Talents().point_talentList, (std::map<int, int>{{4001, 0}, {4002, 0}, {4003, 0}, {4004, 0}, {4005, 0}}));
  for (const auto& [id, talent] : Talents().player_talentList) {
    EXPECT_EQ(talent->nowLevel, 0) << id;
    EXPECT_EQ(talent->id, id);
    EXPECT_EQ(talent->talent_basedata->id, id);
  }
  // At level 0 the buff on display is already the one for level 1, although it grants nothing yet.
  EXPECT_EQ(DisplayBuff(4001), 601);
  EXPECT_EQ(DisplayBuff(4002), 621);
  EXPECT_TRUE(Talents().talent_gamebuff->Talent_GameBuffList.empty());
  EXPECT_EQ(Buffed("AddGold", 1234.0f), 1234);
  EXPECT_EQ(Buffed("AddGem", 0.0f), 0);
}

// Talent 4001 at level 3 gives 10 % a level, hence 1000 to 1300 gold and 100 to 130 life. Talent
// 4005 is absent from the saved map and must be added at level 0.
TEST_F(TalentsTest, ALaterStartRestoresLevelsDisplayBuffsAndGameBuffs) {
  StartServices();
  Record().UsedTalentPoint = 5;
  Record().ResidueTalentPoint = 2;
  // Saved before talent 4005 existed.
  Record().Dic_PlayerTalentList = std::make_shared<std::map<int, int>>(
      std::map<int, int>{{4001, 3}, {4002, 1}, {4003, 0}, {4004, 0}});
  StartTalents();

  EXPECT_EQ(Talents().UsedTalentPoint, 5);
  EXPECT_EQ(Talents().ResidueTalentPoint, 2);
  EXPECT_EQ(Talent(4001)->nowLevel, 3);
  EXPECT_EQ(Talent(4002)->nowLevel, 1);
  EXPECT_EQ(Talent(4005)->nowLevel, 0);
  EXPECT_EQ(Talents().point_talentList->at(4005), 0);
  EXPECT_EQ(DisplayBuff(4001), 603);
  EXPECT_EQ(DisplayBuff(4002), 621);
  EXPECT_EQ(Buffed("AddGold", 1000.0f), 1300);
  EXPECT_EQ(Buffed("AddLife", 100.0f), 130);
  EXPECT_EQ(Buffed("AddExp", 1000.0f), 1250);
  ASSERT_TRUE(Talent(4001)->SkillBuff_Datalist);
  EXPECT_EQ(Talent(4001)->SkillBuff_Datalist->size(), 2u);
  // A talent that starts at level 0 has no buff list at all, so the pointer is null; check it
  // before use. After a reset the list of a levelled talent exists but is empty.
  EXPECT_FALSE(Talent(4003)->SkillBuff_Datalist);
}

// Reaching level 1 of talent 4001 costs 500 gold, one unit and one point. Return code 1 means
// success.
TEST_F(TalentsTest, UpgradeFromLevelZeroPaysGoldMaterialAndOnePoint) {
  Start();
  Talents().ResidueTalentPoint = 2;
  GiveMaterial(1);
  const std::int64_t gold = Wallet().GetGold();
  const int requests = sRoot_SaveManager::instance->SaveRequest;

  EXPECT_EQ(Talents().Upgrade_TalentLevel(Talent(4001)), 1);

  EXPECT_EQ(Talent(4001)->nowLevel, 1);
  EXPECT_EQ(Wallet().GetGold(), gold - 500);
  EXPECT_EQ(MaterialUnits(), 0);
  EXPECT_EQ(Talents().ResidueTalentPoint, 1);
  EXPECT_EQ(Talents().UsedTalentPoint, 1);
  // Unchanged by the upgrade, since 601 was already on display at level 0.
  EXPECT_EQ(DisplayBuff(4001), 601);
  EXPECT_EQ(Buffed("AddGold", 1000.0f), 1100);
  EXPECT_EQ(Buffed("AddLife", 100.0f), 110);
  // The save record and the common bar hear of it.
  EXPECT_EQ(Record().Dic_PlayerTalentList->at(4001), 1);
  EXPECT_EQ(Record().ResidueTalentPoint, 1);
  EXPECT_EQ(Record().UsedTalentPoint, 1);
  EXPECT_GT(sRoot_SaveManager::instance->SaveRequest, requests);
  ASSERT_FALSE(events_.codes.empty());
  // Code 4 is the event that announces a change of talent points.
  EXPECT_EQ(events_.codes.back(), 4);
}

// The price grows with the level being bought: 500 x 3 = 1500 gold and 1 x 3 units. One gold short
// returns 5, two units return 4, and the third unit lets the upgrade through, leaving nothing
// over.
TEST_F(TalentsTest, UpgradeFromTwoToThreeCostsThreeTimesTheMoneyAndThreeUnits) {
  StartServices();
  Record().UsedTalentPoint = 2;
  Record().ResidueTalentPoint = 1;
  Record().Dic_PlayerTalentList = std::make_shared<std::map<int, int>>(std::map<int, int>{{4001, 2}});
  StartTalents();
  GiveMaterial(2);
  Record().Gold_L = 1499;
  EXPECT_EQ(Talents().Upgrade_TalentLevel(Talent(4001)), 5);
  Record().Gold_L = 1500;
  EXPECT_EQ(Talents().Upgrade_TalentLevel(Talent(4001)), 4);
  GiveMaterial(1);

  EXPECT_EQ(Talents().Upgrade_TalentLevel(Talent(4001)), 1);

  EXPECT_EQ(Talent(4001)->nowLevel, 3);
  EXPECT_EQ(Wallet().GetGold(), 0);
  EXPECT_EQ(MaterialUnits(), 0);
  EXPECT_EQ(DisplayBuff(4001), 603);
  EXPECT_EQ(Buffed("AddGold", 1000.0f), 1300);
}

// One refused upgrade. The level and both point counts go into the save record before the start;
// gold and material are set afterwards.
struct RefusalCase {
  // Becomes part of the generated test name, so it may hold only letters, digits and underscores.
  const char* name;
  int talent;
  int level;
  int used;
  int residue;
  std::int64_t gold;
  int material;
  // 0 at the level cap, 2 no point left, 3 too few points spent, 4 material short, 5 gold short.
  int code;
};

class TalentRefusalTest : public TalentsTest, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(TalentRefusalTest, RefusedUpgradeReturnsItsCodeAndChangesNothing) {
  const RefusalCase& c = GetParam();
  StartServices();
  Record().UsedTalentPoint = c.used;
  Record().ResidueTalentPoint = c.residue;
  Record().Dic_PlayerTalentList = std::make_shared<std::map<int, int>>(std::map<int, int>{{c.talent, c.level}});
  StartTalents();
  Record().Gold_L = c.gold;
  if (c.material > 0) GiveMaterial(c.material);
  // Read after the setup, so that only a save requested by the refused upgrade itself would raise
  // it.
  const int requests = sRoot_SaveManager::instance->SaveRequest;

  EXPECT_EQ(Talents().Upgrade_TalentLevel(Talent(c.talent)), c.code);

  EXPECT_EQ(Talent(c.talent)->nowLevel, c.level);
  EXPECT_EQ(Talents().UsedTalentPoint, c.used);
  EXPECT_EQ(Talents().ResidueTalentPoint, c.residue);
  EXPECT_EQ(Wallet().GetGold(), c.gold);
  EXPECT_EQ(MaterialUnits(), c.material);
  EXPECT_EQ(sRoot_SaveManager::instance->SaveRequest, requests);
}

// Where a row fails two checks, its code shows which comes first: 499 gold with no material
// returns 5, not 4. In the last row, going from level 1 to 2 takes two units and only one is
// there.
INSTANTIATE_TEST_SUITE_P(
    Codes, TalentRefusalTest,
    ::testing::Values(
        // 4004 needs 3 points spent: that check comes before the level cap.
        RefusalCase{"TooFewSpentEvenAtMaxLevel", 4004, 1, 2, 5, 100000, 9, 3},
        RefusalCase{"AtMaxLevel", 4004, 1, 3, 5, 100000, 9, 0},
        RefusalCase{"NoPointLeft", 4001, 0, 0, 0, 100000, 9, 2},
        RefusalCase{"GoldIsCheckedBeforeMaterial", 4001, 0, 0, 1, 499, 0, 5},
        RefusalCase{"MaterialStackTooSmall", 4001, 1, 1, 1, 100000, 1, 4}),
    [](const ::testing::TestParamInfo<RefusalCase>& p) { return std::string(p.param.name); });

// Talent 4002 takes 2 points a level. With 1 left the upgrade passes and leaves 1 - 2 = -1, while
// the spent count rises by the full 2. A residue of -1 is then refused with code 2, the same as 0.
TEST_F(TalentsTest, OnePointLeftIsEnoughForATwoPointLevelAndGoesNegative) {
  Start();
  Talents().ResidueTalentPoint = 1;
  GiveMaterial(1);
  EXPECT_EQ(Talents().Upgrade_TalentLevel(Talent(4002)), 1);
  EXPECT_EQ(Talents().ResidueTalentPoint, -1);
  EXPECT_EQ(Talents().UsedTalentPoint, 2);
  EXPECT_EQ(Talents().Upgrade_TalentLevel(Talent(4001)), 2);
}

TEST_F(TalentsTest, ResetNeedsTwoHundredGemsAndReturnsEverything) {
  StartServices();
  Record().UsedTalentPoint = 4;
  Record().ResidueTalentPoint = 1;
  Record().Dic_PlayerTalentList =
      std::make_shared<std::map<int, int>>(std::map<int, int>{{4001, 3}, {4002, 1}, {4005, 1}});
  StartTalents();
  Record().GemNum = 199;

  // 199 gems are one short: code 0, with levels, points, gems and bonuses as before.
  EXPECT_EQ(Talents().Reset_TalentPoint(), 0);
  EXPECT_EQ(Talent(4001)->nowLevel, 3);
  EXPECT_EQ(Talents().UsedTalentPoint, 4);
  EXPECT_EQ(Wallet().GetGem(), 199);
  // Three levels of 4001 and the still running 1000 of 4005: 1000 x 1.3 + 1000 = 2300.
  EXPECT_EQ(Buffed("AddGold", 1000.0f), 2300);

  Record().GemNum = 200;
  EXPECT_EQ(Talents().Reset_TalentPoint(), 1);
  EXPECT_EQ(Wallet().GetGem(), 0);
  EXPECT_EQ(Talents().UsedTalentPoint, 0);
  // The 4 spent points come back on top of the 1 that was left.
  EXPECT_EQ(Talents().ResidueTalentPoint, 5);
  for (const auto& [id, talent] : Talents().player_talentList) {
    EXPECT_EQ(talent->nowLevel, 0) << id;
    EXPECT_EQ(Talents().point_talentList->at(id), 0) << id;
  }
  EXPECT_EQ(DisplayBuff(4001), 601);
  // Emptied, not null, so it can be dereferenced here.
  EXPECT_TRUE(Talent(4001)->SkillBuff_Datalist->empty());
  EXPECT_TRUE(Talents().talent_gamebuff->Talent_GameBuffList.empty());
  EXPECT_EQ(Buffed("AddGold", 1000.0f), 1000);
  // With the buffs gone the input comes back merely cut to an integer: 7.9 gives 7.
  EXPECT_EQ(Buffed("AddExp", 7.9f), 7);
  EXPECT_EQ(Record().ResidueTalentPoint, 5);
  EXPECT_EQ(events_.codes.back(), 4);
}

// The gems are charged even when there is no level to take back: 250 - 200 = 50.
TEST_F(TalentsTest, ResetGoesAheadWithNothingSpentSinceEveryTalentIsListed) {
  Start();
  Record().GemNum = 250;
  EXPECT_EQ(Talents().Reset_TalentPoint(), 1);
  EXPECT_EQ(Wallet().GetGem(), 50);
}

TEST_F(TalentsTest, AddTalentPointSavesAndTellsTheCommonBar) {
  Start();
  const int requests = sRoot_SaveManager::instance->SaveRequest;
  Talents().Add_TalentPoint(3);
  EXPECT_EQ(Talents().ResidueTalentPoint, 3);
  EXPECT_EQ(Record().ResidueTalentPoint, 3);
  // Exactly one save request and one event for the call, whatever the number of points added.
  EXPECT_EQ(sRoot_SaveManager::instance->SaveRequest, requests + 1);
  EXPECT_EQ(events_.codes, std::vector<int>{4});
}

}  // namespace
