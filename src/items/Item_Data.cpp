/*
 * Pairs each saved name with its Item_Data member, nested row, base attributes and affix map
 * included, in one list that is built on first use and then shared.
 */
#include "items/Item_Data.h"

#include "core/Record_FieldOf.h"

const Record_FieldList<Item_Data>& Item_Data::Fields() {
  using F = Record_Field<Item_Data>;
  static const Record_FieldList<Item_Data> fields = {
      F::Of("serialid", &Item_Data::serialid),
      F::Of("overNum", &Item_Data::overNum),
      F::Of("item_basedata", &Item_Data::item_basedata),
      F::Of("score", &Item_Data::score),
      F::Of("attribute_basedata", &Item_Data::attribute_basedata),
      F::Of("list_RandomAtt_Data", &Item_Data::list_RandomAtt_Data),
      F::Of("attribute_basedatalist", &Item_Data::attribute_basedatalist)};
  return fields;
}
