// Live monsters of a dungeon row, the boss mark, kills and removal; advancing
// and the throw-back after a defeat.
#include "BattleWorld.h"
#include "save/Game_Statistics.h"

namespace {

// Deals monsters column by column into a battle world and moves its dungeon id forward or back,
// comparing what the managers hold afterwards with the calls the board, the monster view and the
// tips recorded. Both fixtures add nothing to BattleWorld. Calls accumulate in their lists, so a
// test that checks a second step clears the list first or compares counts.
class MonsterTest : public BattleWorld {};

TEST_F(MonsterTest, MonstersGetConsecutiveSerialsAndShareTheirRows) {
  Start();
  const int first = Deal(0);
  const int second = Deal(1);
  EXPECT_EQ(first, 200002);
  EXPECT_EQ(second, 200003);
  const auto a = Monster(first);
  const auto b = Monster(second);
  ASSERT_TRUE(a && b);
  EXPECT_EQ(a->typeid_, Slime);
  // These two compare pointers: both monsters must hold the very same row objects, so a write
  // through one monster's attributes would show in the other. Current life is therefore kept
  // apart, in nowlife.
  EXPECT_EQ(a->attribute_basedata, b->attribute_basedata);
  EXPECT_EQ(a->monster_basedata, b->monster_basedata);
  EXPECT_EQ(a->nowlife, 500);
  EXPECT_EQ(a->node_monster->Name(), "200002");
  EXPECT_EQ(Monsters().Monster_battle_Data, b);
  // One skill-4000 record for every monster; the newest takes it over.
  EXPECT_EQ(a->mWeaponList, std::vector<int>{4000});
  ASSERT_EQ(a->mSkilldataList.size(), 1u);
  EXPECT_EQ(a->mSkilldataList[0], b->mSkilldataList[0]);
  EXPECT_EQ(a->mSkilldataList[0]->Ownerid, Slime);
  EXPECT_TRUE(a->mSkilldataList[0]->node_sourcer == b->node_monster);
  EXPECT_EQ(monsterView_.calls, (std::vector<std::string>{"cell 200002 0", "cell 200003 1"}));
}

TEST_F(MonsterTest, ColumnsWithoutAMonsterDealNothingAndSay) {
  Start();
  struct Case {
    int pos;
    const char* why;
  } cases[] = {{2, "Monster2 names no monster"}, {4, "monster 2003 has no row"}, {5, "monster 9999 has no row"}};
  // The counter is raised before the column is looked up, so the failed deals still return 200002,
  // 200003 and 200004. Column 9 then returns 200004 again.
  int expected = 200001;
  for (const Case& c : cases) {
    const int serial = Deal(c.pos);
    EXPECT_EQ(serial, ++expected) << c.pos;  // the counter still advances
    EXPECT_FALSE(Monster(serial)) << c.pos;
    EXPECT_TRUE(log_.ContainsSubstring(platform::LogLevel::Error, c.why)) << c.pos;
  }
  // A column the row does not have: no serial spent.
  EXPECT_EQ(Deal(9), expected);
  EXPECT_TRUE(Monsters().battle_monsterList->empty());
  EXPECT_TRUE(monsterView_.calls.empty());
}

// The mark needs both isBossDungeon set and BossCard still 0; marking the first monster sets
// BossCard to 1, which shuts out the second.
TEST_F(MonsterTest, OnlyTheFirstMonsterOfABossWaveIsTheBoss) {
  Start();
  board.isBossDungeon = 1;
  const int boss = Deal(0, 9000015);
  const int other = Deal(1, 9000015);
  EXPECT_EQ(Monster(boss)->isboss, 1);
  EXPECT_EQ(Monster(other)->isboss, 0);
  EXPECT_TRUE(log_.Contains(platform::LogLevel::Debug, "200002is boss!"));
  EXPECT_EQ(board.BossCard, 1);
  // The next wave resets the mark.
  board.BossCard = 0;
  EXPECT_EQ(Monster(Deal(2, 9000015))->isboss, 1);
  // A dungeon that is no boss dungeon marks nobody.
  board.isBossDungeon = 0;
  // BossCard goes back to 0 so that only the dungeon flag can withhold the mark; left at 1, the
  // check below would pass for the wrong reason.
  board.BossCard = 0;
  EXPECT_EQ(Monster(Deal(3, 9000015))->isboss, 0);
}

TEST_F(MonsterTest, KillIsReportedOnlyForALiveMonsterAtZeroLife) {
  Start();
  const int serial = Deal(0);
  Monsters().Die_Monster(serial);  // still alive
  EXPECT_TRUE(board.calls.empty());
  Monster(serial)->nowlife = 0;
  Monsters().Die_Monster(serial);
  EXPECT_EQ(board.calls, std::vector<std::string>{"drop 200002"});
  Monsters().Destroy_Monster(Monster(serial));
  // The serial no longer finds a monster, so a late second report cannot make the board drop the
  // same card twice.
  Monsters().Die_Monster(serial);  // no longer live
  EXPECT_EQ(board.calls.size(), 1u);
}

TEST_F(MonsterTest, DestroyNotifiesTheBuffsRemovesTheCardAndForgets) {
  Start();
  const int serial = Deal(0);
  std::vector<int> notices;
  // The handler runs inside Destroy_Monster, while the serial still resolves, so listeners can
  // read the monster and its node one last time.
  Buffs().mOnBuffTargetDestroy.Subscribe([&](int id) {
    notices.push_back(id);
    // The notice comes before the card goes.
    EXPECT_TRUE(Monster(id) && Monster(id)->node_monster);
  });
  // Taken beforehand because the serial finds nothing after the removal. The reference does not
  // keep the node alive: it turns false once the card is destroyed.
  const platform::NodeRef card = Monster(serial)->node_monster;
  Monsters().Destroy_Monster(Monster(serial));
  EXPECT_EQ(notices, std::vector<int>{serial});
  EXPECT_EQ(monsterView_.Count("destroy 200002"), 1);
  EXPECT_FALSE(card);
  EXPECT_FALSE(Monster(serial));
}

class DungeonTest : public BattleWorld {};

// The share is taken of the id's distance from 9000000 and rounded down: 9000015 is 15 layers in,
// 15 * 0.7 = 10.5, so the hero lands on 9000010. One layer in gives 0.7, which is back to the
// start.
TEST_F(DungeonTest, DefeatKeepsSeventyPercentOfTheLayersGained) {
  const std::pair<int, int> cases[] = {
      {9000010, 9000007}, {9000001, 9000000}, {9000000, 9000000}, {9000015, 9000010}};
  for (const auto& [from, to] : cases) {
    SCOPED_TRACE(from);
    StartServices();
    // The record is filled between the two start calls because the managers take their layer ids
    // from it when they start.
    Record().NowDungeon = from;
    Record().MaxDungeon = 9000020;
    StartManagers();
    EnterBattle();
    Players().Set_NowLife(10);
    tips.calls.clear();
    Dungeons().Failed_Dungeon();
    EXPECT_EQ(Dungeons().nowdungeon, to);
    EXPECT_EQ(Dungeons().maxdungeon, 9000020);
    EXPECT_EQ(Record().NowDungeon, to);
    EXPECT_EQ(Record().MaxDungeon, 9000020);
    EXPECT_GT(sRoot_SaveManager::instance->SaveRequest, 0);
    EXPECT_EQ(Hero().nowlife, 1000);
    EXPECT_EQ(board.calls, (std::vector<std::string>{"clear", "deal"}));
    EXPECT_EQ(tips.calls, std::vector<std::string>{"tips Panel_Tips|DEFEATED|Battle failed, return 30% of layers!|0.500000"});
    board.calls.clear();
    // Each case needs a fresh world, so the fixture is torn down and set up by hand; the last
    // SetUp pairs with the TearDown that gtest runs itself.
    TearDown();
    SetUp();
  }
}

TEST_F(DungeonTest, AdvancingRaisesTheRecordOnlyWhenPassed) {
  // From 9000005 with a record of 9000008 only the current layer moves. From 9000008 the step to
  // 9000009 passes the record and lifts it too, and the deepest layer then reads 9 + 1 = 10.
  const std::tuple<int, int, int, int> cases[] = {{9000005, 9000008, 9000006, 9000008},
                                                  {9000008, 9000008, 9000009, 9000009}};
  for (const auto& [now, max, nextNow, nextMax] : cases) {
    SCOPED_TRACE(now);
    StartServices();
    Record().NowDungeon = now;
    Record().MaxDungeon = max;
    StartManagers();
    EnterBattle();
    Players().Set_NowLife(500);
    Dungeons().Next_Dungeon();
    EXPECT_EQ(Dungeons().nowdungeon, nextNow);
    EXPECT_EQ(Dungeons().maxdungeon, nextMax);
    EXPECT_EQ(Hero().nowlife, 505);  // healed by the recover attribute
    // The deepest layer counts as the header names it: the id's place plus one.
    EXPECT_EQ(Game_Statistics::Get(Stat::DeepestLayer), nextMax % 100000 + 1);
    // Both ids survive a restart.
    Restart();
    EXPECT_EQ(Dungeons().nowdungeon, nextNow);
    EXPECT_EQ(Dungeons().maxdungeon, nextMax);
    TearDown();
    SetUp();
  }
}

TEST_F(DungeonTest, AfterAKillTheRowMovesOnUnlessTheHeroIsDead) {
  Start();
  EnterBattle();
  Dungeons().Is_FailedOrNextWave();
  EXPECT_EQ(board.calls, std::vector<std::string>{"next"});
  board.calls.clear();
  // With no life left the same call takes the defeat path: 3 layers * 0.7 = 2.1, so 9000003 falls
  // to 9000002 and the board is cleared before it is dealt.
  Hero().nowlife = 0;
  Dungeons().nowdungeon = 9000003;
  Dungeons().Is_FailedOrNextWave();
  EXPECT_EQ(Dungeons().nowdungeon, 9000002);
  EXPECT_EQ(board.calls, (std::vector<std::string>{"clear", "deal"}));
}

TEST_F(DungeonTest, RowsOfLayersLeftBehindAreDroppedAndReadAgainEqual) {
  std::vector<std::string> rows = {
      "id,name,Scense,Monster0,Monster1,Monster2,Monster3,Monster4,Monster5,Monster6,Monster7,Monster8,"
      "produce1,num1,produce2,num2,produce3,num3"};
  // The eight zeros fill Monster2 to Monster8 and produce1, so 10 * n lands in num1.
  for (int n = 0; n < 300; ++n)
    rows.push_back(std::to_string(FirstDungeon + n) + ",Layer " + std::to_string(n) + "," + std::to_string(n + 1) +
                   ",2001,2001,0,0,0,0,0,0,0,0," + std::to_string(10 * n) + ",0,0,0,0");
  Table("dungeon_type", rows);
  Start();
  Dungeon_Manager& dungeons = Dungeons();
  dungeons.maxdungeon = FirstDungeon + 150;
  // Holding this pointer makes the later comparison strict: a row dropped and read again would be
  // a new object at another address, so equality proves the record layer's row stayed loaded.
  const auto record = dungeons.Get_DungeonBaseData(dungeons.maxdungeon);
  // The descent as the board asks for it: each layer and a few ahead.
  for (int n = 0; n < 280; ++n) {
    dungeons.nowdungeon = FirstDungeon + n;
    const auto now = dungeons.Get_DungeonBaseData(dungeons.nowdungeon);
    // The furthest request is 279 + 4 = 283, inside the 300 rows, so looking ahead logs no missing
    // row.
    for (int ahead = 1; ahead <= 4; ++ahead) dungeons.Get_DungeonBaseData(dungeons.nowdungeon + ahead);
    ASSERT_LE(dungeons.data_dungeonlist.size(), Dungeon_Manager::RowsKeptMax) << n;
    // Within a layer every caller shares one row.
    EXPECT_EQ(dungeons.Get_DungeonBaseData(dungeons.nowdungeon), now) << n;
    EXPECT_EQ(dungeons.Get_DungeonBaseData(dungeons.maxdungeon), record) << n;
  }
  EXPECT_EQ(dungeons.data_dungeonlist.count(FirstDungeon + 3), 0u);
  // A defeat leads back: the row is read again from the table.
  dungeons.nowdungeon = FirstDungeon + 3;
  // Layer 3 was dropped during the descent, so this builds a new row; the values follow from n =
  // 3: scene 3 + 1 = 4 and num1 10 * 3 = 30.
  const auto again = dungeons.Get_DungeonBaseData(FirstDungeon + 3);
  ASSERT_TRUE(again);
  EXPECT_EQ(again->id, FirstDungeon + 3);
  EXPECT_EQ(again->name, "Layer 3");
  EXPECT_EQ(again->Scense, "4");
  EXPECT_EQ(again->Monster0, Slime);
  EXPECT_EQ(again->num1, 30);
  EXPECT_TRUE(log_.Texts(platform::LogLevel::Error).empty());
}

}  // namespace
