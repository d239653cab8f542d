// The shipped tables, read through the game's own loaders: every row loads
// into its record without a lookup or number error, and every reference the
// rules follow between tables lands on a row that exists. Each broken
// reference is reported as "table id column: problem".
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "battle/Dungeon_BaseData.h"
#include "battle/Monster_BaseData.h"
#include "core/Buff_effectType.h"
#include "core/Data_GetValue.h"
#include "core/Data_String.h"
#include "app/GameServices.h"
#include "core/sRoot_ConfigManger.h"
#include "core/sRoot_InitRoot.h"
#include "support/GameHarness.h"
#include "support/TempFolder.h"
#include "items/Item_BaseData.h"
#include "items/Item_DropBaseData.h"
#include "items/Item_DropManager.h"
#include "items/Item_Manager.h"
#include "items/Item_RndAttBaseData.h"
#include "items/RandomController.h"
#include "items/item_strengthenData.h"
#include "platform/Log.h"
#include "platform/Paths.h"
#include "platform/Purchasing.h"
#include "platform/Random.h"
#include "platform/Resources.h"
#include "player/Attribute_BaseData.h"
#include "player/Level_BaseData.h"
#include "player/Player_BaseData.h"
#include "rewards/Daily_BaseData.h"
#include "rewards/Shop_BaseData.h"
#include "skills/Buff_BaseData.h"
#include "skills/Buff_Manager.h"
#include "skills/Skill_BaseData.h"
#include "talents/Talent_BaseData.h"

