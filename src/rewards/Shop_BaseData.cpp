/*
 * Binds field names to the members of a shop offer row. The list is static, so it is built on the
 * first call and shared by later ones.
 */
#include "rewards/Shop_BaseData.h"

#include "core/Record_FieldOf.h"

const Record_FieldList<Shop_BaseData>& Shop_BaseData::Fields() {
  using F = Record_Field<Shop_BaseData>;
  using S = Shop_BaseData;
  static const Record_FieldList<Shop_BaseData> fields = {
      F::Of("id", &S::id),
      F::Of("itemid", &S::itemid),
      F::Of("sellnum", &S::sellnum),
      F::Of("costtype", &S::costtype),
      F::Of("costvalue", &S::costvalue),
      F::Of("playerlevel", &S::playerlevel),
      F::Of("rndvalue", &S::rndvalue),
      F::Of("limitsell", &S::limitsell)};
  return fields;
}
