#pragma once
// One row of "item_RndAttribute": an affix that equipment of its unlock level
// can roll, with its draw weight and value range.
#include <string>

#include "core/Record_Field.h"

struct Item_RndAttBaseData {
  int id = 0;
  std::string name;
  int attType = 0;
  int weight = 0;
  int valueType = 0;
  // Rolled value is in [minValue, maxValue), or minValue when they are equal.
  int minValue = 0;
  int maxValue = 0;
  int skillid = 0;
  int maxcount = 0;
  int unlockLevel = 0;
  int poslimit = 0;
  int rndAttPos = 0;

  static const Record_FieldList<Item_RndAttBaseData>& Fields();
};