namespace {

// The key is the row's id, and a map walks the ids in rising order, so problems are listed in that
// order.
template <class T>
using Rows = std::map<int, std::shared_ptr<T>>;

// The id of layer 0; layer n has id FirstDungeon + n.
constexpr int FirstDungeon = 9000000;
// The deepest layer a steady player can stand on; the board deals up to five
// layers below the current one, and after a defeat a few more.
constexpr int LastContentLayer = 19999;
// Added to the last layer, this makes 9000000 + 19999 + 6 = 9020005 the last dungeon id that must
// exist.
constexpr int BoardLookahead = 6;
// Scenes that divide by this number, such as 15, 30 and 45, are the boss scenes.
constexpr int BossScene = 15;
constexpr int TreasureDrop = 900000;
constexpr int BossDrop = 900500;
constexpr int GiftItems[] = {101033, 100008, 100032, 100033, 100035};

// Every table once, loaded at the start of the suite, and what the load logged.
struct Content {
  Rows<Attribute_BaseData> attributes;
  Rows<Level_BaseData> levels;
  Rows<Player_BaseData> players;
  Rows<Monster_BaseData> monsters;
  Rows<Dungeon_BaseData> dungeons;
  Rows<Item_BaseData> items;
  Rows<item_strengthenData> strengthen;
  Rows<Item_RndAttBaseData> affixes;
  Rows<Item_DropBaseData> drops;
  Rows<Skill_BaseData> skills;
  Rows<Buff_BaseData> buffs;
  Rows<Talent_BaseData> talents;
  Rows<Shop_BaseData> shop;
  Rows<Daily_BaseData> daily;
  // Errors that the start-up and the record loader wrote to the log, as opposed to badIds, which
  // LoadAll finds itself before it calls the loader.
  std::vector<std::string> loadErrors;
  std::vector<std::string> badIds;
};

// The tables are loaded once for the suite and then only read, through the const C(). A test notes
// each broken reference with Problem and goes on, so one run shows them all; TearDown turns the
// list into a single failure. A test can therefore fail without an EXPECT of its own.
class ContentTest : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    folder_ = new TempFolder("content");
    platform::Paths::SetDataFolder(folder_->Path());
    platform::Resources::ClearOverrides();
    platform::Resources::SetRoot(GAME_RESOURCE_DIR);
    // The capture has to exist before the services start, so that errors logged during start-up
    // are counted too.
    platform::LogCapture log;
    GameServices::Start();
    // LoadAll writes to c_->badIds, so the content must be created before the first table is
    // loaded.
    c_ = new Content();
    LoadAll(Data_String::attribute_type, c_->attributes);
    LoadAll(Data_String::player_level, c_->levels);
    LoadAll(Data_String::player_type, c_->players);
    LoadAll(Data_String::monster_type, c_->monsters);
    LoadAll(Data_String::dungeon_type, c_->dungeons);
    LoadAll(Data_String::item_type, c_->items);
    LoadAll(Data_String::item_strengthen, c_->strengthen);
    LoadAll(Data_String::item_RndAttribute, c_->affixes);
    LoadAll(Data_String::drop_type, c_->drops);
    LoadAll(Data_String::skill_type, c_->skills);
    LoadAll(Data_String::buff_type, c_->buffs);
    LoadAll(Data_String::talent_type, c_->talents);
    LoadAll(Data_String::shop_type, c_->shop);
    LoadAll(Data_String::daily_type, c_->daily);
    // The texts are copied out here because the capture ends with this function.
    c_->loadErrors = log.Texts(platform::LogLevel::Error);
  }

  // Undone in the reverse order: the services stop first, and the data path is reset before the
  // folder object it refers to is deleted.
  static void TearDownTestSuite() {
    GameServices::Stop();
    delete c_;
    c_ = nullptr;
    platform::Paths::SetDataFolder({});
    delete folder_;
    folder_ = nullptr;
  }

  // Every data row of a table through the record loader, keyed by its id.
  template <class T>
  static void LoadAll(const std::string& table, Rows<T>& rows) {
    sRoot_ConfigManger* config = sRoot_ConfigManger::instance;
    auto found = config->csv_ConifgData.find(table);
    // An absent table is noted and leaves its map empty, so the tests that need it report their
    // rows one by one as well.
    if (found == config->csv_ConifgData.end() || found->second.empty()) {
      c_->badIds.push_back(table + ": table missing or empty");
      return;
    }
    const CsvTable& cells = found->second;
    // Row 0 is the header, so data starts at 1. A row without cells gives an empty key, which
    // fails the id check below and is reported.
    for (std::size_t r = 1; r < cells.size(); ++r) {
      const std::string key = cells[r].empty() ? std::string() : std::string(cells[r][0]);
      int id = 0;
      // The id must read back as the same text. "007" parses to 7, but 7 prints as "7", so a
      // lookup by the number would not match the cell.
      if (!Data_GetValue::TryParseInt32(key, id) || std::to_string(id) != key) {
        c_->badIds.push_back(table + " row " + std::to_string(r) + " id: '" + key + "' is not an id the lookups find");
        continue;
      }
      // The first row with an id is kept; a second one is reported and not loaded.
      if (rows.count(id)) {
        c_->badIds.push_back(table + " " + key + " id: appears twice");
        continue;
      }
      // The row is fetched by its id and not by its position, the way the game does it, so lookup
      // and number errors reach the captured log.
      Data_GetValue::GetTableData_To_Class(id, table, rows, std::make_shared<T>());
    }
  }

  static const Content& C() { return *c_; }

  static std::string Join(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& l : lines) out += "\n  " + l;
    return out;
  }

  // The count includes the header row, so the callers take one off to get the number of data rows.
  static int RowCount(const char* table) { return sRoot_ConfigManger::instance->Get_CsvMaxRow(table); }

  // Problems are collected per test and reported together.
  std::vector<std::string> problems;
  void Problem(const std::string& table, long long id, const std::string& column, const std::string& what) {
    problems.push_back(table + " " + std::to_string(id) + " " + column + ": " + what);
  }
  // TearDown also runs after an ASSERT has ended the test early, so the problems found up to that
  // point are still shown.
  void TearDown() override { EXPECT_TRUE(problems.empty()) << problems.size() << " broken reference(s):" << Join(problems); }

  static Content* c_;
  static TempFolder* folder_;
};

Content* ContentTest::c_ = nullptr;
TempFolder* ContentTest::folder_ = nullptr;

TEST_F(ContentTest, EveryRowLoadsIntoItsRecordWithoutAnError) {
  EXPECT_TRUE(C().loadErrors.empty()) << Join(C().loadErrors);
  EXPECT_TRUE(C().badIds.empty()) << Join(C().badIds);
  // One header row per table: the loaders that walk 1 .. count - 1 depend on it.
  EXPECT_EQ(RowCount(Data_String::shop_type), static_cast<int>(C().shop.size()) + 1);
  EXPECT_EQ(RowCount(Data_String::talent_type), static_cast<int>(C().talents.size()) + 1);
  EXPECT_EQ(RowCount(Data_String::item_RndAttribute), static_cast<int>(C().affixes.size()) + 1);
  // This has to be fatal, because the next line reads the first player without looking whether
  // there is one.
  ASSERT_EQ(C().players.size(), 1u);
  EXPECT_EQ(C().players.begin()->second->icon, "player1");
}

