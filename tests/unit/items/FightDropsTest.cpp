// Gear found in fights, on the shipped tables: how often a boss and an
// ordinary monster of a depth drop a piece, and that the piece belongs to the
// gear era of that depth.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "battle/Battle_Manager.h"
#include "battle/Monster_BaseData.h"
#include "battle/Monster_Data.h"
#include "battle/Monster_Manager.h"
#include "core/Data_String.h"
#include "core/sRoot_InitRoot.h"
#include "items/Item_DropManager.h"
#include "items/Item_Manager.h"
#include "support/GameHarness.h"

namespace {

constexpr const char* Login = "Canvas/UI_Dynamic/Panel_Login/Button_OpenMainPanel";

int MonsterId(int tier, bool boss) { return 2000 + 10 * tier + (boss ? 9 : 1); }
int GearTier(int itemid) { return (itemid - 100000) / 1000; }

struct Finds {
  int runs = 0;
  long long pieces = 0;
  std::set<int> tiers;  // gear tiers of the pieces found
};

// Runs the drop the monster's row names `runs` times; the bag is emptied of
// the new pieces after each run so it never grows large.
Finds RunFights(int monsterId, int runs) {
  sRoot_InitRoot* root = sRoot_InitRoot::instance;
  const auto monster = Battle_Manager::monster_manager->Get_MonsterBaseData(monsterId);
  EXPECT_TRUE(monster && monster->monster_basedata);
  Finds out;
  if (!monster || !monster->monster_basedata) return out;
  const int dropid = monster->monster_basedata->dropid;
  EXPECT_GT(dropid, 0) << "monster " << monsterId << " names no drop";
  auto& bag = *root->item_Manager->Player_itemList;
  for (int i = 0; i < runs; ++i) {
    const long long before = root->item_dropmanager->Pieces_Granted();
    root->item_dropmanager->Drop_Item(dropid);
    out.pieces += root->item_dropmanager->Pieces_Granted() - before;
    for (auto it = bag.begin(); it != bag.end();) {
      const auto& row = it->second ? it->second->item_basedata : nullptr;
      if (it->first != 0 && row && row->type == Data_String::type_equip) {
        out.tiers.insert(GearTier(row->id));
        it = bag.erase(it);
      } else {
        ++it;
      }
    }
  }
  out.runs = runs;
  return out;
}

TEST(FightDrops, BossesOftenAndMonstersRarelyDropGearOfTheirDepth) {
  GameHarness h(4242u);
  ASSERT_TRUE(h.Boot());
  ASSERT_TRUE(h.Tap(Login));

  int lastEra = 0;
  for (int tier : {1, 20, 40, 79}) {
    SCOPED_TRACE("monster tier " + std::to_string(tier));
    const Finds boss = RunFights(MonsterId(tier, true), 1500);
    const Finds plain = RunFights(MonsterId(tier, false), 4000);
    // About one boss in three, about one ordinary monster in a hundred.
    const double bossRate = static_cast<double>(boss.pieces) / boss.runs;
    const double plainRate = static_cast<double>(plain.pieces) / plain.runs;
    EXPECT_GT(bossRate, 0.28);
    EXPECT_LT(bossRate, 0.42);
    EXPECT_GT(plainRate, 0.004);
    EXPECT_LT(plainRate, 0.02);
    // One era per depth, the same for its bosses and its monsters, never older deeper down.
    ASSERT_EQ(boss.tiers.size(), 1u);
    EXPECT_EQ(plain.tiers, boss.tiers);
    EXPECT_GE(*boss.tiers.begin(), lastEra);
    lastEra = *boss.tiers.begin();
  }
  EXPECT_GE(lastEra, 16) << "the deepest monsters drop late gear";
}

TEST(FightDrops, ABossStillPaysThePlainBossRewardsBesideItsFind) {
  GameHarness h(99u);
  ASSERT_TRUE(h.Boot());
  ASSERT_TRUE(h.Tap(Login));
  sRoot_InitRoot* root = sRoot_InitRoot::instance;
  const auto boss = Battle_Manager::monster_manager->Get_MonsterBaseData(MonsterId(5, true));
  ASSERT_TRUE(boss && boss->monster_basedata);
  // The boss's drop draws two groups: the plain boss drop and its find.
  const auto row = root->item_dropmanager->Get_ItemDropBaseData(boss->monster_basedata->dropid);
  ASSERT_TRUE(row);
  EXPECT_EQ(row->droptotal, 2);
  std::map<int, int> nested;
  for (int g = 1; g <= Item_DropBaseData::GroupCount; ++g)
    if (row->Group_Item(g) == Data_String::type_rnddrop) nested[row->Group_Num(g)] = row->Group_Weight(g);
  ASSERT_EQ(nested.size(), 2u);
  EXPECT_TRUE(nested.count(900500)) << "the plain boss drop rides along";
}

}  // namespace
