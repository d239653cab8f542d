/*
 * Works out what equipment and used items add to the player's nine attributes, and scores single
 * pieces. Table rows are fetched by id and cached, then linked to a piece together with its score.
 * Set_IiemAttributeTotal sums the worn pieces through Total_Of, and Swap_Change runs the same sum
 * on a copy to preview a swap. Permanent gains from used items are kept apart, in a vector shared
 * with the save record. A change to either total is passed on to attribute_manager when there is
 * one.
 */
#include "items/Item_Attribute.h"

#include <array>
#include <cstdint>
#include <string>

#include "core/Data_GetValue.h"
#include "core/Data_String.h"
#include "core/sRoot_InitRoot.h"
#include "items/Item_Manager.h"
#include "items/Item_TableRow.h"
#include "platform/Log.h"
#include "save/sRoot_SaveManager.h"
#include "player/Attribute_Manager.h"

namespace {
// 32-bit product that wraps instead of overflowing.
int WrapMul(int a, int b) {
  // Signed overflow is undefined in C++, while unsigned arithmetic wraps modulo 2^32: 65536 *
  // 65536 gives 0.
  return static_cast<int>(static_cast<std::uint32_t>(a) * static_cast<std::uint32_t>(b));
}

int WrapAdd(int a, int b) {
  return static_cast<int>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}

// Attribute ids on affixes and from callers are plain ints, so they pass through here before they
// index a nine-slot vector.
bool IsAttributeIndex(int k) { return k >= 0 && k < Item_Attribute::AttributeCount; }

// A list shorter than nine slots, even an empty one, reads as zeros; i must not be negative.
int Slot(const std::vector<int>& list, int i) {
  return i < static_cast<int>(list.size()) ? list[static_cast<std::size_t>(i)] : 0;
}
}  // namespace

Item_Attribute::Item_Attribute(Item_Manager* _owner)
    : Total_IiemAttribute(AttributeCount, 0), owner_(_owner) {
  // Does not touch the owner, so Item_Manager may pass itself while it is still being constructed.
  Init_Attribute();
}

void Item_Attribute::Init_Attribute() {
  Get_IiemUsedAttribute();
  // Covers a run without a save service as well as a record that holds no vector yet; the new
  // vector reaches the record at the next Save_IiemUsedAttribute.
  if (!Total_IiemUsedAttribute) Total_IiemUsedAttribute = std::make_shared<std::vector<int>>(AttributeCount, 0);
  // A shorter saved vector would be indexed past its end.
  if (Total_IiemUsedAttribute->size() < static_cast<std::size_t>(AttributeCount))
    Total_IiemUsedAttribute->resize(AttributeCount, 0);
}

void Item_Attribute::Get_IiemUsedAttribute() {
  // Copies the pointer, not the numbers: later changes to the vector, the resize included, show in
  // the save record at once.
  if (sRoot_SaveManager::instance) Total_IiemUsedAttribute = sRoot_SaveManager::instance->cDataSave->IiemUsedAttribute;
}

void Item_Attribute::Save_IiemUsedAttribute() {
  if (sRoot_SaveManager::instance) sRoot_SaveManager::instance->cDataSave->IiemUsedAttribute = Total_IiemUsedAttribute;
}

std::shared_ptr<Attribute_BaseData> Item_Attribute::Get_AttributeBaseData(int _itemid) {
  const auto it = data_item_attribute.find(_itemid);
  if (it != data_item_attribute.end()) return it->second;
  // An id without a row returns null here, before the loader is called or the cache gains an
  // entry.
  if (!Item_TableRow::Exists(Data_String::attribute_type, _itemid, "life")) return nullptr;
  return Data_GetValue::GetTableData_To_Class(_itemid, Data_String::attribute_type, data_item_attribute,
                                              std::make_shared<Attribute_BaseData>())[_itemid];
}