TEST_F(ContentTest, EveryHeroLevelHasItsExperienceAndAttributes) {
  // Hero levels use ids 1 to 1000 of attribute_type. The same table serves monsters by their type
  // and equipment by its item id, as the tests below rely on.
  for (int level = 1; level <= 1000; ++level) {
    auto l = C().levels.find(level);
    if (l == C().levels.end())
      Problem("player_level", level, "id", "missing");
    else if (l->second->exp <= 0)
      Problem("player_level", level, "exp", "must be positive");
    auto a = C().attributes.find(level);
    if (a == C().attributes.end())
      Problem("attribute_type", level, "id", "missing hero level");
    else if (a->second->life <= 0 || a->second->attack <= 0)
      Problem("attribute_type", level, "life", "a hero level needs life and attack");
  }
}

TEST_F(ContentTest, StrengtheningCoversEveryLevelAndTheNextCostAtTheTop) {
  int previous = -1;
  // The loop goes one level past the maximum, because at the top level the row of the next cost is
  // still looked up.
  for (int level = 0; level <= Data_String::StrengthenMaxLevel + 1; ++level) {
    auto s = C().strengthen.find(level);
    if (s == C().strengthen.end()) {
      Problem("item_strengthen", level, "id", "missing");
      continue;
    }
    // Equal neighbours pass and only a fall is reported. Starting from -1 lets level 0 have a
    // ratio of 0.
    if (s->second->totalratio < previous) Problem("item_strengthen", level, "totalratio", "falls with the level");
    previous = s->second->totalratio;
    // Level 0 and the extra row past the top are exempt from having a price.
    if (level >= 1 && level <= Data_String::StrengthenMaxLevel && s->second->money <= 0)
      Problem("item_strengthen", level, "money", "a level must cost gold");
  }
  // Past the top the display shows no further price.
  if (C().strengthen.count(301)) {
    EXPECT_EQ(C().strengthen.at(301)->money, 0);
  }
}

TEST_F(ContentTest, EveryReachableDungeonNamesMonstersOfBothTables) {
  const int last = FirstDungeon + LastContentLayer + BoardLookahead;
  int previousGold = 0;
  for (int id = FirstDungeon; id <= last; ++id) {
    auto d = C().dungeons.find(id);
    if (d == C().dungeons.end()) {
      Problem("dungeon_type", id, "id", "missing for a layer the board can reach");
      continue;
    }
    const Dungeon_BaseData& row = *d->second;
    for (int m = 0; m <= 8; ++m) {
      const std::string column = "Monster" + std::to_string(m);
      // An absent column counts as type 0. In columns 3 to 8 that is allowed; in 0 to 2 it goes on
      // to the table lookup and is reported there unless type 0 has its rows.
      const int type = row.Get_IntColumn(column).value_or(0);
      // The board deals columns 0 to 2 only; the others may stay empty.
      if (m > 2 && type == 0) continue;
      // A monster needs two rows under one id, and both are looked up before at() reads the life,
      // since at() throws on an absent key.
      if (!C().monsters.count(type) || !C().attributes.count(type))
        Problem("dungeon_type", id, column, "monster " + std::to_string(type) + " needs rows in monster_type and attribute_type");
      else if (C().attributes.at(type)->life <= 0)
        Problem("attribute_type", type, "life", "a monster needs life");
    }
    int scene = 0;
    if (!Data_GetValue::TryParseInt32(row.Scense, scene)) Problem("dungeon_type", id, "Scense", "not an integer");
    // A boss scene deals its next row from the dungeon below: that row leads with a boss.
    if (scene % BossScene == 0 && C().dungeons.count(id + 1)) {
      // Only a known monster is judged here. If the type has no row, the next turn of the loop
      // reports it when it reaches that dungeon.
      const int first = C().dungeons.at(id + 1)->Monster0;
      if (C().monsters.count(first) && C().monsters.at(first)->isboss != 1)
        Problem("dungeon_type", id + 1, "Monster0", "the row after a boss scene should hold a boss type");
    }
    // Gold may stay level from one layer to the next; a fall or a value of 0 or less is reported.
    // The last value moves on even after a fault, so with 10, 8, 9 only the 8 is listed.
    if (row.num1 <= 0 || row.num1 < previousGold) Problem("dungeon_type", id, "num1", "idle gold must rise with depth");
    previousGold = row.num1;
  }
  int bosses = 0;
  for (const auto& [id, m] : C().monsters) {
    bosses += m->isboss == 1;
    // A weapon id of 0 or less means an empty slot.
    for (int w : {m->weapon1, m->weapon2, m->weapon3, m->weapon4, m->weapon5, m->weapon6})
      if (w > 0 && !C().skills.count(w)) Problem("monster_type", id, "weapon", "skill " + std::to_string(w) + " has no row");
    if (m->dropid > 0 && !C().drops.count(m->dropid)) Problem("monster_type", id, "dropid", "drop has no row");
  }
  EXPECT_GE(C().monsters.size(), 60u);
  EXPECT_GT(bosses, 0);
}

