/*
 * Holds a save record against the loaded config tables and lists what a run of the game could not
 * have produced. Check and Mend share Run, which sends the record through one group of checks
 * after another; a Checker collects the problems and, when mending, the groups also put the bad
 * values right. Most table checks stand aside while their table is not loaded, so a missing table
 * does not condemn a save. Follow_Tables is separate: it brings the row copies inside owned items
 * up to the present tables.
 */
#include "save/Save_Check.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>
#include <variant>
#include <vector>

#include "core/Data_String.h"
#include "core/sRoot_ConfigManger.h"
#include "items/Item_BaseData.h"
#include "items/Item_Data.h"
#include "items/Item_RndAttData.h"
#include "player/Attribute_BaseData.h"
#include "player/Player_LevelManager.h"
#include "rewards/Shop_BaseData.h"
#include "rewards/Shop_Data.h"

namespace {

// Bounds the base attribute list, the used-attribute array and the affix ids alike, so the three
// must change together.
constexpr int kAttributeCount = 9;

sRoot_ConfigManger* Config() { return sRoot_ConfigManger::instance; }

// A table the game has loaded with at least one row below its header.
bool Loaded(std::string_view table) {
  // False also without a config manager. Callers use this to tell "table not there" from "row not
  // there"; only the second is a problem of the save.
  sRoot_ConfigManger* config = Config();
  if (!config) return false;
  const auto it = config->csv_ConifgData.find(table);
  return it != config->csv_ConifgData.end() && it->second.size() > 1;
}

bool HasRow(std::string_view table, int id) { return Config() && Config()->HasRow(table, id); }

// Index of a header cell, or nullopt.
std::optional<std::size_t> Column(const CsvTable& table, std::string_view name) {
  // Reads the first row without a test, so the table must have one; ColumnRange makes sure through
  // Loaded.
  const CsvTable::Row header = table[0];
  for (std::size_t c = 0; c < header.size(); ++c)
    if (header[c] == name) return c;
  return std::nullopt;
}

std::optional<std::int64_t> Number(std::string_view text) {
  std::int64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be a number: "-3" gives -3, while "12a", " 12" and an empty cell give
  // nullopt.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// The cell of a row found by HasRow (so the lookup logs nothing).
std::optional<std::int64_t> Cell(std::string_view table, int id, std::string_view column) {
  // nullopt means either no such row or a cell that is not a whole number.
  if (!HasRow(table, id)) return std::nullopt;
  return Number(Config()->GetDataByIDAndName(table, id, column));
}

// Lowest and highest value of a column over all rows.
std::optional<std::pair<std::int64_t, std::int64_t>> ColumnRange(std::string_view table, std::string_view column) {
  if (!Loaded(table)) return std::nullopt;
  const CsvTable& rows = Config()->csv_ConifgData.find(table)->second;
  const auto c = Column(rows, column);
  if (!c) return std::nullopt;
  std::optional<std::pair<std::int64_t, std::int64_t>> range;
  for (std::size_t r = 1; r < rows.size(); ++r) {
    // Short rows and cells that are no number are passed over: 5, "x", 2 gives the range 2 to 5.
    // If no cell counts, the result is nullopt and not 0 to 0.
    const auto value = rows[r].size() > *c ? Number(rows[r][*c]) : std::nullopt;
    if (!value) continue;
    if (!range) range.emplace(*value, *value);
    range->first = std::min(range->first, *value);
    range->second = std::max(range->second, *value);
  }
  return range;
}

// Every int and text field of a row record equal to its table row's cell.
template <class Row>
bool MatchesRow(const Row& record, std::string_view table, int id) {
  if (!HasRow(table, id)) return false;
  // Walks the record's own field list, so a field added there is compared without a change here.
  // Fields that are neither int nor text are not compared.
  for (const auto& field : Row::Fields()) {
    const std::string cell = Config()->GetDataByIDAndName(table, id, field.name);
    if (const auto* member = std::get_if<int Row::*>(&field.scalar)) {
      if (Number(cell) != std::optional<std::int64_t>(record.*(*member))) return false;
    } else if (const auto* text = std::get_if<std::string Row::*>(&field.scalar)) {
      if (cell != record.*(*text)) return false;
    }
  }
  return true;
}

// Records problems in field order and, when mending, sets each one right.
class Checker {
 public:
  explicit Checker(bool mend) : mend_(mend) {}

  Save_Check::Result result;

  // True when `value` was bad (and, mending, is now `fallback`).
  template <class V>
  bool Range(const char* name, V& value, std::int64_t lowest, std::int64_t highest, V fallback,
             const char* why = "is out of range") {
    // Both bounds are allowed values, and the comparison is done in 64 bits so that int and 64-bit
    // fields share it.
    if (static_cast<std::int64_t>(value) >= lowest && static_cast<std::int64_t>(value) <= highest) return false;
    // The message is built before the value is replaced, so it names what the save held.
    Bad(std::string(name) + " " + std::to_string(value) + " " + why);
    if (mend_) value = fallback;
    return true;
  }
  // The replacement is 0, the same value Run gives ShopRefreshTime when it drops the shop stock.
  void Stamp(const char* name, int& value) {
    Range(name, value, Save_Check::EarliestStamp, Save_Check::LatestStamp, 0, "is no time a clock gives");
  }
  void Bad(std::string what) { result.problems.push_back(std::move(what)); }
  bool Mending() const { return mend_; }

 private:
  bool mend_;
};

// Checks the plain fields one by one, with a fresh Save_Data giving the replacement where 0 would
// not do. A bad MaxDungeon is moved to the nearest real layer instead: with a last layer of 100,
// 5000 becomes 100, and a value below the starting layer becomes the starting layer.
void CheckScalars(Checker& check, Save_Data& record) {
  const Save_Data fresh;
  constexpr std::int64_t kIntMax = std::numeric_limits<int>::max();
  check.Range("GemNum", record.GemNum, 0, kIntMax, 0);
  check.Range("Gold_L", record.Gold_L, 0, std::numeric_limits<std::int64_t>::max(), std::int64_t{0});
  // Layers and levels are numbered without gaps: the table's first and last
  // ids bound them (a small test table may leave gaps between).
  // Past the last layer the game still counts a few on (the board deals no
  // rows there), so a save from the very end of the content stays loadable.
  const auto layers = ColumnRange(Data_String::dungeon_type, "id");
  const std::int64_t lastLayer = layers ? layers->second : kIntMax;
  // The first id past this bound is refused. Without a layer table just the int range limits the
  // layers.
  const std::int64_t lastReachable = layers ? lastLayer + Save_Check::LayersPastTheLast : kIntMax;
  check.Range("NowDungeon", record.NowDungeon, fresh.NowDungeon, lastReachable, fresh.NowDungeon, "is no layer of the game");
  // The deepest layer the player reached stays, as far as the layers go.
  check.Range("MaxDungeon", record.MaxDungeon, fresh.NowDungeon, lastReachable,
              static_cast<int>(std::min<std::int64_t>(std::max(record.MaxDungeon, fresh.NowDungeon), lastLayer)),
              "is no layer of the game");
  const auto levels = ColumnRange(Data_String::player_level, "id");
  // The upper bound is the lower of the table's last level and LevelCap, or LevelCap alone when
  // the table is not loaded.
  check.Range("PlayerLevel", record.PlayerLevel, 1,
              levels ? std::min<std::int64_t>(levels->second, Player_LevelManager::LevelCap) : Player_LevelManager::LevelCap,
              fresh.PlayerLevel, "is no level of the game");
  check.Range("PlayerExp", record.PlayerExp, 0, kIntMax, 0);
  check.Range("PlayerNowLife", record.PlayerNowLife, 0, kIntMax, 0);
  check.Stamp("ShopRefreshTime", record.ShopRefreshTime);
  check.Stamp("DailyTimeStamp", record.DailyTimeStamp);
  // A level costs up to this many points while one is left, so a few below 0 are real.
  std::int64_t lowestPoints = 0;
  // With a dearest level of 5 points, buying it with 1 point left ends at 1 - 5 = -4, so -4 is the
  // lowest count accepted. The outer min keeps the bound from rising above 0.
  if (const auto cost = ColumnRange(Data_String::talent_type, "point")) lowestPoints = std::min<std::int64_t>(0, 1 - cost->second);
  check.Range("ResidueTalentPoint", record.ResidueTalentPoint, lowestPoints, Save_Check::MaxTalentPoints, 0);
  check.Range("UsedTalentPoint", record.UsedTalentPoint, 0, Save_Check::MaxTalentPoints, 0);
  check.Stamp("LoginTime", record.LoginTime);
  check.Stamp("LogoutTime", record.LogoutTime);
  check.Range("IsReceived", record.IsReceived, 0, 1, 0);
  check.Stamp("GemReceivedTime", record.GemReceivedTime);
  // Judges only the form, 1 to 16 letters, digits, hyphens or underscores, and does not look the
  // language up.
  const bool languageOk = !record.Language.empty() && record.Language.size() <= 16 &&
                          std::all_of(record.Language.begin(), record.Language.end(), [](char c) {
                            return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
                          });
  if (!languageOk) {
    check.Bad("Language is no language of the game");
    if (check.Mending()) record.Language = fresh.Language;
  }
  check.Range("NewBieGiftIsBuy", record.NewBieGiftIsBuy, 0, 1, 0);
}

// An int array: null, or at most `size` values (exactly, when `exact`) each in range.
void CheckArray(Checker& check, const char* name, std::shared_ptr<std::vector<int>>& array, std::size_t size,
                bool exact, int lowest, int highest) {
  // A null array is a valid state and stays null.
  if (!array) return;
  // Without `exact` a shorter array passes; only a longer one is refused. Mending drops the whole
  // array, since it cannot tell which values are the right ones.
  if (array->size() > size || (exact && array->size() != size)) {
    check.Bad(std::string(name) + " holds " + std::to_string(array->size()) + " values, not " + std::to_string(size));
    if (check.Mending()) array.reset();
    return;
  }
  // Stops at the first bad value, so an array adds at most one problem. When mending, that value
  // becomes 0 and the clamp below brings later ones to the nearest bound: in the range 0 to 1, the
  // values 1, 5, 7 end as 1, 0, 1.
  for (int& value : *array)
    if (check.Range(name, value, lowest, highest, 0)) break;
  if (check.Mending())
    for (int& value : *array) value = std::clamp(value, lowest, highest);
}

void CheckWeapons(Checker& check, Save_Data& record) {
  // Without the skill table no id can be judged, so the list is left as it is.
  if (!record.List_PlayerWeapon || !Loaded(Data_String::skill_type)) return;
  auto& skills = *record.List_PlayerWeapon;
  // Only the first unknown id is reported, but mending removes them all; the known ones keep their
  // order.
  const auto bad = std::find_if(skills.begin(), skills.end(),
                                [](int id) { return !HasRow(Data_String::skill_type, id); });
  if (bad == skills.end()) return;
  check.Bad("List_PlayerWeapon holds " + std::to_string(*bad) + ", no skill of the game");
  if (check.Mending())
    skills.erase(std::remove_if(skills.begin(), skills.end(), [](int id) { return !HasRow(Data_String::skill_type, id); }),
                 skills.end());
}

// The nine base attributes of an item's attribute row; nullopt without one.
std::optional<std::vector<int>> BaseAttributes(int id) {
  if (!HasRow(Data_String::attribute_type, id)) return std::nullopt;
  std::vector<int> values;
  const auto& fields = Attribute_BaseData::Fields();
  // The order of the fields is the order of the saved list, because the two are compared position
  // by position. A cell that is no number counts as 0.
  for (std::size_t i = 0; i < static_cast<std::size_t>(kAttributeCount) && i < fields.size(); ++i)
    values.push_back(static_cast<int>(Cell(Data_String::attribute_type, id, fields[i].name).value_or(0)));
  return values;
}

bool AllZero(const std::vector<int>& values) {
  return std::all_of(values.begin(), values.end(), [](int v) { return v == 0; });
}

// What is wrong with one owned item; empty when nothing. Its row fields are
// re-linked from the tables at load, but the base attributes a scored piece
// carries count in the hero's totals as saved: they must be its row's.
std::string ItemProblem(const Item_Data& item) {
  // Comes first because the lines below read the id through this pointer; CheckBag relies on it
  // too when it reads type and pos after an empty answer.
  if (!item.item_basedata) return "is no item of the game";
  const int id = item.item_basedata->id;
  // An entry with nothing left in it should not be there, so 1 is the lowest count.
  if (item.overNum < 1) return "has a count of " + std::to_string(item.overNum);
  if (Loaded(Data_String::item_type) && !HasRow(Data_String::item_type, id))
    return "is no item of the game (id " + std::to_string(id) + ")";
  if (Loaded(Data_String::attribute_type)) {
    const auto base = BaseAttributes(id);
    // An empty list passes, as the piece then adds nothing of its own. With an attribute row the
    // list must equal it exactly; without one only zeros are accepted.
    const bool listOk = item.attribute_basedatalist.empty() ||
                        (base ? item.attribute_basedatalist == *base : AllZero(item.attribute_basedatalist));
    // Without a row nothing re-links the attributes it carries.
    const bool carriedOk = base || !item.attribute_basedata ||
                           [&] {
                             for (int i = 0; i < kAttributeCount; ++i)
                               if (item.attribute_basedata->Get(i) != 0) return false;
                             return true;
                           }();
    if (!listOk || !carriedOk) return "carries base attributes its item row does not give (id " + std::to_string(id) + ")";
  }
  if (item.list_RandomAtt_Data) {
    // The limits span the whole affix table, not the row of the affix at hand, so a value passes
    // if some row reaches that high.
    const auto values = ColumnRange(Data_String::item_RndAttribute, "maxValue");
    const auto lows = ColumnRange(Data_String::item_RndAttribute, "minValue");
    for (const auto& [roll, affix] : *item.list_RandomAtt_Data) {
      // A roll without an affix is skipped and is no problem.
      if (!affix) continue;
      const bool kindOk = affix->rndAttId >= 0 && affix->rndAttId < kAttributeCount &&
                          (affix->rndAttType == Data_String::type_rndValue ||
                           affix->rndAttType == Data_String::type_rndPercent ||
                           affix->rndAttType == Data_String::type_rndBuff) &&
                          affix->rndAttPos >= Data_String::type_rndAtt_BaseItem &&
                          affix->rndAttPos <= Data_String::type_rndAtt_All;
      // The lower bound never rises above 0: a lowest minValue of 3 gives 0, one of -5 gives -5.
      const std::int64_t lowest = lows ? std::min<std::int64_t>(0, lows->first) : 0;
      const std::int64_t highest = values ? values->second : std::numeric_limits<int>::max();
      // The value is held to the affix's own maximum, and that maximum to the table's. With a
      // table maximum of 50, 12 of 20 passes, while 25 of 20 and 12 of 60 do not.
      const bool valueOk = affix->rndValue >= lowest && affix->rndValue <= affix->rndMaxValue &&
                           affix->rndMaxValue <= highest;
      if (!kindOk || !valueOk) return "has an affix no roll gives (roll " + std::to_string(roll) + ")";
    }
  }
  return {};
}

// Goes through the bag and then the worn items, recording at most one problem per entry. A bad bag
// item is erased when mending, while a real equipment slot is kept and only emptied.
void CheckBag(Checker& check, Save_Data& record) {
  if (record.Dic_PlayerItem) {
    auto& bag = *record.Dic_PlayerItem;
    // The loop header does not advance: each branch either steps on or takes the iterator erase
    // returns, as the erased one may not be used again.
    for (auto it = bag.begin(); it != bag.end();) {
      const auto& [serial, item] = *it;
      std::string problem;
      // Key 0 holds no item but the counter for serials, so it skips the item checks; a null entry
      // passes here.
      if (serial == 0) {
        // The serial counter.
        if (item && item->serialid < 0) problem = "serial counter " + std::to_string(item->serialid) + " is below 0";
      } else if (serial < 0 || !item) {
        problem = "bag entry " + std::to_string(serial) + " is no item of the game";
      } else if (item->serialid != serial) {
        // The serial is stored twice, as the key and inside the item, and both must agree.
        problem = "bag entry " + std::to_string(serial) + " carries the serial " + std::to_string(item->serialid);
      } else if (const std::string what = ItemProblem(*item); !what.empty()) {
        problem = "bag entry " + std::to_string(serial) + " " + what;
      }
      if (problem.empty()) {
        ++it;
        continue;
      }
      check.Bad("Dic_PlayerItem: " + problem);
      // The counter entry must survive mending, so it is set back to 0 below instead of being
      // erased like an item.
      if (check.Mending() && serial != 0) it = bag.erase(it);
      else {
        if (check.Mending() && item) item->serialid = 0;
        ++it;
      }
    }
  }
  if (record.Dic_PlayerEquipItem) {
    auto& slots = *record.Dic_PlayerEquipItem;
    for (auto it = slots.begin(); it != slots.end();) {
      const auto& [slot, item] = *it;
      std::string problem;
      // Valid slots run from 0 to EquipListMaxPos - 1. This test comes first, so an entry under
      // any other key is refused even when it is null.
      if (slot < 0 || slot >= Data_String::EquipListMaxPos) {
        problem = "slot " + std::to_string(slot) + " does not exist";
      } else if (item) {
        // The type and position are read only when ItemProblem found nothing, which also means
        // item_basedata is not null. A null item is an empty slot and passes.
        if (const std::string what = ItemProblem(*item); !what.empty()) problem = "slot " + std::to_string(slot) + " " + what;
        else if (item->item_basedata->type != Data_String::type_equip || item->item_basedata->pos != slot)
          problem = "slot " + std::to_string(slot) + " holds an item that is not worn there";
      }
      if (problem.empty()) {
        ++it;
        continue;
      }
      check.Bad("Dic_PlayerEquipItem: " + problem);
      // A key that is no slot is erased; a real slot stays in the map with a null item.
      if (!check.Mending()) ++it;
      else if (slot < 0 || slot >= Data_String::EquipListMaxPos) it = slots.erase(it);
      else {
        it->second = nullptr;
        ++it;
      }
    }
  }
}

void CheckTalents(Checker& check, Save_Data& record) {
  if (!record.Dic_PlayerTalentList || !Loaded(Data_String::talent_type)) return;
  auto& talents = *record.Dic_PlayerTalentList;
  for (auto it = talents.begin(); it != talents.end();) {
    // nullopt here means the talent has no row or no readable last level; mending then erases it,
    // as there is nothing to clamp to.
    const auto maxLevel = Cell(Data_String::talent_type, it->first, "maxlevel");
    if (maxLevel && it->second >= 0 && it->second <= *maxLevel) {
      ++it;
      continue;
    }
    check.Bad("Dic_PlayerTalentList: talent " + std::to_string(it->first) + " at level " + std::to_string(it->second) +
              (maxLevel ? " is past its last level" : " is no talent of the game"));
    if (!check.Mending()) ++it;
    else if (!maxLevel) it = talents.erase(it);
    else {
      // With a last level of 5, a saved 9 becomes 5 and a saved -1 becomes 0.
      it->second = static_cast<int>(std::clamp<std::int64_t>(it->second, 0, *maxLevel));
      ++it;
    }
  }
}

// The first offer of the stock that no shop row could have drawn; nullopt
// when all could. A stock keeps the prices it was drawn with, so a price is
// held to what the table's prices span, not to today's row.
std::optional<std::string> ShopProblem(const Save_Data& record) {
  // No stock at all is fine.
  if (!record.Dic_NowShop) return std::nullopt;
  if (record.Dic_NowShop->size() > static_cast<std::size_t>(Data_String::ShopSellNum))
    return "Dic_NowShop holds " + std::to_string(record.Dic_NowShop->size()) + " offers";
  const bool loaded = Loaded(Data_String::shop_type);
  const auto prices = ColumnRange(Data_String::shop_type, "costvalue");
  const auto counts = ColumnRange(Data_String::shop_type, "sellnum");
  for (const auto& [id, offer] : *record.Dic_NowShop) {
    const std::string name = "Dic_NowShop: offer " + std::to_string(id);
    // The map key and the id inside the offer must be the same; the null tests before it guard the
    // reads that follow.
    if (!offer || !offer->shop_basedata || offer->shop_basedata->id != id) return name + " is no offer of the shop";
    const Shop_BaseData& row = *offer->shop_basedata;
    if (offer->isSell != 0 && offer->isSell != 1) return name + " is neither on sale nor sold";
    // This much holds for any table, so it is tested before the tables are asked for.
    if (row.costvalue < 0 || row.sellnum < 1) return name + " has a price or count no shop row gives";
    if (!loaded) continue;
    // Item and currency must equal today's row exactly, unlike price and count, which may come
    // from an earlier table.
    if (!HasRow(Data_String::shop_type, id) ||
        Cell(Data_String::shop_type, id, "itemid") != std::optional<std::int64_t>(row.itemid) ||
        Cell(Data_String::shop_type, id, "costtype") != std::optional<std::int64_t>(row.costtype))
      return name + " does not match its shop row";
    // With table prices from 10 to 500, a saved price of 120 passes even if today's row says 150,
    // while 600 does not.
    if ((prices && (row.costvalue < prices->first || row.costvalue > prices->second)) ||
        (counts && (row.sellnum < counts->first || row.sellnum > counts->second)))
      return name + " has a price or count no shop row gives";
  }
  return std::nullopt;
}

}  // namespace

// The order of the calls is the order of the problems, and a caller that shows only the first one
// shows the earliest check's. The result tells what was wrong before mending, so a mended record
// still comes back with its list of problems.
Save_Check::Result Save_Check::Run(Save_Data& record, bool mend) {
  Checker check(mend);
  CheckScalars(check, record);
  CheckArray(check, "IiemUsedAttribute", record.IiemUsedAttribute, kAttributeCount, true, 0,
             std::numeric_limits<int>::max());
  CheckArray(check, "Array_DailyReceiedDay", record.Array_DailyReceiedDay, Data_String::dailyMaxDay, false, 0, 1);
  CheckArray(check, "Array_PlayerStrengthen", record.Array_PlayerStrengthen, Data_String::EquipListMaxPos, false, 0,
             Data_String::StrengthenMaxLevel);
  CheckWeapons(check, record);
  CheckBag(check, record);
  CheckTalents(check, record);
  if (const auto shop = ShopProblem(record)) {
    // One bad offer costs the whole stock. The refresh stamp is cleared along with it so that the
    // two do not disagree.
    check.Bad(*shop);
    if (mend) {
      // The shop draws a new stock.
      record.Dic_NowShop.reset();
      record.ShopRefreshTime = 0;
    }
  }
  return check.result;
}

Save_Check::Result Save_Check::Check(const Save_Data& record) {
  // Not mending, Run only reads.
  return Run(const_cast<Save_Data&>(record), false);
}

Save_Check::Result Save_Check::Mend(Save_Data& record) { return Run(record, true); }

// Rewrites the base attributes and the item row inside owned items where the tables now say
// something else, and tells whether anything changed. It has to run before Mend to help:
// ItemProblem reports a piece whose base attributes differ from its row, and Mend would remove
// that piece. Without the item table nothing is touched.
bool Save_Check::Follow_Tables(Save_Data& record) {
  bool changed = false;
  if (Loaded(Data_String::item_type)) {
    for (auto* map : {record.Dic_PlayerItem.get(), record.Dic_PlayerEquipItem.get()}) {
      if (!map) continue;
      for (auto& [key, item] : *map) {
        // Key 0 is skipped only in the bag, where it is the serial counter; in the equipment map
        // it is a real slot.
        if (!item || !item->item_basedata || (map == record.Dic_PlayerItem.get() && key == 0)) continue;
        const int id = item->item_basedata->id;
        // An empty list stays empty; filling it would give the piece attributes it did not carry.
        if (!item->attribute_basedatalist.empty())
          if (const auto base = BaseAttributes(id); base && item->attribute_basedatalist != *base) {
            item->attribute_basedatalist = *base;
            changed = true;
          }
        // An id without a row is left alone for the checks to report, and a row that already
        // matches is not counted as a change.
        if (!HasRow(Data_String::item_type, id) || MatchesRow(*item->item_basedata, Data_String::item_type, id)) continue;
        // The row as the tables have it now; the loader reads it into the record.
        auto row = std::make_shared<Item_BaseData>();
        // Fills a new record and then swaps the pointer, so whatever else still holds the old row
        // sees no change. An int cell that is no number leaves its field at the default.
        for (const auto& field : Item_BaseData::Fields()) {
          const std::string cell = Config()->GetDataByIDAndName(Data_String::item_type, id, field.name);
          if (const auto* member = std::get_if<int Item_BaseData::*>(&field.scalar)) {
            if (const auto value = Number(cell)) (*row).*(*member) = static_cast<int>(*value);
          } else if (const auto* text = std::get_if<std::string Item_BaseData::*>(&field.scalar)) {
            (*row).*(*text) = cell;
          }
        }
        item->item_basedata = row;
        changed = true;
      }
    }
  }
  return changed;
}
