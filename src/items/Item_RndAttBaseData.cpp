/*
 * Pairs a text name with each data member of an affix row, so code that works through the list can
 * reach them without naming the struct. The static list is built on the first call, and later
 * calls return a reference to the same one.
 */
#include "items/Item_RndAttBaseData.h"

#include "core/Record_FieldOf.h"

const Record_FieldList<Item_RndAttBaseData>& Item_RndAttBaseData::Fields() {
  using F = Record_Field<Item_RndAttBaseData>;
  static const Record_FieldList<Item_RndAttBaseData> fields = {
      F::Of("id", &Item_RndAttBaseData::id),
      F::Of("name", &Item_RndAttBaseData::name),
      F::Of("attType", &Item_RndAttBaseData::attType),
      F::Of("weight", &Item_RndAttBaseData::weight),
      F::Of("valueType", &Item_RndAttBaseData::valueType),
      F::Of("minValue", &Item_RndAttBaseData::minValue),
      F::Of("maxValue", &Item_RndAttBaseData::maxValue),
      F::Of("skillid", &Item_RndAttBaseData::skillid),
      F::Of("maxcount", &Item_RndAttBaseData::maxcount),
      F::Of("unlockLevel", &Item_RndAttBaseData::unlockLevel),
      F::Of("poslimit", &Item_RndAttBaseData::poslimit),
      F::Of("rndAttPos", &Item_RndAttBaseData::rndAttPos)};
  return fields;
}
