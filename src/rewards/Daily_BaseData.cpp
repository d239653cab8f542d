/*
 * Binds field names to the members of a daily reward row; the static list is built once, on first
 * use.
 */
#include "rewards/Daily_BaseData.h"

#include "core/Record_FieldOf.h"

const Record_FieldList<Daily_BaseData>& Daily_BaseData::Fields() {
  using F = Record_Field<Daily_BaseData>;
  using D = Daily_BaseData;
  static const Record_FieldList<Daily_BaseData> fields = {
      F::Of("id", &D::id), F::Of("day", &D::day), F::Of("itemid", &D::itemid), F::Of("num", &D::num)};
  return fields;
}
