#pragma once
// One row of "player_level": the experience needed to leave a level.
#include "core/Record_Field.h"

struct Level_BaseData {
  int id = 0;
  int exp = 0;

  static const Record_FieldList<Level_BaseData>& Fields();
};
