#pragma once
// Rolls the random affixes of new equipment: independent weighted draws among
// the affixes of the piece's level, each with its own value in the row's range.
#include <map>
#include <memory>

#include "items/Item_Data.h"
#include "items/Item_RndAttBaseData.h"
#include "items/RandomController.h"

class item_RndAttribute {
 public:
  // Every affix row by id, in id order.
  std::map<int, std::shared_ptr<Item_RndAttBaseData>> data_RndAttBaseDataList;
  std::shared_ptr<RandomController> randomController;

  item_RndAttribute();

  // Loads rows 1 .. row count - 1 of "item_RndAttribute".
  void Init_RndAttribute();
  // Null when the table has no row for the id (the lookup logs it).
  std::shared_ptr<Item_RndAttBaseData> Get_ItemRndAttBaseData(int _id,
                                                             std::shared_ptr<Item_RndAttBaseData> _item_rndattbasedata = nullptr);
  // Fills the (empty) affix map of a new piece: attrndcount draws, keys 0, 1, 2, ...
  void Rnd_ItemAttData(const std::shared_ptr<Item_Data>& _item_Data);
};