TEST_F(ContentTest, BattleSkillsHitWithAHiddenDamageBuffOnEveryCast) {
  Buff_Manager buffs;
  for (int id : {4000, 4004}) {
    auto s = C().skills.find(id);
    if (s == C().skills.end()) {
      Problem("skill_type", id, "id", "missing");
      continue;
    }
    if (s->second->skilltype == 1) Problem("skill_type", id, "skilltype", "a battle skill cannot be a game skill");
    bool hits = false;
    // One buff has to meet all three conditions together: a Damage effect, not shown, and
    // overlying 1. Slots holding 0 or less are empty, and the order of the slots does not matter.
    for (int b : {s->second->nextBatterid1, s->second->nextBatterid2, s->second->nextBatterid3,
                  s->second->nextBatterid4, s->second->nextBatterid5}) {
      if (b <= 0) continue;
      auto buff = C().buffs.find(b);
      if (buff == C().buffs.end()) {
        Problem("skill_type", id, "nextBatterid", "buff " + std::to_string(b) + " has no row");
        continue;
      }
      if (!buffs.GetBuffEffect(buff->second->effectType))
        Problem("buff_type", b, "effectType", "'" + buff->second->effectType + "' is not an effect kind");
      hits = hits || (buff->second->effectType == "Damage" && buff->second->isshow != 1 && buff->second->overlying == 1);
    }
    if (!hits) Problem("skill_type", id, "nextBatterid1", "needs a hidden Damage buff with overlying 1");
  }
  // This pass covers the whole skill table, including the two skills above, so a lost buff of
  // theirs is listed twice.
  for (const auto& [id, s] : C().skills)
    for (int b : {s->nextBatterid1, s->nextBatterid2, s->nextBatterid3, s->nextBatterid4, s->nextBatterid5})
      if (b > 0 && !C().buffs.count(b)) Problem("skill_type", id, "nextBatterid", "buff " + std::to_string(b) + " has no row");
}

