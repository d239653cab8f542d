/*
 * Pairs text names with the five members of a rolled affix; the static list is built on the first
 * call and shared by reference afterwards.
 */
#include "items/Item_RndAttData.h"

#include "core/Record_FieldOf.h"

const Record_FieldList<Item_RndAttData>& Item_RndAttData::Fields() {
  using F = Record_Field<Item_RndAttData>;
  static const Record_FieldList<Item_RndAttData> fields = {
      F::Of("rndAttId", &Item_RndAttData::rndAttId),
      F::Of("rndAttType", &Item_RndAttData::rndAttType),
      F::Of("rndValue", &Item_RndAttData::rndValue),
      F::Of("rndAttPos", &Item_RndAttData::rndAttPos),
      F::Of("rndMaxValue", &Item_RndAttData::rndMaxValue)};
  return fields;
}
