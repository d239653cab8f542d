/*
 * Ties each column name of a monster row to the struct member that holds it, in one list built on
 * the first call and shared afterwards.
 */
#include "battle/Monster_BaseData.h"

#include "core/Record_FieldOf.h"

const Record_FieldList<Monster_BaseData>& Monster_BaseData::Fields() {
  using F = Record_Field<Monster_BaseData>;
  using M = Monster_BaseData;
  // The strings are the column names and have to stay paired with their members; a member left out
  // here is absent from the list.
  static const Record_FieldList<Monster_BaseData> fields = {
      F::Of("id", &M::id),           F::Of("name", &M::name),       F::Of("icon", &M::icon),
      F::Of("isboss", &M::isboss),   F::Of("aisec", &M::aisec),     F::Of("weapon1", &M::weapon1),
      F::Of("weapon2", &M::weapon2), F::Of("weapon3", &M::weapon3), F::Of("weapon4", &M::weapon4),
      F::Of("weapon5", &M::weapon5), F::Of("weapon6", &M::weapon6), F::Of("qi", &M::qi),
      F::Of("qisec", &M::qisec),     F::Of("dropid", &M::dropid)};
  return fields;
}
