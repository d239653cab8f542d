/*
 * Ties each column name of a strengthening row to the struct member that holds it, in one table
 * built on first use and shared by later callers.
 */
#include "items/item_strengthenData.h"

#include "core/Record_FieldOf.h"

const Record_FieldList<item_strengthenData>& item_strengthenData::Fields() {
  using F = Record_Field<item_strengthenData>;
  static const Record_FieldList<item_strengthenData> fields = {
      F::Of("id", &item_strengthenData::id),       F::Of("ratio", &item_strengthenData::ratio),
      F::Of("totalratio", &item_strengthenData::totalratio), F::Of("money", &item_strengthenData::money),
      F::Of("item", &item_strengthenData::item),   F::Of("num", &item_strengthenData::num)};
  return fields;
}
