#pragma once
// One row of "attribute_type": the nine attributes of a hero level, an item or
// a monster type. The first nine fields are the nine-slot attribute vector in
// `attribute` order, so field i and slot i always correspond.
#include <string>

#include "core/Record_Field.h"

struct Attribute_BaseData {
  int life = 0;
  int attack = 0;
  int defense = 0;
  int hit = 0;
  int dodge = 0;
  int critical = 0;
  int critical_dmg = 0;
  int speed = 0;
  int recover = 0;
  std::string dec;

  // The attribute in slot i (0..8), or 0 outside the vector.
  int Get(int slot) const;
  // Writes slot i (0..8); other slots are ignored.
  void Set(int slot, int value);

  static const Record_FieldList<Attribute_BaseData>& Fields();
};
