/*
 * Answers price and lock questions for one talent by reading the item, talent and buff managers
 * through sRoot_InitRoot on every call. It keeps no state, so each answer is a snapshot that
 * callers must ask for again after an upgrade. Next_Costs supplies the figures that Have_Need
 * turns into text, while Locked decides whether Lock_Reason has anything to say.
 */
#include "talents/Talent_Price.h"

#include <algorithm>

#include "core/Data_String.h"
#include "core/sRoot_InitRoot.h"
#include "items/Item_Manager.h"
#include "save/Money.h"
#include "skills/Buff_BaseData.h"
#include "skills/Buff_Manager.h"
#include "skills/Skill_Data.h"
#include "talents/Talent_Data.h"
#include "talents/Talent_Manager.h"
#include "ui/Tool.h"

namespace {

// Null until the root exists, so callers test the result before use.
Item_Manager* Items() { return sRoot_InitRoot::instance ? sRoot_InitRoot::instance->item_Manager.get() : nullptr; }
Talent_Manager* Talents() {
  return sRoot_InitRoot::instance ? sRoot_InitRoot::instance->talent_manager.get() : nullptr;
}

// Grouped digits, and "0" for nothing.
std::string Grouped(std::int64_t v) { return v == 0 ? "0" : Tool::Format_Group(v); }



}  // namespace

// The largest stack counts, not the sum: stacks of 5 and 3 give 5. Entries under serial 0 are
// skipped, and an item not held gives 0.
std::int64_t Talent_Price::Material_Held(int itemId) {
  Item_Manager* items = Items();
  if (!items || !items->Player_itemList) return 0;
  std::int64_t best = 0;
  for (const auto& [serial, record] : *items->Player_itemList)
    if (serial != 0 && record && record->item_basedata && record->item_basedata->id == itemId)
      best = std::max<std::int64_t>(best, record->overNum);
  return best;
}

// The order is a contract: index 0 is the material and index 1 the gold, and Button_Upgrade picks
// the missing cost by that index. At level 3 with money 500, the next level is 4, so the need is 4
// units and 2000 gold.
std::vector<Talent_Cost> Talent_Price::Next_Costs(const Talent_Data& talent) {
  std::vector<Talent_Cost> costs;
  if (!talent.talent_basedata) return costs;
  const Talent_BaseData& row = *talent.talent_basedata;
  if (talent.nowLevel >= row.maxlevel) return costs;
  const int next = talent.nowLevel + 1;
  Talent_Cost material;
  material.itemId = row.unlockitem;
  if (Item_Manager* items = Items())
    if (const auto base = items->GetItemBaseData(row.unlockitem)) material.name = base->name;
  material.have = Material_Held(row.unlockitem);
  material.need = next;
  costs.push_back(material);
  // The price is multiplied as unsigned because signed overflow is undefined in C++, while
  // unsigned arithmetic wraps.
  Talent_Cost gold;
  gold.itemId = Data_String::type_Gold;
  gold.name = "Gold";
  // The default name stays when the item table has no gold row or the row's name is empty.
  if (Item_Manager* items = Items())
    if (const auto base = items->GetItemBaseData(Data_String::type_Gold); base && !base->name.empty()) gold.name = base->name;
  gold.have = sRoot_InitRoot::money ? sRoot_InitRoot::money->GetGold() : 0;
  // The upgrade's own 32-bit product.
  gold.need = static_cast<std::int64_t>(static_cast<int>(static_cast<std::uint32_t>(row.money) * static_cast<std::uint32_t>(next)));
  costs.push_back(gold);
  return costs;
}

// True only when the talent has a row, which is why Lock_Reason can dereference it straight after
// this check.
bool Talent_Price::Locked(const Talent_Data& talent) {
  const Talent_Manager* talents = Talents();
  return talent.talent_basedata && talents && talents->UsedTalentPoint < talent.talent_basedata->needpoint;
}

std::string Talent_Price::Lock_Reason(const Talent_Data& talent) {
  if (!Locked(talent)) return "";
  const Talent_BaseData& row = *talent.talent_basedata;
  const Talent_Manager* talents = Talents();
  std::string reason = "Locked: spend " + Grouped(row.needpoint) + " talent points on other talents first (" +
                       Grouped(talents ? talents->UsedTalentPoint : 0) + " spent)";
  // The table's level is where that many points have usually been earned; the rules ask only for the points.
  if (row.unlocklev > 1) reason += ", around hero level " + std::to_string(row.unlocklev);
  return reason + ".";
}

std::string Talent_Price::Next_Description(const Talent_Data& talent) {
  if (!talent.talent_basedata || !talent.talent_skilldata || talent.nowLevel >= talent.talent_basedata->maxlevel)
    return "";
  const sRoot_InitRoot* root = sRoot_InitRoot::instance;
  if (!root || !root->buff_manager) return "";
  // Level L's buff is the first slot's row plus L - 1.
  for (const int first : talent.talent_skilldata->buffidlist)
    if (first > 0) {
      // The next level is nowLevel + 1, so the "plus L - 1" offset comes to nowLevel. With a first
      // slot of 200 at level 2, the current row is 201 and this fetches 202. Only the first
      // positive slot is consulted.
      const auto next = root->buff_manager->Get_BuffBaseData(first + talent.nowLevel);
      return next ? next->description : "";
    }
  return "";
}

// 99,999,999 is still written in full; 100,000,000 is the first amount shortened.
std::string Talent_Price::Amount(std::int64_t v) {
  constexpr std::int64_t Shortened = 100000000;
  return v >= Shortened ? Tool::NumToKMBT(v, 1) : Grouped(v);
}

std::string Talent_Price::Have_Need(const Talent_Cost& cost) {
  return Amount(cost.have) + " / " + Amount(cost.need);
}
