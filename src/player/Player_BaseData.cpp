/*
 * Exposes the hero's one look field, icon, by name through a list built once.
 */
#include "player/Player_BaseData.h"

#include "core/Record_FieldOf.h"

const Record_FieldList<Player_BaseData>& Player_BaseData::Fields() {
  using F = Record_Field<Player_BaseData>;
  static const Record_FieldList<Player_BaseData> fields = {F::Of("icon", &Player_BaseData::icon)};
  return fields;
}