std::shared_ptr<Item_Data> Item_Attribute::Get_IiemAttribute(const std::shared_ptr<Item_Data>& _item_Data) {
  if (!_item_Data) return _item_Data;
  if (_item_Data->item_basedata) {
    // A missing row keeps whatever the record already carried.
    if (auto row = Get_AttributeBaseData(_item_Data->item_basedata->id)) _item_Data->attribute_basedata = row;
  }
  // A saved piece already has its score; re-linking never changes it.
  if (_item_Data->score == 0) Get_IiemAttributeScore(_item_Data);
  // The same record that came in, changed in place; the return value only lets calls be chained.
  return _item_Data;
}

// Works in two phases, chosen by the current score. At 0 it copies the base attributes and scores
// them; above 0 it adds the points of the random affixes. With a weight of 3, a base value of 10
// gives 30, and a second call adds 12 for an affix of 4. Each further call adds the affixes again,
// so call it just once after they are attached.
void Item_Attribute::Get_IiemAttributeScore(const std::shared_ptr<Item_Data>& _item_Data) {
  if (!_item_Data) return;
  Item_Data& item = *_item_Data;
  if (item.score == 0) {
    item.attribute_basedatalist.assign(AttributeCount, 0);
    for (int i = 0; i < AttributeCount; ++i) {
      // A piece without a table row gets nine zeros and keeps score 0, so the next linking tries
      // again.
      const int value = item.attribute_basedata ? item.attribute_basedata->Get(i) : 0;
      item.attribute_basedatalist[static_cast<std::size_t>(i)] = value;
      item.score = WrapAdd(item.score, WrapMul(value, Data_String::attScore[static_cast<std::size_t>(i)]));
    }
  } else if (item.score > 0 && item.list_RandomAtt_Data) {
    for (const auto& [key, affix] : *item.list_RandomAtt_Data) {
      if (!affix || !IsAttributeIndex(affix->rndAttId)) continue;
      item.score = WrapAdd(item.score,
                           WrapMul(affix->rndValue, Data_String::attScore[static_cast<std::size_t>(affix->rndAttId)]));
    }
  }
}

std::shared_ptr<item_strengthenData> Item_Attribute::Get_itemstrengthenData(
    std::shared_ptr<item_strengthenData> _item_strengthendata, int _lev) {
  // The record passed in is used only on a cache miss; for a level already loaded the cached one
  // is returned and the argument ignored.
  const auto it = data_item_strengthenData.find(_lev);
  if (it != data_item_strengthenData.end()) return it->second;
  if (!Item_TableRow::Exists(Data_String::item_strengthen, _lev, "id")) return nullptr;
  if (!_item_strengthendata) _item_strengthendata = std::make_shared<item_strengthenData>();
  return Data_GetValue::GetTableData_To_Class(_lev, Data_String::item_strengthen, data_item_strengthenData,
                                              _item_strengthendata)[_lev];
}

// Call after the worn pieces or their strengthening change; the total is rebuilt from scratch, and
// is all zeros when there are no slots.
void Item_Attribute::Set_IiemAttributeTotal() {
  const auto slots = owner_ ? owner_->Player_equipList : nullptr;
  Total_IiemAttribute = slots ? Total_Of(*slots) : std::vector<int>(AttributeCount, 0);
  UpdateTotal_PlayerAttribute();
}

// Gives the gain (positive) or loss (negative) per attribute if the piece were worn; all zeros for
// anything that is not equipment.
std::vector<int> Item_Attribute::Swap_Change(const std::shared_ptr<Item_Data>& _piece) const {
  std::vector<int> change(AttributeCount, 0);
  const auto slots = owner_ ? owner_->Player_equipList : nullptr;
  if (!slots || !_piece || !_piece->item_basedata || _piece->item_basedata->type != Data_String::type_equip) return change;
  // The map is a copy, so the real slots stay as they are; the piece replaces whatever holds its
  // position, or fills an empty one.
  Save_ItemMap swapped = *slots;
  swapped[_piece->item_basedata->pos] = _piece;
  const std::vector<int> now = Total_Of(*slots), then = Total_Of(swapped);
  for (int i = 0; i < AttributeCount; ++i)
    change[static_cast<std::size_t>(i)] = WrapAdd(then[static_cast<std::size_t>(i)], -now[static_cast<std::size_t>(i)]);
  return change;
}

