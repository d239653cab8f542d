#pragma once
// One offer of the shop's current stock. The save keeps `isSell` and the row;
// the view fields are made again by the shop panel after a restart.
#include <memory>

#include "core/Record_Field.h"
#if __has_include("platform/NodeRef.h")
#include "platform/NodeRef.h"
#define SHOP_DATA_HAS_NODEREF 1
#endif
#include "rewards/Shop_BaseData.h"

struct Item_Data;

struct Shop_Data {
  // 1 can be bought, 0 sold out.
  int isSell = 1;
  std::shared_ptr<Shop_BaseData> shop_basedata;
  // The offer's cell on the shop panel, while shown.
#ifdef SHOP_DATA_HAS_NODEREF
  platform::NodeRef node_ShopCell;
#endif
  // The display record of the cell's item.
  std::shared_ptr<Item_Data> item_data;

  static const Record_FieldList<Shop_Data>& Fields();
};
