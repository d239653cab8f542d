/*
 * Pairs each field name of a talent row with the member that holds its value.
 */
#include "talents/Talent_BaseData.h"

#include "core/Record_FieldOf.h"

const Record_FieldList<Talent_BaseData>& Talent_BaseData::Fields() {
  using F = Record_Field<Talent_BaseData>;
  using T = Talent_BaseData;
  // Built on the first call and shared by later ones, so the returned reference stays valid. A new
  // member needs its own entry here.
  static const Record_FieldList<Talent_BaseData> fields = {
      F::Of("id", &T::id),
      F::Of("name", &T::name),
      F::Of("talentid", &T::talentid),
      F::Of("maxlevel", &T::maxlevel),
      F::Of("point", &T::point),
      F::Of("unlocklev", &T::unlocklev),
      F::Of("needpoint", &T::needpoint),
      F::Of("type", &T::type),
      F::Of("dic", &T::dic),
      F::Of("unlockitem", &T::unlockitem),
      F::Of("num", &T::num),
      F::Of("money", &T::money),
      F::Of("quality", &T::quality)};
  return fields;
}
