/*
 * Gives the attribute record two forms of access: by slot number, through a table of member
 * pointers, and by name, through a field list. Attribute_Manager uses the slots to move whole
 * vectors in and out of a record. The text field dec is in the field list but has no slot.
 */
#include "player/Attribute_BaseData.h"

#include "core/Record_FieldOf.h"

namespace {
// Slot order of the vector.
constexpr int Attribute_BaseData::*kSlots[] = {
    &Attribute_BaseData::life,     &Attribute_BaseData::attack,       &Attribute_BaseData::defense,
    &Attribute_BaseData::hit,      &Attribute_BaseData::dodge,        &Attribute_BaseData::critical,
    &Attribute_BaseData::critical_dmg, &Attribute_BaseData::speed,    &Attribute_BaseData::recover};
// Taken from the table, so the bounds checks below follow it when a slot is added.
constexpr int kSlotCount = static_cast<int>(sizeof(kSlots) / sizeof(kSlots[0]));
}  // namespace

// Slot 3, for example, picks the fourth pointer and returns hit.
int Attribute_BaseData::Get(int slot) const {
  if (slot < 0 || slot >= kSlotCount) return 0;
  return this->*kSlots[slot];
}

void Attribute_BaseData::Set(int slot, int value) {
  if (slot < 0 || slot >= kSlotCount) return;
  this->*kSlots[slot] = value;
}

// The list is built on the first call and the same object is returned from then on.
const Record_FieldList<Attribute_BaseData>& Attribute_BaseData::Fields() {
  using F = Record_Field<Attribute_BaseData>;
  static const Record_FieldList<Attribute_BaseData> fields = {
      F::Of("life", &Attribute_BaseData::life),
      F::Of("attack", &Attribute_BaseData::attack),
      F::Of("defense", &Attribute_BaseData::defense),
      F::Of("hit", &Attribute_BaseData::hit),
      F::Of("dodge", &Attribute_BaseData::dodge),
      F::Of("critical", &Attribute_BaseData::critical),
      F::Of("critical_dmg", &Attribute_BaseData::critical_dmg),
      F::Of("speed", &Attribute_BaseData::speed),
      F::Of("recover", &Attribute_BaseData::recover),
      F::Of("dec", &Attribute_BaseData::dec)};
  return fields;
}