TEST_F(ContentTest, TalentsRunWithoutGapsAndEachLevelHasItsBuffs) {
  const int count = RowCount(Data_String::talent_type) - 1;
  ASSERT_GT(count, 0);
  std::set<std::string> effects;
  // With ten data rows the ids must be 4001 to 4010 without a gap. The count in the message below
  // includes the header, which is why it takes one off.
  for (int id = 4001; id <= 4000 + count; ++id) {
    auto t = C().talents.find(id);
    if (t == C().talents.end()) {
      Problem("talent_type", id, "id", "missing: the manager loads 4001 .. 4000 + count - 1");
      continue;
    }
    const Talent_BaseData& row = *t->second;
    if (row.maxlevel < 1 || row.point < 1) Problem("talent_type", id, "maxlevel", "needs levels that cost points");
    // One factor is widened before the multiplication, as an int product could overflow before it
    // is compared. A price of 50,000,000 with 50 levels makes 2,500,000,000, above the limit of
    // 2,147,483,647.
    if (static_cast<long long>(row.money) * row.maxlevel > INT32_MAX)
      Problem("talent_type", id, "money", "the price of the top level overflows");
    auto material = C().items.find(row.unlockitem);
    if (material == C().items.end() || material->second->type != 2)
      Problem("talent_type", id, "unlockitem", "item " + std::to_string(row.unlockitem) + " is not a talent material");
    auto skill = C().skills.find(row.talentid);
    if (skill == C().skills.end()) {
      Problem("talent_type", id, "talentid", "skill " + std::to_string(row.talentid) + " has no row");
      continue;
    }
    if (skill->second->skilltype != 1) Problem("skill_type", row.talentid, "skilltype", "a talent's skill is a game skill");
    int slots = 0;
    for (int b : {skill->second->nextBatterid1, skill->second->nextBatterid2, skill->second->nextBatterid3,
                  skill->second->nextBatterid4, skill->second->nextBatterid5}) {
      if (b <= 0) continue;
      ++slots;
      // One row per level, in consecutive ids.
      for (int level = 1; level <= row.maxlevel; ++level) {
        // The slot names the buff of level 1 and the higher levels follow it: a slot of 5000 with
        // three levels needs rows 5000, 5001 and 5002.
        auto buff = C().buffs.find(b + level - 1);
        if (buff == C().buffs.end()) {
          Problem("buff_type", b + level - 1, "id", "talent " + std::to_string(id) + " level " + std::to_string(level) + " has no buff");
          continue;
        }
        // Talent buffs are checked against the game-buff types, a different list from the battle
        // effects that Buff_Manager knows.
        if (!Buff_effectType_Parse(buff->second->effectType))
          Problem("buff_type", b + level - 1, "effectType", "'" + buff->second->effectType + "' is no game-buff type");
        effects.insert(buff->second->effectType);
      }
    }
    if (slots == 0) Problem("skill_type", row.talentid, "nextBatterid1", "a talent skill needs a buff slot");
  }
  // The set holds what all talents give at any level, so each of these kinds needs just one
  // talent.
  for (const char* wanted : {"AddGold", "AddExp", "Suckblood", "AddGem", "AddAttack", "AddLife"})
    EXPECT_TRUE(effects.count(wanted)) << "no talent gives " << wanted;
}

TEST_F(ContentTest, ItemsCoverEverySlotAndQualityAndTheirAffixesExist) {
  for (int id : {1, 2}) EXPECT_TRUE(C().items.count(id)) << "item_type needs the display row " << id;
  for (int id : GiftItems) EXPECT_TRUE(C().items.count(id)) << "gift item " << id << " has no row";
  const int affixCount = RowCount(Data_String::item_RndAttribute) - 1;
  std::set<int> affixLevels;
  for (int id = 1; id <= affixCount; ++id) {
    auto a = C().affixes.find(id);
    if (a == C().affixes.end()) {
      Problem("item_RndAttribute", id, "id", "missing: the roller loads 1 .. count - 1");
      continue;
    }
    if (a->second->attType < 0 || a->second->attType > 8) Problem("item_RndAttribute", id, "attType", "not 0..8");
    if (a->second->minValue > a->second->maxValue) Problem("item_RndAttribute", id, "minValue", "above maxValue");
    // These levels are collected before the items are read, because the equipment check below
    // looks them up.
    affixLevels.insert(a->second->unlockLevel);
  }
  std::map<int, std::set<int>> qualities;
  for (const auto& [id, item] : C().items) {
    if (item->dropid > 0 && !C().drops.count(item->dropid)) Problem("item_type", id, "dropid", "drop has no row");
    // Both mismatches are caught: a usable item without a drop, and an item with a drop that
    // cannot be used.
    if ((item->isuse == 1) != (item->dropid > 0)) Problem("item_type", id, "isuse", "usable exactly when it opens a drop");
    if (item->type != 1) continue;
    if (!C().attributes.count(id)) Problem("item_type", id, "id", "equipment without an attribute_type row");
    if (item->pos < 0 || item->pos > 7) Problem("item_type", id, "pos", "slot not 0..7");
    if (item->overlimit > 1) Problem("item_type", id, "overlimit", "equipment does not stack");
    // The levels must match exactly; an affix for a lower level does not cover the item. Items
    // without random attributes are exempt.
    if (item->attrndcount > 0 && !affixLevels.count(item->level))
      Problem("item_type", id, "level", "no affix has unlockLevel " + std::to_string(item->level));
    qualities[item->pos].insert(item->quality);
  }
  // Reading a slot that no item filled creates an empty set, so it fails with size 0. A position
  // outside 0 to 7 is collected but not counted here.
  for (int pos = 0; pos < 8; ++pos) EXPECT_EQ(qualities[pos].size(), 6u) << "slot " << pos << " lacks some qualities";
}

