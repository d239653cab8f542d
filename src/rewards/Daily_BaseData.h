#pragma once
// One row of "daily_type": the reward of one weekday (id 1 = Monday .. 7 = Sunday).
#include "core/Record_Field.h"

struct Daily_BaseData {
  int id = 0;
  // The cell's number: its node name, given back when the cell is tapped.
  int day = 0;
  // An item id or a reward code.
  int itemid = 0;
  int num = 0;

  static const Record_FieldList<Daily_BaseData>& Fields();
};
