/*
 * Pairs the names "id" and "exp" with the level row's members in a list built once, on first use.
 */
#include "player/Level_BaseData.h"

#include "core/Record_FieldOf.h"

const Record_FieldList<Level_BaseData>& Level_BaseData::Fields() {
  using F = Record_Field<Level_BaseData>;
  static const Record_FieldList<Level_BaseData> fields = {F::Of("id", &Level_BaseData::id),
                                                          F::Of("exp", &Level_BaseData::exp)};
  return fields;
}
