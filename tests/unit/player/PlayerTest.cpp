// The hero: creation, experience and levels, life, attribute totals and power.
#include "unit/battle/BattleWorld.h"

#include <climits>

#include "items/Item_Attribute.h"
#include "items/Item_Manager.h"

namespace {

// Adds nothing to BattleWorld; it gives these tests a suite name of their own.
class PlayerTest : public BattleWorld {};

TEST_F(PlayerTest, NewSaveMakesLevelOneHeroWithTheSingleSkill4004) {
  Start();
  EXPECT_EQ(Hero().id, 1);
  EXPECT_EQ(Hero().level, 1);
  EXPECT_EQ(Levels().nowLevelExp, 0);
  ASSERT_TRUE(Hero().Player_WeaponList);
  EXPECT_EQ(*Hero().Player_WeaponList, std::vector<int>{4004});
  // The very list object of the save record.
  EXPECT_EQ(Record().List_PlayerWeapon, Hero().Player_WeaponList);
  EXPECT_EQ(Players().battle_playerList->size(), 1u);
  // The list is keyed by hero id and holds the hero itself, not a copy.
  EXPECT_EQ(Players().battle_playerList->at(1).get(), &Hero());

  EnterBattle();
  EXPECT_EQ(Hero().nowlife, 1000);  // a new save starts at full life
  EXPECT_EQ(Hero().Maxlife, 1000);
  const auto skill = Skills().battle_skillList.at(4004);
  EXPECT_EQ(skill->Ownerid, 1);
  EXPECT_TRUE(skill->node_sourcer == Hero().node_player);

  // A loaded save keeps its list and does not add 4004 again.
  Hero().Player_WeaponList->push_back(4101);
  Restart();
  EXPECT_EQ(*Hero().Player_WeaponList, (std::vector<int>{4004, 4101}));
}

TEST_F(PlayerTest, BattleStartMakesTheCardOnceWithTheSavedLife) {
  StartServices();
  // The record exists once the services are up and is read when the managers start, so saved
  // values have to be set between the two calls.
  Record().PlayerNowLife = 400;
  StartManagers();
  EnterBattle();
  // Entering twice is deliberate: the second call must not make another card.
  EnterBattle();
  EXPECT_EQ(heroView_.Count("cell"), 1);
  EXPECT_EQ(Hero().nowlife, 400);
  EXPECT_EQ(Hero().Maxlife, 1000);
  EXPECT_EQ(Battles().state, 1);
}

// The first three numbers are the starting state and the grant, the next two the state afterwards;
// gained says whether a level was crossed.
struct GrantCase {
  int level, exp, grant;
  int endLevel, endExp;
  bool gained;
};

TEST_F(PlayerTest, ExperienceGrantLevelsUpOncePerGrant) {
  // A level costs 100 times its number, and experience already held counts. In the last case 10 +
  // 1000 = 1010, less 300 and 400, leaves 310 at level 5.
  const GrantCase cases[] = {
      {1, 0, 99, 1, 99, false},  // short of the 100 needed
      {1, 0, 100, 2, 0, true},   // exactly the requirement
      {1, 50, 50, 2, 0, true},
      {1, 0, 650, 4, 50, true},  // 100 + 200 + 300 crossed, 50 left
      {3, 10, 1000, 5, 310, true},  // 300 + 400 crossed
  };
  for (const GrantCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.level) + "/" + std::to_string(c.exp) + " + " + std::to_string(c.grant));
    StartServices();
    Record().PlayerLevel = c.level;
    Record().PlayerExp = c.exp;
    StartManagers();
    EnterBattle();
    // With life at 1 the heal of a level-up shows; without one the life must stay at 1.
    Players().Set_NowLife(1);
    // Entering the battle may already have recorded calls, and the exact comparisons below are
    // about the grant alone.
    tips.calls.clear();
    heroView_.exp.calls.clear();

    Levels().upLevel(c.grant);

    EXPECT_EQ(Levels().nowLevel, c.endLevel);
    EXPECT_EQ(Levels().nowLevelExp, c.endExp);
    EXPECT_EQ(Hero().level, c.endLevel);
    EXPECT_EQ(Hero().nowExp, c.endExp);
    EXPECT_EQ(Record().PlayerLevel, c.endLevel);
    EXPECT_EQ(Record().PlayerExp, c.endExp);
    EXPECT_GT(sRoot_SaveManager::instance->SaveRequest, 0);
    EXPECT_EQ(heroView_.exp.calls, std::vector<std::string>{"exp " + std::to_string(c.endLevel) + " " +
                                                             std::to_string(c.endExp)});
    EXPECT_EQ(tips.Count("toast 17 0 " + std::to_string(c.grant)), 1);
    // 3 points, one heal to the new maximum and one sound, however many levels.
    EXPECT_EQ(Talents().ResidueTalentPoint, c.gained ? 3 : 0);
    EXPECT_EQ(Record().ResidueTalentPoint, c.gained ? 3 : 0);
    EXPECT_EQ(tips.Count("sound Lev_up"), c.gained ? 1 : 0);
    // Maximum life grows by 100 for each level after the first, so reaching level 4 heals to 1300.
    EXPECT_EQ(Hero().nowlife, c.gained ? 1000 + 100 * (c.endLevel - 1) : 1);
    EXPECT_EQ(Hero().attribute_basedata->life, 1000 + 100 * ((c.gained ? c.endLevel : c.level) - 1));
    // Rebuilds the world by hand for the next case. Ending on SetUp keeps the pairs balanced,
    // since GoogleTest calls TearDown once more after the test.
    TearDown();
    SetUp();
  }
}

