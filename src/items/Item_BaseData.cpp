/*
 * Pairs each column name of an item row with the Item_BaseData member of that type and name.
 */
#include "items/Item_BaseData.h"

#include "core/Record_FieldOf.h"

const Record_FieldList<Item_BaseData>& Item_BaseData::Fields() {
  using F = Record_Field<Item_BaseData>;
  // A function-local static is initialised once, on the first call, so later calls return the same
  // list and the returned reference stays valid between calls.
  static const Record_FieldList<Item_BaseData> fields = {
      F::Of("id", &Item_BaseData::id),
      F::Of("name", &Item_BaseData::name),
      F::Of("icon", &Item_BaseData::icon),
      F::Of("type", &Item_BaseData::type),
      F::Of("quality", &Item_BaseData::quality),
      F::Of("describe", &Item_BaseData::describe),
      F::Of("overlimit", &Item_BaseData::overlimit),
      F::Of("isuse", &Item_BaseData::isuse),
      F::Of("pos", &Item_BaseData::pos),
      F::Of("level", &Item_BaseData::level),
      F::Of("dropid", &Item_BaseData::dropid),
      F::Of("sell", &Item_BaseData::sell),
      F::Of("attrndcount", &Item_BaseData::attrndcount),
      F::Of("grade", &Item_BaseData::grade)};
  return fields;
}
