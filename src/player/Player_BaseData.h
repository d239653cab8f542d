#pragma once
// The hero's look, a row of "player_type". The game builds it in code.
#include <string>

#include "core/Record_Field.h"

struct Player_BaseData {
  std::string icon;

  static const Record_FieldList<Player_BaseData>& Fields();
};
