#pragma once
// One row of "talent_type": a talent's game skill, level cap and the price of
// each level (points, gold, material).
#include <string>

#include "core/Record_Field.h"

struct Talent_BaseData {
  int id = 0;
  std::string name;
  // The talent's game skill in "skill_type"; its buff slots name the level-1 buffs.
  int talentid = 0;
  int maxlevel = 0;
  // Points spent per level.
  int point = 0;
  int unlocklev = 0;
  // Points already spent that levelling needs.
  int needpoint = 0;
  int type = 0;
  std::string dic;
  // The material item used by levelling.
  int unlockitem = 0;
  // Material factor of the talent list's can-level mark.
  int num = 0;
  // Reaching level L costs money x L gold.
  int money = 0;
  int quality = 0;

  static const Record_FieldList<Talent_BaseData>& Fields();
};