TEST_F(PlayerTest, GrantNeverCarriesTheHeroPastLevelThousand) {
  StartServices();
  Record().PlayerLevel = 998;
  StartManagers();
  Levels().upLevel(10000000);
  EXPECT_EQ(Levels().nowLevel, 1000);
  // 99800 and 99900 spent; the rest stays in the level.
  EXPECT_EQ(Levels().nowLevelExp, 10000000 - 99800 - 99900);
  EXPECT_EQ(Talents().ResidueTalentPoint, 3);

  // At the cap a further grant only adds experience: no level 1001 without base attributes.
  Levels().upLevel(100000);
  EXPECT_EQ(Levels().nowLevel, 1000);
  EXPECT_EQ(Levels().nowLevelExp, 10000000 - 99800 - 99900 + 100000);
  EXPECT_EQ(Talents().ResidueTalentPoint, 3);
  // 1000 + 100 * 999 = 100900, the base life of level 1000.
  EXPECT_EQ(Hero().attribute_basedata->life, 1000 + 100 * 999);
  // A pile of experience that no int holds stays at the largest one.
  Levels().upLevel(INT_MAX);
  EXPECT_EQ(Levels().nowLevelExp, INT_MAX);
}

TEST_F(PlayerTest, ToastShowsTheGrantAfterTheAddExpBuff) {
  Start();
  GameBuff("AddExp", 5, 1000);  // +5 and +100 %
  Levels().upLevel(10);
  // The percentage applies to the grant before the flat part is added: 10 * 2 + 5 = 25, where the
  // other order would give 30.
  EXPECT_EQ(Levels().nowLevelExp, 25);
  EXPECT_EQ(tips.calls, std::vector<std::string>{"toast 17 0 25"});
}

TEST_F(PlayerTest, DungeonExperienceAtLevelTen) {
  for (const auto& [boss, grant] : {std::pair{0, 25}, std::pair{1, 200}}) {
    StartServices();
    Record().PlayerLevel = 10;
    StartManagers();
    Levels().GetDungeonExp(boss);
    // Level 10 costs 1000, so neither grant crosses a level and the stored experience equals the
    // grant.
    EXPECT_EQ(Levels().nowLevelExp, grant) << "boss " << boss;
    TearDown();
    SetUp();
  }
}

TEST_F(PlayerTest, SetNowLifeFillsOnZeroAndClampsToTheMaximum) {
  Start();
  EnterBattle();
  EXPECT_EQ(Players().Set_NowLife(300), 300);
  EXPECT_EQ(Record().PlayerNowLife, 300);
  EXPECT_EQ(Players().Set_NowLife(5000), 1000);
  // Lowers the life again, so that the fill by 0 on the next call is visible.
  EXPECT_EQ(Players().Set_NowLife(300), 300);
  EXPECT_EQ(Players().Set_NowLife(0), 1000);
  EXPECT_EQ(Hero().nowlife, 1000);
  EXPECT_EQ(Players().Nowlife, 1000);
  EXPECT_EQ(Record().PlayerNowLife, 1000);
}

TEST_F(PlayerTest, ResetBattleDataRestoresLifeButNotTheSavedLife) {
  Start();
  EnterBattle();
  Players().Set_NowLife(300);
  heroView_.slider.calls.clear();
  EXPECT_EQ(Players().Reset_PlayerBattleData(), 1);
  EXPECT_EQ(Hero().nowlife, 1000);
  EXPECT_EQ(Hero().Maxlife, 1000);
  EXPECT_EQ(heroView_.slider.calls, std::vector<std::string>{"init 1000 0"});
  // The reset fills the hero's life but leaves the record at 300.
  EXPECT_EQ(Record().PlayerNowLife, 300);
}

