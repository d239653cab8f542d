#pragma once
// One row of "drop_type": up to ten groups of (grant id, count, weight) and
// the drop's kind (0 draw, 1 attribute bonus, 2 gift).
#include <string>

#include "core/Record_Field.h"

struct Item_DropBaseData {
  int id = 0;
  std::string dic;
  // Kind 0: how many groups one run grants.
  int droptotal = 0;
  int item1 = 0, num1 = 0, weight1 = 0;
  int item2 = 0, num2 = 0, weight2 = 0;
  int item3 = 0, num3 = 0, weight3 = 0;
  int item4 = 0, num4 = 0, weight4 = 0;
  int item5 = 0, num5 = 0, weight5 = 0;
  int item6 = 0, num6 = 0, weight6 = 0;
  int item7 = 0, num7 = 0, weight7 = 0;
  int item8 = 0, num8 = 0, weight8 = 0;
  int item9 = 0, num9 = 0, weight9 = 0;
  int item10 = 0, num10 = 0, weight10 = 0;
  int type = 0;

  static constexpr int GroupCount = 10;
  // Group 1..10 as (grant id, count, weight); zeros outside that range.
  int Group_Item(int group) const;
  int Group_Num(int group) const;
  int Group_Weight(int group) const;

  static const Record_FieldList<Item_DropBaseData>& Fields();
};
