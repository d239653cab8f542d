#pragma once
// One rolled affix of a piece of equipment. Rolled once when the piece is
// made and saved inside it, so it never changes afterwards.
#include "core/Record_Field.h"

struct Item_RndAttData {
  // Attribute index 0..8 (the affix row's attType, not its id).
  int rndAttId = 0;
  // 0 flat, 1 thousandths of the equipment total, 99 buff.
  int rndAttType = 0;
  int rndValue = 0;
  // 1 applies to the equipment total; 2 and 3 are only shown.
  int rndAttPos = 0;
  // The row's upper bound, to colour the line by how good the roll is.
  int rndMaxValue = 0;

  static const Record_FieldList<Item_RndAttData>& Fields();
};
