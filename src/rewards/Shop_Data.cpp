/*
 * Lists only the sold state and the offer row; the view fields stay out of the field list.
 */
#include "rewards/Shop_Data.h"

#include "core/Record_FieldOf.h"

const Record_FieldList<Shop_Data>& Shop_Data::Fields() {
  using F = Record_Field<Shop_Data>;
  static const Record_FieldList<Shop_Data> fields = {F::Of("isSell", &Shop_Data::isSell),
                                                     F::Of("shop_basedata", &Shop_Data::shop_basedata)};
  return fields;
}