TEST_F(ContentTest, DropsNameOnlyRowsThatExist) {
  for (int id : {TreasureDrop, BossDrop}) EXPECT_TRUE(C().drops.count(id)) << "drop " << id << " has no row";
  for (const auto& [id, d] : C().drops) {
    if (d->type == 0 && (d->droptotal < 0 || d->droptotal > Item_DropBaseData::GroupCount))
      Problem("drop_type", id, "droptotal", "must be 0..10");
    // Groups are numbered from 1. What the item number means depends on the type of the drop: in
    // type 1 it is an attribute, checked only if the group grants at least 1.
    for (int g = 1; g <= Item_DropBaseData::GroupCount; ++g) {
      const int item = d->Group_Item(g), num = d->Group_Num(g);
      const std::string column = "item" + std::to_string(g);
      if (d->type == 1) {
        if (num >= 1 && (item < 0 || item > 8)) Problem("drop_type", id, column, "an attribute drop names attributes 0..8");
      } else if (item == 99) {
        // Item 99 stands for another drop, and the num column then holds that drop's id instead of
        // an amount.
        if (!C().drops.count(num)) Problem("drop_type", id, "num" + std::to_string(g), "nested drop has no row");
      } else if (item >= Data_String::ItemStartId && !C().items.count(item)) {
        // Numbers below ItemStartId are not looked up in item_type. Since this branch takes the
        // absent items, at() in the next one finds its row.
        Problem("drop_type", id, column, "item " + std::to_string(item) + " has no row");
      } else if (item >= Data_String::ItemStartId && num > 1 && C().items.at(item)->overlimit <= 1) {
        Problem("drop_type", id, "num" + std::to_string(g), "grants several pieces of an item that does not stack");
      }
    }
  }
}

TEST_F(ContentTest, ShopAndDailyRowsOfferItemsThatExist) {
  const int offers = RowCount(Data_String::shop_type) - 1;
  std::set<int> costs;
  int forANewHero = 0;
  for (int id = 1; id <= offers; ++id) {
    auto s = C().shop.find(id);
    if (s == C().shop.end()) {
      Problem("shop_type", id, "id", "missing: the shop loads 1 .. count - 1");
      continue;
    }
    auto item = C().items.find(s->second->itemid);
    if (item == C().items.end())
      Problem("shop_type", id, "itemid", "item has no row");
    else if (s->second->sellnum > 1 && item->second->overlimit <= 1)
      Problem("shop_type", id, "sellnum", "sells several pieces of an item that does not stack");
    if (s->second->costtype != 1 && s->second->costtype != 2) Problem("shop_type", id, "costtype", "can never be bought");
    if (s->second->costvalue <= 0 || s->second->sellnum < 1) Problem("shop_type", id, "costvalue", "needs a price and a count");
    costs.insert(s->second->costtype);
    forANewHero += s->second->playerlevel <= 1;
  }
  // The sets must be equal, so both cost types have to be on offer and no third one may appear.
  EXPECT_EQ(costs, (std::set<int>{1, 2}));
  EXPECT_GE(forANewHero, 9) << "a new hero's shop should be full";
  for (int day = 1; day <= 7; ++day) {
    auto d = C().daily.find(day);
    if (d == C().daily.end()) {
      Problem("daily_type", day, "id", "missing");
      continue;
    }
    // The row is found by its id, so a day column that differs would describe another day than the
    // one looked up.
    if (d->second->day != day) Problem("daily_type", day, "day", "must equal id");
    auto item = C().items.find(d->second->itemid);
    if (item == C().items.end())
      Problem("daily_type", day, "itemid", "item has no row");
    else if (d->second->num > 1 && item->second->overlimit <= 1)
      Problem("daily_type", day, "num", "grants several pieces of an item that does not stack");
    if (d->second->num < 1) Problem("daily_type", day, "num", "grants nothing");
  }
}

