/*
 * Loads the affix table into a cache and rolls random affixes for a piece of equipment. A roll
 * filters the cached rows by the piece's level, draws ids by weight through RandomController, then
 * copies each drawn row's settings with a random value into the piece's own map.
 */
#include "items/item_RndAttribute.h"

#include <vector>

#include "core/Data_GetValue.h"
#include "core/Data_String.h"
#include "core/sRoot_ConfigManger.h"
#include "items/Item_TableRow.h"
#include "platform/Random.h"

item_RndAttribute::item_RndAttribute() { Init_RndAttribute(); }

void item_RndAttribute::Init_RndAttribute() {
  randomController = std::make_shared<RandomController>();
  // Emptied first, because Get_ItemRndAttBaseData returns a cached row without reading the table
  // again.
  data_RndAttBaseDataList.clear();
  if (!sRoot_ConfigManger::instance) return;
  const int rows = sRoot_ConfigManger::instance->Get_CsvMaxRow(Data_String::item_RndAttribute);
  // The row count is an exclusive bound: a count of 5 loads ids 1 to 4.
  for (int id = 1; id < rows; ++id) Get_ItemRndAttBaseData(id);
}

std::shared_ptr<Item_RndAttBaseData> item_RndAttribute::Get_ItemRndAttBaseData(
    int _id, std::shared_ptr<Item_RndAttBaseData> _item_rndattbasedata) {
  const auto it = data_RndAttBaseDataList.find(_id);
  if (it != data_RndAttBaseDataList.end()) return it->second;
  // Checked before anything is created, so a missing id leaves no entry in the cache.
  if (!Item_TableRow::Exists(Data_String::item_RndAttribute, _id, "id")) return nullptr;
  if (!_item_rndattbasedata) _item_rndattbasedata = std::make_shared<Item_RndAttBaseData>();
  return Data_GetValue::GetTableData_To_Class(_id, Data_String::item_RndAttribute, data_RndAttBaseDataList,
                                              _item_rndattbasedata)[_id];
}

void item_RndAttribute::Rnd_ItemAttData(const std::shared_ptr<Item_Data>& _item_Data) {
  if (!_item_Data || !_item_Data->item_basedata) return;
  if (!_item_Data->list_RandomAtt_Data) _item_Data->list_RandomAtt_Data = std::make_shared<Item_RndAttMap>();
  const Item_BaseData& row = *_item_Data->item_basedata;

  // The piece's own tier decides, not the hero's level or the slot's.
  std::vector<int> ids;
  // Runs parallel to ids: both are filled in the same step, so an index means the same affix in
  // each.
  std::vector<int> weights;
  for (const auto& [id, affix] : data_RndAttBaseDataList) {
    if (!affix || affix->unlockLevel != row.level) continue;
    ids.push_back(id);
    weights.push_back(affix->weight);
  }

  // Independent draws: the same affix may come more than once.
  std::vector<int> drawn;
  // With no affix for this level the loop is skipped and the piece gets none.
  for (int n = 0; n < row.attrndcount && !ids.empty(); ++n) {
    const std::vector<int> one = randomController->ControllerRandomExtract(ids, weights, 1);
    if (!one.empty()) drawn.push_back(one.front());
  }

  auto& affixes = *_item_Data->list_RandomAtt_Data;
  for (std::size_t k = 0; k < drawn.size(); ++k) {
    // Drawn ids come from this map and null rows were filtered out, so the lookup finds a real
    // row.
    const Item_RndAttBaseData& affix = *data_RndAttBaseDataList[drawn[k]];
    auto rolled = std::make_shared<Item_RndAttData>();
    rolled->rndAttId = affix.attType;
    rolled->rndAttType = affix.valueType;
    rolled->rndAttPos = affix.rndAttPos;
    rolled->rndMaxValue = affix.maxValue;
    // The upper bound is excluded: a row of 5 and 10 rolls 5 to 9, while rndMaxValue stores 10.
    rolled->rndValue = platform::SharedRandom::Range(affix.minValue, affix.maxValue);
    // Keys count up from 0 in draw order, replacing entries already stored under them.
    affixes[static_cast<int>(k)] = rolled;
  }
}
