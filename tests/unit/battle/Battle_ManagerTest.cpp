// Hits and heals: the damage roll, its random draws, life steal and recovery.
#include "BattleWorld.h"

#include <algorithm>
#include <climits>

#include "player/FloatToInt.h"

namespace {

// Plays single hits and heals through the battle manager and checks the numbers, the life bars and
// the calls that reach the board. A hit returns four integers: life left, damage, critical flag
// and dodge flag, or an empty vector when a fighter is already dead. Expected models the same
// rules on its own, so an exact test seeds the shared generator, runs the model, seeds it again
// and runs the real hit. The remaining tests bound the result by the random spread instead. Begin
// has to run before the hero or a monster is touched, and serial 1 stands for the hero.
class Battle_ManagerTest : public BattleWorld {
 protected:
  // The hero in battle and one monster of column `pos` on the board.
  int Begin(int pos = 0) {
    Start();
    EnterBattle();
    return Deal(pos);
  }
  Attribute_BaseData& HeroAtt() { return *Hero().attribute_basedata; }
  // A private copy of the monster's row, so a test can change it.
  Attribute_BaseData& OwnAtt(int serial) {
    // Monsters of one kind share a row, so writing to it directly would change the others too. A
    // second call swaps in another copy with the current values, so don't hold on to a reference
    // from an earlier call.
    auto m = Monster(serial);
    m->attribute_basedata = std::make_shared<Attribute_BaseData>(*m->attribute_basedata);
    return *m->attribute_basedata;
  }
  // The value is added flat and percent is per mille of the attack, so 1000 doubles it. A buff of
  // (0, 0) is not the same as nullptr: it overwrites the bonus kept from an earlier hit, while
  // nullptr leaves that bonus in force.
  std::shared_ptr<Buff_Data> DamageBuff(int value, int percent) {
    auto row = std::make_shared<Buff_BaseData>();
    row->value = value;
    row->percent = percent;
    auto record = std::make_shared<Buff_Data>();
    record->buff_basedata = row;
    return record;
  }
  // Keeps the hero standing through many monster hits.
  void Immortal() {
    // The row holds the maximum and nowlife the current life, so both are raised. At this size a
    // float moves in steps of 64, which is why the model takes the life as a float too.
    HeroAtt().life = 1000000000;
    Hero().nowlife = 1000000000;
  }
};

// What the rules give for one hit with these operands, drawing from the
// shared generator in the order the rules draw.
std::vector<int> Expected(float attack, float dodge, float defense, float life, float critical, float criticalDmg,
                          float value, float percent) {
  // The dodge draw comes first and a dodge returns before anything else is drawn. Draws run from 0
  // to 999 and the comparison is strict, so dodge 300 succeeds on 0 to 299.
  const int a = platform::SharedRandom::Range(0, 1000);
  if (dodge > static_cast<float>(a)) return {FloatToInt(life), 0, 0, 1};
  const int c = platform::SharedRandom::Range(0, 1000);
  // Attack 35 with a buff of value 3 and percent 250 gives 3 + 35 * 1.25 = 46.75.
  float raw = value + attack * (1.0f + percent / 1000.0f);
  int crit = 0;
  // Equality counts, so critical 0 still crits on a draw of 0 and a test that wants no criticals
  // sets -1. The factor scales the flat buff value as well: 46.75 with criticalDmg 750 becomes
  // 81.8125.
  if (critical >= static_cast<float>(c)) {
    raw = raw * (1.0f + criticalDmg / 1000.0f);
    crit = 1;
  }
  // Defence comes off after the critical and the spread, so neither of them multiplies it.
  const float spread = platform::SharedRandom::Range(1.0f, 1.02f);
  float damage = raw * spread - defense;
  // This extra draw happens just when defence exceeds the hit. Drawing it unconditionally would
  // put the model out of step with the generator.
  if (damage < 0.0f) damage = raw * spread * platform::SharedRandom::Range(0.01f, 0.02f);
  float left = life - damage;
  if (left <= 0.0f) left = 0.0f;
  // Life and damage are cut to integers separately, so life can fall by one more than the damage
  // reported. With life 500 and damage 6.75 the result is 493 and 6. The damage isn't capped by
  // the life that was left.
  return {FloatToInt(left), FloatToInt(damage), crit, 0};
}

TEST_F(Battle_ManagerTest, HeroHitFollowsTheDrawOrderExactly) {
  const int serial = Begin(6);  // a tank that survives
  Attribute_BaseData& m = OwnAtt(serial);
  m.dodge = 300;
  m.defense = 40;  // sometimes above the hit
  HeroAtt().attack = 35;
  HeroAtt().critical = 400;
  HeroAtt().critical_dmg = 750;
  auto buff = DamageBuff(3, 250);
  for (std::uint32_t seed = 1; seed <= 300; ++seed) {
    // The hit changes the stored life, so it has to be read before each round.
    const int life = Monster(serial)->nowlife;
    platform::SharedRandom::InitState(seed);
    const auto expected = Expected(35, 300, 40, static_cast<float>(life), 400, 750, 3, 250);
    // The model has used up the draws of this seed. Without a second seeding the real hit would
    // start further along the sequence.
    platform::SharedRandom::InitState(seed);
    ASSERT_EQ(Battles().Battle_Damage(1, serial, buff), expected) << "seed " << seed;
    ASSERT_EQ(Monster(serial)->nowlife, expected[0]);
  }
}

TEST_F(Battle_ManagerTest, MonsterHitDrawsItsAttackFactorFirst) {
  const int serial = Begin(3);  // the ogre: attack 200, crit 0
  Immortal();
  HeroAtt().dodge = 500;
  HeroAtt().defense = 150;
  Monster(serial)->isboss = 1;
  auto buff = DamageBuff(0, 0);
  for (std::uint32_t seed = 1; seed <= 300; ++seed) {
    platform::SharedRandom::InitState(seed);
    // A monster's hit takes one draw ahead of the dodge draw, so the model has to take it here,
    // before Expected runs.
    const float r = platform::SharedRandom::Range(0.9f, 1.1f);
    // The factor is r + 1, plus one more for isboss 1. With r = 0.9 that makes 2.9 * 200 = 580
    // before the spread and the defence.
    const auto expected = Expected((r + 1.0f + 1.0f) * 200.0f, 500, 150, static_cast<float>(Hero().nowlife), 0, 0, 0, 0);
    platform::SharedRandom::InitState(seed);
    ASSERT_EQ(Battles().Battle_Damage(serial, 1, buff), expected) << "seed " << seed;
  }
}

TEST_F(Battle_ManagerTest, DodgeZeroNeverDodgesAndThousandAlwaysDoes) {
  const int serial = Begin(6);
  Attribute_BaseData& m = OwnAtt(serial);
  // A dead fighter yields an empty vector and at(3) would throw, so the monster has to outlast all
  // 1000 hits.
  for (int i = 0; i < 1000; ++i) ASSERT_EQ(Battles().Battle_Damage(1, serial, nullptr).at(3), 0);
  m.dodge = 1000;
  const int life = Monster(serial)->nowlife;
  // A dodge leaves the life untouched, so one value read before the loop fits every round.
  for (int i = 0; i < 200; ++i) ASSERT_EQ(Battles().Battle_Damage(1, serial, nullptr), (std::vector<int>{life, 0, 0, 1}));
}

TEST_F(Battle_ManagerTest, CriticalZeroCritsExactlyWhenTheDrawIsZero) {
  const int serial = Begin(6);
  HeroAtt().critical = 0;
  HeroAtt().critical_dmg = 1000;
  HeroAtt().attack = 100;
  // Seeds whose second draw (the critical one) is 0 and 1.
  std::uint32_t zero = 0, one = 0;
  // Each value turns up about once in 1000 seeds. The upper bound turns a search that finds
  // nothing into a failed assertion below instead of an endless loop.
  for (std::uint32_t seed = 1; (zero == 0 || one == 0) && seed < 5000000; ++seed) {
    platform::SharedRandom::InitState(seed);
    // Stands for the dodge draw that a real hit makes first. Without it the seeds would be picked
    // by the wrong draw.
    platform::SharedRandom::Range(0, 1000);
    const int c = platform::SharedRandom::Range(0, 1000);
    if (c == 0 && zero == 0) zero = seed;
    if (c == 1 && one == 0) one = seed;
  }
  ASSERT_NE(zero, 0u);
  ASSERT_NE(one, 0u);
  platform::SharedRandom::InitState(zero);
  const auto crit = Battles().Battle_Damage(1, serial, DamageBuff(0, 0));
  EXPECT_EQ(crit.at(2), 1);
  // Attack 100 with critical_dmg 1000 gives 100 * 2 = 200, and the spread can only raise that.
  EXPECT_GE(crit.at(1), 200);  // doubled
  platform::SharedRandom::InitState(one);
  EXPECT_EQ(Battles().Battle_Damage(1, serial, nullptr).at(2), 0);
}

TEST_F(Battle_ManagerTest, DefenceAboveTheHitLetsAFractionThroughAndLifeDropsByOne) {
  const int serial = Begin(6);
  OwnAtt(serial).defense = 50;
  HeroAtt().attack = 30;
  HeroAtt().critical = -1;  // never critical
  for (int i = 0; i < 300; ++i) {
    const int before = Monster(serial)->nowlife;
    const auto r = Battles().Battle_Damage(1, serial, DamageBuff(0, 0));
    // The hit of 30 to 30.6 stays below defence 50, so 1 to 2 percent of it gets through, about
    // 0.3 to 0.61. That is cut to 0 as damage, while the remaining life, such as 499.7 out of 500,
    // is cut to one less.
    ASSERT_EQ(r, (std::vector<int>{before - 1, 0, 0, 0}));
  }
}

TEST_F(Battle_ManagerTest, KillingHitStoresZeroLifeReportsFullDamageAndTellsTheBoard) {
  const int serial = Begin(0);  // slime, 500 life
  HeroAtt().attack = 1000;
  HeroAtt().critical = -1;
  const auto r = Battles().Battle_Damage(1, serial, DamageBuff(0, 0));
  EXPECT_EQ(r.at(0), 0);
  // The slime had 500 life, yet the whole hit of at least 1000 is reported.
  EXPECT_GE(r.at(1), 1000);
  EXPECT_EQ(Monster(serial)->nowlife, 0);
  EXPECT_EQ(board.calls, std::vector<std::string>{"drop " + std::to_string(serial)});
  // The monster's life bar shows the hit.
  EXPECT_EQ(monsterView_.sliders.at(0)->Count("hit 0 "), 1);
  // A fighter already at 0 life: an empty result and nothing else.
  EXPECT_TRUE(Battles().Battle_Damage(1, serial, nullptr).empty());
  // The second call must not report the same death again, or the board would pay for it twice.
  EXPECT_EQ(board.calls.size(), 1u);
}

TEST_F(Battle_ManagerTest, NormalMonsterHitsBetween190And214Point2) {
  const int serial = Begin(0);  // attack 100, critical 0
  Immortal();
  HeroAtt().dodge = 0;
  HeroAtt().defense = 0;
  int low = INT_MAX, high = INT_MIN, hits = 0;
  for (int i = 0; i < 3000; ++i) {
    const auto r = Battles().Battle_Damage(serial, 1, DamageBuff(0, 0));
    // Even with critical 0 a draw of 0 crits, about 3 times in 3000 hits. Those rounds are left
    // out so that the limits describe plain hits.
    if (r.at(2) == 1) continue;
    ++hits;
    low = std::min(low, r.at(1));
    high = std::max(high, r.at(1));
  }
  EXPECT_GT(hits, 2900);
  // The factor runs from 1.9 to 2.1, so attack 100 gives 190 to 210, and the spread of up to 1.02
  // lifts the top to 214.2, cut to 214. The two checks after these limits make sure that the draws
  // really fill the range.
  EXPECT_GE(low, 190);
  EXPECT_LE(high, 214);
  EXPECT_LT(low, 195);
  EXPECT_GT(high, 209);
  // The hero's life is written through Set_NowLife, so the save record follows.
  EXPECT_EQ(Record().PlayerNowLife, Hero().nowlife);
}

TEST_F(Battle_ManagerTest, BuffBonusIsKeptUntilTheNextBuffCarryingHit) {
  const int serial = Begin(6);
  HeroAtt().attack = 100;
  HeroAtt().critical = -1;
  const auto first = Battles().Battle_Damage(1, serial, DamageBuff(50, 1000));  // 50 + 200
  EXPECT_GE(first.at(1), 250);
  EXPECT_LE(first.at(1), 255);
  // Without a buff the hit reuses value 50 and percent 1000 from the hit before.
  const auto kept = Battles().Battle_Damage(1, serial, nullptr);
  EXPECT_GE(kept.at(1), 250);
  // A buff of zeros replaces the kept bonus, which leaves 100 to 102.
  const auto plain = Battles().Battle_Damage(1, serial, DamageBuff(0, 0));
  EXPECT_LE(plain.at(1), 102);
}

TEST_F(Battle_ManagerTest, DodgedHeroHitStillStealsLife) {
  const int serial = Begin(6);
  OwnAtt(serial).dodge = 1000;
  // Flat 7 and 0 per mille. A dodged hit has damage 0, so just the flat part can heal here.
  GameBuff("Suckblood", 7, 0);
  Players().Set_NowLife(500);
  heroView_.slider.calls.clear();
  const auto r = Battles().Battle_Damage(1, serial, nullptr);
  EXPECT_EQ(r.at(3), 1);
  EXPECT_EQ(Hero().nowlife, 507);
  EXPECT_EQ(heroView_.slider.calls, std::vector<std::string>{"heal 7"});

  // A per-mille steal of a real hit, clamped to the maximum but shown in full.
  OwnAtt(serial).dodge = 0;
  // 1000 per mille steals the whole damage.
  GameBuff("Suckblood", 0, 1000);
  Players().Set_NowLife(990);
  heroView_.slider.calls.clear();
  const auto hit = Battles().Battle_Damage(1, serial, DamageBuff(0, 0));
  EXPECT_EQ(Hero().nowlife, 1000);
  EXPECT_EQ(heroView_.slider.calls, std::vector<std::string>{"heal " + std::to_string(hit.at(1))});
}

TEST_F(Battle_ManagerTest, HealsShowTheFullAmount) {
  Start();
  EnterBattle();
  Players().Set_NowLife(100);
  heroView_.slider.calls.clear();
  Battles().RecoverByTrun(300);  // 300 per mille of 1000
  EXPECT_EQ(Hero().nowlife, 400);
  Battles().RecoverByTrun(0);  // the recover attribute, 5
  EXPECT_EQ(Hero().nowlife, 405);
  Battles().Cure(50);
  EXPECT_EQ(Hero().nowlife, 455);
  // Life stops at the maximum of 1000, but the bar is told the 5000 that was asked for.
  Battles().Cure(5000);
  EXPECT_EQ(Hero().nowlife, 1000);
  EXPECT_EQ(heroView_.slider.calls, (std::vector<std::string>{"heal 300", "heal 5", "heal 50", "heal 5000"}));
}

TEST_F(Battle_ManagerTest, HeroDeathFailsTheDungeon) {
  const int serial = Begin(3);
  HeroAtt().dodge = 0;
  Hero().nowlife = 1;
  Players().Set_NowLife(1);
  // Ten layers deep, of which seventy percent remain, so the defeat leads to layer 7.
  Battle_Manager::dungeon_manager->nowdungeon = FirstDungeon + 10;
  const auto r = Battles().Battle_Damage(serial, 1, DamageBuff(0, 0));
  // The result keeps the life as the blow left it, although the hero has been refilled by the time
  // the call returns.
  EXPECT_EQ(r.at(0), 0);
  EXPECT_TRUE(log_.Contains(platform::LogLevel::Debug, "玩家死亡！"));
  EXPECT_EQ(Dungeons().nowdungeon, FirstDungeon + 7);
  EXPECT_EQ(Hero().nowlife, 1000);  // full again after the defeat
  EXPECT_EQ(board.calls, (std::vector<std::string>{"clear", "deal"}));
}

}  // namespace