// The pack screen builds a cell for each of the first six products with store
// ids and credits the description as a gem count; the gift must not be one of them.
TEST_F(ContentTest, CatalogueOffersSixGemPacksAndTheGiftAfterThem) {
  platform::LogCapture log;
  const std::vector<platform::Product>& products = platform::Purchasing::Products();
  EXPECT_EQ(log.Count(platform::LogLevel::Error), 0u) << Join(log.Texts(platform::LogLevel::Error));
  std::vector<const platform::Product*> packs;
  // Products without store ids are skipped and do not use up one of the six places. The pointers
  // refer to entries of the catalogue itself.
  for (const platform::Product& p : products)
    if (!p.storeIds.empty() && packs.size() < 6) packs.push_back(&p);
  ASSERT_EQ(packs.size(), 6u);
  for (const platform::Product* p : packs) {
    int gems = 0;
    EXPECT_TRUE(Data_GetValue::TryParseInt32(p->description, gems) && gems > 0)
        << p->id << ": description '" << p->description << "' is not a gem count";
    EXPECT_NE(p->id, "newbie_gift");
    EXPECT_FALSE(p->title.empty() || p->price.empty()) << p->id;
  }
  EXPECT_NE(platform::Purchasing::Find("newbie_gift"), nullptr);
}

// The drops and grants as the game runs them: nothing may log an error.
TEST_F(ContentTest, EveryDropAndGrantRunsCleanlyThroughTheItemManagers) {
  // Both random sources get fixed seeds, so each run draws the same drops and a failure can be
  // repeated.
  platform::SharedRandom::InitState(5u);
  sRoot_InitRoot root;
  sRoot_InitRoot::instance = &root;
  root.randomcontroller = std::make_shared<RandomController>();
  root.randomcontroller->rand = platform::SystemRandom(99u);
  platform::LogCapture log;
  root.item_Manager = std::make_shared<Item_Manager>();
  root.item_dropmanager = std::make_shared<Item_DropManager>();
  // Drops are drawn at random, so each one runs twenty times to give its rarer groups a chance to
  // come up.
  for (int round = 0; round < 20; ++round)
    for (const auto& [id, d] : C().drops) root.item_dropmanager->Drop_Item(id);
  for (const auto& [id, s] : C().shop) root.item_Manager->AddItem(s->itemid, s->sellnum);
  for (const auto& [id, d] : C().daily) root.item_Manager->AddItem(d->itemid, d->num);
  for (int id : GiftItems) root.item_Manager->AddItem(id, 1);
  // The root is a local object, so the global pointer is cleared before the function ends and
  // would leave it dangling.
  sRoot_InitRoot::instance = nullptr;
  EXPECT_EQ(log.Count(platform::LogLevel::Error), 0u) << Join(log.Texts(platform::LogLevel::Error));
}

// The whole game on the shipped content: every manager reads its rows at
// start-up, the login deals the first board and a minute of play follows.
// Only the table lookup's own complaints count here; views report elsewhere.
TEST(ContentBoot, TheGameStartsAndPlaysWithoutATableLookupError) {
  GameHarness h;
  ASSERT_TRUE(h.Boot());
  // The login button is tapped only if it is showing, so a start that goes straight to the game
  // works as well.
  if (h.Visible("Canvas/UI_Dynamic/Panel_Login/Button_Login")) h.Tap("Canvas/UI_Dynamic/Panel_Login/Button_Login");
  h.Advance(60.0);
  std::vector<std::string> lookups;
  for (const std::string& line : h.Log().Texts(platform::LogLevel::Error))
    if (line.find("数据查找不到") != std::string::npos || line.find("无此表") != std::string::npos ||
        line.find("Configuration table Config/csv/") != std::string::npos)
      lookups.push_back(line);
  // GoogleTest evaluates the message only on failure, so the lambda joins the lines just then. It
  // does so itself because Join is a protected member of ContentTest and out of reach here.
  EXPECT_TRUE(lookups.empty()) << lookups.size() << " lookup error(s):" << [&] {
    std::string out;
    for (const std::string& l : lookups) out += "\n  " + l;
    return out;
  }();
}

}  // namespace