// Needs a non-null owner_; both callers get their slots through it. Example: base 200 at ratio 150
// gives 200 * 1150 / 1000 = 230; a percent affix of 100 adds 23 and a flat one of 5 adds 5, for
// 258.
std::vector<int> Item_Attribute::Total_Of(const Save_ItemMap& slots) const {
  std::array<int, AttributeCount> strengthened{};
  std::array<int, AttributeCount> bonus{};
  for (const auto& [pos, piece] : slots) {
    if (!piece || !piece->item_basedata) continue;
    // Strengthening belongs to the slot position, not the piece, so a swapped-in piece gets the
    // same ratio. Without a level the factor is 1000 / 1000. Division truncates per piece: base 5
    // at ratio 150 stays 5.
    const auto level = owner_->Get_StrengthenData(piece->item_basedata->pos);
    const int ratio = level ? level->totalratio : 0;
    for (int i = 0; i < AttributeCount; ++i)
      strengthened[static_cast<std::size_t>(i)] = WrapAdd(
          strengthened[static_cast<std::size_t>(i)], WrapMul(Slot(piece->attribute_basedatalist, i), 1000 + ratio) / 1000);
  }
  // Percent affixes scale the finished strengthened total of all pieces.
  for (const auto& [pos, piece] : slots) {
    if (!piece || !piece->list_RandomAtt_Data) continue;
    for (const auto& [key, affix] : *piece->list_RandomAtt_Data) {
      if (!affix || affix->rndAttPos != Data_String::type_rndAtt_BaseItem || !IsAttributeIndex(affix->rndAttId))
        continue;
      // Percentages read strengthened, never bonus, so affixes do not compound and their order
      // does not change the sum: two of 100 on 230 add 46.
      const auto k = static_cast<std::size_t>(affix->rndAttId);
      if (affix->rndAttType == Data_String::type_rndPercent)
        bonus[k] = WrapAdd(bonus[k], WrapMul(affix->rndValue, strengthened[k]) / 1000);
      else if (affix->rndAttType == Data_String::type_rndValue)
        bonus[k] = WrapAdd(bonus[k], affix->rndValue);
    }
  }
  std::vector<int> total(AttributeCount, 0);
  for (int i = 0; i < AttributeCount; ++i)
    total[static_cast<std::size_t>(i)] = WrapAdd(strengthened[static_cast<std::size_t>(i)], bonus[static_cast<std::size_t>(i)]);
  return total;
}

void Item_Attribute::Add_IiemUsedAttribute(int _kattributeType, int _value) {
  if (!IsAttributeIndex(_kattributeType)) {
    platform::Log::Error("Add_IiemUsedAttribute>>_kattributeType:" + std::to_string(_kattributeType) +
                         ",is not an attribute!");
    return;
  }
  // Init_Attribute guarantees the vector exists and has nine slots. A negative value lowers the
  // total; nothing clamps it at zero.
  auto& slot = (*Total_IiemUsedAttribute)[static_cast<std::size_t>(_kattributeType)];
  slot = WrapAdd(slot, _value);
  UpdateTotal_PlayerAttribute();
  Save_IiemUsedAttribute();
}

void Item_Attribute::UpdateTotal_PlayerAttribute() {
  if (sRoot_InitRoot::instance && sRoot_InitRoot::instance->attribute_manager)
    sRoot_InitRoot::instance->attribute_manager->UpdateTotal_PlayerAttribute();
}
