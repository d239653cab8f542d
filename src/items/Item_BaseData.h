#pragma once
// One row of "item_type": what an item is (name, icon, kind, stacking, slot,
// affix tier, box drop, sell price). Shared by every record of that item.
#include <string>

#include "core/Record_Field.h"

struct Item_BaseData {
  int id = 0;
  std::string name;
  int icon = 0;
  // 0 ordinary item, 1 equipment, 2 talent material.
  int type = 0;
  int quality = 0;
  std::string describe;
  // Stacks only when greater than 1.
  int overlimit = 0;
  int isuse = 0;
  // Equipment slot (`equippos`).
  int pos = 0;
  // Affix tier: only affixes of this unlock level can be rolled.
  int level = 0;
  // Drop run when the item is used; greater than 0 makes it a box.
  int dropid = 0;
  int sell = 0;
  int attrndcount = 0;
  std::string grade;

  static const Record_FieldList<Item_BaseData>& Fields();
};