class AttributeTest : public BattleWorld {
 protected:
  // The managers with the item totals in place, so equipment and permanent bonuses count.
  void StartWithItems() {
    StartServices();
    // Has to be in place before StartManagers, so that the managers start with it.
    sRoot_InitRoot::instance->item_Manager = std::make_shared<Item_Manager>();
    StartManagers();
  }
  // Dereferences item_Manager, so StartWithItems has to run first.
  Item_Attribute& ItemTotals() { return *sRoot_InitRoot::instance->item_Manager->item_attribute; }
};

TEST_F(AttributeTest, PowerOfTheWorkedExample) {
  Start();
  Attributes().UpdateTotal_PlayerAttribute();
  EXPECT_EQ(Attributes().Total_GameAttribute, (std::vector<int>{1000, 100, 50, 10, 20, 30, 500, 0, 5}));
  EXPECT_EQ(Attributes().Power, 1965);
  EXPECT_EQ(tips.calls, std::vector<std::string>{"power 1965"});
  const Attribute_BaseData& hero = *Hero().attribute_basedata;
  EXPECT_EQ(hero.life, 1000);
  EXPECT_EQ(hero.critical_dmg, 500);
  EXPECT_EQ(hero.recover, 5);
}

TEST_F(AttributeTest, TotalsAddLevelItemsAndBonusesThenTalentBuffs) {
  StartWithItems();
  ItemTotals().Total_IiemAttribute[1] = 7;        // attack from equipment
  (*ItemTotals().Total_IiemUsedAttribute)[1] = 3;  // attack from bonuses
  (*ItemTotals().Total_IiemUsedAttribute)[7] = 2;  // speed, weighed 3
  Attributes().UpdateTotal_PlayerAttribute();
  EXPECT_EQ(Attributes().Total_GameAttribute[1], 110);
  // Ten more attack at weight 3 adds 30, and two speed at weight 3 adds 6.
  EXPECT_EQ(Attributes().Power, 1965 + 30 + 6);

  GameBuff("AddAttack", 10, 100);  // 10 + 110 x 1.1
  GameBuff("AddDodge", 0, 500);    // 20 x 1.5, weighed 2
  Attributes().UpdateTotal_PlayerAttribute();
  // The percentage covers level, equipment and bonuses together: 110 * 1.1 = 121, plus the flat
  // 10.
  EXPECT_EQ(Attributes().Total_GameAttribute[1], 131);
  EXPECT_EQ(Attributes().Total_GameAttribute[4], 30);
  EXPECT_EQ(Hero().attribute_basedata->attack, 131);
  // Measured against the plain hero: attack is 31 higher at weight 3, dodge 10 higher at weight 2,
  // and speed still gives 6.
  EXPECT_EQ(Attributes().Power, 1965 + 3 * 31 + 2 * 10 + 6);
  // The current life is left alone.
  EXPECT_EQ(Hero().nowlife, 0);
}

TEST_F(AttributeTest, PowerWrapsAsA32BitInt) {
  StartWithItems();
  (*ItemTotals().Total_IiemUsedAttribute)[1] = 1000000000;
  Attributes().UpdateTotal_PlayerAttribute();
  // Summed in 64 bits so that the expectation itself does not overflow: 3000001965 less 2^32 is
  // -1294965331.
  const long long exact = 1965LL + 3LL * 1000000000LL;
  EXPECT_EQ(Attributes().Power, static_cast<int>(exact - 4294967296LL));
}

TEST_F(AttributeTest, RecordAndVectorConvertBothWays) {
  Attribute_BaseData record;
  record.dec = "kept";
  const std::vector<int> values = {1, 2, 3, 4, 5, 6, 7, 8, 9};
  Attribute_Manager::Attribute_To_Class(record, values);
  EXPECT_EQ(record.speed, 8);
  EXPECT_EQ(record.dec, "kept");
  std::vector<int> back(9, 0);
  EXPECT_EQ(Attribute_Manager::Attribute_To_List(record, back), values);
  // The length of the list passed in decides how many values are written, so three slots get the
  // first three.
  std::vector<int> shorter(3, 0);
  EXPECT_EQ(Attribute_Manager::Attribute_To_List(record, shorter), (std::vector<int>{1, 2, 3}));
}

TEST_F(AttributeTest, RandomEventBonusIsOneToNineteen) {
  Start();
  for (int kind : {8, 9, 10}) {
    int low = INT_MAX, high = INT_MIN;
    // If the nineteen values are equally likely, 2000 draws miss either end with negligible
    // probability, so both ends can be checked exactly.
    for (int i = 0; i < 2000; ++i) {
      const int v = Attributes().Get_PlayerAttributByLevel(kind);
      low = std::min(low, v);
      high = std::max(high, v);
    }
    EXPECT_EQ(low, 1) << kind;
    EXPECT_EQ(high, 19) << kind;
  }
  EXPECT_EQ(Attributes().Get_PlayerAttributByLevel(3), 1);
}

}  // namespace
