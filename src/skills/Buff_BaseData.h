#pragma once
// One row of "buff_type". Skill buffs use the targeting, stacking and effect
// columns; talent game buffs use `effectType`, `value`, `percent`, `continued`.
#include <string>

#include "core/Record_Field.h"

struct Buff_BaseData {
  int id = 0;
  std::string name;
  std::string description;
  int isshow = 0;
  int attackTarget = 0;
  int stateType = 0;
  int targetType = 0;
  int targetValue = 0;
  int triggerType = 0;
  int selectorType = 0;
  int selectorDistance = 0;
  int selectorAngleOrWidth = 0;
  int selectorFunction = 0;
  int overlying = 0;
  int continued = 0;
  int probability = 0;
  int removeType = 0;
  int functionType = 0;
  std::string effectType;
  int value = 0;
  int percent = 0;
  int icon = 0;
  std::string fxprefabName;

  static const Record_FieldList<Buff_BaseData>& Fields();
};
