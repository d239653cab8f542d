/*
 * Answers where an item comes from by scanning the loaded tables on each call, with nothing
 * cached. DropsOf first collects the ids of the drops that lead to the item; Sources then matches
 * that set against the treasure and boss drops, the monsters and the boxes, and searches the shop
 * and daily tables for the item itself. Sentence joins the resulting places into text. A missing
 * table or column reads as no rows or as zeros, so it shortens the answer instead of failing.
 */
#include "items/Item_Source.h"

#include <charconv>
#include <set>
#include <string_view>

#include "core/Data_String.h"
#include "core/sRoot_ConfigManger.h"
#include "items/Item_DropBaseData.h"
#include "items/Item_DropManager.h"

namespace {

constexpr int NestedDrop = 99;
// Rows of this kind hold attribute types in their item columns, so DropsOf skips them rather than
// compare those with an item id.
constexpr int AttributeDrop = 1;

// Reads the leading number; an empty or non-numeric cell gives 0, since from_chars leaves v
// untouched on failure.
int Number(std::string_view cell) {
  int v = 0;
  std::from_chars(cell.data(), cell.data() + cell.size(), v);
  return v;
}

// A table's rows below its header with a column lookup; empty without the table.
struct Rows {
  const CsvTable* table = nullptr;
  explicit Rows(std::string_view name) {
    if (!sRoot_ConfigManger::instance) return;
    const auto& all = sRoot_ConfigManger::instance->csv_ConifgData;
    // An empty table counts as missing, so Column can rely on row 0 being there.
    if (const auto it = all.find(name); it != all.end() && !it->second.empty()) table = &it->second;
  }
  int Column(std::string_view name) const {
    if (!table) return -1;
    const CsvTable::Row header = (*table)[0];
    for (std::size_t c = 0; c < header.size(); ++c)
      if (header[c] == name) return static_cast<int>(c);
    return -1;
  }
  // Includes the header, which is why the loops over rows start at 1.
  std::size_t Size() const { return table ? table->size() : 0; }
  int At(std::size_t row, int column) const {
    if (!table || column < 0) return 0;
    const CsvTable::Row r = (*table)[row];
    return static_cast<std::size_t>(column) < r.size() ? Number(r[static_cast<std::size_t>(column)]) : 0;
  }
  std::string_view Text(std::size_t row, int column) const {
    if (!table || column < 0) return {};
    const CsvTable::Row r = (*table)[row];
    return static_cast<std::size_t>(column) < r.size() ? r[static_cast<std::size_t>(column)] : std::string_view();
  }
};

// Every drop that can hand out the item, itself or through drops nested in it.
std::set<int> DropsOf(int itemId) {
  const Rows drops(Data_String::drop_type);
  const int type = drops.Column("type");
  std::vector<int> item(Item_DropBaseData::GroupCount), num(Item_DropBaseData::GroupCount);
  for (int g = 0; g < Item_DropBaseData::GroupCount; ++g) {
    item[static_cast<std::size_t>(g)] = drops.Column("item" + std::to_string(g + 1));
    num[static_cast<std::size_t>(g)] = drops.Column("num" + std::to_string(g + 1));
  }
  std::set<int> found;
  // Repeats until a pass adds nothing, because a drop may stand above the one it nests. With rows
  // 30 (nests 20), 20 (nests 10) and 10 (holds the item), the passes find 10, then 20, then 30,
  // and a fourth ends the loop. Each further pass needs a new id, so drops that nest each other
  // cannot keep it running.
  for (bool grew = true; grew;) {
    grew = false;
    for (std::size_t r = 1; r < drops.Size(); ++r) {
      const int id = drops.At(r, 0);
      if (found.count(id) || drops.At(r, type) == AttributeDrop) continue;
      for (int g = 0; g < Item_DropBaseData::GroupCount; ++g) {
        const int grant = drops.At(r, item[static_cast<std::size_t>(g)]);
        // Expects a real item id: 0 would match empty groups.
        const bool direct = grant == itemId;
        const bool nested = grant == NestedDrop && found.count(drops.At(r, num[static_cast<std::size_t>(g)]));
        if (direct || nested) {
          found.insert(id);
          grew = true;
          break;
        }
      }
    }
  }
  return found;
}

}  // namespace

std::vector<std::string> Item_Source::Sources(int itemId) {
  std::vector<std::string> out;
  const std::set<int> drops = DropsOf(itemId);
  if (drops.count(Item_DropManager::Treasure_DropId)) out.push_back("treasure cards");
  // Bosses count through the shared boss drop or through a monster row marked as boss; flags keep
  // each place named once however many rows match.
  bool bosses = drops.count(Item_DropManager::Boss_DropId) > 0, monsters = false;
  const Rows monster(Data_String::monster_type);
  const int isboss = monster.Column("isboss"), dropid = monster.Column("dropid");
  for (std::size_t r = 1; r < monster.Size(); ++r)
    if (drops.count(monster.At(r, dropid))) (monster.At(r, isboss) == 1 ? bosses : monsters) = true;
  if (bosses) out.push_back("bosses");
  if (monsters) out.push_back("monsters");
  const Rows shop(Data_String::shop_type);
  const int shopItem = shop.Column("itemid");
  for (std::size_t r = 1; r < shop.Size(); ++r)
    if (shop.At(r, shopItem) == itemId) {
      out.push_back("the shop");
      break;
    }
  const Rows daily(Data_String::daily_type);
  const int dailyItem = daily.Column("itemid");
  for (std::size_t r = 1; r < daily.Size(); ++r)
    if (daily.At(r, dailyItem) == itemId) {
      out.push_back("daily rewards");
      break;
    }
  const Rows items(Data_String::item_type);
  const int boxDrop = items.Column("dropid"), name = items.Column("name");
  // A few boxes by name are enough to say where to look.
  constexpr int BoxesNamed = 3;
  int boxes = 0;
  // Takes boxes in table order, and leaves out the item itself in case it is a box whose drop can
  // return it.
  for (std::size_t r = 1; r < items.Size() && boxes < BoxesNamed; ++r)
    if (const int d = items.At(r, boxDrop); d > 0 && drops.count(d) && items.At(r, 0) != itemId) {
      out.push_back("the " + std::string(items.Text(r, name)));
      ++boxes;
    }
  return out;
}

std::string Item_Source::Sentence(int itemId) {
  const std::vector<std::string> places = Sources(itemId);
  if (places.empty()) return "Not found in the dungeon yet.";
  std::string s = "Found in ";
  for (std::size_t i = 0; i < places.size(); ++i) {
    // Two places give "a and b", three give "a, b and c"; the first gets no separator.
    if (i > 0) s += i + 1 == places.size() ? " and " : ", ";
    s += places[i];
  }
  return s + ".";
}
