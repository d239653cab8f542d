#pragma once
// One offer of the shop's current stock. The save keeps `isSell` and the row;
// the view fields are made again by the shop panel after a restart.
#include <memory>

#include "core/Record_Field.h"
#include "platform/NodeRef.h"
#include "rewards/Shop_BaseData.h"

struct Item_Data;

struct Shop_Data {
  // 1 can be bought, 0 sold out.
  int isSell = 1;
  std::shared_ptr<Shop_BaseData> shop_basedata;
  // The offer's cell on the shop panel, while shown.
  platform::NodeRef node_ShopCell;
  // The display record of the cell's item.
  std::shared_ptr<Item_Data> item_data;

  static const Record_FieldList<Shop_Data>& Fields();
};
