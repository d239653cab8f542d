#pragma once
// One row of "dungeon_type": a layer's name, scene number and the monster type
// of each card index.
#include <optional>
#include <string>
#include <string_view>

#include "core/Record_Field.h"

struct Dungeon_BaseData {
  int id = 0;
  std::string name;
  std::string Scense;
  int Monster0 = 0;
  int Monster1 = 0;
  int Monster2 = 0;
  int Monster3 = 0;
  int Monster4 = 0;
  int Monster5 = 0;
  int Monster6 = 0;
  int Monster7 = 0;
  int Monster8 = 0;
  int produce1 = 0;
  int num1 = 0;
  int produce2 = 0;
  int num2 = 0;
  int produce3 = 0;
  int num3 = 0;

  // The int column of that name ("Monster3"); none when the record has no such column.
  std::optional<int> Get_IntColumn(std::string_view column) const;

  static const Record_FieldList<Dungeon_BaseData>& Fields();
};
