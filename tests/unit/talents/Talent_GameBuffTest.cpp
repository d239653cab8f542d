/*
 * Checks how talent levels turn into game-wide bonuses, mostly by saving levels, starting the
 * talents and passing a number through the bonus of one type. The expected results follow input x
 * (1 + percent / 1000) + value, cut to an integer, with percents and values summed per type over
 * the talents. Timed bonuses are followed by advancing the engine clock. The last two tests skip
 * the services and feed rows straight into the totals to reach their limits.
 */
#include <gtest/gtest.h>

#include "TalentsFixture.h"
#include "platform/Log.h"
#include "skills/Buff_BaseData.h"

namespace {

// Levels from the save record, then the talents.
void SaveLevels(std::map<int, int> levels) {
  Save_Data& record = *sRoot_SaveManager::instance->cDataSave;
  record.Dic_PlayerTalentList = std::make_shared<std::map<int, int>>(std::move(levels));
  record.ResidueTalentPoint = 10;
  record.UsedTalentPoint = 10;
}

// Talent 4002 gives value 50 and percent 200: 1000 x 1.2 + 50 = 1250, and 7 x 1.2 + 50 = 58.4, cut
// to 58.
TEST_F(TalentsTest, OneBuffRaisesByItsValueAndPercentInSinglePrecision) {
  StartServices();
  SaveLevels({{4002, 1}});
  StartTalents();
  EXPECT_EQ(Buffed("AddExp", 1000.0f), 1250);
  EXPECT_EQ(Buffed("AddExp", 7.0f), 58);
  // Types without a buff return the input, truncated toward zero.
  EXPECT_EQ(Buffed("AddGold", 1234.0f), 1234);
  EXPECT_EQ(Buffed("AddGold", -2.7f), -2);
  EXPECT_EQ(Buffed("AddGem", 0.0f), 0);
}

// Talent 4003 adds value 5 and percent 100 to the 50 and 200 of 4002, so 1000 x 1.3 + 55 = 1355.
TEST_F(TalentsTest, TwoTalentsOfOneTypeAddTheirValuesAndPercents) {
  StartServices();
  SaveLevels({{4002, 1}, {4003, 1}});
  StartTalents();
  const Talent_GameData& exp = *Talents().talent_gamebuff->Talent_GameBuffList.at("AddExp");
  EXPECT_EQ(exp.value_Total, 55);
  EXPECT_EQ(exp.percent_Total, 300);
  EXPECT_EQ(Buffed("AddExp", 1000.0f), 1355);
}

TEST_F(TalentsTest, LevelTwoSwapsEverySlotToItsNextRow) {
  StartServices();
  SaveLevels({{4001, 1}, {4003, 1}});
  StartTalents();
  GiveMaterial(2);
  ASSERT_EQ(Buffed("AddGold", 1000.0f), 1100);
  ASSERT_EQ(Buffed("AddLife", 100.0f), 110);

  // The level 2 rows replace those of level 1. Were they stacked, the gold would reach 1300 and
  // not 1200, and the list below would hold four records and not two.
  ASSERT_EQ(Talents().Upgrade_TalentLevel(Talent(4001)), 1);

  EXPECT_EQ(DisplayBuff(4001), 602);
  EXPECT_EQ(Buffed("AddGold", 1000.0f), 1200);
  EXPECT_EQ(Buffed("AddLife", 100.0f), 120);
  // Another talent's share of another type is untouched.
  EXPECT_EQ(Buffed("AddExp", 1000.0f), 1105);
  ASSERT_EQ(Talent(4001)->SkillBuff_Datalist->size(), 2u);
  EXPECT_EQ(Talent(4001)->SkillBuff_Datalist->at(0)->buff_basedata->id, 602);
  EXPECT_EQ(Talent(4001)->SkillBuff_Datalist->at(0)->skillid_sourcer, 5001);
}

TEST_F(TalentsTest, ATimedGameBuffCountsForItsThreeSecondsOnly) {
  StartServices();
  SaveLevels({{4005, 1}});
  StartTalents();
  EXPECT_EQ(Buffed("AddGold", 0.0f), 1000);
  // Checks at 2.9 s and 3.1 s bracket the three seconds.
  platform::Engine::Advance(2.9);
  EXPECT_EQ(Buffed("AddGold", 0.0f), 1000);
  platform::Engine::Advance(0.2);
  EXPECT_EQ(Buffed("AddGold", 0.0f), 0);
  // The record stays with its talent after it ran out.
  EXPECT_EQ(Talent(4005)->SkillBuff_Datalist->size(), 1u);
}

// By 3.5 s the 1000 from 4005 has left the totals. Taking it away again during the upgrade would
// push the value below zero, which logs an error and clears both totals.
TEST_F(TalentsTest, ARunOutTimedBuffIsNotTakenAwayAgainOnTheNextLevel) {
  StartServices();
  SaveLevels({{4001, 1}, {4005, 1}});
  StartTalents();
  GiveMaterial(2);
  platform::Engine::Advance(3.5);
  ASSERT_EQ(Buffed("AddGold", 1000.0f), 1100);
  platform::LogCapture log;

  ASSERT_EQ(Talents().Upgrade_TalentLevel(Talent(4005)), 1);

  // 1000 x 1.1 from 4001 plus 2000 from the second level of 4005.
  EXPECT_EQ(Buffed("AddGold", 1000.0f), 3100);
  EXPECT_EQ(log.Count(platform::LogLevel::Error), 0u);
}

// The first timer is due at 3 s. Reset and upgrade happen at 1 s, so the second is due at 4 s, and
// the checks fall at 3.5 s and 4.5 s.
TEST_F(TalentsTest, ATimerFromBeforeAResetDoesNotTakeFromTheNewTotals) {
  StartServices();
  SaveLevels({{4005, 1}});
  StartTalents();
  Record().GemNum = 200;
  GiveMaterial(1);
  platform::Engine::Advance(1.0);
  ASSERT_EQ(Talents().Reset_TalentPoint(), 1);
  ASSERT_EQ(Talents().Upgrade_TalentLevel(Talent(4005)), 1);

  platform::Engine::Advance(2.5);  // the old timer runs out here
  EXPECT_EQ(Buffed("AddGold", 0.0f), 1000);
  platform::Engine::Advance(1.0);  // and the new one here
  EXPECT_EQ(Buffed("AddGold", 0.0f), 0);
}

TEST_F(TalentsTest, TotalsReachingTheLimitsAreLoggedAndKept) {
  Talent_GameBuff buffs;
  Talent_GameData totals;
  Buff_BaseData row;
  row.id = 9;
  row.percent = 99999;
  row.value = 5;
  platform::LogCapture log;
  buffs.Update_AddTalentValue(totals, row);
  EXPECT_EQ(log.Count(platform::LogLevel::Error), 0u);

  // 99999 + 1 reaches 100000, which already counts as the limit. The sum is kept all the same, and
  // the 9 in the message is the row's id.
  row.percent = 1;
  buffs.Update_AddTalentValue(totals, row);
  EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "Update_AddTalentValue>>9溢出了，报错了！"));
  EXPECT_EQ(totals.percent_Total, 100000);
  EXPECT_EQ(totals.value_Total, 10);
}

// Only the value goes negative, 3 - 4 = -1; the percent would still be 400, yet both are cleared.
TEST_F(TalentsTest, TotalsFallingBelowZeroAreLoggedAndBothCleared) {
  Talent_GameBuff buffs;
  Talent_GameData totals;
  totals.percent_Total = 500;
  totals.value_Total = 3;
  Buff_BaseData row;
  row.id = 7;
  row.percent = 100;
  row.value = 4;
  platform::LogCapture log;
  buffs.Update_SubTalentValue(totals, row);
  EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "Update_SubTalentValue>>7变成负数，报错了！"));
  EXPECT_EQ(totals.percent_Total, 0);
  EXPECT_EQ(totals.value_Total, 0);
}

}  // namespace
