#pragma once
// One owned (or display-only) item. Every field is saved as it is, so a
// loaded piece keeps its serial, count, score, base attributes and affixes.
#include <map>
#include <memory>
#include <vector>

#include "core/Record_Field.h"
#include "items/Item_BaseData.h"
#include "items/Item_RndAttData.h"
#include "player/Attribute_BaseData.h"

using Item_RndAttMap = std::map<int, std::shared_ptr<Item_RndAttData>>;

struct Item_Data {
  // 0 for display-only records; in the bag's key 0 record it is the serial counter.
  int serialid = 0;
  int overNum = 0;
  std::shared_ptr<Item_BaseData> item_basedata;
  // 0 means "not scored yet" (see Item_Attribute::Get_IiemAttributeScore).
  int score = 0;
  std::shared_ptr<Attribute_BaseData> attribute_basedata;
  // Rolled affixes by roll index; null on non-equipment.
  std::shared_ptr<Item_RndAttMap> list_RandomAtt_Data;
  // The base attributes as a nine-slot vector; empty until scored.
  std::vector<int> attribute_basedatalist;

  static const Record_FieldList<Item_Data>& Fields();
};
