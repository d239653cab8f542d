#pragma once
// One row of "shop_type": an offer the shop can draw, its price and the hero
// level that unlocks it. Also kept in the save with each drawn offer, so a
// saved stock keeps the prices it was drawn with.
#include "core/Record_Field.h"

struct Shop_BaseData {
  int id = 0;
  int itemid = 0;
  int sellnum = 0;
  // 1 gold, 2 gems, anything else cannot be bought.
  int costtype = 0;
  int costvalue = 0;
  int playerlevel = 0;
  int rndvalue = 0;
  int limitsell = 0;

  static const Record_FieldList<Shop_BaseData>& Fields();
};
