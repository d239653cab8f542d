#pragma once
// One row of "skill_type": a skill's cooldown, kind and up to five buff ids.
#include <string>

#include "core/Record_Field.h"

struct Skill_BaseData {
  int id = 0;
  std::string name;
  std::string description;
  int level = 0;
  int coolTime = 0;
  int cost = 0;
  int nextBatterid1 = 0;
  int nextBatterid2 = 0;
  int nextBatterid3 = 0;
  int nextBatterid4 = 0;
  int nextBatterid5 = 0;
  std::string prefabName;
  std::string animationName;
  std::string hitFxName;
  int skilltype = 0;

  static const Record_FieldList<Skill_BaseData>& Fields();
};
