#pragma once
// One row of "item_strengthen": the bonus of a slot at one level and the gold
// it costs to reach that level from the one below.
#include "core/Record_Field.h"

struct item_strengthenData {
  int id = 0;
  int ratio = 0;
  // Thousandths added to the base attributes of the piece in the slot.
  int totalratio = 0;
  int money = 0;
  int item = 0;
  int num = 0;

  static const Record_FieldList<item_strengthenData>& Fields();
};
